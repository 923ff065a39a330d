#pragma once
// The receiving department's pending reports ("RELATORIOS DEREC", form 147): a process and one of
// its reports chosen, the filter pages, the item-by-item search into the result grid, its print
// and its export.
//
// The class is split by theme over several files:
//   DEREC_FRMRELATORIOS.cpp          start, identity, states, keys, report modes, search, print, export
//   DEREC_FRMRELATORIOS_leiaute.cpp  the controls and their events
//   DEREC_FRMRELATORIOS_filtros.cpp  the filters of the pages (those both report screens share:
//                                    TelaFiltrosPendencias)

#include "TelaFiltrosPendencias.h"

#include "registers/comum/CascataProduto.h"
#include "registers/comum/PainelProduto.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"

namespace receiving {

// What "Estatistica Derec" says before a report is chosen with its summed option.
inline const QString MSG_ESTATISTICA_SEM_RELATORIO = QStringLiteral(
    "ESTATISTICA DEREC - SELECIONE A OPÇÃO E O RELATORIO, MARQUE Sintetico E OS AGRUPAMENTOS DESEJADOS E TECLE "
    "Estatistica Derec");

class DEREC_FRMRELATORIOS : public TelaFiltrosPendencias {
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
    // also run by the product lookup once it wrote the product chosen there
    Q_INVOKABLE void ATUALIZAR_PESQUISA() override;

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

    // filters (DEREC_FRMRELATORIOS_filtros.cpp); the controls and handlers of the filters both
    // report screens share are TelaFiltrosPendencias'
    void CMBSTATUS_Click();
    void TXTOCC_LostFocus();
    // The order's and the internal control's keys (digits, the thousands point; "P" for the
    // internal control), each reported under its own trap.
    void TXTNUMERO_OS_KeyPress(int& KeyAscii, bool letraP, const Armadilha& armadilha);
    void TXTDOCFISCAL_LostFocus();
    void CMBCLASSE_Click();

    PaineisPesquisaRmr paineis;
    registers::PainelProduto painel;
    // the equipment classification of page 2 (its model level stays hidden: nothing reads it)
    registers::CascataProduto cascata;

    // outside the pages
    plataforma::ui::Botao* BTESTATISTICA;
    plataforma::ui::Abas* TABGERAL;
    // page 0
    plataforma::ui::Moldura *FRAPESQUISA_FISCAL, *FRADEPTO_SETOR, *FRANOTAENTRADA_SELECIONADA;
    // party and date (the search panels)
    plataforma::ui::Rotulo *LBLIDtRS, *LBLIDcRS, *LBLCRS, *LBLCMZ, *LBLMATRIZ, *LBLTIPOCST_RS, *LBLESPECIE;
    // page 1
    plataforma::ui::Moldura* FRAPESQUISA_FILTRO_OS;
    plataforma::ui::Combo* CMBPRAZO;
    // page 2
    plataforma::ui::Moldura *FRAPESQUISA_FILTRO_PRODUTO, *Frame2;
    // page 3
    plataforma::ui::Moldura *FRAPESQUISA_FILTRO_SAIDA, *FRADOC_PROPRIO;
    plataforma::ui::Rotulo *LBLMSIT_ITEM, *LBLMDOCFISCAL;
    plataforma::ui::CaixaTexto* TXTNR_ERM;
    // page 4
    plataforma::ui::Moldura* FRAPESQUISA_FILTRO_FATURAMENTO;
    // page 5
    plataforma::ui::Moldura* FRAPESQUISA_FILTRO_DETALHE;
    // page 6
    plataforma::ui::Moldura* FRADADOS;
    // page 7 (the result is TelaFiltrosPendencias')
    plataforma::ui::Rotulo *LBLPRNFE, *LBLRMR, *LBLDT_NFE;
    // page 8 (the groupings are TelaFiltrosPendencias')
    plataforma::ui::Marcador* CHKAGRP_RMR;

private:
    void criarControles();
    void criarPagina0();
    void criarPaginasFiltro();
    void ligarEventos();
    void ligarFiltros();
    plataforma::ui::Rotulo* LBLCODPROD() const { return painel.LBLCODPROD; }
    Agrupamentos agrupamentos() const;
    FiltroPendencia filtroPendencia() const;
    // the empty and the filled result page of the searches; an empty result leaves the grid laid out
    // as the search that found nothing lays it (the statistics' own layout for the statistics)
    void nadaEncontrado(bool estatistica = false);
    // the result page, its count naming what the rows are ("Items", a summed list's "Grupos")
    void mostrarResultado(const QString& contados = QStringLiteral("Items"));
    bool dispondo_ = false;  // the report's screen laid out (its own choice of the analytic mode)
    registers::CascataProduto& cascataFiltros() override { return cascata; }
    ParteDoFiltro parteDoFiltro() const override
    {
        return {paineis.CMBTIPORAZAO->text(), LBLIDtRS->text(), LBLCRS->text()};
    }
};

}  // namespace receiving
