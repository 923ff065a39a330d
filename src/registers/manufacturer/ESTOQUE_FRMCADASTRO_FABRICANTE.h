#pragma once
// The manufacturer register: include a manufacturer, find one, change it or delete it
// (logically), and see what hangs on it: the supplier party it is linked to with that party's
// contacts, its distributors and resellers, its brands, categories and products. The action word
// in LBLPROCESSO is the screen's state ("INICIAR", "INCLUIR", "CONSULTAR", "REPARAR", "SEL",
// "ALTERAR"). One class, its procedures in files by theme:
//   ESTOQUE_FRMCADASTRO_FABRICANTE.cpp   the controls, start-up, states, buttons
//   cadastro_fabricante_registro.cpp     the checks, the save, the deletion, checks while typing
//   cadastro_fabricante_pesquisa.cpp     the manufacturer search and the display of one
//   cadastro_fabricante_fornecedor.cpp   the supplier frame: search, pick and detail
//   cadastro_fabricante_listas.cpp       contacts, distributors, resellers, brands, categories, products

#include "registers/comum/TelaCadastro.h"
#include "registers/codigos.h"

namespace registers {

class ESTOQUE_FRMCADASTRO_FABRICANTE : public TelaCadastro {
    Q_OBJECT
public:
    ESTOQUE_FRMCADASTRO_FABRICANTE();

    // frame and states
    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CMBSEL_Click();
    void BTAJUDA_Click();
    void BTCancel_Click();
    void BtSair_Click();
    void BtAlterar_Click();

    // record
    void CONSISTE();
    void BtSalvar_Click();
    void BtExcluir_Click();
    void GRAVAR_SIS_PRODUTO_FABR();
    void TXTNOMEFORN_LostFocus();
    void TXTEMail_KeyPress(int& KeyAscii);
    void TXTEMail_LostFocus();

    // manufacturer search and display
    void AJUSTAR_GRIDSIS_PRODUTO_FABR();
    void CARREGAR_GRIDSIS_PRODUTO_FABR();
    void CMBOPCAO_Click();
    void TXTPESQUISA_Change();
    void TXTPESQUISA_KeyPress(int& KeyAscii);
    void LBLMNOMEFABRICANTE_Click();
    void LBLLIMPARPESQUISA_Click();
    void GRIDDADOS_DblClick();
    void MOSTRAR_DADOS() override;

    // supplier frame
    void AJUSTAR_GRIDSELRAZAO();
    void CARREGAR_GRIDSELRAZAO();
    void SELECIONAR_OPCAO_PESQUISA();
    void CONSISTE_CADASTRO();
    void LIMPAR_CLIENTE();
    void MOSTRAR_RAZAO();
    void OPTPESQ_NOME_Click();
    void OPTPESQ_DOCUMENTO_Click();
    void OPTPESQFONE_Click();
    void CMBDOC_Click();
    void CMBFONE_Click();
    void LBLNOMEFOR_Click();
    void TXTPESQUISAFOR_Change();
    void TXTPESQUISAFOR_KeyPress(int& KeyAscii);
    void TXTDOC_KeyPress(int& KeyAscii);
    void MSKTEL_KeyPress(int& KeyAscii);
    void MSKCPF_KeyPress(int& KeyAscii);
    void MSKCNPJ_KeyPress(int& KeyAscii);
    void GRIDRAZAO_Click();
    void LBLRAZAOSOCIAL_Click();
    void LBLLIMPARPESQUISAFOR_Click();

    // lists
    void AJUSTAR_GRIDCONTATO();
    void CARREGAR_GRIDCONTATO();
    void AJUSTAR_GRIDDISTR();
    void CARREGAR_GRIDDISTR();
    void AJUSTAR_GRIDREVENDA();
    void CARREGAR_GRIDREVENDA();
    void AJUSTAR_GRIDMARCA();
    void CARREGAR_GRIDMARCA();
    void AJUSTAR_GRIDCATEGORIA();
    void CARREGAR_GRIDCATEGORIA();
    void AJUSTAR_GRIDPRODUTO();
    void CARREGAR_GRIDPRODUTO();
    void CMBOUTRASINFORMACAO_Click();

    // state labels
    Rotulo *LBLFORMULARIO, *LBLOUTROFORMULARIO, *LBLcFABR, *LBLCRS;
    Rotulo *LBLCMZ, *LBLCSTMATRIZ, *LBLIBM, *LBLIDeRS, *LBLMATRIZ, *LBLMATRIZFILIAL;
    // search
    Combo *CMBOPCAO, *CMBPESQUISARPOR;
    QuadroPesquisa
        pesquisa;  // FRAGRID, TXTPESQUISA, OPTQQPARTE, OPTCOMECA, OPTFIM, LBLMNOMEFABRICANTE, LBLLIMPARPESQUISA
    Grade* GRIDDADOS;
    // record
    Abas* TABGERAL;
    Moldura *FRADADOS, *FRARAZAOSOCIAL, *FRAINFO, *FRAFORMAPRECO, *FRAACESSO;
    CaixaTexto *TXTNOMEFORN, *TXTCODIGOBARRA, *TXTLUCROVDA, *TXTLUCROREVDA, *TXTLOGIN, *TXTSENHA, *TXTCODCPRA,
        *TXTEMail, *TXTPAGINA;
    Rotulo *LblDtCadastro, *LBLDTULTIMOCONT, *LBLDTATUALIZA;
    // supplier frame
    Moldura *FRAOPCSTRAZAO, *FRATELEFONE, *FRADOC;
    Combo *CMBTIPORAZAO, *CMBFONE, *CMBDOC;
    Opcao *OPTPESQ_NOME, *OPTPESQ_DOCUMENTO, *OPTPESQFONE;
    QuadroPesquisa pesquisaFor;  // FRAGRIDFOR, TXTPESQUISAFOR, OPTQQPARTEFOR, …, LBLNOMEFOR, LBLLIMPARPESQUISAFOR
    CaixaTexto* TXTDOC;
    MascaraEdicao *MSKTEL, *MSKCPF, *MSKCNPJ;
    Rotulo *LBLMTEL, *LBLMDOC;
    Grade* GRIDRAZAO;
    // lists
    Abas* TABINFO;
    Moldura *FRACONTATO, *FRADISTRIBUIDOR, *FRAREVENDA;
    Grade *GRIDCONTATO, *GRIDDISTRIBUIDOR, *GRIDREVENDA;
    Rotulo* LBLITGCONTATO;
    Moldura *FRACADASTRO_FABRICANTE_OUTRASINFO, *FRAMARCA, *FRACATEGORIA, *FRAEQUIPAMENTO;
    Combo* CMBOUTRASINFORMACAO;
    Grade *GRIDMARCA, *GRIDCATEGORIA, *GRIDPRODUTO;
    // buttons
    Botao *BTAJUDA, *BtSalvar, *BtAlterar, *BtExcluir, *BTCancel, *BtSair;

private:
    void criarControles();
    void criarDados(QWidget* pagina);
    void criarFornecedor(QWidget* pai);
    void criarInformacoes(QWidget* pagina);
    void criarOutrasInformacoes(QWidget* pagina);
    void ligarEventos();
    void abrirPesquisaFornecedor();
    // Keys of the document and phone boxes: the first key of an empty box as typed; then
    // Backspace and digits; Enter checks and searches.
    void teclaDocumento(int& KeyAscii, bool vazio);
    // The supplier code in LBLCRS as a number (0 when empty or none).
    long long fornecedorLigado() const;
};

}  // namespace registers
