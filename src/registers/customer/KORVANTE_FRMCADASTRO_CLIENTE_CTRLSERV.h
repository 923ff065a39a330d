#pragma once
// The service customer register: find the active customers by name and show one with its type,
// address, phone, documents and main contact. This version saves nothing: the processes of
// inclusion and alteration search as the consultation does. The action word in LBLPROCESSO is the
// screen's state ("INICIAR", "INCLUIR", "CONSULTAR", "ALTERAR", "SEL").

#include "registers/comum/TelaCadastro.h"

namespace registers {

class KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV : public TelaCadastro {
    Q_OBJECT
public:
    KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV();

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_Unload(int& Cancel) override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_DADOS() override;
    void CMBSEL_Click();
    void BTCancel_Click();
    void BTSAIR_Click();
    void BTAJUDA_Click();

    // search and party detail
    void CmbOpcao_Click();
    void AJUSTAR_GRIDDADOS();
    void AJUSTAR_GRIDSELRAZAO();
    void CARREGAR_GRIDSELRAZAO();
    void TXTPESQUISA_KeyPress(int& KeyAscii);
    void LBLLIMPARPESQUISA_Click();
    void GRIDDADOS_Click();
    void MOSTRAR_RAZAO();

    Rotulo *LBLFORMULARIO, *LBLCRS;
    Combo *CMBOPCAO, *CMBORDENAR;
    Moldura* FRAORDEN;
    QuadroPesquisa pesquisa;  // FRAGRID, TXTPESQUISA, OPTQQPARTE, OPTCOMECA, OPTFIM, LBLMNOME, LBLLIMPARPESQUISA
    Grade* GRIDDADOS;
    Abas* TABGERAL;
    Moldura *FRARAZAOSOCIAL, *FRATRANSPORTE;
    Combo* CMBMODFRETE;
    Rotulo* LBLMODFRETE;
    Botao *BTSAIR, *BTCancel, *BtSalvar, *BTAJUDA, *BtAlterar, *BtExcluir, *BtImp, *BtLocal, *BTCONSULTA, *BTPESQUISAR;

private:
    void criarControles();
};

}  // namespace registers
