#pragma once
// The brand register: the brands sold under the system's manufacturers, with their website, line
// of business, products and the resale and sale margins. Include a brand, find brands by name,
// show one, change it or delete it (logically) while no active product carries it. The action
// word in LBLPROCESSO is the screen's state ("INICIAR", "INCLUIR", "INFORMAR", "SEL", "ALTERAR").

#include "registers/comum/TelaRegistro.h"

namespace registers {

class ESTOQUE_FRMCADASTRO_MARCA : public TelaRegistro {
    Q_OBJECT
public:
    ESTOQUE_FRMCADASTRO_MARCA();

    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CMBSEL_Click() override;
    void MOSTRAR_DADOS() override;
    void CONSISTE() override;
    void GRAVAR() override { GRAVAR_SIS_PRODUTO_FABR_MARCA(); }
    void GRAVAR_SIS_PRODUTO_FABR_MARCA();
    void BtExcluir_Click() override;
    void AJUSTAR_GRIDDADOS();
    void CARREGAR_GRIDDADOS() override;
    void CMBFABRICANTE_Click();
    void CMBOPCAO_Click();
    void TXTDESCRICAO_LostFocus();
    void TXTLUCROREVDA_KeyPress(int& KeyAscii);
    void TXTLUCROREVDA_LostFocus();
    void TXTLUCROVDA_KeyPress(int& KeyAscii);
    void TXTLUCROVDA_LostFocus();

    Abas* TABGERAL;
    Moldura *FRACADASTRO, *FRARESULTADO, *FRADADOS, *FRALUCRO, *FRAPESQUISAR;
    Rotulo *LBLcMAR, *LBLcFABR, *LBLIDMF, *LBLITENSELECIONADOS, *LBLCODPESQUISA;
    CaixaTexto *TXTDESCRICAO, *TXTSITE, *TXTLUCROREVDA, *TXTLUCROVDA, *TXTOPCAO;
    CaixaTextoMultilinha *TXTRAMO, *TXTPRODUTOS;
    Combo *CMBFABRICANTE, *CMBIDFM, *CMBOPCAO, *CMBORDENAR, *CMBSELPESQUISA, *CMBPESQUISA;

private:
    void ligarEventos();
};

}  // namespace registers
