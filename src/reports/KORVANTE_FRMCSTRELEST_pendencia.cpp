// The report centre's pending lists (the service consultation, the repair pendency over its work
// table, the earlier pending grid and the fiscal pending grid) and the technician production
// list: the screen's steps around the procedures of reports/pendency and
// reports/technician_production.

#include "KORVANTE_FRMCSTRELEST.h"

#include "reports/pendency/pendencia.h"
#include "reports/technician_production/ficha_tecnica.h"

#include "services/grades_os.h"

#include "platform/regras.h"
#include "platform/sistema.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace reports {

FiltroPendencia KORVANTE_FRMCSTRELEST::filtroPendencia() const
{
    FiltroPendencia f;
    f.cREL = LBLcREL->text();
    f.PSE = LBLPSE->text();
    f.analitico = OPTANALITICO->Value();
    f.sintetico = OPTSINTETICO->Value();
    f.perfil = LBLPERFIL->text();
    f.relatorio = CMBRELATORIO->text();
    f.grid = CMBGRID->text();
    lerParteData(f);
    f.cSetor = LBLcSetor->text();
    f.cDepto = LBLcDepto->text();
    f.NR_OCC = LBLNR_OCC->text();
    f.SIT_ITEM = CMBSIT_ITEM->text();
    f.CCSP = LBLCCSP->text();
    f.CODPROD = painel.LBLCODPROD->text();
    f.SPS = LBLSPS->text();
    f.NR_OS = TXTNR_OS->text();
    f.SERIE_PECA = TXTSERIE_PECA->text();
    f.CTRL_INTERNO = TXTCTRL_INTERNO->text();
    f.SERIAL_CLIENTE = TXTSERIAL_CLIENTE->text();
    f.StDEV = LBLStDEV->text();
    f.S_PROD = LBLS_PROD->text();
    f.SIT_OS = LBLSIT_OS->text();
    f.dmEscolhido = !CMBDM->text().isEmpty();
    f.DM = LBLDM->text();
    // a grey box is not ticked
    f.OIP = CHKOIP->Value() == 1;
    f.FILIAL = CHKFILIAL->Value() == 1;
    f.CF_TEC = LBLCF_TEC->text();
    f.ordem = CMBORDENAR->text();
    f.caixas = agrupamentos();
    return f;
}

void KORVANTE_FRMCSTRELEST::carregarLista(const std::function<void()>& ajustar,
                                          const std::function<ResultadoLista()>& ler,
                                          const std::function<void()>& ajustarVazio, bool ocultarPesquisa, bool resumo)
{
    ajustar();
    IDENTIFICAR_RELATORIO();
    const ResultadoLista r = ler();
    // the running item number of the rows shown (an empty list leaves it)
    if (const long long n = mostrarLinhas(celulasDe(r.linhas), ajustarVazio,
                                          resumo ? std::optional<long long>(r.total) : std::nullopt, ocultarPesquisa))
        estado.CONT_ITEM = n;
}

void KORVANTE_FRMCSTRELEST::AJUSTAR_GRIDSERVICO()
{
    trap("K-0151-00000", "AJUSTAR_GRIDSERVICO", [this] {
        GRIDDADOS->show();
        GRIDDADOS->Clear();
        GRIDDADOS->setRows(1);
        GRIDDADOS->setCols(2);
        estado.CONT_ITEM = 0;
        if (OPTANALITICO->Value()) ajustarGrade(COLUNAS_DETALHADAS_PENDENCIA(CMBGRID->text()));
        else if (OPTSINTETICO->Value())
            ajustarGrade(COLUNAS_SINTETICAS_PENDENCIA(agrupamentos(), eh(LBLTIPOCST_RS, "MATRIZ + FILIAL")));
    });
}

