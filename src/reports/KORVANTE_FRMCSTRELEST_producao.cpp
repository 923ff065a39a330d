// The report centre's production statistics: the drivers of reports 76, 78 and 79, their
// collectors and summary writers, the deadline update and the service-report grid the search
// ends with; the closed parts-consumption and billing reports with the parts-consumption grid
// and its writer; the left-in-month collection and the production list, which no control starts.

#include "KORVANTE_FRMCSTRELEST.h"

#include "reports/production/defeito.h"
#include "reports/production/lista_producao.h"
#include "reports/production/lista_servico.h"
#include "reports/production/ordem_compra.h"
#include "reports/production/osrelserv.h"

#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/sistema.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace reports {

namespace {

// Both service-grid loaders end with this message when they have nothing to show.
const QString NAO_LOCALIZADO_ARQUIVO = QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO");

// Tells whether a set of counters is worth showing: values 0, 0 and 3 give true at the third,
// while an empty set or one of zeros alone gives false. A negative value counts as well, since the
// test is against zero and not for more than zero.
bool contou(const std::vector<Contador>& contadores)
{
    for (const Contador& c : contadores)
        if (c.valor != 0) return true;
    return false;
}

}  // namespace

// Takes a fresh snapshot of the screen at each call, so a collector sees the controls as they
// stand when it runs, not as they stood when the report was started. It changes nothing on the
// screen.
FiltroEstatistica KORVANTE_FRMCSTRELEST::filtroEstatistica() const
{
    FiltroEstatistica f;
    // The date limits apply only when the date frame has not been hidden and a kind of date is
    // chosen. isHidden looks at the frame's own flag, so a frame on a page not currently on show
    // still counts as offered. The date texts below are copied either way, so a reader of the
    // filter has to test comData first.
    f.comData = !paineis.FRADATAS->isHidden() && !paineis.CMBDATA->text().isEmpty();
    f.tipoData = paineis.CMBDATA->text();
    f.data = paineis.MSKDATA->text();
    f.dataInicio = paineis.MSKDATAINICIO->text();
    f.dataFim = paineis.MSKDATAFIM->text();
    // An exact comparison: any other text in the box, an empty one included, leaves the flag
    // false.
    f.empresa = paineis.CMBTIPORAZAO->text() == QLatin1String("EMPRESA");
    f.matrizFilial = eh(LBLTIPOCST_RS, "MATRIZ + FILIAL");
    f.CMZ = LBLCMZ->text();
    f.CRS = LBLCRS->text();
    f.IDtRS = LBLIDtRS->text();
    // the product chosen: its code (the statistics of the return-note items), its key (the forecast)
    f.CODIGO = painel.LBLCODIGO->text();
    f.CODPROD = painel.LBLCODPROD->text();
    f.NR_NFE = TXTNR_NFE->text();
    f.SIT_ITEM = CMBSIT_ITEM->text();
    return f;
}

// ---------------------------------------------------------------------------------------------
// Report 76: what entered in the month

void KORVANTE_FRMCSTRELEST::GERAR_RELATORIO_ENTROUMES()
{
    // Starts the month-entry report from nothing: the key names the report, the summary table is
    // emptied and the counters are reset, and only then does the collector run. The reset has to
    // come first because RELATORIO_ENTROUMES feeds its result into CONT_ENTROUMES through somar
    // and does not clear it itself.
    trap("K-0226-00028", "GERAR_RELATORIO_06", [this] {
        estado.CHAVE_RELATORIO = QStringLiteral("O QUE ENTROU NO MES");
        ESVAZIAR_ESTATISTICA(QStringLiteral("RELATORIO_SERV_ENTROUMES"));
        CONT_ENTROUMES = {};
        RELATORIO_ENTROUMES();
    });
}

// Collects for both GERAR_RELATORIO_ENTROUMES, which resets the counters beforehand, and
// GERAR_RELATORIO_09, which does not.
void KORVANTE_FRMCSTRELEST::RELATORIO_ENTROUMES()
{
    trap("K-0226-00067", "RELATORIO_ENTROUMES", [this] {
        estado.CONT_ITEM = 0;
        CONT_ENTROUMES.somar(reports::RELATORIO_ENTROUMES(filtroEstatistica()));
        // The published copy of the counters. CARREGAR_GRIDRELATORIO_SERVICO falls back on it when
        // its own list is empty, so it must be refreshed after the sum, not before.
        contagem = CONTADORES(CONT_ENTROUMES);
    });
}

