// The pending-items inquiry: its life cycle through the states "INICIAR", "INFORMAR" and
// "RELATORIO", the keys, the analytic and synthetic modes, the search into the item-by-item or the
// grouped list, the print and the export.

#include "SIS_FRMCSTA_CADASTRO_SERVICO.h"
#include "codigos.h"

#include "impressos_inquerito.h"

#include "services/combos.h"
#include "services/consultas_gerais.h"
#include "services/exportacao.h"
#include "services/relatorio.h"

#include "core/consultas.h"
#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

namespace {

// The one process this screen lists. BTPESQUISAR_Click refuses a search while LBLPSE holds
// another, prepararListas then leaves the lists alone, and CONSISTE hands its value over as
// processoGeral.
constexpr plataforma::Processo PROCESSO_PENDENCIAS = PSE_PENDENCIA_CLIENTE;
// Shared by the refusal of another process and by an empty result, so both read alike. The
// accented text is turned into a QString with fromUtf8 at both uses.
const char* const NADA_LOCALIZADO = "NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !";

}  // namespace

// ---------------------------------------------------------------------------------------------
// Life cycle

void SIS_FRMCSTA_CADASTRO_SERVICO::Form_Load()
{
    trap("", "", [this] {
        posicionar(0, 0, 12000, 9000);
        // Set before the caption, which is read back from this global.
        G_FORM_ATUAL = QStringLiteral("CONSULTA CADSERVICO");
        G_OCIOSO = QStringLiteral("NAO");
        LBLFORMULARIO->setText(G_FORM_ATUAL);
        // the product is searched by its code at first
        painel.OPTBUSCA_CODIGO_Click();
        irPara("INICIAR");
    });
}

void SIS_FRMCSTA_CADASTRO_SERVICO::INICIAR_TELA()
{
    iniciarTela("S-0726-00002");
}

