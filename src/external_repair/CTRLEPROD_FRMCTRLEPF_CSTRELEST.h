#pragma once
// The external-repair report screen ("RELATORIO CTRLEPF", form 302): opened by the external-repair
// workflow as the consult ("CSTA CTRLEPF", procedure 88296) or the reports ("RELATORIO CTRLEPF",
// 88398), switched by its own button to the statistics (88497). A process and one of its reports
// are chosen; the records are narrowed by dates, supplier, customer, product, own fiscal
// document, document numbers and codes; the search loads the list of the process (dispatches and
// remittances, units pending at suppliers, general list, management list) or, in synthetic mode,
// the fiscal-pending statistics; the list is printed in copies and exported. The lists are the
// external-repair list engine (consulta_ctrlepf.h), the screen's rules relatorios_ctrlepf.h.
//
// The class is split over files:
//   CTRLEPROD_FRMCTRLEPF_CSTRELEST.cpp          start, identity, combos, frames, check, search,
//                                               print, export, statistics mode
//   CTRLEPROD_FRMCTRLEPF_CSTRELEST_leiaute.cpp  the controls and their events
//   CTRLEPROD_FRMCTRLEPF_CSTRELEST_filtros.cpp  supplier and customer, product and own document,
//                                               detail filters, caption labels, identification
//   CTRLEPROD_FRMCTRLEPF_CSTRELEST_grades.cpp   the grids, the report table, the statistics, the
//                                               printed reports

#include "consulta_ctrlepf.h"

#include "receiving/TelaPendencias.h"

#include "registers/comum/PainelProduto.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"

namespace external_repair {

class CTRLEPROD_FRMCTRLEPF_CSTRELEST : public receiving::TelaPendencias {
    Q_OBJECT
public:
    CTRLEPROD_FRMCTRLEPF_CSTRELEST();

    // The pages of TABGERAL by role (3, 4, 5 and 7 stay hidden).
    static constexpr int ABA_PESQUISA = 0, ABA_DETALHES = 1, ABA_RESULTADO = 2, ABA_INFORMACAO = 6, ABA_SINTETICO = 8;

    // --- frame
    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTAO();
    void MOSTRAR_OBJETOS() override;
    void CONSISTE();
    Q_INVOKABLE void ATUALIZAR_PESQUISA();
    void CMBSEL_Click();
    void CMBOPCAO_Click();
    void BTAJUDA_Click();
    void BTCANCELAR_Click();
    void BtSair_Click();

    // --- search, print, export, statistics mode
    void BTPESQUISAR_Click();
    void BTIMPRESSAO_Click();
    void IMPRESSAO() override;
    void REINICIAR_RELATORIO();
    void BTESTATISTICA_Click();
    void BTEXCEL_Click();
    void OPTANALITICO_Click();
    void OPTSINTETICO_Click();

    // --- supplier and customer
    void CMBFORNECEDOR_Click();
    void CMBCLIENTE_Click();
    void LBLFORNECEDOR_Click();
    void LBLCLIENTE_Click();

    // --- the service account (the other code combos, the detail fields and their caption labels
    // are tables of LIGAR_DETALHES_CTRLEPF, campos_detalhe_ctrlepf.h; the product filter is the
    // panel's)
    void CMBNOME_CCSP_Click();

    // --- report identification
    void IDENTIFICAR_RELATORIO() override;

    // --- grids
    void AJUSTAR_GRIDENVIORMT();
    void CARREGAR_GRIDENVIORMT();
    void AJUSTAR_GRIDPDCIA_CTRLEPF();
    void CARREGAR_GRIDPDCIA_CTRLEPF();
    void AJUSTAR_GRIDGERAL_CTRLEPF();
    void CARREGAR_GRIDPGERAL_CTRLEPF();
    void AJUSTAR_GRIDGERENCIA();
    void CARREGAR_GRIDGERENCIA();
    void AJUSTAR_GRIDFISCAL();
    void CARREGAR_GRIDFISCAL();
    void AJUSTAR_GRIDDADOS_CTRLS();
    void CARREGAR_GRIDDADOS_CTRLS();
    void CMBGRID_Click();
    void CMBORDENAR_Click();

    // --- fiscal-pending statistics
    void CARREGAR_GRIDPDCIA_FISCAL();
    void AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA();
    void CARREGAR_GRIDPDCIA_FISCAL_SINTETICA();

    // --- printed reports: each prints one copy of the grid's list and answers whether it printed
    bool RELATORIO_ENVIORMT();
    bool RELATORIO_ENVIORMT_RS();
    bool RELATORIO_PDCIAFORCTRLEPF_GERAL();
    bool RELATORIO_PDCIAFORCTRLEPF_REPARO_RS();
    bool RELATORIO_PDCIAFORCTRLEPF_REPARO_RSNF();
    bool RELATORIO_FATNFRETNFFAT();
    bool RELATORIO_CTRLEPF_GERAL();
    bool RELCSTA_PDTECOBRCTRLEPF();
    bool RELATORIO_CTRLEPFPFAT();
    // the fiscal-pending statistics by the chosen customer (the synthetic mode's printout)
    bool RELATORIO_PDCIAFISCAL_RS();

    // The report grouping text ORDEM_RELATORIO is the base's CHAVE_RELATORIO, the synthetic
    // grouping AGRUPAMENTO_SINTETICO its CHAVE_AGRUPAMENTO. The management list's supplier-bill
    // date of its last dated bill ("dd/mm/yyyy"), kept for the printed management report; the
    // copies printed by the last print request; the page counter of the printed reports.
    QString DT_NFFAT_GERENCIA;
    long long copiasImpressas = 0;
    long long PAGINA = 0;