// Writes what the last collection left in CONT_ENTROUMES and does no counting of its own, so it
// has to follow RELATORIO_ENTROUMES. The table name must stay the one GERAR_RELATORIO_ENTROUMES
// empties, or old summaries would remain beside the new one.
void KORVANTE_FRMCSTRELEST::GRAVAR_RELATORIO_SERV_ENTROUMES()
{
    trap("K-0226-00026", "GRAVAR_RELATORIO_SERV_ENTROUMES", [this] {
        GRAVAR_RESUMO_ESTATISTICA(QStringLiteral("RELATORIO_SERV_ENTROUMES"), CONTADORES(CONT_ENTROUMES),
                                  estado.CONT_ITEM, true);
    });
}

// ---------------------------------------------------------------------------------------------
// Report 78: the exit forecast

void KORVANTE_FRMCSTRELEST::GERAR_RELATORIO_07()
{
    // Follows the same order as report 76 with its own table and counters: empty, reset, then
    // collect. CONT_PREVISAO is separate, so running this report leaves the figures of the others
    // alone; only contagem is shared between them and taken over by the latest run.
    trap("K-0226-00020", "GERAR_RELATORIO_07", [this] {
        estado.CHAVE_RELATORIO = QString::fromUtf8("PREVISÃO DE SAIDA");
        ESVAZIAR_ESTATISTICA(QStringLiteral("RELATORIO_SERV_PREVISAO"));
        CONT_PREVISAO = {};
        RELATORIO_PREVISAOSAIDA();
    });
}

void KORVANTE_FRMCSTRELEST::RELATORIO_PREVISAOSAIDA()
{
    trap("K-0226-00068", "RELATORIO_PREVISAOSAIDA", [this] {
        CONT_PREVISAO.somar(reports::RELATORIO_PREVISAOSAIDA(filtroEstatistica()));
        contagem = CONTADORES(CONT_PREVISAO);
    });
}

// Differs from the other three summary writers in two arguments: it passes false where they pass
// true, and it adds the company name from the screen. The name is read at the time of writing, not
// when the forecast was collected.
void KORVANTE_FRMCSTRELEST::GRAVAR_RELATORIO_SERV_PREVISAO()
{
    trap("K-0226-00025", "GRAVAR_RELATORIO_SERV_PREVISAO", [this] {
        GRAVAR_RESUMO_ESTATISTICA(QStringLiteral("RELATORIO_SERV_PREVISAO"), CONTADORES(CONT_PREVISAO),
                                  estado.CONT_ITEM, false, paineis.CMBRAZAOSOCIAL->text());
    });
}

// ---------------------------------------------------------------------------------------------
// Report 79: what is pending to leave

void KORVANTE_FRMCSTRELEST::GERAR_RELATORIO_08()
{
    // Resets CONT_PENDTE before the collector for the same reason as the other drivers: the
    // collector adds to the counters and never clears them.
    trap("K-0226-00023", "GERAR_RELATORIO_08", [this] {
        estado.CHAVE_RELATORIO = QStringLiteral("PENDENTE DE SAIDA");
        ESVAZIAR_ESTATISTICA(QStringLiteral("RELATORIO_SERV_PENDTE"));
        CONT_PENDTE = {};
        RELATORIO_PDTEFALTASAIR();
    });
}

// Runs under its own trap inside that of RELATORIO_PDTEFALTASAIR, and builds its filter from the
// screen just as the count after it does, so both work from the same choices.
void KORVANTE_FRMCSTRELEST::ATUALIZAR_PRAZO()
{
    // the deadline in days is a value nothing sets: every item received before today is late
    trap("K-0226-00054", "ATUALIZAR_PRAZO", [this] { reports::ATUALIZAR_PRAZO(filtroEstatistica(), regras::hoje()); });
}

void KORVANTE_FRMCSTRELEST::RELATORIO_PDTEFALTASAIR()
{
    trap("K-0226-00070", "RELATORIO_PDTEFALTASAIR", [this] {
        estado.CONT_ITEM = 0;
        // The deadlines are brought up to date before the pending items are counted. Moved below
        // the count, the update could no longer have an effect on this run's figures.
        ATUALIZAR_PRAZO();
        CONT_PENDTE.somar(reports::RELATORIO_PDTEFALTASAIR(filtroEstatistica()));
        contagem = CONTADORES(CONT_PENDTE);
    });
}

