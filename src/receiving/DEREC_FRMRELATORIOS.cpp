// The pending reports screen: its life cycle through the states "INICIAR", "INFORMAR" and
// "RELATORIO", the keys, the report modes, and the search, print and export.

#include "DEREC_FRMRELATORIOS.h"
#include "codigos.h"

#include "impressos_derec.h"

#include "services/combos.h"
#include "services/consultas_gerais.h"
#include "services/exportacao.h"
#include "services/relatorio.h"

#include "core/consultas.h"
#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/regras.h"

#include <QScopedValueRollback>

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

// ---------------------------------------------------------------------------------------------
// Life cycle

void DEREC_FRMRELATORIOS::Form_Load()
{
    trap("D-0147-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        G_FORM_ATUAL = QStringLiteral("RELATORIO DEREC");
        G_OCIOSO = QStringLiteral("NAO");
        LBLFORMULARIO->setText(G_FORM_ATUAL);
        // "Saida" is the direction shown chosen: its codes stand from the start
        OPTNF_SAIDA_Click();
        irPara("INICIAR");
    });
}

void DEREC_FRMRELATORIOS::INICIAR_TELA()
{
    iniciarTela("D-0147-00002");
}

void DEREC_FRMRELATORIOS::IDENTIFICAR_FORMULARIO()
{
    trap("D-0147-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(CFS_RELATORIOS_DEREC.valor()); });
}

void DEREC_FRMRELATORIOS::LIMPAR_CAMPOS()
{
    // Only the party and the typed product searches are emptied here. Codes such as LBLSPS or
    // LBLCCSP are kept, and CARREGAR_COMBO puts their names back into the reloaded lists.
    trap("D-0147-00003", "LIMPAR_CAMPOS", [this] {
        for (Combo* c : {paineis.CMBRAZAOSOCIAL, paineis.CMBTIPORAZAO}) c->setTextValue({});
        painel.TXTCODPECA->clear();
        painel.TXTPNCLIENTE->clear();
        for (Rotulo* r : {LBLCMZ, LBLCRS, LBLTIPOCST_RS}) r->clear();
    });
}

void DEREC_FRMRELATORIOS::CARREGAR_COMBO()
{
    // What gets loaded depends on LBLPROCESSO: "INFORMAR" needs just the reports of the chosen
    // LBLPSE, "RELATORIO" needs the filter lists, and any other state loads nothing.
    trap("D-0147-00004", "CMBOPCAO_Click", [this] {
        if (eh(LBLPROCESSO, "INFORMAR")) {
            services::CARREGAR_COMBO_RELATORIOS_PSE(*CMBOPCAO, *LBLPSE);
            return;
        }
        if (!eh(LBLPROCESSO, "RELATORIO")) return;
        // a report starts with no party chosen: the party list comes back empty, and a party kept
        // from the report before would name the printout of a list it no longer narrows
        for (Rotulo* r : {LBLCRS, LBLCMZ, LBLTIPOCST_RS, paineis.LBLRAZAOSOCIAL}) r->clear();
        paineis.oferecerTipos({"CLIENTE", "EMPRESA"}, "CLIENTE");
        services::CARREGAR_COMBO_FILTRO_TEXTO(*CMBNOME_DEPTO, QStringLiteral("sis_rs_empresa_diretoria_depto"),
                                              QStringLiteral("NOME_DEPTO"), QStringLiteral("DOE"), QStringLiteral("7"));
        services::CARREGAR_COMBO_TABELA(*CMBMODELOFISCAL, QStringLiteral("FISCALZTR_MODELODOCFISCAL"),
                                        QStringLiteral("MODELO_FISCAL"));
        CMBMODELOFISCAL->setTextValue(QStringLiteral("Nota Fiscal Eletrônica-Nfe"));
        // The handler is called directly so that the preset model goes through the same steps as
        // one chosen by the user.
        CMBMODELOFISCAL_Click();
        services::CARREGAR_COMBO_TABELA(*CMBSERVICO, QStringLiteral("osztr_servico"), QStringLiteral("NOME_SERVICO"));
        listaFixa(*CMBPRAZO, {"TODOS", "DENTRO PRAZO", "FORA PRAZO"}, "");
        for (auto [combo, tabela, coluna] : std::initializer_list<std::tuple<Combo*, const char*, const char*>>{
                 {CMBSIT_ITEM, "OSZTR_SITITEM", "SIT_ITEM"},
                 {CMBST_DEV, "osztr_stdev", "ST_DEV"},
                 {CMBNOME_CCSP, "OSZTR_CONTA", "NOME_CCSP"},
                 {CMBDM, "osztr_dm", "NOME_DM"},
                 {CMBSITUACAO_OS, "osztr_sitos", "SITUACAO"},
                 {CMBSITUACAO_PRODUTO, "osztr_sitproduto", "SITUACAO"},
                 {CMBTIPO_OCC, "FIN_OCC_IDTIPO", "TIPO_OC"},
                 {CMBSTATUS, "ztr_status_relderec", "STATUS"},
                 {CMBFABRICANTE, "SIS_PRODUTO_FABR", "FABRICANTE"},
                 {CMBEQUIPAMENTO, "SIS_PRODUTO_SERVICO_EQP", "NOME_EQP"}})
            services::CARREGAR_COMBO_TABELA(*combo, QString::fromLatin1(tabela), QString::fromLatin1(coluna));
        // a list reloaded shows its kept code's name again
        for (auto [combo, rotulo, tabela, coluna, codigo] :
             std::initializer_list<std::tuple<Combo*, Rotulo*, const char*, const char*, const char*>>{
                 {CMBSTATUS, LBLSPS, "ztr_status_relderec", "STATUS", "SPS"},
                 {CMBTIPO_OCC, LBLIDtOCC, "FIN_OCC_IDTIPO", "TIPO_OC", "IDtOCC"},
                 {CMBNOME_CCSP, LBLCCSP, "OSZTR_CONTA", "NOME_CCSP", "CCSP"},
                 {CMBSERVICO, LBLCS, "osztr_servico", "NOME_SERVICO", "CS"},
                 {CMBEQUIPAMENTO, LBLEQP, "SIS_PRODUTO_SERVICO_EQP", "NOME_EQP", "EQP"},
                 {CMBST_DEV, LBLStDEV, "osztr_stdev", "ST_DEV", "StDEV"},
                 {CMBSITUACAO_OS, LBLSIT_OS, "osztr_sitos", "SITUACAO", "SIT_OS"},
                 {CMBSITUACAO_PRODUTO, LBLS_PROD, "osztr_sitproduto", "SITUACAO", "S_PROD"},
                 {CMBNOME_DEPTO, LBLcDepto, "sis_rs_empresa_diretoria_depto", "NOME_DEPTO", "cDepto"}}) {
            // An empty code label means this filter is not set, so its combo stays as the reload
            // left it. With a code in LBLSPS, for example, the STATUS text of the row with that
            // SPS in ztr_status_relderec is fetched and shown in CMBSTATUS.
            if (rotulo->text().isEmpty()) continue;
            const QString nome = core::BUSCAR_TEXTO_POR_CODIGO(
                rotulo->text(), QString::fromLatin1(tabela), QString::fromLatin1(codigo), QString::fromLatin1(coluna));
            // A failed lookup comes back as one of these texts instead of a name. It must not
            // reach the combo, where it would look like a chosen entry.
            if (!nome.startsWith(QString::fromUtf8("NÃO OBTIDO")) && nome != QLatin1String("VERIFICAR CAMPO NULO"))
                combo->setTextValue(nome);
        }
    });
}

void DEREC_FRMRELATORIOS::MOSTRAR_BOTOES()
{
    trap("D-0147-00005", "MOSTRAR_BOTOES", [this] {
        // Everything is hidden first, so a button left over from the previous state cannot
        // survive. BTIMPRIMIR and BTEXCEL are not shown again here: they return with a result, in
        // mostrarResultado().
        for (Botao* b : {BtSair, BTIMPRIMIR, BTCANCELAR, BTPESQUISAR, BTEXCEL, BTESTATISTICA}) b->hide();
        BTAJUDA->show();
        BtSair->show();
        if (eh(LBLPROCESSO, "INICIAR")) {
            BTESTATISTICA->show();
        } else {
            BTCANCELAR->show();
            if (pesquisaAoEscolher()) BTPESQUISAR->show();
            // the statistics of the summed choice
            if (eh(LBLPROCESSO, "RELATORIO") && OPTSINTETICO->Value()) BTESTATISTICA->show();
        }
    });
}

void DEREC_FRMRELATORIOS::MOSTRAR_OBJETOS()
{
    // Lays out the screen for the state in LBLPROCESSO: buttons, pages and frames are all put
    // away, then the state shows its own. A control added to one state must also join the hiding
    // lists, or it stays visible in the next one.
    trap("D-0147-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, LBLAJUDA, CMBOPCAO}) w->hide();
        TABGERAL->show();
        // This also puts away page 7 with the result and page 8 with the groupings, which the
        // states below do not bring back themselves.
        for (int k = 0; k < TABGERAL->Tabs(); ++k) TABGERAL->setTabVisible(k, false);
        for (QWidget* m : std::initializer_list<QWidget*>{
                 FRAPESQUISA_FISCAL, paineis.FRARAZAOSOCIAL, paineis.FRAMOSTRARRS, painel.FRAPRODUTO,
                 painel.FRAPRODUTO_SELECIONADO, FRANOTAENTRADA, FRANOTAENTRADA_SELECIONADA, paineis.FRADATAS,
                 FRARELATORIO, FRAAGRUPAMENTO, FRAPESQUISA_FILTRO_OS, FRAPESQUISA_FILTRO_PRODUTO,
                 FRAPESQUISA_FILTRO_SAIDA, FRAPESQUISA_FILTRO_FATURAMENTO, FRAPESQUISA_FILTRO_DETALHE, FRADADOS,
                 FRARESULTADO, GRIDDADOS})
            m->hide();
        FRAOPCAO->setEnabled(true);
        // Both states share page 6 and the process list. They differ in the help text and in
        // CMBOPCAO, which stays hidden until a process has been chosen and the state is
        // "INFORMAR".
        if (eh(LBLPROCESSO, "INICIAR") || eh(LBLPROCESSO, "INFORMAR")) {
            const bool inicio = eh(LBLPROCESSO, "INICIAR");
            LBLAJUDA->setText(inicio ? QStringLiteral("PENDENCIA FISCAL DE SERVIÇO - SELECIONE UMA DAS OPÇOES")
                                     : QStringLiteral("SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS"));
            LBLAJUDA->show();
            FRAOPCAO->show();
            CMBSEL->show();
            CMBOPCAO->setVisible(!inicio);
            CMBOPCAO->setEnabled(true);
            TABGERAL->setTabVisible(6, true);
            FRADADOS->show();
            TABGERAL->setTab(6);
        } else if (eh(LBLPROCESSO, "RELATORIO")) {
            FRAOPCAO->show();
            LBLAJUDA->setText(ajudaRelatorio());
            LBLAJUDA->show();
            CMBOPCAO->show();
            TABGERAL->setTabVisible(0, true);
            FRAPESQUISA_FISCAL->show();
            FRAPESQUISA_FISCAL->setEnabled(true);
            for (QWidget* m : {static_cast<QWidget*>(paineis.FRARAZAOSOCIAL), static_cast<QWidget*>(FRANOTAENTRADA),
                               static_cast<QWidget*>(paineis.FRADATAS), static_cast<QWidget*>(FRARELATORIO)})
                m->show();
            {
                // dispondo_ is true only while the handler below runs from the layout, which sets
                // that call apart from a user's click. The rollback restores the former value at
                // the end of the block, even when an exception leaves it.
                const QScopedValueRollback<bool> dispondo(dispondo_, true);
                // Every layout of "RELATORIO" therefore starts in the itemised mode, with the
                // grouping page hidden and the option lists refilled for the current report.
                OPTANALITICO_Click();
            }
            TABGERAL->setTabVisible(1, true);
            FRAPESQUISA_FILTRO_OS->show();
            TABGERAL->setTabVisible(2, true);
            FRAPESQUISA_FILTRO_PRODUTO->show();
            painel.OPTTIPO_SERVICO_Click();
            painel.OPTBUSCA_PNCLIENTE_Click();
            // the chosen product stays shown while it is set
            painel.mostrarBusca(LBLCODPROD()->text().isEmpty());
            for (int k : {3, 4, 5}) TABGERAL->setTabVisible(k, true);
            for (QWidget* m : std::initializer_list<QWidget*>{FRAPESQUISA_FILTRO_SAIDA, FRAPESQUISA_FILTRO_FATURAMENTO,
                                                              FRAPESQUISA_FILTRO_DETALHE})
                m->show();
            // Comes last, once pages 0 to 5 are visible, so that the user starts on the fiscal
            // search page.
            TABGERAL->setTab(0);
        }
    });
}