void SIS_FRMCSTA_CADASTRO_SERVICO::IDENTIFICAR_FORMULARIO()
{
    trap("S-0726-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(CFS_CADASTRO_SERVICO.valor()); });
}

void SIS_FRMCSTA_CADASTRO_SERVICO::LIMPAR_CAMPOS()
{
    trap("S-0726-00003", "LIMPAR_CAMPOS", [] {});
}

void SIS_FRMCSTA_CADASTRO_SERVICO::CARREGAR_COMBO()
{
    trap("S-0726-00004", "CMBOPCAO_Click", [this] {
        // The reports are loaded for the process in LBLPSE, and only in "INFORMAR"; in the other
        // states the list keeps what it holds.
        if (eh(LBLPROCESSO, "INFORMAR")) services::CARREGAR_COMBO_RELATORIOS_PSE(*CMBOPCAO, *LBLPSE);
    });
}

void SIS_FRMCSTA_CADASTRO_SERVICO::MOSTRAR_BOTOES()
{
    trap("S-0726-00005", "MOSTRAR_BOTOES", [this] {
        // The state buttons are hidden first and then shown again by state, so a change of state
        // does not carry print or export over from the last result. BtImp and BTEXCEL are not
        // shown here at all: they come back with a listed result.
        for (Botao* b : {BtSair, BtImp, BTCANCELAR, BTPESQUISAR, BTEXCEL}) b->hide();
        BTAJUDA->show();
        BtSair->show();
        // "INICIAR" stops at help and exit; the later states add the cancel button.
        if (eh(LBLPROCESSO, "INICIAR")) return;
        BTCANCELAR->show();
        if (pesquisaAoEscolher()) BTPESQUISAR->show();
    });
}

// MOSTRAR_OBJETOS shows the sector and enables CMBFILTRO before it calls this; done the other way
// round, those steps would undo the block. Disabling the list pins the date filter to its single
// column.
void SIS_FRMCSTA_CADASTRO_SERVICO::blocoDataEmissao()
{
    FRASETOR->hide();
    paineis.FRADATAS->show();
    paineis.oferecerColunas({"DATA EMISSÃO"}, "DATA EMISSÃO");
    paineis.CMBFILTRO->setEnabled(false);
}

void SIS_FRMCSTA_CADASTRO_SERVICO::MOSTRAR_OBJETOS()
{
    // Raised for the whole layout because ligarModos watches it: the analytic mode chosen below is
    // then not taken for the user's own change of mode. It is lowered after the trap call, since
    // the early returns leave only the lambda and would skip a reset placed at its end.
    dispondo_ = true;
    trap("S-0726-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        // Containers are all hidden before the state is looked at, so each branch only has to show
        // what it needs and nothing stays behind from the state before.
        for (QWidget* w :
             std::initializer_list<QWidget*>{FRAOPCAO, LBLAJUDA, CMBOPCAO, FRADADOS, TABGERAL, FRAPESQUISA_FISCAL,
                                             paineis.FRADATAS, FRARELATORIO, FRAAGRUPAMENTO, FRARESULTADO, GRIDDADOS})
            w->hide();
        // This also takes away the result page, so a new layout does not open on an old list. The
        // report branch brings back the criteria and details pages; the status and groupings pages
        // return with the synthetic mode.
        for (int k = 0; k < TABGERAL->Tabs(); ++k) TABGERAL->setTabVisible(k, false);
        // The two opening states share one layout. They differ in the help text and in CMBOPCAO,
        // which appears only in "INFORMAR", the state in which CARREGAR_COMBO fills it.
        if (eh(LBLPROCESSO, "INICIAR") || eh(LBLPROCESSO, "INFORMAR")) {
            const bool inicio = eh(LBLPROCESSO, "INICIAR");
            LBLAJUDA->setText(inicio
                                  ? QStringLiteral("RELATORIO CADASTRO RAZAO - SELECIONE UMA DAS OPÇOES DE RELATORIO")
                                  : QStringLiteral("SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS"));
            LBLAJUDA->show();
            FRAOPCAO->show();
            FRAOPCAO->setEnabled(true);
            CMBSEL->show();
            CMBOPCAO->setVisible(!inicio);
            CMBOPCAO->setEnabled(true);
            FRADADOS->show();
            return;
        }
        // A state other than the three known ones ends here with the buttons alone.
        if (!eh(LBLPROCESSO, "RELATORIO")) return;
        FRAOPCAO->show();
        FRAOPCAO->setEnabled(true);
        LBLAJUDA->setText(ajudaRelatorio());
        LBLAJUDA->show();
        CMBOPCAO->show();
        TABGERAL->show();
        TABGERAL->setTabVisible(ABA_PESQUISA, true);
        FRAPESQUISA_FISCAL->show();
        FRAPESQUISA_FISCAL->setEnabled(true);
        // a report that took the issue date alone gives the sector and the date column back
        FRASETOR->show();
        paineis.CMBFILTRO->setEnabled(true);
        paineis.FRADATAS->show();
        FRARELATORIO->show();
        // the chosen product stays shown while it is set
        painel.mostrarBusca(painel.LBLCODPROD->text().isEmpty());
        // Every entry into the report state starts in analytic mode. Calling the handler, rather
        // than setting the option, also empties the status filter, hides the groupings and
        // prepares the lists.
        OPTANALITICO_Click();
        TABGERAL->setTabVisible(ABA_DETALHES, true);
        FRAFILTRAR_DETALHES->show();
        FRAFILTRAR_DETALHES->setEnabled(true);
        TABGERAL->setTab(ABA_PESQUISA);
        const QString opcao = CMBOPCAO->text();
        // The process decides which option text is compared: under PSE_CONSULTA_PRENOTAS only the
        // A05 report takes the issue date alone, and the B05 test is not reached. The texts must
        // match the list entries to the letter, or the report keeps the full date filter.
        if (eh(LBLPSE, PSE_CONSULTA_PRENOTAS)) {
            if (opcao == QLatin1String("A05-PRENOTAS EMITIDAS-ANALITICO")) blocoDataEmissao();
        } else if (CMBSEL->text() == QLatin1String("B-EMBALAGEM") && opcao == QLatin1String("B05-CONTROLE DE RME")) {
            blocoDataEmissao();
        }
        if (opcao == QString::fromUtf8("A04-DEVOLUÇÃO PRODUTOS/COLETA")) paineis.FRADATAS->show();
    });
    dispondo_ = false;
}

