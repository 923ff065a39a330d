#pragma once
// The report centre ("RELATORIO SERVIÇO", form 226): one screen for the service reports, the
// technician reports, the parts reports, the service consultation and the service statistics.
// The opener's mode text chooses the mode; the user chooses a process and one of its reports,
// narrows it with the filters of the pages, and the screen checks the request, runs the report
// procedure its search routing names, prints through the printout its print routing names, or
// exports the result grid.
//
// The class is split by theme over several files:
//   KORVANTE_FRMCSTRELEST.cpp          start, identity, states, catalogue, keys, search, print, export
//   KORVANTE_FRMCSTRELEST_leiaute.cpp  the controls and their events
//   KORVANTE_FRMCSTRELEST_filtros.cpp  the filters of the pages (those both report screens
//                                      share: receiving::TelaFiltrosPendencias)
//   KORVANTE_FRMCSTRELEST_producao.cpp the production statistics, the parts-consumption grid,
//                                      the left-in-month collection and the production list
//   KORVANTE_FRMCSTRELEST_garantia.cpp the service-warranty report
//   KORVANTE_FRMCSTRELEST_pendencia.cpp the pending lists and the technician production list

#include "reports/pendency/filtro_pendencia.h"
#include "reports/producao_mensal.h"
#include "reports/production/estatisticas.h"
#include "reports/relatorio_centro.h"

#include "receiving/paineis_pesquisa.h"
#include "receiving/TelaFiltrosPendencias.h"

#include "registers/comum/CascataProduto.h"
#include "registers/comum/PainelProduto.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace reports {

class KORVANTE_FRMCSTRELEST : public receiving::TelaFiltrosPendencias {
    Q_OBJECT
public:
    KORVANTE_FRMCSTRELEST();

    // the tabs of TABGERAL by index
    enum Aba {
        ABA_PESQUISA = 0,
        ABA_OS = 1,
        ABA_PRODUTO = 2,
        ABA_TECNICO = 3,
        ABA_SAIDA = 4,
        ABA_DETALHES = 5,
        ABA_INFORMACAO = 6,
        ABA_RESULTADO = 7,
        ABA_SINTETICO = 8
    };

    // frame
    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTAO();
    void MOSTRAR_OBJETOS() override;
    void CMBSEL_Click();
    void CMBOPCAO_Click();
    void BTCANCELAR_Click();
    void BtSair_Click();
    void BTAJUDA_Click();
    void CMBORDENAR_Click();
    void CMBGRID_Click();
    void LBLMORDENAR_Click();

    // catalogue, keys, check
    void OPTANALITICO_Click();
    void OPTSINTETICO_Click();
    void IDENTIFICAR_RELATORIO() override;
    void CONSISTE();

    // search, print, export
    Q_INVOKABLE void ATUALIZAR_PESQUISA() override;
    void BTPESQUISAR_Click();
    void BTIMPRIMIR_Click();
    void IMPRESSAO() override;
    void BTEXCEL_Click();
    // the report procedures built here
    Q_INVOKABLE void AJUSTAR_GRIDPRODUCAO_CLIENTE_MENSAL_PERIODO();
    void RELATORIO_PRODUCAOMENSAL();