void DEREC_FRMRELATORIOS::CMBSEL_Click()
{
    escolherProcesso("D-0147-00009");
}

void DEREC_FRMRELATORIOS::CMBOPCAO_Click()
{
    escolherRelatorio("D-0147-00010");
}

void DEREC_FRMRELATORIOS::CMBOPCAO_KeyPress(int& KeyAscii)
{
    trap("D-0147-00024", "CMBOPCAO_KeyPress", [&] { KeyAscii = 0; });
}

void DEREC_FRMRELATORIOS::CMBGRID_KeyPress(int& KeyAscii)
{
    // Typed characters are cancelled, which keeps the text to the entries offered.
    // BTPESQUISAR_Click and filtroPendencia() compare it literally with "NORMAL" and "DETALHADA".
    trap("K-0151-00502", "CMBGRID_KeyPress ", [&] { KeyAscii = 0; });
}

void DEREC_FRMRELATORIOS::BTCANCELAR_Click()
{
    trap("D-0147-00101", "BTCancelar_Click", [this] { irPara("INICIAR"); });
}

void DEREC_FRMRELATORIOS::BtSair_Click()
{
    trap("D-0147-00102", "BtSair_Click", [this] { Unload(); });
}

void DEREC_FRMRELATORIOS::CMBORDENAR_Click()
{
    trap("K-0151-00500", "CMBORDENAR_Click", [this] {
        // A new order does not sort the rows on the screen: it is read by the next search, so the
        // current result is withdrawn. An empty choice leaves the result alone.
        if (!CMBORDENAR->text().isEmpty()) ATUALIZAR_PESQUISA();
    });
}