void SIS_FRMCSTA_CADASTRO_SERVICO::CMBSEL_Click()
{
    escolherProcesso("S-0726-00124");
}

void SIS_FRMCSTA_CADASTRO_SERVICO::CMBOPCAO_Click()
{
    escolherRelatorio("S-0726-00044");
}

void SIS_FRMCSTA_CADASTRO_SERVICO::CMBOPCAO_KeyPress(int& KeyAscii)
{
    // Zeroing the key drops it, so the report can be picked from the list but not typed. The
    // ordering and sector lists below work the same way.
    trap("S-0726-00106", "CMBOPCAO_KeyPress", [&] { KeyAscii = 0; });
}

void SIS_FRMCSTA_CADASTRO_SERVICO::CMBORDENAR_KeyPress(int& KeyAscii)
{
    trap("S-0726-00105", "CMBORDENAR_Click", [&] { KeyAscii = 0; });
}

void SIS_FRMCSTA_CADASTRO_SERVICO::CMBSETOR_KeyPress(int& KeyAscii)
{
    trap("S-0726-00108", "CMBSETOR_KeyPress", [&] { KeyAscii = 0; });
}

void SIS_FRMCSTA_CADASTRO_SERVICO::BTCANCELAR_Click()
{
    trap("S-0726-00039", "BTCANCELAR_Click", [this] { irPara("INICIAR"); });
}

void SIS_FRMCSTA_CADASTRO_SERVICO::BtSair_Click()
{
    trap("S-0726-00042", "BtSair_Click", [this] { Unload(); });
}

void SIS_FRMCSTA_CADASTRO_SERVICO::BTAJUDA_Click()
{
    trap("S-0726-00011", "BTAJUDA_Click", [] { plataforma::ui::avisarNaoDisponivel(); });
}

// ---------------------------------------------------------------------------------------------
// Criteria and search

void SIS_FRMCSTA_CADASTRO_SERVICO::CONSISTE()
{
    trap("S-0726-00007", "CONSISTE", [this] {
        // no party or document entry here: the general report asks for a product
        PedidoPesquisa p;
        p.processoGeral = PROCESSO_PENDENCIAS.valor();
        p.PSE = LBLPSE->text();
        p.cREL = LBLcREL->text();
        p.variante = CMBRELATORIO->text();
        // A product counts once its code stands in LBLCODPROD; a text typed in the panel but not
        // yet resolved to a code is no criterion.
        p.produto = !painel.LBLCODPROD->text().isEmpty();
        p.sintetico = OPTSINTETICO->Value();
        // Only these two boxes count, as in agrupamentos(). With just CHKAGRP_UF ticked the value
        // is false, the same as with no box ticked.
        p.agrupamentoContado = CHKAGRP_RAZAO->Value() == 1 || CHKAGRP_STATUS->Value() == 1;
        consistirPesquisa(paineis, p);
    });
}

void SIS_FRMCSTA_CADASTRO_SERVICO::BTPESQUISAR_Click()
{
    trap("S-0726-00008", "BTPESQUISAR_Click", [this] {
        // CONSISTE returns nothing: its verdict is read from the global G_VER, where "VER" stops
        // the search. The check must therefore come directly before the test.
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        CursorEspera espera;
        // Hidden only after the check, so refused criteria keep the button for another try.
        // ATUALIZAR_PESQUISA offers it again when a criterion changes.
        BTPESQUISAR->hide();
        if (!eh(LBLPSE, PROCESSO_PENDENCIAS)) {
            // the pending items belong to their own process: any other lists nothing
            mensagem(QString::fromUtf8(NADA_LOCALIZADO), EXCLAMACAO, QStringLiteral("ATENÇÃO"));
            return;
        }
        // OPTSINTETICO alone decides the list. That is enough because both mode handlers set the
        // two options to opposite values.
        if (OPTSINTETICO->Value()) CARREGAR_GRIDPDCIA_FISCAL_SINTETICA();
        else CARREGAR_GRIDPDCIA_FISCAL_DETALHADA();
    });
}

void SIS_FRMCSTA_CADASTRO_SERVICO::CMBORDENAR_Click()
{
    trap("S-0726-00034", "CMBORDENAR_Click", [this] {
        // the printout names the ordering chosen: a result listed in another is withdrawn
        if (!CMBORDENAR->text().isEmpty()) ATUALIZAR_PESQUISA();
    });
}