void KORVANTE_FRMCSTRELEST::carregarListaServico(const std::function<ResultadoLista(const LoteLinhas* lote)>& ler)
{
    const bool sintetico = OPTSINTETICO->Value() && !OPTANALITICO->Value();
    const auto ajustar = [this] {
        if (OPTANALITICO->Value())
            services::AJUSTAR_GRADE_OS_RELATORIO(*GRIDDADOS, LBLPERFIL->text(), QStringLiteral("NORMAL"));
        else if (OPTSINTETICO->Value()) AJUSTAR_GRIDSERVICO();
    };
    const auto vazio = [this] { AJUSTAR_GRIDSERVICO(); };
    if (sintetico) {
        carregarLista(ajustar, [&] { return ler(nullptr); }, vazio, true, true);
        return;
    }
    // the detailed list shows its first rows while the rest still comes
    ajustar();
    IDENTIFICAR_RELATORIO();
    BTPESQUISAR->hide();
    const bool cancelada = lerListaAosPoucos(
        *GRIDDADOS, *LBLITENSELECIONADOS,
        [this] {
            BTIMPRIMIR->show();
            BTEXCEL->show();
            LBLITENSELECIONADOS->show();
            // the detailed list has no total: no "QTDE  TOTAL" caption over nothing
            LBLQTDE_REG->hide();
            mostrarResultado(true);
        },
        [&](const LoteLinhas& lote) { ler(&lote); });
    if (CONTADOR_ITENS == 0) {
        BTPESQUISAR->show();  // nothing listed: the search stays offered
        if (!cancelada) mostrarLinhas({}, vazio);
        return;
    }
    estado.QTDE_ITENS_SELECIONADOS = CONTADOR_ITENS;
    estado.CONT_ITEM = CONTADOR_ITENS;
}

void KORVANTE_FRMCSTRELEST::CARREGAR_GRIDPDCIA_SERVICO_1()
{
    trap("K-0226-00059", "'CARREGAR_GRIDPDCIA_SERVICO_1 ", [this] {
        carregarListaServico([this](const LoteLinhas* lote) {
            return reports::CARREGAR_GRIDPDCIA_SERVICO_1(filtroPendencia(), regras::hoje(), lote);
        });
    });
}

void KORVANTE_FRMCSTRELEST::CARREGAR_RELATORIO_PDCIASERVICO()
{
    trap("K-0226-00059", "CARREGAR_RELATORIO_PDCIASERVICO", [this] {
        const QString computador = sistema::nomeComputador();
        // this workstation's rows refilled first, in its own trap
        trap("K-0226-00059", "GRAVAR_RELATORIO_PDCIASERVICO",
             [&] { reports::GRAVAR_RELATORIO_PDCIASERVICO(filtroPendencia(), computador); });
        carregarListaServico([&](const LoteLinhas* lote) {
            return LER_RELATORIO_PDCIASERVICO(filtroPendencia(), computador, regras::hoje(), lote);
        });
    });
}

void KORVANTE_FRMCSTRELEST::CARREGAR_GRID_PDCIA_SERVICO()
{
    trap("K-0151-00000", "CARREGAR_GRID_PDCIA_SERVICO", [this] {
        carregarListaServico([this](const LoteLinhas* lote) {
            return reports::CARREGAR_GRID_PDCIA_SERVICO(filtroPendencia(), regras::hoje(), lote);
        });
    });
}

void KORVANTE_FRMCSTRELEST::AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA()
{
    trap("K-0226-00060", "AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA", [this] {
        estado.CONT_ITEM = 0;
        LBLITENSELECIONADOS->hide();
        BTIMPRIMIR->hide();
        // a grid kind other than the two lays out as "NORMAL"; one fixed row, no fixed column
        ajustarGrade(COLUNAS_PDCIA_FISCAL(CMBGRID->text()));
        GRIDDADOS->setFixedRows(1);
        GRIDDADOS->setFixedCols(0);
    });
}

void KORVANTE_FRMCSTRELEST::CARREGAR_GRIDPDCIA_FISCAL()
{
    trap("K-0226-00109", "'CARREGAR_GRIDPDCIA_FISCAL", [this] {
        // the same rows in either form; the invoice-date filter box is left as the user set it
        carregarLista(
            [this] { AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA(); },
            [this] {
                return ResultadoLista{reports::CARREGAR_GRIDPDCIA_FISCAL(filtroPendencia(), regras::hoje()), 0};
            },
            [this] { AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA(); }, false, false);
    });
}

void KORVANTE_FRMCSTRELEST::CARREGAR_GRIDFICHATECNICA()
{
    trap("K-0226-00059", "'CARREGAR_GRIDFICHATECNICA", [this] {
        // the summary form lists the same sessions
        carregarLista([this] { services::AJUSTAR_GRADE_REPARO(*GRIDDADOS); },
                      [this] {
                          // each session shown as a detailed row of its order
                          ResultadoLista r;
                          for (const SessaoTecnico& s : reports::CARREGAR_GRIDFICHATECNICA(filtroPendencia()))
                              r.linhas.push_back({{}, s.NR_OS, s.celulas()});
                          return r;
                      },
                      [this] { AJUSTAR_GRIDPRODUCAO_CLIENTE_MENSAL_PERIODO(); }, false, false);
    });
}

}  // namespace reports