void DEREC_FRMRELATORIOS::LBLMORDENAR_Click()
{
    trap("K-0151-00501", "LBLMORDENAR_Click", [this] {
        CMBORDENAR->setTextValue({});
        SetFocus(CMBORDENAR);
    });
}

void DEREC_FRMRELATORIOS::ATUALIZAR_PESQUISA()
{
    // Marks the result as out of date after a filter or the order changed. The search button
    // returns, while print, export and the result page go, so that rows fetched under the earlier
    // choices are not taken for the new ones. The grid itself is rebuilt by the next search.
    trap("D-0147-00503", "ATUALIZAR_PESQUISA", [this] {
        BTPESQUISAR->show();
        BTIMPRIMIR->hide();
        BTEXCEL->hide();
        TABGERAL->setTabVisible(7, false);
    });
}

// ---------------------------------------------------------------------------------------------
// Report keys and modes

Agrupamentos DEREC_FRMRELATORIOS::agrupamentos() const
{
    // Only the value 1 counts as ticked.
    const auto v = [](const Marcador* c) { return c->Value() == 1; };
    // The values are assigned by position, so this order must match the members of Agrupamentos.
    // They are all booleans: two swapped entries would still compile and would group by the wrong
    // field.
    return {v(CHKAGRP_DATA), v(CHKAGRP_RAZAO), v(CHKAGRP_PRODUTO), v(CHKAGRP_PRODUTO_EQP), v(CHKAGRP_NOTAENTRADA),
            v(CHKAGRP_RMR),  v(CHKAGRP_SETOR), v(CHKAGRP_SITITEM), v(CHKAGRP_CCSP),        v(CHKAGRP_NFFAT),
            v(CHKAGRP_NFS),  v(CHKAGRP_OCC),   v(CHKAGRP_STATUS)};
}

