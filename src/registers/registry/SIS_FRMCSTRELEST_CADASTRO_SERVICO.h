#pragma once
// The registry inquiry of the service products: the process and report choice, the filter
// panels (department and sector, the classification cascade, the part-number rule, the date
// filter, the fiscal and detail lists, one product), the result grid, the printed report and
// the export. It reads only.

#include "registers/comum/CascataProduto.h"
#include "registers/registry/registro_servico.h"
#include "registers/comum/PainelProduto.h"
#include "registers/comum/TelaCadastro.h"

namespace registers {

class SIS_FRMCSTRELEST_CADASTRO_SERVICO : public TelaCadastro, public ControlesCascata {
    Q_OBJECT
public:
    SIS_FRMCSTRELEST_CADASTRO_SERVICO();

    void Form_Load() override;
    void INICIAR_TELA() override;
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES();
    void CONSISTE();
    void ATUALIZAR_PESQUISA();

    void CMBSEL_Click();
    void CMBOPCAO_Click();
    void CMBOPCAO_KeyPress(int& KeyAscii);
    void BTPESQUISAR_Click();
    void BTCANCELAR_Click();
    void BtSair_Click();
    void BTAJUDA_Click();

    // the grid
    void AJUSTAR_GRIDCADASTRO_PRODUTO_SERVICO();
    void CARREGAR_GRIDCADASTRO_PRODUTO_SERVICO();

    // report options, print and export
    void OPTANALITICO_Click();
    void OPTSINTETICO_Click();
    void CMBORDENAR_Click();
    void CMBSTATUS_Click();
    void CMBDATA_Click();
    void IDENTIFICAR_RELATORIO();
    void BtImp_Click();
    bool IMPRESSAO();
    void RELATORIO_PDCIAFISCALSAIDA_RSNF();
    void BTEXCEL_Click();

    // filter combos
    void CMBFABRICANTE_Click();
    void CMBMARCA_Click();
    void CMBEQUIPAMENTO_Click();
    void CMBCLASSE_Click();
    void CMBMODELO_Click();
    void CMBPARTN_Click();
    void CMBNOME_DEPTO_Click();
    void CMBNOME_SETOR_Click();
    void CMBORIGEMPRODUTO_Click();
    void CMBTIPOITEM_Click();
    void CMBCODPOSE_Click();
    void CMBCOR_Click();
    void CMBDEVOLUCAOMATERIAL_Click();

    // the tabs of TABGERAL by position
    enum Aba { ABA_PESQUISA, ABA_DETALHES, ABA_FISCAL, ABA_INFORMACOES, ABA_SINTETICO, ABA_RESULTADO };

    Rotulo *LBLFORMULARIO, *LBLOUTROFORM, *LBLcREL, *LBLPRINT, *LBLSPS, *LBLMDADOS;
    Combo* CMBOPCAO;
    Moldura* FRADADOS;
    Abas* TABGERAL;
    Moldura *FRAPESQUISA, *FRADEPTO_SETOR, *FRAFORMA_PRODUTO, *FRARELATORIO, *FRADATAS, *FRAFORMACODIGO,
        *FRAFILTRAR_DETALHES, *FRAFISCAL, *FRADETALHE, *FRAEMBALAGEM, *FRAAGRUPAMENTO, *FRARESULTADO;
    // (the classification cascade on FRAFORMA_PRODUTO and `cascata` over it: ControlesCascata)
    Combo *CMBNOME_DEPTO, *CMBNOME_SETOR, *CMBRELATORIO, *CMBGRID, *CMBORDENAR, *CMBDATA, *CMBFILTRO, *CMBANO, *CMBPB,
        *CMBPARTN, *CMBUNIDADE_TRIB, *CMBORIGEMPRODUTO, *CMBTIPOITEM, *CMBCODPOSE, *CMBSTATUS, *CMBCAIXA, *CMBCOR,
        *CMBUNIDADE, *CMBFOTO, *CMBDEVOLUCAOMATERIAL;
    Rotulo *LBLcPARTN, *LBLcDepto, *LBLcSetor, *LBLORIG, *LBLTIPOITEM, *LBLCODPOSSE, *LBLCODCOR, *LBLDM;
    Opcao *OPTSINTETICO, *OPTANALITICO;
    MascaraEdicao *MSKDATA, *MSKDATAINICIO, *MSKDATAFIM;
    CaixaTexto *TXTCNPJ_POSSE, *TXTIE_POSSE, *TXTUF_POSSE;
    plataforma::ui::Marcador *CHKAGRP_RAZAO, *CHKAGRP_STATUS, *CHKAGRP_CIDADE, *CHKAGRP_BAIRRO, *CHKAGRP_UF,
        *CHKAGRP_REGIAO;
    Rotulo *LBLAJUDASINTETICO, *LBLQTDE_REG, *LBLITENSELECIONADOS;
    Grade* GRIDDADOS;
    Botao *BTPESQUISAR, *BTCANCELAR, *BtSair, *BTAJUDA, *BtImp, *BTEXCEL;

    PainelProduto painel;

    // the order words of the report's title, rebuilt at every print
    QString ORDEM_RELATORIO;
    // rows loaded by the last search
    long long contadorLinhas = 0;
    // the products the grid lists (none once it is laid out again), as the printout takes them
    std::vector<ProdutoRegistro> produtos_;

private:
    void criarPesquisa(QWidget* pagina);
    void criarFiscal(QWidget* pagina);
    void criarDetalhe(QWidget* pagina);
    void criarAgrupamento(QWidget* pagina);
    void criarResultado(QWidget* pagina);
    void ligarEventos();
    Combo* combo(QWidget* pai, const char* nome, const QString& titulo, int esquerda, int topo, int largura = 3000);
    // The labels of the possession's CNPJ, IE and UF (items 36 to 38 of the label array LBL)
    // and their boxes.
    std::vector<QWidget*> camposPosse() const;
    // The filters, search and result are shown (the report's list, or the consultation)
    bool naPesquisa() const;
    // The register's list: the report's process 7940, or the consultation
    bool naListaDoCadastro() const;
};

}  // namespace registers