// ---------------------------------------------------------------------------------------------
// Modes, report identity, export

void SIS_FRMCSTA_CADASTRO_SERVICO::prepararListas()
{
    // For another process the lists keep their entries; BTPESQUISAR_Click would not search it
    // anyway.
    if (!eh(LBLPSE, PROCESSO_PENDENCIAS)) return;
    oferecerListasPendencias(paineis);
}

void SIS_FRMCSTA_CADASTRO_SERVICO::limparStatus()
{
    // The list and LBLSPS must be emptied together: filtroPendencia reads the code in the label,
    // so a code left there would go on filtering with no status in view. The grouping box hidden
    // by CMBSTATUS_Click is offered again.
    CMBSTATUS->Clear();
    LBLSPS->clear();
    CHKAGRP_STATUS->show();
}

void SIS_FRMCSTA_CADASTRO_SERVICO::OPTANALITICO_Click()
{
    trap("S-0726-00147", "OPTANALITICO_Click", [this] {
        // Both options are set here because MOSTRAR_OBJETOS also calls this handler directly,
        // without a click having moved them.
        OPTSINTETICO->setValue(false);
        OPTANALITICO->setValue(true);
        TABGERAL->setTabVisible(ABA_AGRUPAMENTO, false);
        FRAAGRUPAMENTO->hide();
        // the status filter belongs to the grouped list
        TABGERAL->setTabVisible(ABA_INFORMACOES, false);
        limparStatus();
        prepararListas();
    });
}

void SIS_FRMCSTA_CADASTRO_SERVICO::OPTSINTETICO_Click()
{
    trap("S-0726-00148", "OPTSINTETICO_Click", [this] {
        OPTSINTETICO->setValue(true);
        OPTANALITICO->setValue(false);
        TABGERAL->setTabVisible(ABA_AGRUPAMENTO, true);
        FRAAGRUPAMENTO->show();
        TABGERAL->setTabVisible(ABA_INFORMACOES, true);
        FRADETALHE->show();
        // Loaded at each switch to this mode, since limparStatus empties the entries whenever the
        // analytic mode is entered.
        services::CARREGAR_COMBO_TABELA(*CMBSTATUS, QStringLiteral("ztr_status_relderec"), QStringLiteral("STATUS"));
        prepararListas();
        // The page has to be visible, as set above, before it is brought to the front.
        TABGERAL->setTab(ABA_AGRUPAMENTO);
    });
}

Agrupamentos SIS_FRMCSTA_CADASTRO_SERVICO::agrupamentos() const
{
    Agrupamentos a;
    a.RAZAO = CHKAGRP_RAZAO->Value() == 1;
    a.STATUS = CHKAGRP_STATUS->Value() == 1;
    return a;
}

void SIS_FRMCSTA_CADASTRO_SERVICO::IDENTIFICAR_RELATORIO()
{
    trap("S-0726-00146", "IDENTIFICAR_RELATORIO", [this] {
        // The filters go into the key as set or not set, never with their values: two searches for
        // different products give the same CHAVE_RELATORIO. The grouping key is rebuilt only in
        // synthetic mode.
        FiltrosChave f;
        f.PRODUTO = !painel.LBLCODPROD->text().isEmpty();
        f.STATUS = !LBLSPS->text().isEmpty();
        CHAVE_RELATORIO = MONTAR_CHAVE_RELATORIO(f);
        if (OPTSINTETICO->Value()) CHAVE_AGRUPAMENTO = MONTAR_CHAVE_AGRUPAMENTO(agrupamentos());
    });
}

void SIS_FRMCSTA_CADASTRO_SERVICO::ATUALIZAR_PESQUISA()
{
    trap("S-0726-00152", "ATUALIZAR_PESQUISA", [this] {
        // Withdraws the result without touching the grid: its rows stay loaded, but with the page
        // and both buttons hidden they can be neither seen, printed nor exported until a new
        // search. The product lookup calls this method by name, so a rename must be made there
        // too.
        BTPESQUISAR->show();
        BtImp->hide();
        BTEXCEL->hide();
        TABGERAL->setTabVisible(ABA_RESULTADO, false);
    });
}