void DEREC_FRMRELATORIOS::IDENTIFICAR_RELATORIO()
{
    // Builds the keys that the printing and the statistics columns go by. Most filters count only
    // as set or not set, but SIT_ITEM passes its text because the key depends on which one was
    // chosen. The grouping key is rebuilt in the summed mode only. Run it after the filters are
    // final and before anything reads either key.
    trap("D-0147-00087", "IDENTIFICAR_RELATORIO", [this] {
        FiltrosChave f;
        f.CCSP = !LBLCCSP->text().isEmpty();
        f.OCC = !LBLNR_OCC->text().isEmpty();
        f.RAZAO = !LBLCRS->text().isEmpty();
        f.PRODUTO = !LBLCODPROD()->text().isEmpty();
        f.NOTA = !TXTDOCFISCAL->text().isEmpty();
        f.SETOR = !LBLcSetor->text().isEmpty();
        f.SIT_ITEM = CMBSIT_ITEM->text();
        f.STATUS = !LBLSPS->text().isEmpty();
        CHAVE_RELATORIO = MONTAR_CHAVE_RELATORIO(f);
        if (OPTSINTETICO->Value()) CHAVE_AGRUPAMENTO = MONTAR_CHAVE_AGRUPAMENTO(agrupamentos());
    });
}

