/*
 * Turns a choice in CMBSEL or CMBOPCAO into hidden state labels and an action word, then calls
 * INICIAR_TELA to start the screen from them. Later steps read the report code back from LBLcREL
 * to pick orderings, variants and help. Listing goes through CONTADOR_ITENS, which must be set
 * before mostrarLista shows it and which lerListaAosPoucos keeps up batch by batch. The check of
 * the criteria answers through G_VER, so its caller must look there afterwards.
 */
#include "TelaPendencias.h"
#include "codigos.h"

#include "services/listas_relatorio.h"
#include "services/consultas_gerais.h"
#include "services/relatorio.h"

#include "core/sessao.h"

#include "platform/cp1252.h"
#include "platform/globais.h"
#include "platform/impressao.h"
#include "platform/mensagem.h"
#include "platform/pesquisa_tela.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

void TelaPendencias::Form_KeyPress(int& KeyAscii)
{
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

void TelaPendencias::criarEscolha()
{
    tabela<Moldura>(this, {{&FRAOPCAO, "FRAOPCAO", 120, 60, 11760, 720, "SELECIONE"}});
    // Both combos fit the frame: the first ends at 5680, the second runs from 5800 to 11600 of
    // 11760. FRAOPCAO must already exist, being their parent.
    tabela<Combo>(FRAOPCAO, {{&CMBSEL, "CMBSEL", 120, 280, 5560, 315}, {&CMBOPCAO, "CMBOPCAO", 5800, 280, 5800, 315}});
    tabela<Rotulo>(this, {{&LBLAJUDA, "LBLAJUDA", 120, 820, 11760, 330}});
    ocultos(FRAOPCAO, {{&LBLPROCESSO, "LBLPROCESSO"},
                       {&LBLCFS, "LBLCFS"},
                       {&LBLSELECAO, "LBLSELECAO"},
                       {&LBLPRC, "LBLPRC"},
                       {&LBLPSE, "LBLPSE"},
                       {&LBLcREL, "LBLcREL"},
                       {&LBLFORMULARIO, "LBLFORMULARIO"},
                       {&LBLPRINT, "LBLPRINT"}});
}

void TelaPendencias::iniciarTela(const char* codigo)
{
    // these screens never show a chosen record
    trap(codigo, "INICIAR_TELA", [this] { prepararTela({}); });
}

// An editable combo can have the focus in its inner line edit, so both are asked; lineEdit() is
// null when the combo is not editable.
TelaPendencias::TecladoDaLista::TecladoDaLista(Form& tela, Combo& lista)
    : tela_(tela), lista_(lista), teclado_(lista.hasFocus() || (lista.lineEdit() && lista.lineEdit()->hasFocus()))
{
}

// Runs on every way out of the handler, an early return or an exception included, and so after
// INICIAR_TELA has moved the focus.
TelaPendencias::TecladoDaLista::~TecladoDaLista()
{
    if (teclado_) tela_.SetFocus(&lista_);
}

void TelaPendencias::escolherProcesso(const char* codigo, const std::function<void()>& tambem)
{
    trap(codigo, "CMBSEL_Click", [&] {
        // Built before anything else, because the focus has to be sampled before the start
        // disturbs it.
        const TecladoDaLista teclado(*this, *CMBSEL);
        if (!guardarProcessoEscolhido()) return;
        LBLPROCESSO->setText(QStringLiteral("INFORMAR"));
        if (tambem) tambem();
        INICIAR_TELA();
    });
}

void TelaPendencias::escolherRelatorio(const char* codigo, const std::function<void()>& tambem)
{
    trap(codigo, "CMBOPCAO_Click", [&] {
        // Tested before the guard is built, so an empty choice does not even touch the focus.
        if (CMBOPCAO->text().isEmpty()) return;
        const TecladoDaLista teclado(*this, *CMBOPCAO);
        LBLcREL->setText(QString::number(services::BUSCAR_CODIGO_RELATORIO(CMBOPCAO->text())));
        LBLPROCESSO->setText(QStringLiteral("RELATORIO"));
        if (tambem) tambem();
        INICIAR_TELA();
    });
}

bool TelaPendencias::pesquisaAoEscolher() const
{
    // The action word is tested too: a report code still in LBLcREL does not count once a process
    // choice has written "INFORMAR".
    return eh(LBLPROCESSO, "RELATORIO") && umDe(plataforma::Codigo::lido(LBLcREL->text()),
                                                {CREL_PENDENCIA_REPARO, CREL_BACKLOG, CREL_PENDENCIA_FISCAL_ENTRADA});
}

QString TelaPendencias::ajudaRelatorio() const
{
    return services::AJUDA_PESQUISA_RELATORIO(pesquisaAoEscolher());
}

void TelaPendencias::oferecerOrdens()
{
    // Reads LBLcREL, so the report must be chosen first. In the other branch the combo gets no
    // entries, only the text "TEMPO".
    if (umDe(plataforma::Codigo::lido(LBLcREL->text()), {CREL_PENDENCIA_FISCAL_ENTRADA, CREL_PENDENCIA_GERAL}))
        listaFixa(*CMBORDENAR, {"PRODUTO", "TEMPO", "DT ENTRADA", "STATUS", "DT EMISSÃO", "RAZÃO SOCIAL"}, "TEMPO");
    else listaFixa(*CMBORDENAR, {}, "TEMPO");
}

void TelaPendencias::oferecerListasPendencias(PaineisPesquisaRmr& paineis)
{
    paineis.oferecerColunas({"EMISSÃO", "NF ENTRADA"}, "EMISSÃO");
    listaFixa(*CMBGRID, {"NORMAL"}, "NORMAL");
    if (eh(LBLcREL, CREL_PENDENCIA_GERAL)) listaFixa(*CMBRELATORIO, {"PADRÃO", "SAIDA"}, "PADRÃO");
    else listaFixa(*CMBRELATORIO, {"PADRÃO"}, "PADRÃO");
    oferecerOrdens();
}

void TelaPendencias::ligarModos(plataforma::ui::Opcao& analitico, plataforma::ui::Opcao& sintetico,
                                const bool& dispondo, std::function<void()> aoAnalitico,
                                std::function<void()> aoSintetico, std::function<void()> retirar)
{
    // The handlers are copied but `dispondo` is held by reference: it is read at each click, and
    // the flag must outlive both options.
    analitico.Click = [&dispondo, aoAnalitico, retirar] {
        aoAnalitico();
        if (!dispondo) retirar();
    };
    sintetico.Click = [&dispondo, aoSintetico, retirar] {
        aoSintetico();
        if (!dispondo) retirar();
    };
}

void TelaPendencias::consistirPesquisa(PaineisPesquisaRmr& paineis, PedidoPesquisa pedido)
{
    // Cleared first, or a refusal left by an earlier check would be taken for this one's.
    G_VER.clear();
    if (paineis.CMBFILTRO->text() != QString::fromUtf8("NÃO FILTRAR") && !paineis.CMBDATA->text().isEmpty()) {
        paineis.CONSISTE_TEMPO();
        // The date check has already refused, so the second check is skipped.
        if (G_VER == QLatin1String("VER")) return;
    }
    // `pedido` is a copy, so the caller's request keeps its own date mode.
    pedido.modoData = !paineis.CMBDATA->text().isEmpty();
    const QString recusa = RECUSA_PESQUISA(pedido);
    if (recusa.isEmpty()) return;
    mensagem(recusa);
    G_VER = QStringLiteral("VER");
}

void TelaPendencias::mostrarLista(Abas& abas, int aba, QWidget& moldura, QWidget& grade, QLabel& contagem,
                                  const QString& contados)
{
    contagem.setText(QStringLiteral("Foram selecionados >> %1 %2").arg(CONTADOR_ITENS).arg(contados));
    contagem.show();
    abas.setTabVisible(aba, true);
    moldura.show();
    grade.show();
    abas.setTab(aba);
}

bool TelaPendencias::lerListaAosPoucos(Grade& grade, QLabel& contagem, const std::function<void()>& mostrar,
                                       const std::function<void(const LotePendencias&)>& ler,
                                       const std::function<void(const LinhaGrade&)>& cadaLinha)
{
    PesquisaNaTela pesquisa(*this, grade);
    // Zeroed before `mostrar`, which may print the count, and before the first batch:
    // acrescentarLinhas takes a count of 0 as the sign to drop the former rows.
    CONTADOR_ITENS = 0;
    mostrar();
    try {
        ler([&](std::vector<LinhaGrade>&& linhas) {
            // Each row is told before the batch is moved into the grid; afterwards `linhas` no
            // longer holds them.
            if (cadaLinha)
                for (const LinhaGrade& l : linhas) cadaLinha(l);
            acrescentarLinhas(grade, std::move(linhas), CONTADOR_ITENS);
            contagem.setText(QStringLiteral("Foram selecionados >> %1 Items").arg(CONTADOR_ITENS));
        });
    } catch (...) {
        // the list is not whole: it must not read as the answer
        contagem.setText(QStringLiteral("PESQUISA INTERROMPIDA >> %1 Items lidos").arg(CONTADOR_ITENS));
        // Passed on so that the caller learns of the failure; the closing step below is skipped.
        throw;
    }
    pesquisa.concluir(CONTADOR_ITENS);
    return pesquisa.cancelada();
}

void TelaPendencias::imprimirCopias(Botao& imprimir, const std::function<void()>& zerar,
                                    const std::function<long long()>& impressas, const std::function<bool()>& existe,
                                    const std::function<QString()>& motivo)
{
    LBLPRINT->setText(services::BUSCAR_IMPRESSORA_COMPUTADOR("RELATORIO", core::SESSAO().ccumrd()));
    impressoraDeRelatorio();
    IDENTIFICAR_RELATORIO();
    // Both callbacks are optional: an empty std::function tests false, so a screen without
    // `existe` goes straight to the dialog.
    if (existe && !existe()) {
        QString texto = QStringLiteral("NÃO EXISTE RELATORIO IMPRESSO PARA ESTA SELEÇÃO");
        if (const QString razao = motivo ? motivo() : QString(); !razao.isEmpty()) texto += '\n' + razao;
        mensagem(texto);
        return;
    }
    // a cancelled dialog prints nothing and keeps the print offered
    const auto escolha = impressao::dialogoImpressora();
    if (!escolha) return;
    // Zeroed only after the dialog is accepted, so a cancelled print leaves the earlier count as
    // it was.
    zerar();
    for (long long copia = 1; copia <= escolha->copias; ++copia) IMPRESSAO();
    // never a success without a printed copy
    if (impressas() == 0) mensagem(QStringLiteral("NÃO EXISTE RELATORIO IMPRESSO PARA ESTA SELEÇÃO"));
    else mensagem(QStringLiteral("Relatorios Impressos Com Sucesso !!!!"));
    imprimir.hide();
}

}  // namespace receiving