// Expects RELATORIO_PDTEFALTASAIR to have run: both CONT_PENDTE and the item number come from
// there.
void KORVANTE_FRMCSTRELEST::GRAVAR_RELATORIO_SERV_PENDTE()
{
    trap("K-0226-00027", "GRAVAR_RELATORIO_SERV_PENDTE", [this] {
        GRAVAR_RESUMO_ESTATISTICA(QStringLiteral("RELATORIO_SERV_PENDTE"), CONTADORES(CONT_PENDTE), estado.CONT_ITEM,
                                  true);
    });
}

// ---------------------------------------------------------------------------------------------
// Report 77: what left in the month (no count: a row of zeros); the month entry's count alone

void KORVANTE_FRMCSTRELEST::GERAR_RELATORIO_06()
{
    // No collector runs here, so contagem receives counters that have just been reset. It still
    // has to be assigned: otherwise it would keep the figures of an earlier report, and the
    // service grid could show them as if they belonged to this one.
    trap("K-0226-00019", "GERAR_RELATORIO_06", [this] {
        estado.CHAVE_RELATORIO = QStringLiteral("SAIU NO MES");
        ESVAZIAR_ESTATISTICA(QStringLiteral("RELATORIO_SERV_SAIUMES"));
        CONT_SAIUMES = {};
        contagem = CONTADORES(CONT_SAIUMES);
    });
}

void KORVANTE_FRMCSTRELEST::GRAVAR_RELATORIO_SERV_SAIUMES()
{
    trap("K-0226-00024", "GRAVAR_RELATORIO_SERV_SAIUMES", [this] {
        GRAVAR_RESUMO_ESTATISTICA(QStringLiteral("RELATORIO_SERV_SAIUMES"), CONTADORES(CONT_SAIUMES), estado.CONT_ITEM,
                                  true);
    });
}

// Runs the collector without the preparation of GERAR_RELATORIO_ENTROUMES: the summary table is
// not emptied and CHAVE_RELATORIO keeps the name of the report run before.
void KORVANTE_FRMCSTRELEST::GERAR_RELATORIO_09()
{
    trap("K-0226-00029", "GERAR_RELATORIO_09", [this] { RELATORIO_ENTROUMES(); });
}

// ---------------------------------------------------------------------------------------------
// The defect-at-entry report, the product report, the search restarted

void KORVANTE_FRMCSTRELEST::RELATORIO_DEFEITO()
{
    // Builds its own filter instead of using filtroEstatistica, since it selects by part number
    // and account, and passes the kind of date as text together with today's date.
    trap("K-0226-00030", "RELATORIO_DEFEITO", [this] {
        FiltroDefeito f;
        f.TIPO_RS = paineis.CMBTIPORAZAO->text();
        f.TIPOCST_RS = LBLTIPOCST_RS->text();
        f.CMZ = LBLCMZ->text();
        f.CRS = LBLCRS->text();
        // the part number of the product chosen, the account chosen
        f.PARTNUMBER = painel.LBLPNCLIENTE->text();
        f.CCSP = LBLCCSP->text();
        f.tipoData = paineis.CMBDATA->text();
        // For the current month the date box itself is overwritten with today's date, which the
        // user sees. This must happen before the next line reads the box, or the filter would
        // carry the date typed earlier.
        if (f.tipoData == QLatin1String("MES ATUAL")) paineis.MSKDATA->setTextValue(regras::hojeTexto());
        f.data = paineis.MSKDATA->text();
        reports::RELATORIO_DEFEITO(f, regras::hoje(), estado.CONT_ITEM);
    });
}

// Takes nothing from the screen: the lambda captures nothing and the call has no filter, so the
// choices made there have no influence on the product report.
void KORVANTE_FRMCSTRELEST::GERAR_RELATORIO_PRODUTO()
{
    trap("K-0226-00047", "GERAR_RELATORIO_PRODUTO", [] { reports::GERAR_RELATORIO_PRODUTO(); });
}

void KORVANTE_FRMCSTRELEST::REINICIAR_RELATORIO()
{
    // Only the two buttons change. The grid, the counters and the report key stay as the last
    // search left them.
    trap("K-0226-00046", "REINICIAR_RELATORIO", [this] {
        BTPESQUISAR->show();
        BTIMPRIMIR->hide();
    });
}