void DEREC_FRMRELATORIOS::OPTANALITICO_Click()
{
    trap("D-0147-00088", "OPTANALITICO_Click", [this] {
        OPTSINTETICO->setValue(false);
        OPTANALITICO->setValue(true);
        TABGERAL->setTabVisible(8, false);
        FRAAGRUPAMENTO->hide();
        // In "INICIAR" the button belongs to the state itself, as MOSTRAR_BOTOES shows it there,
        // so only the other states lose it in the itemised mode.
        if (!eh(LBLPROCESSO, "INICIAR")) BTESTATISTICA->hide();
        // The mode switch above applies to every process; the lists below are offered for this one
        // only.
        if (!eh(LBLPSE, PSE_PENDENCIA_FISCAL_SERVICO)) return;
        paineis.oferecerColunas({"EMISSÃO", "NF ENTRADA"}, "EMISSÃO");
        listaFixa(*CMBGRID, {"NORMAL", "DETALHADA"}, "NORMAL");
        // These two report codes have three print variants, the others just "PADRÃO". The chosen
        // text travels on to the check in CONSISTE and to the choice of the printed sheet in
        // IMPRESSAO.
        const bool fiscal =
            umDe(plataforma::Codigo::lido(LBLcREL->text()), {CREL_PENDENCIA_FISCAL_ENTRADA, CREL_PENDENCIA_GERAL});
        if (fiscal) listaFixa(*CMBRELATORIO, {"PADRÃO", "SAIDA", "EQUIPAMENTO"}, "PADRÃO");
        else listaFixa(*CMBRELATORIO, {"PADRÃO"}, "PADRÃO");
        oferecerOrdens();
    });
}

void DEREC_FRMRELATORIOS::OPTSINTETICO_Click()
{
    trap("D-0147-00089", "OPTSINTETICO_Click", [this] {
        OPTSINTETICO->setValue(true);
        OPTANALITICO->setValue(false);
        TABGERAL->setTabVisible(8, true);
        FRAAGRUPAMENTO->show();
        if (eh(LBLPROCESSO, "RELATORIO")) BTESTATISTICA->show();
        // the party chosen stays chosen: the grouping page comes to the front, and a summed list
        // that dropped it there would sum every party of its kind as if it were the one shown
        if (!eh(LBLPSE, PSE_PENDENCIA_FISCAL_SERVICO)) return;
        oferecerListasPendencias(paineis);
        CHKAGRP_NFFAT->hide();
        CHKAGRP_NFS->hide();
        // Page 8 can come to the front only because it was made visible above. For another process
        // the method has already returned and the current page stays in front.
        TABGERAL->setTab(8);
    });
}

// ---------------------------------------------------------------------------------------------
// Search, print, export

void DEREC_FRMRELATORIOS::CONSISTE()
{
    // Describes the request to consistirPesquisa, which judges it; parties, documents and products
    // are passed merely as present or absent. The callers read the verdict from G_VER, where "VER"
    // means they must stop, so test it straight after this call.
    trap("D-0147-00007", "CONSISTE", [this] {
        PedidoPesquisa p;
        p.PSE = LBLPSE->text();
        p.cREL = LBLcREL->text();
        p.variante = CMBRELATORIO->text();
        p.parte = !LBLCRS->text().isEmpty();
        p.documento = !TXTDOCFISCAL->text().isEmpty();
        p.produto = !LBLCODPROD()->text().isEmpty();
        p.ordemCompra = !LBLNR_OCC->text().isEmpty();
        p.sintetico = OPTSINTETICO->Value();
        const Agrupamentos a = agrupamentos();
        // True when at least one of these groupings is ticked. The boxes CHKAGRP_RMR,
        // CHKAGRP_SITITEM and CHKAGRP_OCC are left out: with only CHKAGRP_OCC ticked the request
        // still reports no counted grouping.
        p.agrupamentoContado =
            a.DATA || a.CCSP || a.NFFAT || a.NFS || a.NOTA || a.PRODUTO || a.EQP || a.RAZAO || a.SETOR || a.STATUS;
        consistirPesquisa(paineis, p);
    });
}

