// The detail fields the external-repair query and report screens share.

#include "campos_detalhe_ctrlepf.h"

#include "core/consultas.h"
#include "fiscal/documentos_fiscais.h"
#include "services/datas.h"

#include "platform/mensagem.h"
#include "platform/texto.h"

#include <limits>

using namespace plataforma;
using namespace plataforma::ui;

namespace external_repair {

// The parsed value is kept wide and range-checked before it is handed on, so a lookup never
// receives a wrapped number: "2147483647" comes back as it is, while "2147483648" gives -1.
// Callers pass -1 to the lookup like any other number, so unreadable text takes the same refusal
// path as an unknown document.
long long NUMERO_DOCUMENTO_CTRLEPF(const QString& texto)
{
    const auto n = texto::lerInteiro(texto);
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) return -1;
    return *n;
}

bool TECLA_NUMERO_CTRLEPF(int& KeyAscii)
{
    // Enter is answered before the filter because 13 lies below '0' and the next line would turn
    // it into 0.
    if (KeyAscii == 13) return true;
    if (KeyAscii != 8 && (KeyAscii < '0' || KeyAscii > '9')) KeyAscii = 0;
    return false;
}

void CONFERIR_NUMERO_CTRLEPF(Form& tela, const char* codigo, const char* procedimento, CaixaTexto& campo,
                             const std::function<bool(long long)>& existe, bool devolverFoco,
                             const std::function<void()>& atualizar)
{
    trap(&tela, QString::fromUtf8(codigo), QString::fromUtf8(procedimento), [&] {
        // An emptied field returns here without running `atualizar`, so leaving it blank does not
        // reset the search.
        if (campo.text().isEmpty()) return;
        if (existe(NUMERO_DOCUMENTO_CTRLEPF(campo.text()))) {
            atualizar();
            return;
        }
        // With the focus given back the refused text stays in the field to be corrected. Neither
        // branch runs `atualizar`.
        if (devolverFoco) tela.SetFocus(&campo);
        else campo.clear();
    });
}

void CONFERIR_DATA_CTRLEPF(Form& tela, const char* codigo, const char* procedimento, MascaraEdicao& caixa,
                           const std::function<void()>& atualizar)
{
    trap(&tela, QString::fromUtf8(codigo), QString::fromUtf8(procedimento), [&] {
        // A blank box still holds its mask, so it is compared with `textoVazio()` and not with an
        // empty string. The comparison comes first so that the validator is not called for a box
        // left blank.
        if (caixa.text() != caixa.textoVazio() && !services::VALIDAR_DATA(caixa.text())) {
            mensagem(QStringLiteral("POR FAVOR INFORME A DATA CORRETA"));
            caixa.setTextValue(caixa.textoVazio());
        }
        atualizar();
    });
}

bool CONFERIR_DOCUMENTO_PROPRIO_CTRLEPF(CaixaTexto& campo)
{
    if (campo.text().isEmpty()) return false;
    if (fiscal::LOCALIZAR_DOCUMENTO_FISCAL_NFSE(QStringLiteral("EMISSÃO PROPRIA"), 55, QStringLiteral("SAIDA"),
                                                NUMERO_DOCUMENTO_CTRLEPF(campo.text())))
        return true;
    mensagem(QStringLiteral("DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL"));
    campo.clear();
    return false;
}

SaidaDetalheCtrlepf SAIDA_NUMERO_CTRLEPF(CaixaTexto* campo, const char* codigo, const char* nome,
                                         std::function<bool(long long)> existe, bool devolverFoco)
{
    // The row is used long after this call returns, so everything is captured by value. Only the
    // pointers `campo`, `codigo` and `nome` are copied, so the field and both texts must outlive
    // the wiring.
    return {campo, [=](Form& tela, const std::function<void()>& atualizar) {
                CONFERIR_NUMERO_CTRLEPF(tela, codigo, nome, *campo, existe, devolverFoco, atualizar);
            }};
}

SaidaDetalheCtrlepf SAIDA_NOTA_ENTRADA_CTRLEPF(CaixaTexto* campo, const char* codigo, const char* nome,
                                               bool devolverFoco)
{
    return SAIDA_NUMERO_CTRLEPF(
        campo, codigo, nome, [](long long n) { return fiscal::LOCALIZAR_DOCUMENTO_FISCAL_POR_TIPO(1, 55, 1, n); },
        devolverFoco);
}

SaidaDetalheCtrlepf SAIDA_DATA_CTRLEPF(MascaraEdicao* caixa, const char* codigo, const char* nome)
{
    return {caixa, [=](Form& tela, const std::function<void()>& atualizar) {
                CONFERIR_DATA_CTRLEPF(tela, codigo, nome, *caixa, atualizar);
            }};
}