// ---------------------------------------------------------------------------------------------
// The service-report grid

void KORVANTE_FRMCSTRELEST::AJUSTAR_GRIDRELATORIO_SERVICO()
{
    // Leaves the heading row and one blank row under it. Printing is withdrawn until a loader has
    // rows to offer and shows the button again.
    trap("K-0226-00061", "AJUSTAR_GRIDRELATORIO_SERVICO", [this] {
        BTIMPRIMIR->hide();
        ajustarGrade(COLUNAS_RELATORIO_SERVICO());
        GRIDDADOS->setRows(2);
    });
}

// Ends a search in one of three ways: the unit rows if there are some, else the counters of the
// last statistics run, else a message. The first two return early, so the message is reached only
// when both have failed.
void KORVANTE_FRMCSTRELEST::CARREGAR_GRIDRELATORIO_SERVICO()
{
    trap("K-0226-00062", "CARREGAR_GRIDRELATORIO_SERVIÇO", [this] {
        AJUSTAR_GRIDRELATORIO_SERVICO();
        const std::vector<LinhaRelatorioServico> linhas = CARREGAR_RELATORIO_SERVICO(CMBORDENAR->text());
        if (!linhas.empty()) {
            long long contador = 0;
            preencherLinhas(*GRIDDADOS, celulasDe(linhas), contador);
            // Kept in the shared state besides the label. The counter table further down does not
            // touch it, because its rows are figures and not selected items.
            estado.QTDE_ITENS_SELECIONADOS = contador;
            BTIMPRIMIR->show();
            LBLITENSELECIONADOS->setText(QStringLiteral("Foram selecionados >> %1 Items").arg(contador));
            LBLITENSELECIONADOS->show();
            // the list has no total: no "QTDE  TOTAL" caption over nothing
            LBLQTDE_REG->hide();
            mostrarResultado(true);
            return;
        }
        // the list is empty (the statistics write no unit rows): this run's counters instead
        if (contagem && contou(*contagem)) {
            // Reached only when a statistics run has left counters and at least one of them is not
            // zero. After report 77, whose counters are zeros, the search therefore ends with the
            // message.
            ajustarGrade(COLUNAS_CONTAGEM());
            std::vector<QStringList> contadores;
            // Once the table is shown, each counter gets a row, zeros included: values 0 and 7
            // make two rows, not one.
            for (const Contador& c : *contagem)
                contadores.push_back({LEGENDA_CONTADOR(c.coluna), QString::number(c.valor)});
            long long contador = 0;
            preencherLinhas(*GRIDDADOS, contadores, contador);
            // These controls speak of a list of items. They may still be visible from an earlier
            // search, so they are hidden explicitly here.
            for (QWidget* w : std::initializer_list<QWidget*>{LBLITENSELECIONADOS, LBLQTDE_REG, BTEXCEL, BTIMPRIMIR})
                w->hide();
            mostrarResultado(true);
            return;
        }
        mensagem(NAO_LOCALIZADO_ARQUIVO);
        BTIMPRIMIR->hide();
    });
}

// ---------------------------------------------------------------------------------------------
// The closed parts-consumption and billing reports; the parts-consumption grid and its writer

void KORVANTE_FRMCSTRELEST::GERAR_RELATORIO_CONSUMO_TOTAL_PECA()
{
    trap("K-0226-00077", "GERAR_RELATORIO_CONSUMO_TOTAL_PECA", [] { mensagem(QString::fromUtf8("EM MANUTENÇÃO")); });
}

void KORVANTE_FRMCSTRELEST::GERAR_RELATORIO_CONSUMO_GERAL_PECA()
{
    // the report is closed: nothing to read or show
    trap("K-0226-00072", "GERAR_RELATORIO_CONSUMO_GERAL_PECA", [] {});
}

void KORVANTE_FRMCSTRELEST::GERAR_RELATORIO_FINANCEIRO()
{
    // the report is closed: nothing to read or show
    trap("K-0226-00065", "GERAR_RELATORIO_FINANCEIRO", [] {});
}

