#pragma once
// The register of part-number families: the families that subdivide the products of one
// part-number rule, each with its code, name and contract value. Include a family under a rule,
// find families by code or name, show one, change it or delete it (logically). The action word in
// LBLPROCESSO is the screen's state ("INICIAR", "INCLUIR", "INFORMAR", "SEL", "ALTERAR").

#include "registers/comum/TelaRegistro.h"
#include "registers/codigos.h"

namespace registers {

class ESTOQUE_FRMCADASTRO_FAMILIA : public TelaRegistro {
    Q_OBJECT
public:
    ESTOQUE_FRMCADASTRO_FAMILIA();

    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CMBSEL_Click() override;
    void MOSTRAR_DADOS() override;
    void CONSISTE() override;
    void GRAVAR() override { GRAVAR_SIS_PRODUTO_PARTN_FAMILIA(); }
    void GRAVAR_SIS_PRODUTO_PARTN_FAMILIA();
    void BtExcluir_Click() override;
    void AJUSTAR_GRIDDADOS();
    void CARREGAR_GRIDDADOS() override;
    void CMBOPCAO_Click();
    void CMBPARTN_Click();
    void TXTFAMILIA_KeyPress(int& KeyAscii);
    void TXTFAMILIA_LostFocus();
    void TXTNOME_FAMILIA_KeyPress(int& KeyAscii);
    void TXTvCONTRATO_KeyPress(int& KeyAscii);

    Abas* TABGERAL;
    Moldura *FRADADOS, *FRARESULTADO, *FRAPESQUISA, *FRADADOS_CADASTRO;
    Combo *CMBOPCAO, *CMBPARTN;
    Rotulo *LBLcFamProd, *LBLcPARTN;
    CaixaTexto *TXTFAMILIA, *TXTNOME_FAMILIA, *TXTvCONTRATO;

private:
    void ligarEventos();
    // LBLcPARTN: the key of the active rule the list's text names, empty when none does.
    void resolverRegra();
};

}  // namespace registers