SaidaDetalheCtrlepf SAIDA_DOCUMENTO_PROPRIO_CTRLEPF(CaixaTexto* campo, const char* codigo, const char* nome)
{
    // The reset parameter is left unnamed because this check does not reset the search, whether
    // the document is found or not.
    return {campo, [=](Form& tela, const std::function<void()>&) {
                trap(&tela, QString::fromUtf8(codigo), QString::fromUtf8(nome),
                     [campo] { CONFERIR_DOCUMENTO_PROPRIO_CTRLEPF(*campo); });
            }};
}

SaidaDetalheCtrlepf SAIDA_PROPRIA_CTRLEPF(Eventos* campo, const char* codigo, const char* nome,
                                          std::function<void()> corpo)
{
    // `corpo` is not given the reset; one that needs it has to capture it itself.
    return {campo, [=](Form& tela, const std::function<void()>&) {
                trap(&tela, QString::fromUtf8(codigo), QString::fromUtf8(nome), corpo);
            }};
}

void LIGAR_DETALHES_CTRLEPF(Form& tela, const AcoesDetalheCtrlepf& acoes,
                            std::initializer_list<TeclaDetalheCtrlepf> teclas,
                            std::initializer_list<SaidaDetalheCtrlepf> saidas,
                            std::initializer_list<LegendaDetalheCtrlepf> legendas,
                            std::initializer_list<ComboDetalheCtrlepf> combos)
{
    Form* t = &tela;
    // The lists end with the call, so each handler copies its own row, and `t` holds the form's
    // address, not a copy of it.
    for (const TeclaDetalheCtrlepf& k : teclas)
        k.campo->KeyPress = [t, k, acoes](int& KeyAscii) {
            trap(t, QString::fromUtf8(k.codigo), QString::fromUtf8(k.nome), [&] {
                bool enter = KeyAscii == 13;
                if (k.serie) {
                    // Only these two keys are dropped for a serial; letters pass, and Enter keeps
                    // the value read into `enter` above.
                    if (KeyAscii == ',' || KeyAscii == '.') KeyAscii = 0;
                } else {
                    enter = TECLA_NUMERO_CTRLEPF(KeyAscii);
                }
                if (!enter) return;
                // `KeyAscii` is a reference, so the 0 set by CancelaAtualiza reaches the caller of
                // the event; the other choices leave it at 13.
                switch (k.enter) {
                    case EnterDetalhe::CancelaAtualiza:
                        KeyAscii = 0;
                        acoes.atualizar();
                        break;
                    case EnterDetalhe::Atualiza:
                        acoes.atualizar();
                        break;
                    case EnterDetalhe::Pesquisa:
                        acoes.pesquisa();
                        break;
                    case EnterDetalhe::Passa:
                        break;
                }
            });
        };
    // No trap is opened here, since the SAIDA_ builders already put one inside `conferir`; a row
    // built by hand must bring its own.
    for (const SaidaDetalheCtrlepf& s : saidas)
        s.campo->LostFocus = [t, conferir = s.conferir, atualizar = acoes.atualizar] { conferir(*t, atualizar); };
    for (const LegendaDetalheCtrlepf& l : legendas)
        l.legenda->Click = [t, l, atualizar = acoes.atualizar] {
            trap(t, QString::fromUtf8(l.codigo), QString::fromUtf8(l.nome), [&] {
                // The first matching cast decides how a field is emptied. A null pointer or
                // another kind of widget matches none and is skipped. A date box goes back to its
                // blank mask, which CONFERIR_DATA_CTRLEPF accepts without validating.
                for (QWidget* w : l.campos) {
                    if (auto* r = qobject_cast<Rotulo*>(w)) r->clear();
                    else if (auto* c = qobject_cast<Combo*>(w)) c->setTextValue(QString());
                    else if (auto* m = qobject_cast<MascaraEdicao*>(w)) m->setTextValue(m->textoVazio());
                    else if (auto* x = qobject_cast<CaixaTexto*>(w)) x->clear();
                }
                if (l.atualiza) atualizar();
            });
        };
    for (const ComboDetalheCtrlepf& c : combos)
        c.combo->Click = [t, c, atualizar = acoes.atualizar] {
            trap(t, QString::fromUtf8(c.codigo), QString::fromUtf8(c.nome), [&] {
                // The label keeps its earlier code here, so a caption that empties the combo must
                // also list the label among its `campos` to drop that code.
                if (c.combo->text().isEmpty()) return;
                // The code is written before `atualizar` runs, so a reset that reads the label
                // finds the new choice.
                c.rotulo->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
                    c.combo->text(), QString::fromLatin1(c.tabela), QString::fromLatin1(c.texto),
                    QString::fromLatin1(c.coluna))));
                atualizar();
            });
        };
}

}  // namespace external_repair