// Clears the item count and the total value along with the layout. A search that then finds
// nothing leaves zeros in the shared state instead of the figures of the search before.
void KORVANTE_FRMCSTRELEST::AJUSTAR_GRIDCSMOPECA()
{
    trap("K-0226-00073", "AJUSTAR_GRIDCSMOPECA", [this] {
        estado.QTDE_ITENS_SELECIONADOS = 0;
        estado.VALOR_TOTAL_RELATORIO = Decimal();
        BTIMPRIMIR->hide();
        ajustarGrade(COLUNAS_CSMOPECA());
    });
}

// Lays out the grid first, which also resets the totals, then either reports an empty result or
// fills the grid and stores the new count and value.
void KORVANTE_FRMCSTRELEST::CARREGAR_GRIDCSMOPECA()
{
    trap("K-0226-00074", "CARREGAR_GRIDCSMOPECA", [this] {
        AJUSTAR_GRIDCSMOPECA();
        const ConsumoPecas c = CARREGAR_CSMOPECA(CMBORDENAR->text());
        if (c.linhas.empty()) {
            // With no rows the result area is withdrawn and the help line takes its place; the
            // grid is cut down to its heading row.
            mostrarResultado(false);
            LBLAJUDA->show();
            GRIDDADOS->setRows(1);
            mensagem(QStringLiteral("NÃOFOI SELECIONADO NENHUM REGISTRO!!!"), EXCLAMACAO, QStringLiteral("ATENÇÃO"));
            for (QWidget* w : std::initializer_list<QWidget*>{BTIMPRIMIR, LBLITENSELECIONADOS, LBLQTDE_REG}) w->hide();
            return;
        }
        long long contador = 0;
        preencherLinhas(*GRIDDADOS, celulasDe(c.linhas), contador);
        estado.QTDE_ITENS_SELECIONADOS = contador;
        estado.VALOR_TOTAL_RELATORIO = c.total;
        // Here the label carries the sum of money and not a quantity, which is why this loader
        // shows it while the service grid hides it. The pattern asks for two decimals and at least
        // one digit before them.
        LBLQTDE_REG->setText(QStringLiteral("Valor Total >> ") +
                             texto::formatar(c.total, QStringLiteral("##,###,##0.00")));
        LBLITENSELECIONADOS->setText(QStringLiteral("Foram selecionados >> %1 Items").arg(contador));
        for (QWidget* w : std::initializer_list<QWidget*>{BTIMPRIMIR, LBLITENSELECIONADOS, LBLQTDE_REG}) w->show();
        mostrarResultado(true);
    });
}

// Records the choices behind a report together with two running quantities. The quantities are
// taken from the shared state as earlier steps left them, so this belongs after the counting.
void KORVANTE_FRMCSTRELEST::GRAVAR_OSRELSERV_RELATORIO1()
{
    trap("K-0226-00075", "GRAVAR_OSRELSERV_RELATORIO1", [this] {
        EcoSelecao e;
        e.SELECAO = CMBSEL->text();
        e.ESCOLHA = CMBOPCAO->text();
        e.CMBFILTRO = paineis.CMBFILTRO->text();
        e.CMBDATA = paineis.CMBDATA->text();
        e.MSKDATA = paineis.MSKDATA->text();
        e.MSKDATAINICIO = paineis.MSKDATAINICIO->text();
        e.MSKDATAFIM = paineis.MSKDATAFIM->text();
        e.RELATORIO = CMBRELATORIO->text();
        e.PECA = painel.TXTCODPECA->text();
        e.C_PROD = painel.LBLCODIGO->text();
        e.PARTNUMBER = painel.LBLPNCLIENTE->text();
        e.RAZAO_SOCIAL = paineis.CMBRAZAOSOCIAL->text();
        e.CRS = LBLCRS->text();
        e.QTDE = estado.CONT_QTDE;
        e.QTDE_TOTREP = estado.CONT_TOTREP;
        reports::GRAVAR_OSRELSERV_RELATORIO1(e);
    });
}

// ---------------------------------------------------------------------------------------------
// The left-in-month collection and the production list

