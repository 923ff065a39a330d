#pragma once
// The receiving department's pending reports ("RELATORIOS DEREC", form 147): a process and one of
// its reports chosen, the filter pages, the item-by-item search into the result grid, its print
// and its export.
//
// The class is split by theme over several files:
//   DEREC_FRMRELATORIOS.cpp          start, identity, states, keys, report modes, search, print, export
//   DEREC_FRMRELATORIOS_leiaute.cpp  the controls and their events
//   DEREC_FRMRELATORIOS_filtros.cpp  the filters of the pages

#include "tela_pendencias.h"

#include "registers/comum/CascataProduto.h"
#include "registers/comum/PainelProduto.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"

namespace receiving {

class DEREC_FRMRELATORIOS : public TelaPendencias {
    Q_OBJECT
public:
    DEREC_FRMRELATORIOS();

    // frame
    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CMBSEL_Click();
    void CMBOPCAO_Click();
    void CMBOPCAO_KeyPress(int& KeyAscii);
    void CMBGRID_KeyPress(int& KeyAscii);
    void BTCANCELAR_Click();
    void BtSair_Click();
    void CMBORDENAR_Click();
    void LBLMORDENAR_Click();
    void ATUALIZAR_PESQUISA();

    // report keys and modes
    void IDENTIFICAR_RELATORIO() override;
    void OPTANALITICO_Click();
    void OPTSINTETICO_Click();

    // search, print, export
    void CONSISTE();
    void BTPESQUISAR_Click();
    void BTIMPRIMIR_Click();
    void IMPRESSAO() override;
    void BTEXCEL_Click();
    void AJUSTAR_GRIDPENDENCIA_FISCAL();
    void CARREGAR_GRIDPDCIA_FISCAL_DETALHADA();
    void CARREGAR_GRIDPDCIA_FISCAL();
    void AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA();
    void CARREGAR_GRIDPDCIA_FISCAL_SINTETICA();
    void BTESTATISTICA_Click();
    // How many copies chose a printout (ultimaImpressao, empty: none), and how many of those were
    // printed (a name without a layout prints nothing and is not reported as printed).
    int impressoes = 0;
    int paginasImpressas = 0;

    // filters (DEREC_FRMRELATORIOS_filtros.cpp)
    void CMBNOME_DEPTO_Click();
    void CMBNOME_SETOR_Click();
    void LBLMDEPTO_Click();
    void LBLMSETOR_Click();
    void CMBNOME_CCSP_Click();
    void LBLMCCSP_Click();
    void CMBSERVICO_Click();
    void LBLMSERVICO_Click();
    void TXTNR_NFE_KeyPress(int& KeyAscii);
    void TXTNR_NFE_LostFocus();
    void LBLMDOCTERCEIRO_Click();
    void CMBSTATUS_Click();
    void LBLMSPS_Click();
    void CMBTIPO_OCC_Click();
    void LBLMTIPO_OCC_Click();
    void OPTOCC_Click();
    void OPTNR_OCC_Click();
    void TXTOCC_KeyPress(int& KeyAscii);
    void TXTOCC_LostFocus();
    void LBLMPESQUISA_OCC_Click();
    void TXTItemOCC_KeyPress(int& KeyAscii);
    void TXTItemOCC_LostFocus();
    void LBLmItemOCC_Click();
    void CMBSIT_ITEM_Click();
    void LBLMSIT_ITEM_Click();
    void CMBST_DEV_Click();
    void CMBDM_Click();
    void CMBSITUACAO_OS_Click();
    void CMBSITUACAO_PRODUTO_Click();
    void TXTNUMERO_OS_KeyPress(int& KeyAscii, bool ponto, bool letraP);
    void TXTNR_OS_LostFocus();
    void TXTSERIE_PECA_LostFocus();
    void TXTSERIAL_CLIENTE_LostFocus();
    void TXTCTRL_INTERNO_LostFocus();
    void TXTDOCFISCAL_KeyPress(int& KeyAscii);
    void TXTDOCFISCAL_LostFocus();
    void LBLMDOCFISCAL_Click();
    void CMBMODELOFISCAL_Click();
    void OPTNF_SAIDA_Click();
    void OPTNF_ENTRADA_Click();
    void CMBFABRICANTE_Click();
    void CMBMARCA_Click();
    void CMBEQUIPAMENTO_Click();
    void CMBCLASSE_Click();

    PaineisPesquisaRmr paineis;
    registers::PainelProduto painel;
    // the equipment classification of page 2 (its model level stays hidden: nothing reads it)
    registers::CascataProduto cascata;

