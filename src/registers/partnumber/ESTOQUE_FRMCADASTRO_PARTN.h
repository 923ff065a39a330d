#pragma once
// The register of part-number rules: one rule per party (a customer, a supplier or a company of
// the group) saying whether that party's part numbers are validated, their total length and
// their fixed leading characters. Include a rule for a chosen party, find rules by name, show
// one with its party, change it or delete it (logically) while no active customer part number
// uses it. The action word in LBLPROCESSO is the screen's state ("INICIAR", "INCLUIR",
// "CONSULTAR", "REPARAR", "SEL", "ALTERAR").

#include "registers/comum/TelaRegistro.h"

namespace registers {

class ESTOQUE_FRMCADASTRO_PARTN : public TelaRegistro {
    Q_OBJECT
public:
    ESTOQUE_FRMCADASTRO_PARTN();

    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CMBSEL_Click() override;
    void MOSTRAR_DADOS() override;
    void CONSISTE() override;
    void GRAVAR() override { GRAVAR_SIS_PRODUTO_PARTN(); }
    void GRAVAR_SIS_PRODUTO_PARTN();
    void BtExcluir_Click() override;
    void AJUSTAR_GRIDDADOS();
    void CARREGAR_GRIDDADOS() override;
    void CMBOPCAO_Click();
    void OPTREGRA_NAO_Click();
    void OPTREGRA_SIM_Click();
    void CMBTIPORAZAO_Click();
    void CMBRAZAOSOCIAL_Click();
    void LBLRAZAOSOCIAL_Click();
    void LBLTIPORS_Click();
    void TXTDESCRICAO_KeyPress(int& KeyAscii);
    void TXTICPART_KeyPress(int& KeyAscii);
    void TXTTCPART_KeyPress(int& KeyAscii);
    void TXTQTICPART_KeyPress(int& KeyAscii);
    void CMBTIPORAZAO_KeyPress(int& KeyAscii);
    void TXTDESCRICAO_LostFocus();

    Abas* TABGERAL;
    Combo* CMBOPCAO;
    Moldura *FRACADSTRO, *FRADETALHE, *FRAREGRAS, *FRARAZAOSOCIAL, *FRAMOSTRARRS;
    Rotulo *LBLCODIGO, *LBLMAJUDAREGRA, *LBLTIPORS, *LBLRAZAOSOCIAL, *LBLCRS, *LBLIDtRS, *LBLIDcRS;
    CaixaTexto *TXTDESCRICAO, *TXTTCPART, *TXTQTICPART, *TXTICPART;
    Opcao *OPTREGRA_NAO, *OPTREGRA_SIM;
    Combo *CMBTIPORAZAO, *CMBRAZAOSOCIAL;

private:
    void ligarEventos();
    // The chosen party in its frame, the name's font by its length.
    void mostrarParte();
    // The party choice open again, nothing chosen.
    void escolherParteDeNovo();
};

}  // namespace registers