void KORVANTE_FRMCSTRELEST::RELATORIO_SAIUMES()
{
    // Gathers a filter that selects and an echo of the choices that is stored with the rows, and
    // hands both over in one call. The item number that comes back replaces the one in the shared
    // state.
    trap("K-0226-00078", "RELATORIO_SAIUMES", [this] {
        FiltroSaiuMes f;
        f.cREL = LBLcREL->text();
        lerParteData(f);
        f.CODPROD = painel.LBLCODPROD->text();
        f.cSetor = LBLcSetor->text();
        f.NR_OCC = LBLNR_OCC->text();
        f.SIT_ITEM = CMBSIT_ITEM->text();
        f.ordem = CMBORDENAR->text();
        EcoSelecao e;
        e.SELECAO = CMBSEL->text();
        e.ESCOLHA = CMBOPCAO->text();
        // The dates are copied from the filter and not read from the boxes again, so the stored
        // choices match the ones used to select. This needs lerParteData to have filled the filter
        // first.
        e.CMBFILTRO = f.colunaData;
        e.CMBDATA = f.tipoData;
        e.MSKDATA = f.data;
        e.MSKDATAINICIO = f.dataInicio;
        e.MSKDATAFIM = f.dataFim;
        e.RELATORIO = CMBRELATORIO->text();
        e.PECA = painel.TXTCODPECA->text();
        e.NOME_PRODUTO = painel.LBLPRODUTO->text();
        e.PARTNUMBER = painel.LBLPNCLIENTE->text();
        e.PARTN = CMBPARTN->text();
        e.RAZAO_SOCIAL = paineis.CMBRAZAOSOCIAL->text();
        e.TIPO_RS = paineis.CMBTIPORAZAO->text();
        e.CMZ = LBLCMZ->text();
        e.QTDE = estado.CONT_QTDE;
        e.QTDE_TOTREP = estado.CONT_TOTREP;
        // the rows are written under the writer's own trap
        estado.CONT_ITEM = reports::RELATORIO_SAIUMES(f, e, [this](const std::function<void()>& escrever) {
            trap("K-0226-00079", "GRAVAR_OSRELSERV_RELATORIO", escrever);
        });
    });
}

void KORVANTE_FRMCSTRELEST::AJUSTAR_GRIDOSRELSERVICO()
{
    trap("K-0226-00080", "AJUSTAR_GRIDOSRELSERVICO", [this] {
        BTIMPRIMIR->hide();
        ajustarGrade(COLUNAS_RELATORIO_SERVICO());
        GRIDDADOS->setRows(2);
    });
}

// Works like the first branch of CARREGAR_GRIDRELATORIO_SERVICO, but takes no sort order, has no
// fallback to the counters and does not store the item count in the shared state.
void KORVANTE_FRMCSTRELEST::CARREGAR_GRIDOSRELSERVICO()
{
    trap("K-0226-00008", "CARREGAR_GRIDOSRELSERVICO", [this] {
        AJUSTAR_GRIDOSRELSERVICO();
        const std::vector<LinhaRelatorioServico> linhas = CARREGAR_OSRELSERVICO();
        if (linhas.empty()) {
            mensagem(NAO_LOCALIZADO_ARQUIVO);
            BTIMPRIMIR->hide();
            return;
        }
        long long contador = 0;
        // The count starts at zero and is filled in while the rows are written, so the label below
        // has to be set after this call.
        preencherLinhas(*GRIDDADOS, celulasDe(linhas), contador);
        BTIMPRIMIR->show();
        LBLITENSELECIONADOS->setText(QStringLiteral("Foram selecionados >> %1 Items").arg(contador));
        LBLITENSELECIONADOS->show();
        FRARESULTADO->show();
    });
}

// The computer name goes with the filter to the procedure, and only the number it returns is used
// here. With 0 groups the grid keeps what it was showing; with 1 or more it is cut to the heading
// row.
void KORVANTE_FRMCSTRELEST::CARREGAR_GRIDPRODUCAO_SINTETICA()
{
    trap("K-0226-00127", "'CARREGAR_GRIDPDCIA_FISCAL", [this] {
        FiltroListaProducao f;
        f.cREL = LBLcREL->text();
        lerParteData(f);
        f.CODPROD = painel.LBLCODPROD->text();
        f.NR_OCC = LBLNR_OCC->text();
        f.SIT_ITEM = CMBSIT_ITEM->text();
        f.caixas = agrupamentos();
        // a list with groups clears the grid to its header row; nothing else shows
        if (reports::CARREGAR_GRIDPRODUCAO_SINTETICA(f, sistema::nomeComputador()) > 0) GRIDDADOS->setRows(1);
    });
}

}  // namespace reports
