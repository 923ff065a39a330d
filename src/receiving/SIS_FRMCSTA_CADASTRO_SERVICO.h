#pragma once
// The pending-items inquiry ("RELATORIOS CADASTRO SERVICO", form 726): a process and one of its
// reports chosen, the product, date and ordering criteria, the item-by-item list (analytic) or the
// grouped list by party or status (synthetic), its print and its export. The lists are the pending
// reports' (relatorios_derec.h) in the inquiry's shape (ListaPendencias::Inquerito).
//
// The class is split over two files:
//   SIS_FRMCSTA_CADASTRO_SERVICO.cpp          start, identity, modes, keys, search, lists, print, export
//   SIS_FRMCSTA_CADASTRO_SERVICO_leiaute.cpp  the controls and their events

#include "TelaPendencias.h"

#include "registers/comum/PainelProduto.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"

namespace receiving {

class SIS_FRMCSTA_CADASTRO_SERVICO : public TelaPendencias {
    Q_OBJECT
public:
    SIS_FRMCSTA_CADASTRO_SERVICO();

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
    void CMBORDENAR_KeyPress(int& KeyAscii);
    void CMBSETOR_KeyPress(int& KeyAscii);
    void BTCANCELAR_Click();
    void BtSair_Click();
    void BTAJUDA_Click();

    // criteria, search
    void CONSISTE();
    void BTPESQUISAR_Click();
    void CMBORDENAR_Click();

    // modes, report identity, export
    void OPTANALITICO_Click();
    void OPTSINTETICO_Click();
    void IDENTIFICAR_RELATORIO() override;
    // the product lookup runs it by name once it has written the product chosen
    Q_INVOKABLE void ATUALIZAR_PESQUISA();
    void BTEXCEL_Click();

    // lists
    void AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA();
    void CARREGAR_GRIDPDCIA_FISCAL_DETALHADA();
    void CARREGAR_GRIDPDCIA_FISCAL();
    void AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA();
    void CARREGAR_GRIDPDCIA_FISCAL_SINTETICA();
    void CMBSTATUS_Click();

    // print
    void BtImp_Click();
    void IMPRESSAO() override;
    // The copies the last print request printed.
    long long copiasImpressas = 0;

    PaineisPesquisaRmr paineis;
    registers::PainelProduto painel;

    plataforma::ui::Moldura* FRADADOS;
    plataforma::ui::Abas* TABGERAL;
    // page 0
    plataforma::ui::Moldura *FRAPESQUISA_FISCAL, *FRASETOR, *FRARELATORIO;
    plataforma::ui::Combo* CMBSETOR;
    plataforma::ui::Opcao *OPTANALITICO, *OPTSINTETICO;
    // pages 1 to 3
    plataforma::ui::Moldura *FRAFILTRAR_DETALHES, *FRAFISCAL, *FRADETALHE;
    plataforma::ui::Combo *CMBCCSP, *CMBSERVICO, *CMBSTATUS;
    plataforma::ui::Rotulo* LBLSPS;
    // page 4
    plataforma::ui::Moldura* FRAAGRUPAMENTO;
    plataforma::ui::Marcador *CHKAGRP_UF, *CHKAGRP_RAZAO, *CHKAGRP_CIDADE, *CHKAGRP_STATUS, *CHKAGRP_BAIRRO,
        *CHKAGRP_REGIAO;
    plataforma::ui::Rotulo* LBLAJUDASINTETICO;
    // page 5
    plataforma::ui::Moldura* FRARESULTADO;
    plataforma::ui::Grade* GRIDDADOS;
    plataforma::ui::Rotulo *LBLITENSELECIONADOS, *LBLQTDE_REG;
    plataforma::ui::Botao *BTPESQUISAR, *BTCANCELAR, *BTAJUDA, *BtSair, *BtImp, *BTEXCEL;

    // The pages by role.
    static constexpr int ABA_PESQUISA = 0, ABA_DETALHES = 1, ABA_FISCAL = 2, ABA_INFORMACOES = 3, ABA_AGRUPAMENTO = 4,
                         ABA_RESULTADO = 5;

private:
    bool dispondo_ = false;  // MOSTRAR_OBJETOS lays the screen out
    void criarControles();
    void ligarEventos();
    Agrupamentos agrupamentos() const;
    FiltroPendencia filtroPendencia() const;
    // Both modes' lists of process 2804.
    void prepararListas();
    // The report's date filter on the issue date alone, the sector hidden.
    void blocoDataEmissao();
    // The status filter emptied (the status grouping offered again).
    void limparStatus();
    void nadaEncontrado(bool sintetica);
    void mostrarResultado();
};

}  // namespace receiving