void SIS_FRMCSTA_CADASTRO_SERVICO::BTEXCEL_Click()
{
    services::EXPORTAR_GRADE_EXCEL(*GRIDDADOS, QStringLiteral("RELATORIO DEREC"), QString());
    // One export for each result: mostrarResultado shows the button again after the next search.
    BTEXCEL->hide();
}

// ---------------------------------------------------------------------------------------------
// Lists

FiltroPendencia SIS_FRMCSTA_CADASTRO_SERVICO::filtroPendencia() const
{
    FiltroPendencia f;
    f.cREL = LBLcREL->text();
    f.tempo(paineis.tempo());
    f.CODPROD = painel.LBLCODPROD->text();
    // Blank in analytic mode, because OPTANALITICO_Click empties the label; the status thus
    // narrows only the grouped list.
    f.SPS = LBLSPS->text();
    f.ordem = CMBORDENAR->text();
    return f;
}

void SIS_FRMCSTA_CADASTRO_SERVICO::nadaEncontrado(bool sintetica)
{
    mensagem(QString::fromUtf8(NADA_LOCALIZADO), EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    for (QWidget* w : std::initializer_list<QWidget*>{BtImp, BTEXCEL, LBLITENSELECIONADOS, LBLQTDE_REG}) w->hide();
    // The flag must match the list just searched. The adjusting method zeroes CONTADOR_ITENS and
    // lays out that list's columns, and the synthetic one also rebuilds the keys.
    if (sintetica) AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA();
    else AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA();
    TABGERAL->setTabVisible(ABA_RESULTADO, false);
    FRARESULTADO->hide();
    GRIDDADOS->hide();
}

void SIS_FRMCSTA_CADASTRO_SERVICO::mostrarResultado()
{
    // Print is left to the caller: only the item-by-item search shows BtImp.
    BTEXCEL->show();
    mostrarLista(*TABGERAL, ABA_RESULTADO, *FRARESULTADO, *GRIDDADOS, *LBLITENSELECIONADOS);
}

void SIS_FRMCSTA_CADASTRO_SERVICO::AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA()
{
    trap("S-0726-00062", "AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA", [this] {
        // The loader tests this counter after reading, so it has to start from zero before each
        // search.
        CONTADOR_ITENS = 0;
        LBLITENSELECIONADOS->hide();
        ajustarColunas(*GRIDDADOS, COLUNAS_ANALITICAS(false, ListaPendencias::Inquerito));
        GRIDDADOS->setCol(0);
        BtImp->hide();
    });
}

void SIS_FRMCSTA_CADASTRO_SERVICO::CARREGAR_GRIDPDCIA_FISCAL_DETALHADA()
{
    trap("S-0726-00061", "'CARREGAR_GRIDPENDENCIA", [this] {
        AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA();
        LBLQTDE_REG->hide();
        // the list shows its first rows while the rest still comes
        const FiltroPendencia filtro = filtroPendencia();
        // The filter is taken once, before reading starts, so a box changed while rows still
        // arrive does not alter the running query.
        const bool cancelada = lerListaAosPoucos(
            *GRIDDADOS, *LBLITENSELECIONADOS,
            [this] {
                BtImp->show();
                mostrarResultado();
            },
            [&](const LotePendencias& lote) {
                LER_PENDENCIAS_ANALITICAS(filtro, plataforma::regras::hoje(), ListaPendencias::Inquerito, lote);
            });
        // A reading cancelled before its first row also leaves zero items, but says nothing about
        // the data, so the "nothing found" message is kept for a reading that ran to its end.
        if (CONTADOR_ITENS == 0 && !cancelada) nadaEncontrado(false);
    });
}

void SIS_FRMCSTA_CADASTRO_SERVICO::CARREGAR_GRIDPDCIA_FISCAL()
{
    // The rows are written under this computer's name, and the synthetic list reads them back with
    // the same name; the two calls must keep using the same key.
    trap("S-0726-00168", "'CARREGAR_GRIDPDCIA_FISCAL",
         [this] { GRAVAR_ZXTEMP_RELDEREC(filtroPendencia(), agrupamentos(), core::SESSAO().COMPUTADOR); });
}

void SIS_FRMCSTA_CADASTRO_SERVICO::AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA()
{
    trap("S-0726-00062", "AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA", [this] {
        CONTADOR_ITENS = 0;
        IDENTIFICAR_RELATORIO();
        LBLITENSELECIONADOS->hide();
        ajustarColunas(*GRIDDADOS, COLUNAS_ESTATISTICA(CHAVE_AGRUPAMENTO, false, ListaPendencias::Inquerito));
        BtImp->hide();
    });
}

void SIS_FRMCSTA_CADASTRO_SERVICO::CARREGAR_GRIDPDCIA_FISCAL_SINTETICA()
{
    trap("S-0726-00168", "'CARREGAR_GRIDPDCIA_FISCAL_SINTETICA ", [this] {
        // The order matters: the grouped rows are written, then the adjustment builds
        // CHAVE_AGRUPAMENTO, then both are used for reading. Read earlier, the list would follow
        // the grouping of the previous search.
        CARREGAR_GRIDPDCIA_FISCAL();
        AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA();
        const Estatistica e = LER_ZXTEMP_RELDEREC(core::SESSAO().COMPUTADOR, CMBORDENAR->text(), CHAVE_AGRUPAMENTO,
                                                  false, ListaPendencias::Inquerito);
        if (e.linhas.empty()) {
            nadaEncontrado(true);
            return;
        }
        preencherLinhas(*GRIDDADOS, celulasDe(e.linhas), CONTADOR_ITENS);
        // both printed layouts read the item-by-item list: the grouped one is exported only
        if (OPTSINTETICO->Value()) {
            LBLQTDE_REG->setText(QStringLiteral("Qtde Total de Registros >> %1").arg(e.total));
            LBLQTDE_REG->show();
        }
        mostrarResultado();
    });
}

void SIS_FRMCSTA_CADASTRO_SERVICO::CMBSTATUS_Click()
{
    trap("S-0726-00178", "CMBSTATUS_Click", [this] {
        LBLSPS->setText(
            QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBSTATUS, "ztr_status_relderec", "STATUS", "SPS")));
        // Filtered to one status, a grouping by status could give only one group. The box is
        // unticked as well as hidden because agrupamentos() reads its value, not its visibility.
        CHKAGRP_STATUS->setValue(0);
        CHKAGRP_STATUS->hide();
        ATUALIZAR_PESQUISA();
    });
}

