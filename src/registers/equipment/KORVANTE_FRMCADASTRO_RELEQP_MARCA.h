#pragma once
// The register of the links between a brand and an equipment type: include a link, find the live
// links by manufacturer, brand or type, show one and cancel it. A stored link is never changed.
// The action word in LBLPROCESSO is the screen's state ("INICIAR", "INFORMAR", "INCLUIR", "SEL").

#include "registers/comum/TelaCadastroPartida.h"
#include "registers/codigos.h"

namespace registers {

class KORVANTE_FRMCADASTRO_RELEQP_MARCA : public TelaCadastroPartida {
    Q_OBJECT
public:
    KORVANTE_FRMCADASTRO_RELEQP_MARCA();

    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CONSISTE() override;
    void CMBSEL_Click();
    void CMBOPCAO_Click();
    void GRAVAR_SIS_PRODUTO_FABR_CATEGORIA();
    void GRAVAR() override { GRAVAR_SIS_PRODUTO_FABR_CATEGORIA(); }
    void MOSTRAR_DADOS() override;
    void AJUSTAR_GRIDDADOS();
    void CARREGAR_GRIDDADOS();
    void GRIDDADOS_Click();
    void TXTPESQUISA_KeyPress(int& KeyAscii);
    void CMBEQUIPAMENTO_Click();
    void CMBFABRICANTE_Click();
    void CMBMARCA_Click();
    void BtExcluir_Click();

    Rotulo *LBLIDrFME, *LBLcFABR, *LBLcMAR, *LBLEQP;
    Abas* TABGERAL;
    Moldura *FRACADASTRO, *FRAPESQUISAR, *FRADADOS;
    Combo *CMBFABRICANTE, *CMBMARCA, *CMBEQUIPAMENTO, *CMBOPCAO, *CMBORDENAR;
    QuadroPesquisa pesquisa;  // FRAGRID, TXTPESQUISA, OPTQQPARTE, OPTCOMECA, OPTFIM, LBLMNOMECLIENTE
    Grade* GRIDDADOS;
    Rotulo* LBLITENSELECIONADOS;
    Botao *BtSalvar, *BtExcluir, *BTCANCELAR, *BTSAIR, *BTAJUDA;

private:
    void ligarEventos();
};

}  // namespace registers