    // the production statistics (KORVANTE_FRMCSTRELEST_producao.cpp): drivers, collectors,
    // summary writers, the deadline update and the service-report grid they end with
    void GERAR_RELATORIO_ENTROUMES();
    void RELATORIO_ENTROUMES();
    void GRAVAR_RELATORIO_SERV_ENTROUMES();
    void GERAR_RELATORIO_07();
    void RELATORIO_PREVISAOSAIDA();
    void GRAVAR_RELATORIO_SERV_PREVISAO();
    void GERAR_RELATORIO_08();
    void ATUALIZAR_PRAZO();
    void RELATORIO_PDTEFALTASAIR();
    void GRAVAR_RELATORIO_SERV_PENDTE();
    void GERAR_RELATORIO_06();
    void GRAVAR_RELATORIO_SERV_SAIUMES();
    // the month entry's count alone (no control reaches it)
    void GERAR_RELATORIO_09();
    void AJUSTAR_GRIDRELATORIO_SERVICO();
    Q_INVOKABLE void CARREGAR_GRIDRELATORIO_SERVICO();
    // the search and print buttons as a new search leaves them
    Q_INVOKABLE void REINICIAR_RELATORIO();
    // the defect-at-entry report; the product report and the work table's grid (no control
    // reaches these two)
    void RELATORIO_DEFEITO();
    void GERAR_RELATORIO_PRODUTO();
    void CARREGAR_GRIDOSRELSERVICO();
    // the closed parts-consumption and billing reports, the parts-consumption grid and its writer
    void GERAR_RELATORIO_CONSUMO_TOTAL_PECA();
    void GERAR_RELATORIO_CONSUMO_GERAL_PECA();
    void GERAR_RELATORIO_FINANCEIRO();
    Q_INVOKABLE void AJUSTAR_GRIDCSMOPECA();
    void CARREGAR_GRIDCSMOPECA();
    void GRAVAR_OSRELSERV_RELATORIO1();
    // the left-in-month collection and its grid's layout; the production list (no control
    // reaches them)
    void RELATORIO_SAIUMES();
    void AJUSTAR_GRIDOSRELSERVICO();
    void CARREGAR_GRIDPRODUCAO_SINTETICA();
    // the service-warranty report (KORVANTE_FRMCSTRELEST_garantia.cpp)
    Q_INVOKABLE void AJUSTAR_GRIDGARANTIA_SERVICO();
    void CARREGAR_GRIDGARANTIA_SERVICO();
    // the pending lists and the technician list (KORVANTE_FRMCSTRELEST_pendencia.cpp); the earlier
    // pending grid and the fiscal pending grid are reached by no control
    Q_INVOKABLE void AJUSTAR_GRIDSERVICO();
    void CARREGAR_GRIDPDCIA_SERVICO_1();
    void CARREGAR_RELATORIO_PDCIASERVICO();
    void CARREGAR_GRID_PDCIA_SERVICO();
    Q_INVOKABLE void AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA();
    void CARREGAR_GRIDPDCIA_FISCAL();
    void CARREGAR_GRIDFICHATECNICA();

    // The counter sets of the statistics, zeroed by their drivers and raised by their collectors;
    // the counters of the statistic the last search ran (the service-report grid shows them when
    // its list is empty).
    ContEntrouMes CONT_ENTROUMES;
    ContPendente CONT_PENDTE;
    ContPrevisao CONT_PREVISAO;
    ContSaiuMes CONT_SAIUMES;
    std::optional<std::vector<Contador>> contagem;

    // The keys and counters the report procedures share.
    EstadoRelatorio estado;
    // How many copies ran a printout, in the last print.
    long long impressoes = 0;

    // filters (KORVANTE_FRMCSTRELEST_filtros.cpp); the controls and handlers of the filters both
    // report screens share are receiving::TelaFiltrosPendencias'
    Q_INVOKABLE void CMBRAZAOSOCIAL_Click();
    // A product chosen in the product lookup (its labels written back): its grouping box goes and
    // the search is offered again.
    Q_INVOKABLE void PRODUTO_ESCOLHIDO();
    void CMBCLASSE_Click();
    void CMBMODELO_Click();
    void CMBTECNICO_Click();
    void CMBSTATUS_Click();
    void CMBPRAZO_Click();
    void TXTOCC_LostFocus();
    void TXTDOCFISCAL_LostFocus();

    receiving::PaineisPesquisaRmr paineis;
    registers::PainelProduto painel;
    registers::CascataProduto cascata;

    using Rotulo = plataforma::ui::Rotulo;
    using Combo = plataforma::ui::Combo;
    using Moldura = plataforma::ui::Moldura;
    using CaixaTexto = plataforma::ui::CaixaTexto;
    using Mascara = plataforma::ui::MascaraEdicao;
    using Opcao = plataforma::ui::Opcao;
    using Marcador = plataforma::ui::Marcador;
    using Botao = plataforma::ui::Botao;