// ---------------------------------------------------------------------------------------------
// Print

void SIS_FRMCSTA_CADASTRO_SERVICO::BtImp_Click()
{
    trap("S-0726-00040", "BtImp_Click", [this] {
        // The counter is handed over as a reset and a read; IMPRESSAO raises it, so it tells the
        // copies of the current request only.
        imprimirCopias(
            *BtImp, [this] { copiasImpressas = 0; }, [this] { return copiasImpressas; });
    });
}

void SIS_FRMCSTA_CADASTRO_SERVICO::IMPRESSAO()
{
    trap("S-0726-00041", "IMPRESSAO", [this] {
        // Two ways lead to the outgoing layout: its own report, or the general one with the
        // variant "SAIDA". The general report with a blank variant therefore prints
        // RELATORIO_PDCIAREPARO.
        const bool saida = eh(LBLcREL, CREL_PENDENCIA_FISCAL_SAIDA) ||
                           (eh(LBLcREL, CREL_PENDENCIA_GERAL) && CMBRELATORIO->text() == QLatin1String("SAIDA"));
        ultimaImpressao =
            saida ? QStringLiteral("RELATORIO_PDCIAFISCALSAIDA_RSNF") : QStringLiteral("RELATORIO_PDCIAREPARO");
        const services::MembroQuadro* membro = IMPRESSO_INQUERITO(ultimaImpressao);
        if (!membro) return;
        // Only a print that reports success is counted; an unknown layout has already returned
        // above with the count unchanged.
        if (imprimirQuadro(*membro, CHAVE_RELATORIO, CHAVE_AGRUPAMENTO, *GRIDDADOS)) ++copiasImpressas;
    });
}

}  // namespace receiving