void DEREC_FRMRELATORIOS::BTPESQUISAR_Click()
{
    trap("D-0147-00510", "BTPESQUISAR_Click", [this] {
        CONSISTE();
        // Returns before the button is hidden, so the user can correct the entries and search
        // again.
        if (G_VER == QLatin1String("VER")) return;
        // gone while the rows come (a list read as its rows arrive takes no second search meanwhile)
        BTPESQUISAR->hide();
        // The itemised mode reads the list row by row, in either grid format; the summed mode
        // loads finished groups in one go.
        if (eh(LBLPSE, PSE_PENDENCIA_FISCAL_SERVICO) && OPTANALITICO->Value() &&
            (CMBGRID->text() == QLatin1String("NORMAL") || CMBGRID->text() == QLatin1String("DETALHADA")))
            CARREGAR_GRIDPDCIA_FISCAL_DETALHADA();
        else if (eh(LBLPSE, PSE_PENDENCIA_FISCAL_SERVICO) && OPTSINTETICO->Value()) CARREGAR_GRIDPDCIA_FISCAL();
    });
}

void DEREC_FRMRELATORIOS::AJUSTAR_GRIDPENDENCIA_FISCAL()
{
    trap("D-0147-00060", "AJUSTAR_GRIDPENDENCIA_FISCAL", [this] {
        LBLITENSELECIONADOS->hide();
        // The columns follow the mode and, in the summed mode, the ticked groupings, so this has
        // to run before each fill. Rows written under an earlier layout would land below the wrong
        // headings.
        const std::vector<ColunaPendencia> colunas =
            OPTANALITICO->Value() ? COLUNAS_ANALITICAS(CMBGRID->text() == QLatin1String("DETALHADA"))
                                  : COLUNAS_SINTETICAS(agrupamentos(), eh(LBLTIPOCST_RS, "MATRIZ + FILIAL"));
        ajustarColunas(*GRIDDADOS, colunas);
        // Column numbers start at zero: with 12 columns the current one becomes 11, the last.
        GRIDDADOS->setCol(static_cast<int>(colunas.size()) - 1);
        BTIMPRIMIR->hide();
    });
}

FiltroPendencia DEREC_FRMRELATORIOS::filtroPendencia() const
{
    // The itemised, summed and statistics loads all start from this one filter, which keeps their
    // totals comparable. A new search field has to be added here to take effect in the three of
    // them. Most values are the plain screen texts, passed on even when empty.
    FiltroPendencia f;
    f.cREL = LBLcREL->text();
    f.tempo(paineis.tempo());
    f.IDtRS = LBLIDtRS->text();
    f.IDcRS = LBLIDcRS->text();
    f.CRS = LBLCRS->text();
    f.CMZ = LBLCMZ->text();
    // Taken from the name in the combo, not from the code in LBLCRS, so the two can differ if one
    // is changed without the other.
    f.razaoEscolhida = !paineis.CMBRAZAOSOCIAL->text().isEmpty();
    f.matrizFilial = eh(LBLTIPOCST_RS, "MATRIZ + FILIAL");
    f.NR_NFE = TXTNR_NFE->text();
    f.DT_NFE = MSKDT_NFE->text();
    f.CODPROD = LBLCODPROD()->text();
    f.cSetor = LBLcSetor->text();
    f.CCSP = LBLCCSP->text();
    f.CS = LBLCS->text();
    f.NR_OCC = LBLNR_OCC->text();
    f.SIT_ITEM = CMBSIT_ITEM->text();
    f.SPS = LBLSPS->text();
    f.DM = CMBDM->text();
    f.S_PROD = LBLS_PROD->text();
    f.SIT_OS = LBLSIT_OS->text();
    f.StDEV = LBLStDEV->text();
    f.NR_OS = LBLOS->text();
    f.CTRL_INTERNO = TXTCTRL_INTERNO->text();
    f.SERIAL_CLIENTE = TXTSERIAL_CLIENTE->text();
    f.SERIE_PECA = TXTSERIE_PECA->text();
    f.DOC_FISCAL = TXTDOCFISCAL->text();
    f.EQP = LBLEQP->text();
    f.CLPROD = LBLCLPROD->text();
    f.NR_ERM = TXTNR_ERM->text();
    f.ordem = CMBORDENAR->text();
    f.detalhada = CMBGRID->text() == QLatin1String("DETALHADA");
    return f;
}