    // the identity and state labels
    Rotulo *LBLOUTROFORM, *LBLPERFIL, *LBLIBM;
    // outside the pages (the buttons are receiving::TelaFiltrosPendencias')
    plataforma::ui::Abas* TABGERAL;
    // page 0: party, product, order, dates, incoming note, department and sector, report options
    Moldura *FRAPESQUISA, *FRADEPTO_SETOR, *FRAIBM;
    Rotulo *LBLCRS, *LBLIDtRS, *LBLIDcRS, *LBLCMZ, *LBLMATRIZ, *LBLTIPOCST_RS, *LBLCLASSE;
    Botao* BTLIMPA_PESQUISA;
    Rotulo* LBLOCC;
    // page 1: the service order
    Moldura* FRAPESQUISA_FILTRO_OS;
    Combo *CMBPRAZO, *CMBTIPODE_SERVICO;
    Rotulo *LBLMPRAZO, *LBLMTIPODESERVICO, *LBLIDtServ, *LBLMSITITEM, *LBLMSITPROD, *LBLMDM, *LBLDM, *LBLMSIT_OS;
    Rotulo *LBLMOS, *LBLMCTRLI, *LBLMSERIE, *LBLMSERIALCLI;
    Marcador *CHKOIP, *CHKFILIAL;
    // page 2: the product's formation
    Moldura *FRAPESQUISA_FILTRO_PRODUTO, *FRAFORMACAO, *FRAPRODUTO_ESTOQUE_PECA;
    Combo *CMBPARTN, *CMBFAMILIA_PRODUTO;
    Rotulo *LBLMFABRICANTE, *LBLMPARTN, *LBLMFAMILIA;
    // page 3: the technician
    Moldura *FRAPESQUISA_FILTRO_TECNICO, *FRATECNICO;
    Combo* CMBTECNICO;
    Rotulo *LBLMTECNICO, *LBLCF_TEC;
    // page 4: the exit (no mode shows it)
    Moldura *FRAPESQUISA_FILTRO_SAIDA, *FRADOC_PROPRIO;
    Rotulo *LBLMDOCUMENTO, *LBLMStDEV;
    // page 5: status and priority
    Moldura *FRAPESQUISA_FILTRO_DETALHE, *FRASITCONSULTA;
    Combo* CMBTIPOPRENOTA;
    Rotulo *LBLMTIPOPRNF, *LBLCODPRNF;
    // page 6: the information
    Moldura *FRAINFORMACAO, *FRADADOS;
    Rotulo *LBLMSG_INFORMACAO, *LBLMDADOS;
    // page 7 (the result) and page 8 (the groupings) are receiving::TelaFiltrosPendencias'

private:
    void criarControles();
    void criarPagina0();
    void criarPaginasFiltro();
    void criarPaginasResultado();
    void ligarEventos();
    void ligarFiltros();
    bool prc(plataforma::Procedimento codigo) const { return plataforma::Procedimento::lido(LBLPRC->text()) == codigo; }
    AgrupamentoSintetico agrupamentos() const;
    FiltroProducao filtroProducao() const;
    // The date filter, the party and the incoming note as the controls hold them.
    void lerParteData(FiltroParteData& f) const;
    FiltroEstatistica filtroEstatistica() const;
    FiltroPendencia filtroPendencia() const;
    // The pending lists' frame: the layout, the keys, the rows read, then the end of the list
    // (print and export offered, the count, the total when `resumo`) or the no-row path (the
    // message, the grid laid out by `ajustarVazio`, the result hidden).
    void carregarLista(const std::function<void()>& ajustar, const std::function<ResultadoLista()>& ler,
                       const std::function<void()>& ajustarVazio, bool ocultarPesquisa, bool resumo);
    // The frame for the service consultations: the order-report grid when analytic, the
    // summed service grid otherwise and when nothing is found, the total when summed. The
    // detailed list is read as its rows arrive (`ler` given where to hand them), its first rows
    // shown while the rest comes (TelaPendencias::lerListaAosPoucos); the summed one at once
    // (`ler` given none).
    void carregarListaServico(const std::function<ResultadoLista(const LoteLinhas* lote)>& ler);
    // The printout's reader of the screen: its controls by name, the report key and the grouping
    // key, and the list's form as "FORMA_RELATORIO".
    services::LeitorTela leitorImpressao() const;
    // A grid laid out with a report's columns.
    void ajustarGrade(const std::vector<ColunaProducao>& colunas);
    // The result tab, its frame and the grid shown and brought to the front, or hidden.
    void mostrarResultado(bool mostrar);
    // A list's rows on the result page, counted in the selected-items line (and `total` in the
    // records line, when given), print and export offered and the search hidden when
    // `ocultarPesquisa`; with no row, the message, the grid laid out by `ajustarVazio` and the
    // result hidden. Answers how many rows it shows.
    long long mostrarLinhas(const std::vector<QStringList>& linhas, const std::function<void()>& ajustarVazio,
                            std::optional<long long> total = std::nullopt, bool ocultarPesquisa = false);
    // The report procedures the search routing names, by name; a name not in the table is a
    // report whose procedure is not in this screen yet: it runs nothing.
    std::map<QString, void (KORVANTE_FRMCSTRELEST::*)()> procedimentos() const;
    // the grid laid out with the columns of a layout
    void ajustarProducao();
    registers::CascataProduto& cascataFiltros() override { return cascata; }
    ParteDoFiltro parteDoFiltro() const override
    {
        return {paineis.CMBTIPORAZAO->text(), LBLIDtRS->text(), LBLCRS->text()};
    }
    // The customer-specific flag of the party chosen, into LBLIBM.
    void marcarClienteEspecifico();
};

}  // namespace reports
