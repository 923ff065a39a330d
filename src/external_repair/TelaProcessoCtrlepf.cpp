/*
 * Runs the steps the record screens share: opening, choosing a process, typing a number,
 * reversing, and showing a remittance party. State travels through hidden labels and globals
 * rather than arguments: LBLOUTROFORM carries the context taken from G_CONTEXTO, LBLPROCESSO the
 * step under way, and G_VER the outcome of CONSISTE. Opening therefore fills those labels before
 * INICIAR_TELA runs, and a check writes its step before calling CONSISTE. The remaining functions
 * build controls and menus whose handlers lead back into these steps.
 */
#include "TelaProcessoCtrlepf.h"

#include "ctrlepf.h"

#include "core/consultas.h"
#include "service/comum/legendado.h"
#include "services/aviso_estorno.h"
#include "platform/globais.h"
#include "platform/mensagem.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>

using namespace plataforma;
using namespace plataforma::ui;

namespace external_repair {

void TelaProcessoCtrlepf::MNU_Click(const char* contexto, const char* codigo, const char* nome)
{
    trap(codigo, nome, [this, contexto] {
        G_CONTEXTO = QString::fromLatin1(contexto);
        LBLOUTROFORM->setText(G_CONTEXTO);
        irPara("INICIAR");
    });
}

void TelaProcessoCtrlepf::abrirTela(const char* codigo, const char* formulario, const std::function<void()>& preparar)
{
    // The labels are filled before `preparar`, so a screen's own preparation can already read the
    // context and the step. The remembered empty context is dropped here, which makes a newly
    // opened screen load its process list at least once.
    trap(codigo, "Form_Load", [&] {
        posicionar(0, 0, 12000, 9000);
        LBLFORMULARIO->setText(QString::fromUtf8(formulario));
        LBLOUTROFORM->setText(G_CONTEXTO);
        contextoSemProcessos_.reset();
        G_OCIOSO = QStringLiteral("NAO");
        LBLPROCESSO->setText(QStringLiteral("INICIAR"));
        preparar();
        INICIAR_TELA();
    });
}

void TelaProcessoCtrlepf::identificarCtrlepf(const char* codigo, Rotulo* titulo, const IdentidadeCtrlepf& identidade)
{
    trap(codigo, "IDENTIFICAR_FORMULARIO", [&] {
        LBLCFS->setText(identidade.cfs.texto());
        // One comparison decides both the title and which of the two process codes the list is
        // loaded with, so the two always agree.
        const bool proprio = LBLOUTROFORM->text() == QLatin1String(identidade.contexto);
        titulo->setText(QString::fromUtf8(proprio ? identidade.tituloProprio : identidade.tituloCmer));
        // the same context that offered nothing before offers nothing now: no list to load again,
        // and no second "not found" after the step the screen restarts from
        if (contextoSemProcessos_ == LBLOUTROFORM->text() && CMBSEL->ListCount() == 0) return;
        CARREGAR_PROCESSOS_CTRLEPF(*CMBSEL, *LBLPRC, *LBLSELECAO, *LBLOUTROFORM, proprio, identidade.prcProprio.valor(),
                                   identidade.prcCmer.valor());
        // Kept only when the load left the list empty. For example, context "REPARO" loading no
        // process is remembered, and the next call in "REPARO" returns early; another context, or
        // a list with entries, loads again.
        if (CMBSEL->ListCount() == 0) contextoSemProcessos_ = LBLOUTROFORM->text();
        else contextoSemProcessos_.reset();
    });
}

void TelaProcessoCtrlepf::iniciarTela(const char* codigo, std::initializer_list<const char*> comDados)
{
    // Copying an initializer_list does not copy its elements: the array belongs to the caller's
    // expression, so the lambda must run before this call returns and must not be stored.
    trap(codigo, "INICIAR_TELA", [this, comDados] { prepararTela(comDados); });
}

void TelaProcessoCtrlepf::teclaNumero(const char* codigo, int& KeyAscii, const CaixaTexto& numero)
{
    trap(codigo, "TXTNUMERO_KeyPress", [&] {
        // Digits and backspace (8) reach the box untouched; any other key is dropped by zeroing
        // KeyAscii. "7" (55) passes, "a" (97) becomes 0.
        if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
        const bool enter = KeyAscii == 13;
        // Enter is noted before this line erases it. It is swallowed too, and starts the search
        // only when a number has been typed.
        KeyAscii = 0;
        if (!enter || numero.text().isEmpty()) return;
        LBLPROCESSO->setText(QStringLiteral("SEL"));
        CONSISTE();
        // The screen restarts only when the check did not leave "VER"; after a refusal it stays as
        // it was, with the typed number.
        if (G_VER != QLatin1String("VER")) INICIAR_TELA();
    });
}

void TelaProcessoCtrlepf::criarOcultosDoProcesso(std::initializer_list<std::pair<Rotulo**, const char*>> proprios)
{
    ocultos(this, {
                      {&LBLFORMULARIO, "LBLFORMULARIO"},
                      {&LBLOUTROFORM, "LBLOUTROFORM"},
                      {&LBLPROCESSO, "LBLPROCESSO"},
                      {&LBLCFS, "LBLCFS"},
                      {&LBLPRC, "LBLPRC"},
                      {&LBLSELECAO, "LBLSELECAO"},
                      {&LBLPSE, "LBLPSE"},
                      {&LBLSPS_NEW, "LBLSPS_NEW"},
                  });
    // Each pair holds the address of a member pointer and the control's name, so the screen's own
    // labels are created the same way as the shared ones.
    ocultos(this, proprios);
}

void TelaProcessoCtrlepf::criarEstornoDoProcesso(QWidget* pagina, int topo, int altura)
{
    FRAESTORNAR = service::legendado(criar<Moldura>("FRAESTORNAR", 60, topo, 11520, altura, pagina), "JUSTIFICATIVA");
    CMBJUSTIFICATIVA = criar<Combo>("CMBJUSTIFICATIVA", 120, 360, 8000, 330, FRAESTORNAR);
    // the reason is picked from its list: a key typed into it is dropped
    CMBJUSTIFICATIVA->KeyPress = [this](int& k) { trap("Y-0454-00047", "CMBJUSTIFICATIVA_KeyPress", [&k] { k = 0; }); };
    TXTJUSTIFICATIVA = criar<CaixaTexto>("TXTJUSTIFICATIVA", 120, 900, 11000, 300, FRAESTORNAR);
    CHKESTORNO =
        service::legendado(criar<Marcador>("CHKESTORNO", 120, 1440, 8000, 300, FRAESTORNAR), services::CIENCIA_ESTORNO);
    auto* aviso = criar<Rotulo>("LBLMSGESTORNO", 120, 1920, 11000, 1500, FRAESTORNAR);
    aviso->setWordWrap(true);
    aviso->setText(QString::fromUtf8(services::AVISO_ESTORNO));
}

void TelaProcessoCtrlepf::marcarEstorno(const char* codigo, const Marcador& marca, Botao* estornar)
{
    trap(codigo, "CHKESTORNO_Click", [&] { estornar->setVisible(marca.Value()); });
}

bool TelaProcessoCtrlepf::estornoConsistido()
{
    LBLPROCESSO->setText(QStringLiteral("ESTORNAR"));
    CONSISTE();
    return G_VER != QLatin1String("VER");
}

// False leaves `codigo` with its former text. True means only that a text was chosen: the lookup's
// number is written whatever it is.
bool TelaProcessoCtrlepf::codigoDaEscolha(const Combo& escolha, Rotulo* codigo, const char* tabela, const char* chave,
                                          const char* campo)
{
    const std::optional<QString> escolhido = codigoEscolhido(escolha, tabela, chave, campo);
    if (!escolhido) return false;
    codigo->setText(*escolhido);
    return true;
}

std::optional<QString> TelaProcessoCtrlepf::codigoEscolhido(const Combo& escolha, const char* tabela,
                                                            const char* chave, const char* campo) const
{
    if (escolha.text().isEmpty()) return std::nullopt;
    return QString::number(core::BUSCAR_CODIGO_POR_TEXTO(escolha.text(), QString::fromLatin1(tabela),
                                                         QString::fromLatin1(chave), QString::fromLatin1(campo)));
}

Rotulo* TelaProcessoCtrlepf::campo(QWidget* pai, const char* nome, const char* legenda, int coluna, int linha,
                                   int largura, int deslocamento, int larguraLegenda)
{
    const int esquerda = 120 + coluna * LARGURA_COLUNA + deslocamento;
    const int topo = 240 + linha * ALTURA_LINHA;
    if (legenda) {
        auto* titulo = new QLabel(QString::fromUtf8(legenda), pai);
        // a caption longer than its place runs on over the line's next place, left empty for it;
        // no wider than its text or its label, so that it never lies over the caption of a field
        // beside it on the line
        titulo->setGeometry(px(esquerda), px(topo),
                            std::max(px(std::max(largura, larguraLegenda)), titulo->sizeHint().width()), px(240));
    }
    Rotulo* r = criar<Rotulo>(QString::fromLatin1(nome), esquerda, topo + 240, largura, 300, pai);
    r->setFrameShape(QFrame::Box);
    return r;
}

void TelaProcessoCtrlepf::situacaoDoItem(Rotulo& situacao, QWidget& legendaPn, QWidget& pn)
{
    // Any text other than the two named keeps the label's current colour, while the part number's
    // visibility is set on every call.
    const bool divergente = situacao.text() == QLatin1String("DIVERGENTE");
    if (divergente) situacao.setBackColor(0xFF);
    else if (situacao.text() == QLatin1String("OK")) situacao.setBackColor(0xC0FFC0);
    legendaPn.setVisible(divergente);
    pn.setVisible(divergente);
}

void TelaProcessoCtrlepf::mostrarParte(const ParteRemessa& parte)
{
    definirLegenda(QStringLiteral("LBLCRS"), parte.CRS);
    definirLegenda(QStringLiteral("LBLIDtRS"), parte.IDtRS);
    definirLegenda(QStringLiteral("LBLIDcRS"), parte.IDcRS);
    definirLegenda(QStringLiteral("LBLMATRIZ"), parte.RAZAO_SOCIAL);
    definirLegenda(QStringLiteral("LBLRAZAOSOCIAL"), parte.RAZAO_SOCIAL);
}

bool TelaProcessoCtrlepf::razaoMostrada(Rotulo* razao, Moldura* escolha, Moldura* mostrada, Botao* cancelar)
{
    // An empty name changes nothing, so the choice frame stays as it was.
    if (razao->text().isEmpty()) return false;
    escolha->setVisible(false);
    mostrada->setVisible(true);
    cancelar->setVisible(true);
    razao->setFontSize(TAMANHO_FONTE_RAZAO(static_cast<int>(razao->text().size())));
    return true;
}

bool TelaProcessoCtrlepf::parteEscolhida(const Combo& tipo, Combo* razao, std::optional<ParteRemessa>& parte)
{
    if (razao->text().isEmpty()) {
        SetFocus(razao);
        return false;
    }
    // True means a name was chosen, not that a party was found: the caller must still test
    // `parte`. When none is found the labels keep their earlier texts. With an empty name, `parte`
    // itself is left untouched.
    parte = BUSCAR_PARTE_REMESSA(tipo.text(), razao->text());
    if (parte) mostrarParte(*parte);
    return true;
}

ItemMenu* TelaProcessoCtrlepf::menuCtrlsaida(const EscolhaMenu& escolha, const char* estorno, const char* manutencao,
                                             const char* reimpressao)
{
    // The handlers outlive this call, so they hold their own copy of `escolha`. The codes are
    // copied only as pointers and must stay valid as long as the menu, as string literals do.
    // Arguments go in MNU_Click's order: context, code, name.
    ItemMenu* suspenso = menuSuspenso(QStringLiteral("MNU_CTRLSAIDA"), QStringLiteral("CENTRAL MANUTENÇÃO CTRLSAIDA"));
    menu(QStringLiteral("MNU_CTRLSAIDA_ESTORNO"), QStringLiteral("ESTORNO"), suspenso)->Click = [escolha, estorno] {
        escolha("ESTORNAR", estorno, "MNU_CTRLSAIDA_ESTORNO");
    };
    menu(QStringLiteral("MNU_CTRLSAIDA_MANUTENÇÃO"), QStringLiteral("MANUTENÇÃO"), suspenso)->Click =
        [escolha, manutencao] { escolha("REPARO", manutencao, "MNU_CTRLSAIDA_MANUTENÇÃO_Click"); };
    menu(QStringLiteral("MNU_CTRLSAIDA_REIMPR"), QStringLiteral("REIMPRESSÃO"), suspenso)->Click =
        [escolha, reimpressao] { escolha("REIMPRIMIR", reimpressao, "MNU_CTRLSAIDA_REIMPR_Click"); };
    return suspenso;
}

}  // namespace external_repair