void DEREC_FRMRELATORIOS::CARREGAR_GRIDPDCIA_FISCAL_DETALHADA()
{
    trap("D-0147-00059", "'CARREGAR_GRIDPDCIA_FISCAL_DETALHADA ", [this] {
        AJUSTAR_GRIDPENDENCIA_FISCAL();
        // The old total belongs to the previous search and must not stand beside the new rows
        // while they arrive.
        LBLQTDE_REG->hide();
        LBLQTDE_REG->clear();
        // the list shows its first rows while the rest still comes
        const FiltroPendencia filtro = filtroPendencia();
        // Filled in by the reader through the pointer passed below, and complete only after
        // lerListaAosPoucos has returned.
        ContagemPendencias contagem;
        const bool cancelada = lerListaAosPoucos(
            *GRIDDADOS, *LBLITENSELECIONADOS, [this] { mostrarResultado(); },
            [&](const LotePendencias& lote) {
                LER_PENDENCIAS_ANALITICAS(filtro, plataforma::regras::hoje(), ListaPendencias::Relatorios, lote,
                                          &contagem);
            },
            [this](const plataforma::ui::LinhaGrade& c) {
                // the entry documents of the last row that had them
                if (!c.celulaVazia(7)) LBLPRNFE->setText(c.texto(7));
                if (!c.celulaVazia(8)) LBLRMR->setText(c.texto(8));
                // Keeps the last ten characters: a text of 14 loses its first four, and one of ten
                // or fewer stays whole. Because empty cells are skipped, a row without a document
                // leaves the values of an earlier row in these labels.
                if (!c.celulaVazia(9)) LBLDT_NFE->setText(c.texto(9).right(10));
            });
        // A reading the user stopped before its first row proves nothing about the filters, so the
        // "not found" message is shown only when the reading ran to its end.
        if (CONTADOR_ITENS == 0) {
            if (!cancelada) nadaEncontrado();
            return;
        }
        // the totals the summed search of the same filters shows (of the rows kept, after a stop)
        LBLQTDE_REG->setText(TEXTO_TOTAL_PENDENCIAS(contagem));
        LBLQTDE_REG->show();
    });
}

void DEREC_FRMRELATORIOS::nadaEncontrado(bool estatistica)
{
    mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"), EXCLAMACAO,
             QStringLiteral("ATENÇÃO"));
    for (QWidget* w : std::initializer_list<QWidget*>{BTIMPRIMIR, BTEXCEL, LBLITENSELECIONADOS, LBLQTDE_REG}) w->hide();
    // The grid is set up again without rows, with the columns of the search that failed: the
    // statistics have their own layout, the itemised and summed lists share the other.
    if (estatistica) AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA();
    else AJUSTAR_GRIDPENDENCIA_FISCAL();
    TABGERAL->setTabVisible(7, false);
    FRARESULTADO->hide();
    GRIDDADOS->hide();
}

void DEREC_FRMRELATORIOS::mostrarResultado(const QString& contados)
{
    // Counterpart of nadaEncontrado(): printing and exporting become possible only once there are
    // rows. The itemised search hands this to lerListaAosPoucos as a callback, while the other
    // loads call it after filling the grid.
    BTIMPRIMIR->show();
    BTEXCEL->show();
    mostrarLista(*TABGERAL, 7, *FRARESULTADO, *GRIDDADOS, *LBLITENSELECIONADOS, contados);
}

void DEREC_FRMRELATORIOS::CARREGAR_GRIDPDCIA_FISCAL()
{
    trap("D-0147-00109", "'CARREGAR_GRIDPDCIA_FISCAL", [this] {
        // The summed layout and the later printout depend on the ticked groupings, so the keys are
        // rebuilt for each search.
        IDENTIFICAR_RELATORIO();
        AJUSTAR_GRIDPENDENCIA_FISCAL();
        CONTADOR_ITENS = 0;
        const PendenciasSinteticas p = CARREGAR_PENDENCIAS_SINTETICAS(filtroPendencia(), agrupamentos());
        if (p.linhas.empty()) {
            nadaEncontrado();
            return;
        }
        preencherLinhas(*GRIDDADOS, celulasDe(p.linhas), CONTADOR_ITENS);
        // what the groups hold: the pieces and the items, as the item list of the same filters counts them
        LBLQTDE_REG->setText(TEXTO_TOTAL_PENDENCIAS({p.itens, p.total}));
        LBLQTDE_REG->show();
        mostrarResultado(QStringLiteral("Grupos"));
    });
}

void DEREC_FRMRELATORIOS::AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA()
{
    trap("D-0147-00128", "AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA", [this] {
        CONTADOR_ITENS = 0;
        // Has to come before the columns are set, since COLUNAS_ESTATISTICA works from the
        // CHAVE_AGRUPAMENTO that this call rebuilds.
        IDENTIFICAR_RELATORIO();
        LBLITENSELECIONADOS->hide();
        ajustarColunas(*GRIDDADOS, COLUNAS_ESTATISTICA(CHAVE_AGRUPAMENTO, eh(LBLTIPOCST_RS, "MATRIZ + FILIAL")));
        BTIMPRIMIR->hide();
    });
}

