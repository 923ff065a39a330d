#pragma once
// The customer part-number register: a customer's part number tied to one own stock product under
// a part-number rule, and for the rule "IBM" its process type and CEI code. Include a relation for
// a product chosen with the product selection panel, find relations, show one, change it or
// delete it (logically, with its process-type record). The action word in LBLPROCESSO is the
// screen's state ("INICIAR", "INCLUIR", "CONSULTAR", "REPARAR", "SEL", "ALTERAR").

#include "registers/comum/PainelProduto.h"
#include "registers/comum/TelaRegistro.h"

namespace registers {

class ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO : public TelaRegistro {
    Q_OBJECT
public:
    ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO();

    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CMBSEL_Click() override;
    void MOSTRAR_DADOS() override;
    void CONSISTE() override;
    // The relation, and its process-type record under the rule "IBM", written together.
    void GRAVAR() override { GRAVAR_SIS_PRODUTO_PNCLIENTE(); }
    void GRAVAR_SIS_PRODUTO_PNCLIENTE();
    void BtExcluir_Click() override;
    void AJUSTAR_GRIDDADOS();
    void CARREGAR_GRIDDADOS() override;
    void CMBOPCAO_Click();
    void CMBPARTN_Click();
    void CMBTIPOPROCESSO_Click();
    void TXTDESCRICAO_KeyPress(int& KeyAscii);
    void TXTDESCRICAO_LostFocus();

    PainelProduto painel;
    Combo *CMBOPCAO, *CMBPARTN, *CMBTIPOPROCESSO;
    Moldura *FRACADSTRO, *FRAIBM, *FRAPESQUISAR;
    Rotulo *LBLcPARTN, *LBLTP, *LBLcTPIBM, *LBLcPNCLIENTE, *LBLCODPESQUISA;
    CaixaTexto *TXTDESCRICAO, *TXTNOMEPRODCLI, *TXTCEI;

private:
    void ligarEventos();
    bool regraIbm() const { return CMBPARTN->text() == QLatin1String("IBM"); }
    // The rule and the process type the lists' texts name now among the active rows.
    void resolverEscolhas();
};

}  // namespace registers
