// The report screen's frame: its start in the context it was opened with, the identity, the
// combos and frames of each action word, the check before a search, the search, the print, the
// export, the statistics context and the analytic and synthetic modes.

#include "CTRLEPROD_FRMCTRLEPF_CSTRELEST.h"
#include "codigos.h"

#include "filtro_tela_ctrlepf.h"
#include "relatorios_ctrlepf.h"

#include "services/combos.h"
#include "services/consultas_gerais.h"
#include "services/exportacao.h"
#include "services/razao_social.h"

#include "core/consultas.h"

#include "platform/globais.h"

#include <map>

using namespace plataforma;
using namespace plataforma::ui;

namespace external_repair {

namespace {

// Exact, case-sensitive comparison. The screen's state is the text of LBLPROCESSO, and the methods
// below branch on it through this test: INICIAR is the start, INFORMAR the choice of a report,
// RELATORIO the filters and the search.
bool texto(const QLabel* r, const char* t)
{
    return r->text() == QLatin1String(t);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Life cycle

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::Form_Load()
{
    trap("Y-0302-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        LBLFORMULARIO->setText(QStringLiteral("RELATORIO CTRLEPF"));
        // The context must be in the label before the start, because IDENTIFICAR_FORMULARIO reads
        // LBLOUTROFORM and not the global. Later changes of G_CONTEXTO do not reach a screen
        // already open.
        LBLOUTROFORM->setText(G_CONTEXTO);
        irPara("INICIAR");
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::INICIAR_TELA()
{
    iniciarTela("Y-0302-00002");
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::IDENTIFICAR_FORMULARIO()
{
    trap("Y-0302-000001", "IDENTIFICAR_FORMULARIO", [this] {
        LBLCFS->setText(CFS_RELATORIO.texto());
        struct Contexto {
            const char* contexto;
            plataforma::Procedimento prc;
            const char* titulo;
            const char* dados;
        };
        // One row for each context the screen can take: the text matched against LBLOUTROFORM, the
        // procedure, the window title and the caption of the information page. The titles hold
        // accented letters, so they are read as UTF-8.
        static const Contexto CONTEXTOS[] = {
            {"CSTA CTRLEPF", PRC_CONSULTA, "Consultar Ctrle de produtos em Fornecedor", "CONSULTAR CTRLEPF"},
            {"RELATORIO CTRLEPF", PRC_RELATORIO, "Relatorio CTRLEPF", "RELATORIO DE CTRLEPF"},
            {"ESTAT CTRLEPF", PRC_ESTATISTICA, "Estatísticas de CTRLEPF", "ESTATISTICA DE CTRLEPF"}};
        // With "ESTAT CTRLEPF" in the label the first two rows are skipped and the third sets
        // PRC_ESTATISTICA and its titles. A context in no row changes nothing: LBLPRC, the title
        // and the caption keep what they had.
        for (const Contexto& c : CONTEXTOS) {
            if (LBLOUTROFORM->text() != QLatin1String(c.contexto)) continue;
            LBLPRC->setText(c.prc.texto());
            setWindowTitle(QString::fromUtf8(c.titulo));
            LBLMDADOS->setText(QString::fromUtf8(c.dados));
            break;
        }
        // An empty LBLPRC converts to 0, so the description is then looked up for procedure 0,
        // while the combo of processes below is left unfilled.
        LBLSELECAO->setText(services::BUSCAR_PROCEDIMENTO_POR_PRC(LBLPRC->text().toLongLong()));
        if (!LBLPRC->text().isEmpty())
            services::CARREGAR_COMBO_DOC_FILTRO(*CMBSEL, QStringLiteral("meridano_doc_pse_processo"),
                                                QStringLiteral("SEL"), QStringLiteral("PRC"), *LBLPRC);
    });
}

// A restart clears every filter: no search applies a filter the screen no longer shows.
void CTRLEPROD_FRMCTRLEPF_CSTRELEST::LIMPAR_CAMPOS()
{
    trap("Y-0302-00003", "LIMPAR_CAMPOS", [this] {
        CMBORDENAR->setTextValue(QString());
        limparFiltros();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::limparFiltros()
{
    // These labels hold the codes and names found for the combos. IDENTIFICAR_RELATORIO reads
    // LBLcCSF, LBLcFor and LBLSPS, not the combos, so emptying the combos alone would leave a
    // filter at work that the user cannot see.
    for (Rotulo* r : {LBLcFor, LBLIDcRSFOR, LBLCMZFOR, LBLMATRIZ_FOR, LBLIDtRSFOR, LBLFORNECEDOR, LBLCRS, LBLIDcRS,
                      LBLCMZ, LBLMATRIZ, LBLIDtRS, LBLCLIENTE, LBLIDtCTRLEPF, LBLcCSF, LBLsREP, LBLCCSP, LBLSPS})
        r->clear();
    for (Combo* c : {CMBFORNECEDOR, CMBCLIENTE, CMBTIPO_CTRLEPF, CMBCONTA_SERFOR, CMBPOSICAO_REPARO, CMBNOME_CCSP,
                     CMBSTATUS, CMBSIT_ITEM, paineis.CMBDATA})
        c->setTextValue(QString());
    for (CaixaTexto* c :
         {TXTNR_OS, TXTCTRL_INTERNO, TXTSERIE_PECA, TXTSERIAL_CLIENTE, TXTRMR, TXTNFE, TXTRMX, TXTNR_FISCAL, TXTNR_RMT,
          TXTNR_CTRLEPF, TXTNR_ENVIO, TXTRMR_RET, TXTNR_NFR, TXTNR_NFFAT, TXTDOCFISCAL})
        c->clear();
    for (MascaraEdicao* m : {MSKDT_NFE, MSKDT_NFR, MSKDT_NFFAT, MSKDTDOCFISCAL, paineis.MSKDATA, paineis.MSKDATAINICIO,
                             paineis.MSKDATAFIM})
        receiving::PaineisPesquisaRmr::esvaziar(*m);
    for (Rotulo* r : {painel.LBLCODPROD, painel.LBLCODIGO, painel.LBLPNCLIENTE, painel.LBLPRODUTO}) r->clear();
    painel.TXTCODPECA->clear();
    painel.TXTPNCLIENTE->clear();
    painel.mostrarBusca(true);
    // Each party has two frames that replace one another: one to pick it and one to show the name
    // picked. escolherParte swaps to the second, so an emptied party has to go back to the first.
    FRAMOSTRARRS->hide();
    FRARAZAOSOCIAL->show();
    FRACLIENTE_SEL->hide();
    FRACLIENTE->show();
    // CMBFORNECEDOR_Click hides this grouping once a supplier is chosen. With the supplier emptied
    // it is offered again.
    CHKAGRP_RAZAO->show();
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::ocultarStatus()
{
    LBLMSPS->hide();
    CMBSTATUS->hide();
    // Hiding is not enough: a code left in LBLSPS would still count as a status filter when
    // IDENTIFICAR_RELATORIO builds the report key.
    LBLSPS->clear();
    CMBSTATUS->setTextValue(QString());
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::oferecerDatas()
{
    Combo& filtro = *paineis.CMBFILTRO;
    filtro.Clear();
    // The synthetic mode has a fixed pair of dates, whatever the process. The analytic mode takes
    // those of the chosen process and report, so LBLPSE and LBLcREL must be filled before this
    // runs.
    const QStringList datas = OPTSINTETICO->Value()
                                  ? QStringList{QStringLiteral("EMISSÃO"), QStringLiteral("NF ENTRADA")}
                                  : PROCESSO_CTRLEPF(LBLPSE->text(), LBLcREL->text()).datas;
    for (const QString& d : datas) filtro.AddItem(d);
    // The first date is the default: in the synthetic mode the combo opens on "EMISSÃO". A report
    // with no dates leaves the combo empty.
    if (!datas.isEmpty()) filtro.setTextValue(datas.first());
    // The panel's handler is called directly so that its date fields follow the new list, also
    // when the list is empty.
    paineis.CMBFILTRO_Click();
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::CARREGAR_COMBO()
{
    trap("Y-0302-00004", "CARREGAR_COMBO", [this] {
        // What is loaded depends on the state: INFORMAR fills only the reports of the chosen
        // process, RELATORIO fills the filters, and any other state loads nothing.
        if (texto(LBLPROCESSO, "INFORMAR")) {
            services::CARREGAR_COMBO_RELATORIOS_PSE(*CMBOPCAO, *LBLPSE);
            return;
        }
        if (!texto(LBLPROCESSO, "RELATORIO")) return;
        CARREGAR_COMBOS_FILTRO_CTRLEPF({CMBFORNECEDOR, CMBCLIENTE, CMBSIT_ITEM, CMBNOME_CCSP, CMBTIPO_CTRLEPF,
                                        CMBCONTA_SERFOR, CMBPOSICAO_REPARO});
        oferecerDatas();
        listaFixa(*CMBORDENAR, {"Nr NFe Saida", "Data Emissão", "Ordem Serviço"}, "Nr NFe Saida");
        switch (PROCESSO_CTRLEPF(LBLPSE->text(), LBLcREL->text()).status) {
            case StatusProcessoCtrlepf::Pendentes:
            case StatusProcessoCtrlepf::Retorno:
            case StatusProcessoCtrlepf::Todos: {
                LBLMSPS->show();
                CMBSTATUS->show();
                CMBSTATUS->setEnabled(true);
                const StatusProcessoCtrlepf status = PROCESSO_CTRLEPF(LBLPSE->text(), LBLcREL->text()).status;
                if (status == StatusProcessoCtrlepf::Todos)
                    services::CARREGAR_COMBO_TABELA(*CMBSTATUS, "ztr_status_ctrlepf", "STATUS");
                else
                    services::CARREGAR_COMBO_FILTRO_TEXTO(*CMBSTATUS, "ztr_status_ctrlepf", "STATUS",
                                                          status == StatusProcessoCtrlepf::Pendentes ? "PDCIA" : "RETF",
                                                          "S");
                break;
            }
            case StatusProcessoCtrlepf::Oculto:
                ocultarStatus();
                break;
            case StatusProcessoCtrlepf::Nenhum:
                break;
        }
        listaFixa(*CMBGRID, {"NORMAL", "DETALHADA"}, "NORMAL");
        listaFixa(*CMBRELATORIO, {"GERAL", "PADRÃO"}, "PADRÃO");
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::MOSTRAR_BOTAO()
{
    trap("Y-0302-00005", "MOSTRAR_BOTAO", [this] {
        BTAJUDA->show();
        // Everything is hidden first, so no button survives from the state before. INICIAR then
        // ends with help, exit and statistics; the other states end with help, exit and cancel,
        // and RELATORIO may add the search. Print and export are not shown here, as there is no
        // list yet.
        for (Botao* b : {BTIMPRESSAO, BTPESQUISAR, BtSair, BTCANCELAR, BTEXCEL, BTESTATISTICA}) b->hide();
        BtSair->show();
        if (texto(LBLPROCESSO, "INICIAR")) {
            BTESTATISTICA->show();
            return;
        }
        BTCANCELAR->show();
        // Some reports offer the search as soon as they are entered. For the others the button
        // stays hidden until a changed filter or mode shows it through ATUALIZAR_PESQUISA.
        if (texto(LBLPROCESSO, "RELATORIO"))
            BTPESQUISAR->setVisible(PROCESSO_CTRLEPF(LBLPSE->text(), LBLcREL->text()).pesquisaNaEntrada);
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::MOSTRAR_OBJETOS()
{
    trap("Y-0302-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTAO();
        FRAOPCAO->show();
        CMBOPCAO->hide();
        LBLAJUDA->show();
        TABGERAL->show();
        // Pages and frames are all hidden before the state opens its own, so a new state has only
        // to name what it shows. A frame added to a state below must also join the list hidden
        // here, or it will stay on in the other states.
        for (int aba = 0; aba < TABGERAL->Tabs(); ++aba) TABGERAL->setTabVisible(aba, false);
        for (QWidget* w : std::initializer_list<QWidget*>{FRAPESQUISA, painel.FRAPRODUTO, painel.FRAPRODUTO_SELECIONADO,
                                                          FRARAZAOSOCIAL, FRAMOSTRARRS, paineis.FRADATAS,
                                                          FRAFILTRAR_DETALHES, FRARESULTADO, FRADADOS, FRAAGRUPAMENTO})
            w->hide();
        // The start and the choice of a report share the information page. They differ in the help
        // text and in CMBOPCAO, which has reports to offer only after a process is chosen.
        if (texto(LBLPROCESSO, "INICIAR") || texto(LBLPROCESSO, "INFORMAR")) {
            const bool inicio = texto(LBLPROCESSO, "INICIAR");
            CMBOPCAO->setVisible(!inicio);
            LBLAJUDA->setText(inicio ? QStringLiteral("SELECIONE UMA DAS OPÇOES DE CONSULTA E SIGA A TELA DE AJUDA")
                                     : QStringLiteral("SELECIONE O RELATORIO DESEJADO"));
            TABGERAL->setTabVisible(ABA_INFORMACAO, true);
            FRADADOS->show();
            TABGERAL->setTab(ABA_INFORMACAO);
            return;
        }
        if (!texto(LBLPROCESSO, "RELATORIO")) return;
        CMBOPCAO->show();
        TABGERAL->setTabVisible(ABA_PESQUISA, true);
        for (QWidget* w :
             std::initializer_list<QWidget*>{FRAPESQUISA, FRARAZAOSOCIAL, painel.FRAPRODUTO, paineis.FRADATAS})
            w->show();
        // The product panel's option handlers are called directly, after its frame is shown, so
        // that the panel arranges its own fields.
        painel.OPTTIPO_SERVICO_Click();
        painel.OPTBUSCA_CODIGO_Click();
        TABGERAL->setTabVisible(ABA_DETALHES, true);
        FRAFILTRAR_DETALHES->show();
        // the groupings stay offered while the synthetic mode is on
        if (OPTSINTETICO->Value()) {
            TABGERAL->setTabVisible(ABA_SINTETICO, true);
            FRAAGRUPAMENTO->show();
        }
        TABGERAL->setTab(ABA_PESQUISA);
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::CONSISTE()
{
    // The answer goes out through the global G_VER: empty lets the search go on, "VER" stops it.
    // BTPESQUISAR_Click reads it right after the call.
    trap("Y-0302-00007", "CONSISTE", [this] {
        // Cleared first, or a refusal from an earlier check would block this search too.
        G_VER.clear();
        if (!services::AVISAR_CAMPO_OBRIGATORIO(*CMBSEL, QStringLiteral("Tipo de Relatorio"))) {
            G_VER = QStringLiteral("VER");
            SetFocus(CMBSEL);
            return;
        }
        // the supplier's name and the supplier it found
        const QString fornecedor = QStringLiteral("Nome do Fornecedor");
        // Both the typed name and the code found for it are required. A name can stand in the
        // combo with LBLcFor empty, for example after a click on LBLFORNECEDOR, which clears the
        // label but not the combo. The first missing one ends the test, so the user gets one
        // warning and not two.
        if (PROCESSO_CTRLEPF(LBLPSE->text(), LBLcREL->text()).exigeFornecedor &&
            (!services::AVISAR_CAMPO_OBRIGATORIO(*CMBFORNECEDOR, fornecedor) ||
             !services::AVISAR_CAMPO_OBRIGATORIO(*LBLcFor, fornecedor))) {
            G_VER = QStringLiteral("VER");
            return;
        }
        // The period is checked only when it will be used: the frame is on screen, the date kind
        // is not "NÃO FILTRAR" and a period is chosen in CMBDATA.
        if (visivel(QStringLiteral("FRADATAS")) && paineis.CMBFILTRO->text() != QStringLiteral("NÃO FILTRAR") &&
            !paineis.CMBDATA->text().isEmpty())
            paineis.CONSISTE_TEMPO();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::ATUALIZAR_PESQUISA()
{
    // Called whenever a filter or the mode changes. The list in the grid then no longer matches
    // the screen, so its page, the print and the export are withdrawn and the search is offered
    // again.
    trap("Y-0302-00047", "ATUALIZAR_PESQUISA", [this] {
        BTPESQUISAR->show();
        BTIMPRESSAO->hide();
        BTEXCEL->hide();
        TABGERAL->setTabVisible(ABA_RESULTADO, false);
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::CMBSEL_Click()
{
    // The shared choice of a process is the base's work; this screen only hands it the error code
    // and the clearing of its own filters.
    escolherProcesso("Y-0302-00009", [this] { limparFiltros(); });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::CMBOPCAO_Click()
{
    escolherRelatorio("Y-0302-00010", [this] {
        // The help text is looked up by the code in LBLcREL, so it belongs to the report just
        // chosen.
        LBLAJUDA->setText(services::BUSCAR_TEXTO_POR_CODIGO_DOC(LBLcREL, QStringLiteral("meridano_doc_relatorio"),
                                                                QStringLiteral("cREL"), QStringLiteral("AJUDA")));
        limparFiltros();
    });
}

// The help button has no help of its own on this screen, and says so.
void CTRLEPROD_FRMCTRLEPF_CSTRELEST::BTAJUDA_Click()
{
    trap("Y-0302-00100", "BTAJUDA_Click", [] { plataforma::ui::avisarNaoDisponivel(); });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::BTCANCELAR_Click()
{
    // LBLOUTROFORM is not touched, so the screen restarts in the context it was in: a cancel from
    // the statistics stays in the statistics.
    trap("Y-0302-00101", "BTCancelar_Click", [this] { irPara("INICIAR"); });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::BtSair_Click()
{
    trap("Y-0302-00103", "BtSair_Click", [this] { Unload(); });
}

// ---------------------------------------------------------------------------------------------
// Search, print, export

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::BTPESQUISAR_Click()
{
    trap("Y-0302-00011", "BTPESQUISAR_Click", [this] {
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        // Created after the check, so the warnings of CONSISTE do not appear under a wait cursor.
        // It lasts until the end of this block, which covers the whole load.
        CursorEspera espera;
        // The synthetic mode has a single list, the fiscal-pending statistics, whatever the
        // process and report. Only the analytic mode goes on to the choice below.
        if (!OPTANALITICO->Value()) {
            CARREGAR_GRIDPDCIA_FISCAL_SINTETICA();
            return;
        }
        // The process and report together decide the list. Nenhuma loads nothing and leaves the
        // screen unchanged.
        switch (LISTA_PROCESSO_CTRLEPF(LBLPSE->text(), LBLcREL->text())) {
            case ListaCtrlepf::EnvioRemessa:
                CARREGAR_GRIDENVIORMT();
                break;
            case ListaCtrlepf::Pendencia:
                CARREGAR_GRIDPDCIA_CTRLEPF();
                break;
            case ListaCtrlepf::Geral:
                CARREGAR_GRIDPGERAL_CTRLEPF();
                break;
            case ListaCtrlepf::Gerencia:
                CARREGAR_GRIDGERENCIA();
                break;
            case ListaCtrlepf::Nenhuma:
                break;
        }
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::BTIMPRESSAO_Click()
{
    trap("Y-0302-00010", "BTIMPRESSAO_Click", [this] {
        // The three functions reset the count of copies, read it, and tell whether the report has
        // a printout, which is so when its name is not empty. IMPRESSAO does the printing and
        // raises the count.
        imprimirCopias(
            *BTIMPRESSAO, [this] { copiasImpressas = 0; }, [this] { return copiasImpressas; },
            [this] {
                return !RELATORIO_IMPRESSO_CTRLEPF(LBLPSE->text(), LBLcREL->text(), CHAVE_RELATORIO,
                                                   CMBRELATORIO->text(), OPTSINTETICO->Value())
                            .isEmpty();
            });
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::IMPRESSAO()
{
    trap("Y-0302-00029", "IMPRESSAO", [this] {
        // Must come first: it rebuilds CHAVE_RELATORIO from the filters now set, and the name of
        // the printout is chosen by that key.
        IDENTIFICAR_RELATORIO();
        using Impresso = bool (CTRLEPROD_FRMCTRLEPF_CSTRELEST::*)();
        // Links the printout names given by RELATORIO_IMPRESSO_CTRLEPF to the methods that print
        // them. A new printout needs a row here with exactly the same name; a name not in the
        // table prints nothing.
        static const std::map<QString, Impresso> IMPRESSOS = {
            {"RELATORIO_ENVIORMT", &CTRLEPROD_FRMCTRLEPF_CSTRELEST::RELATORIO_ENVIORMT},
            {"RELATORIO_ENVIORMT_RS", &CTRLEPROD_FRMCTRLEPF_CSTRELEST::RELATORIO_ENVIORMT_RS},
            {"RELATORIO_PDCIAFORCTRLEPF_GERAL", &CTRLEPROD_FRMCTRLEPF_CSTRELEST::RELATORIO_PDCIAFORCTRLEPF_GERAL},
            {"RELATORIO_PDCIAFORCTRLEPF_REPARO_RS",
             &CTRLEPROD_FRMCTRLEPF_CSTRELEST::RELATORIO_PDCIAFORCTRLEPF_REPARO_RS},
            {"RELATORIO_PDCIAFORCTRLEPF_REPARO_RSNF",
             &CTRLEPROD_FRMCTRLEPF_CSTRELEST::RELATORIO_PDCIAFORCTRLEPF_REPARO_RSNF},
            {"RELATORIO_FATNFRETNFFAT", &CTRLEPROD_FRMCTRLEPF_CSTRELEST::RELATORIO_FATNFRETNFFAT},
            {"RELATORIO_CTRLEPF_GERAL", &CTRLEPROD_FRMCTRLEPF_CSTRELEST::RELATORIO_CTRLEPF_GERAL},
            {"RELCSTA_PDTECOBRCTRLEPF", &CTRLEPROD_FRMCTRLEPF_CSTRELEST::RELCSTA_PDTECOBRCTRLEPF},
            {"RELATORIO_CTRLEPFPFAT", &CTRLEPROD_FRMCTRLEPF_CSTRELEST::RELATORIO_CTRLEPFPFAT},
            {"RELATORIO_PDCIAFISCAL_RS", &CTRLEPROD_FRMCTRLEPF_CSTRELEST::RELATORIO_PDCIAFISCAL_RS}};
        ultimaImpressao = RELATORIO_IMPRESSO_CTRLEPF(LBLPSE->text(), LBLcREL->text(), CHAVE_RELATORIO,
                                                     CMBRELATORIO->text(), OPTSINTETICO->Value());
        const auto impresso = IMPRESSOS.find(ultimaImpressao);
        // A copy counts only when its method answers that it printed. The test against end() comes
        // first, so a name not found is never followed.
        if (impresso != IMPRESSOS.end() && (this->*impresso->second)()) ++copiasImpressas;
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::REINICIAR_RELATORIO()
{
    trap("Y-0302-00030", "REINICIAR_RELATORIO", [this] {
        ATUALIZAR_PESQUISA();
        BTIMPRESSAO->hide();
        AJUSTAR_GRIDDADOS_CTRLS();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::BTESTATISTICA_Click()
{
    trap("Y-0302-00046", "BTESTATISTICA_Click", [this] {
        // Set before the restart, as in Form_Load, so that IDENTIFICAR_FORMULARIO finds the
        // statistics row and loads the processes of that procedure.
        LBLOUTROFORM->setText(QStringLiteral("ESTAT CTRLEPF"));
        irPara("INICIAR");
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::BTEXCEL_Click()
{
    trap("Y-0302-00048", "BTEXCEL_Click", [this] {
        services::EXPORTAR_GRADE_EXCEL(*GRIDDADOS, QStringLiteral("RELATORIO CTRLEPF"), QString());
        BTEXCEL->hide();
    });
}

// ---------------------------------------------------------------------------------------------
// Analytic and synthetic modes

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::OPTANALITICO_Click()
{
    trap("D147147", "OPTANALITICO_Click", [this] {
        // The options are set before the dates are offered, because oferecerDatas reads
        // OPTSINTETICO to choose between the process's dates and the fixed pair.
        OPTSINTETICO->setValue(false);
        OPTANALITICO->setValue(true);
        TABGERAL->setTabVisible(ABA_SINTETICO, false);
        FRAAGRUPAMENTO->hide();
        // The customer-pending process has date lists of its own. For the others the dates are
        // reloaded only in the RELATORIO state, the one in which CARREGAR_COMBO offers them.
        if (plataforma::Processo::lido(LBLPSE->text()) == PSE_PENDENCIA_CLIENTE) oferecerListasPendencias(paineis);
        else if (texto(LBLPROCESSO, "RELATORIO")) oferecerDatas();
        ATUALIZAR_PESQUISA();
    });
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::OPTSINTETICO_Click()
{
    trap("D147148", "OPTSINTETICO_Click", [this] {
        OPTSINTETICO->setValue(true);
        OPTANALITICO->setValue(false);
        TABGERAL->setTabVisible(ABA_SINTETICO, true);
        FRAAGRUPAMENTO->show();
        if (plataforma::Processo::lido(LBLPSE->text()) == PSE_PENDENCIA_CLIENTE) {
            oferecerListasPendencias(paineis);
            // These two groupings are not offered for the customer-pending process, which also
            // goes straight to the page of groupings.
            CHKAGRP_NFFAT->hide();
            CHKAGRP_NFS->hide();
            TABGERAL->setTab(ABA_SINTETICO);
        } else {
            // No test of the state is needed here, unlike in OPTANALITICO_Click: in this mode the
            // dates are the fixed pair and do not depend on a chosen process.
            oferecerDatas();
        }
        // A list loaded in the analytic mode does not answer the synthetic one, so a new search is
        // required.
        ATUALIZAR_PESQUISA();
    });
}

}  // namespace external_repair