void DEREC_FRMRELATORIOS::CARREGAR_GRIDPDCIA_FISCAL_SINTETICA()
{
    trap("D-0147-00126", "'CARREGAR_GRIDPDCIA_FISCAL_SINTETICA ", [this] {
        // Names the work rows of this workstation. The same value must be used for writing and for
        // reading back, otherwise the statistics would look for rows stored under another name.
        const QString computador = core::SESSAO().COMPUTADOR;
        // the fill reports under its own code (its name is the design's, apostrophe included)
        trap("D-0147-00127", "'CARREGAR_GRIDPDCIA_FISCAL",
             [&] { GRAVAR_ZXTEMP_RELDEREC(filtroPendencia(), agrupamentos(), computador); });
        // Besides laying out the grid, this renews CHAVE_AGRUPAMENTO, which the reading below
        // uses; moved after it, the rows would be read by the key of an earlier search.
        AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA();
        const Estatistica e = LER_ZXTEMP_RELDEREC(computador, CMBORDENAR->text(), CHAVE_AGRUPAMENTO,
                                                  eh(LBLTIPOCST_RS, "MATRIZ + FILIAL"));
        if (e.linhas.empty()) {
            nadaEncontrado(true);
            return;
        }
        preencherLinhas(*GRIDDADOS, celulasDe(e.linhas), CONTADOR_ITENS);
        if (OPTSINTETICO->Value()) {
            LBLQTDE_REG->show();
            LBLQTDE_REG->setText(QStringLiteral("Qtde Total de Registros >> %1").arg(e.total));
        }
        mostrarResultado();
    });
}

void DEREC_FRMRELATORIOS::BTESTATISTICA_Click()
{
    trap("D-0147-00511", "BTESTATISTICA_Click", [this] {
        // offered from the start, it counts the groups of a report's summed search: the user is
        // told what it waits for (it did nothing)
        if (!eh(LBLPROCESSO, "RELATORIO") || !OPTSINTETICO->Value()) {
            mensagem(MSG_ESTATISTICA_SEM_RELATORIO, OK_SOMENTE | INFORMACAO);
            return;
        }
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        CARREGAR_GRIDPDCIA_FISCAL_SINTETICA();
    });
}

void DEREC_FRMRELATORIOS::BTIMPRIMIR_Click()
{
    trap("D-0147-00504", "BTIMPRIMIR_Click", [this] {
        // The two callbacks tie the print run to the counters kept by IMPRESSAO: the first zeroes
        // them, the second reports how many pages were really printed.
        imprimirCopias(
            *BTIMPRIMIR,
            [this] {
                impressoes = 0;
                paginasImpressas = 0;
            },
            [this] { return static_cast<long long>(paginasImpressas); });
    });
}

void DEREC_FRMRELATORIOS::IMPRESSAO()
{
    trap("D-0147-00507", "IMPRESSAO", [this] {
        // The sheet depends on process, mode, report, variant and filter key. An empty name means
        // there is nothing to print for this combination, and neither counter moves.
        ultimaImpressao = RELATORIO_IMPRESSO(LBLPSE->text(), OPTANALITICO->Value(), LBLcREL->text(),
                                             CMBRELATORIO->text(), CHAVE_RELATORIO);
        if (ultimaImpressao.isEmpty()) return;
        // Counts the attempts, whereas paginasImpressas grows only when imprimirQuadro succeeds. A
        // sheet name without a layout in IMPRESSO_DEREC thus ends with one attempt and no page.
        ++impressoes;
        const services::MembroQuadro* membro = IMPRESSO_DEREC(ultimaImpressao);
        if (!membro) return;
        if (imprimirQuadro(*membro, CHAVE_RELATORIO, CHAVE_AGRUPAMENTO, *GRIDDADOS)) ++paginasImpressas;
    });
}

void DEREC_FRMRELATORIOS::BTEXCEL_Click()
{
    trap("D-0147-00506", "BTEXCEL_Click", [this] {
        // Exports the grid as it stands, without a new query. The button then stays hidden until a
        // search shows a result again.
        services::EXPORTAR_GRADE_EXCEL(*GRIDDADOS, QStringLiteral("RELATORIO DEREC"), QString());
        BTEXCEL->hide();
    });
}

}  // namespace receiving