    registers::PainelProduto painel;
    receiving::PaineisPesquisaRmr paineis;

    // --- buttons and the frame of the choice
    plataforma::ui::Botao *BTESTATISTICA, *BTCANCELAR, *BTPESQUISAR, *BTEXCEL, *BTIMPRESSAO, *BTAJUDA, *BtSair;
    plataforma::ui::Rotulo* LBLOUTROFORM;
    // the parties' and the detail filters' hidden labels
    plataforma::ui::Rotulo *LBLcFor, *LBLIDcRSFOR, *LBLCMZFOR, *LBLMATRIZ_FOR, *LBLIDtRSFOR, *LBLCRS, *LBLIDcRS,
        *LBLCMZ, *LBLMATRIZ, *LBLIDtRS, *LBLCCSP, *LBLIDtCTRLEPF, *LBLsREP, *LBLcCSF;

    plataforma::ui::Abas* TABGERAL;
    // page 0
    plataforma::ui::Moldura *FRAPESQUISA, *FRARAZAOSOCIAL, *FRAMOSTRARRS, *FRACLIENTE, *FRACLIENTE_SEL,
        *FRADOCUMENTOFISCAL, *FRARELATORIO, *FRAAGRUPAR;
    plataforma::ui::Combo *CMBFORNECEDOR, *CMBCLIENTE, *CMBCONTA_SERFOR, *CMBNOME_CCSP, *CMBAGRUPAR;
    plataforma::ui::Rotulo *LBLFORNECEDOR, *LBLCLIENTE, *LBLMDOCUMENTO, *LBLMcCSF;
    plataforma::ui::CaixaTexto* TXTDOCFISCAL;
    plataforma::ui::MascaraEdicao* MSKDTDOCFISCAL;
    plataforma::ui::Opcao *OPTSINTETICO, *OPTANALITICO;
    // page 1
    plataforma::ui::Moldura *FRAFILTRAR_DETALHES, *FRANOTAENTRADA, *FRANOTA_RETORNO;
    plataforma::ui::Combo *CMBSIT_ITEM, *CMBTIPO_CTRLEPF, *CMBPOSICAO_REPARO, *CMBSTATUS;
    plataforma::ui::Rotulo *LBLMIDtCTRLEPF, *LBLMsREP, *LBLMSPS, *LBLSPS, *LBLMDOCTERCEIRO, *LBLMNFRETORNO, *LBLMNFFAT;
    plataforma::ui::CaixaTexto *TXTNR_OS, *TXTCTRL_INTERNO, *TXTSERIE_PECA, *TXTSERIAL_CLIENTE, *TXTRMR, *TXTNFE,
        *TXTRMX, *TXTNR_FISCAL, *TXTNR_RMT, *TXTNR_CTRLEPF, *TXTNR_ENVIO, *TXTRMR_RET, *TXTNR_NFR, *TXTNR_NFFAT;
    plataforma::ui::MascaraEdicao *MSKDT_NFE, *MSKDT_NFR, *MSKDT_NFFAT;
    // page 2
    plataforma::ui::Moldura* FRARESULTADO;
    plataforma::ui::Grade* GRIDDADOS;
    plataforma::ui::Rotulo *LBLITENSELECIONADOS, *LBLQTDETOTAL, *LBLVALORFATURA, *LBLRMR;
    // page 6
    plataforma::ui::Moldura* FRADADOS;
    plataforma::ui::Rotulo* LBLMDADOS;
    // page 8
    plataforma::ui::Moldura* FRAAGRUPAMENTO;
    plataforma::ui::Marcador *CHKAGRP_NFFAT, *CHKAGRP_NFS, *CHKAGRP_CCSF, *CHKAGRP_STATUS, *CHKAGRP_RAZAO,
        *CHKAGRP_PRODUTO, *CHKAGRP_ENVIO, *CHKAGRP_REMESSA, *CHKAGRP_NFR;
    plataforma::ui::Rotulo* LBLAJUDASINTETICO;

private:
    void criarControles();
    void criarPesquisa(QWidget* pagina);
    void criarDetalhes(QWidget* pagina);
    void criarResultado(QWidget* pagina);
    void criarAgrupamento(QWidget* pagina);
    void ligarEventos();

    // Every filter emptied and the choice frames shown again (a restart, another process or report).
    void limparFiltros();
    // The status filter hidden with its code and text emptied.
    void ocultarStatus();
    // The date kinds of the mode: the process's in the analytic mode, the statistics' in the other.
    void oferecerDatas();
    // The filters as the controls hold them, for the lists.
    FiltroConsultaCtrlepf filtro() const;
    // A chosen party found by its kind and name, written into its labels (emptied when none is
    // found), the branch picker over a headquarters, the chosen name shown; answers whether a
    // name is shown.
    struct Lado;
    bool escolherParte(const Lado& lado, plataforma::ui::Combo& combo);
    // The grids: a layout (the count reset, the total emptied), a load into the layout just laid
    // and its two ends.
    template <class Colunas>
    void ajustar(const Colunas& colunas);
    ResultadoListaCtrlepf carregarLista(ListaCtrlepf lista, void (CTRLEPROD_FRMCTRLEPF_CSTRELEST::*ajustarGrade)());
    void mostrarResultado();
    void semResultado(void (CTRLEPROD_FRMCTRLEPF_CSTRELEST::*ajustarGrade)());
    // One document of the printout of that name (impressos_ctrlepf.h) in its own trap; whether
    // it printed.
    bool imprimirLista(const char* nome);
};

}  // namespace external_repair