    // outside the pages
    plataforma::ui::Botao *BTPESQUISAR, *BTIMPRIMIR, *BTEXCEL, *BTCANCELAR, *BTAJUDA, *BtSair, *BTESTATISTICA;
    plataforma::ui::Abas* TABGERAL;
    // page 0
    plataforma::ui::Moldura *FRAPESQUISA_FISCAL, *FRADEPTO_SETOR, *FRANOTAENTRADA, *FRANOTAENTRADA_SELECIONADA,
        *FRAOCC, *FRARELATORIO;
    plataforma::ui::Combo *CMBNOME_DEPTO, *CMBNOME_SETOR, *CMBTIPO_OCC;
    plataforma::ui::Rotulo *LBLMDEPTO, *LBLMSETOR, *LBLcDepto, *LBLcSetor, *LBLMDOCTERCEIRO, *LBLMTIPO_OCC,
        *LBLIDtOCC, *LBLMPESQUISA_OCC, *LBLNR_OCC, *LBLDT_VAL, *LBLmItemOCC, *LBLMORDENAR, *LBLMRELATORIO,
        *LBLGRIDSEL;
    plataforma::ui::CaixaTexto *TXTNR_NFE, *TXTOCC, *TXTItemOCC;
    plataforma::ui::MascaraEdicao* MSKDT_NFE;
    plataforma::ui::Opcao *OPTOCC, *OPTNR_OCC, *OPTANALITICO, *OPTSINTETICO;
    // party and date (the search panels)
    plataforma::ui::Rotulo *LBLIDtRS, *LBLIDcRS, *LBLCRS, *LBLCMZ, *LBLMATRIZ, *LBLTIPOCST_RS, *LBLESPECIE;
    // page 1
    plataforma::ui::Moldura* FRAPESQUISA_FILTRO_OS;
    plataforma::ui::CaixaTexto *TXTNR_OS, *TXTCTRL_INTERNO, *TXTSERIAL_CLIENTE, *TXTSERIE_PECA;
    plataforma::ui::Combo *CMBSERVICO, *CMBPRAZO, *CMBSITUACAO_OS, *CMBSITUACAO_PRODUTO, *CMBDM;
    plataforma::ui::Rotulo *LBLMSERVICO, *LBLCS, *LBLSIT_OS, *LBLS_PROD;
    // the service order the gate found for each typed unit number ("0": none)
    plataforma::ui::Rotulo *LBLOS, *LBLCTRLI, *LBLSERIE, *LBLSERIAL;
    // page 2
    plataforma::ui::Moldura *FRAPESQUISA_FILTRO_PRODUTO, *Frame2;
    plataforma::ui::Combo *CMBFABRICANTE, *CMBMARCA, *CMBEQUIPAMENTO, *CMBCLASSE, *CMBMODELO;
    plataforma::ui::Rotulo *LBLMMARCA, *LBLMEQP, *LBLMCLASSE, *LBLMMODELO, *LBLcFABR, *LBLIDF, *LBLcMAR, *LBLEQP,
        *LBLCLPROD, *LBLcMODE;
    // page 3
    plataforma::ui::Moldura *FRAPESQUISA_FILTRO_SAIDA, *FRADOC_PROPRIO;
    plataforma::ui::Combo *CMBSIT_ITEM, *CMBST_DEV;
    plataforma::ui::Rotulo *LBLMSIT_ITEM, *LBLStDEV, *LBLMDOCFISCAL, *LBLTpNf, *LBLIDF_EM;
    plataforma::ui::CaixaTexto *TXTDOCFISCAL, *TXTNR_ERM;
    plataforma::ui::MascaraEdicao* MSKDTDOCFISCAL;
    plataforma::ui::Opcao *OPTNF_SAIDA, *OPTNF_ENTRADA;
    plataforma::ui::Combo* CMBMODELOFISCAL;
    plataforma::ui::Rotulo *LBLMDF, *LBLIDmDF;
    // page 4
    plataforma::ui::Moldura* FRAPESQUISA_FILTRO_FATURAMENTO;
    plataforma::ui::Combo* CMBNOME_CCSP;
    plataforma::ui::Rotulo *LBLMCCSP, *LBLCCSP;
    // page 5
    plataforma::ui::Moldura* FRAPESQUISA_FILTRO_DETALHE;
    plataforma::ui::Combo* CMBSTATUS;
    plataforma::ui::Rotulo *LBLMSPS, *LBLSPS;
    // page 6
    plataforma::ui::Moldura* FRADADOS;
    // page 7
    plataforma::ui::Moldura* FRARESULTADO;
    plataforma::ui::Grade* GRIDDADOS;
    plataforma::ui::Rotulo *LBLITENSELECIONADOS, *LBLQTDE_REG, *LBLPRNFE, *LBLRMR, *LBLDT_NFE;
    // page 8
    plataforma::ui::Moldura* FRAAGRUPAMENTO;
    plataforma::ui::Marcador *CHKAGRP_DATA, *CHKAGRP_RAZAO, *CHKAGRP_PRODUTO, *CHKAGRP_PRODUTO_EQP,
        *CHKAGRP_NOTAENTRADA, *CHKAGRP_RMR, *CHKAGRP_SETOR, *CHKAGRP_SITITEM, *CHKAGRP_CCSP, *CHKAGRP_NFFAT,
        *CHKAGRP_NFS, *CHKAGRP_OCC, *CHKAGRP_STATUS;

private:
    void criarControles();
    void criarPagina0();
    void criarPaginasFiltro();
    void ligarEventos();
    void ligarFiltros();
    plataforma::ui::Rotulo* LBLCODPROD() const { return painel.LBLCODPROD; }
    Agrupamentos agrupamentos() const;
    FiltroPendencia filtroPendencia() const;
    // the empty and the filled result page of both searches
    void nadaEncontrado();
    void mostrarResultado();
    // A grouping box hidden and unticked while its filter is set, or shown again.
    static void ocultarAgrupamento(plataforma::ui::Marcador* caixa, bool ocultar);
    // A list's chosen text turned into its code (through the table's key column).
    // A typed unit number looked up by the service-order gate of the screen's process: its order
    // into `rotulo`; a number beyond the stored range is cleared (the gate's message).
    void procurarUnidade(plataforma::ui::CaixaTexto* caixa, const char* tipo, plataforma::ui::Rotulo* rotulo,
                         bool numerica);
    // A typed full date left: a valid one offers the search again, a bad one (its message shown
    // by the check) goes back to "__/__/____" and keeps the focus.
    void dataDigitada(plataforma::ui::MascaraEdicao* caixa);
    void codigoDaLista(plataforma::ui::Combo* lista, const char* tabela, const char* coluna, const char* codigo,
                       plataforma::ui::Rotulo* rotulo);
};

}  // namespace receiving
