#pragma once
// The internal service statistics chooser: a statistics process of form 450, then one of its
// statistics, and the frames laid out for it. No statistic is computed: search and print do
// nothing, graph and save are never shown.

#include "TelaDeProcessos.h"

#include "platform/controle_grade.h"

namespace service {

class KORVANTE_FRMSERVICO_INTERNO : public TelaDeProcessos {
    Q_OBJECT
public:
    KORVANTE_FRMSERVICO_INTERNO();

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CONSISTE();
    void CONVERTE_MES();
    void CMBSEL_Click();
    void CMBOPCAO_Click();
    void BTAJUDA_Click();
    void BtCancelar_Click();
    void BTSAIR_Click();
    void BTPESQUISAR_Click();
    void BTIMPRIMIR_Click();

    Botao *BTPESQUISAR, *BtCancelar, *BTSAIR, *BTAJUDA, *BTGRAFICO, *BTSALVAR, *BTIMPRIMIR;
    plataforma::ui::Grade* GRIDDADOS;
    Moldura *FRAINFORMACAO, *FRATOTALFATURA, *FRATOTALDESPESA, *FRAPESQUISA;
    Rotulo* LBLMSGINFO;
    Rotulo *LBLTOTLIQUIDO, *LBLTOTFATURA, *LBLTOTDEPSESA;
    // the party (Frame4)
    Moldura* Frame4;
    Combo *CMBRAZAOSOCIAL, *CMBTIPORAZAO;
    Rotulo *LBLTIPORS, *LBLCRS;
    // fiscal document, other searches, order, party shown
    Moldura *FRADOCUMENTOFISCAL, *FRA1, *FRA3, *FRAMOSTRARRS;
    CaixaTexto* TXTDOCFISCAL;
    CaixaTexto* TXTPESQUISA;  // the part number the punctuality index asks for
    Combo *CMBSELCONSULTA, *CMBPESQUISA, *CMBRELATORIO, *CMBORDENAR;
    Rotulo *LBLCODPESQUISA, *LBLRAZAOSOCIAL;
    // the month of the monthly statistics and the seller of the seller's and technician's
    Moldura *FRAPERIODO, *FRAVENDEDOR;
    CaixaTexto* TXTANO;
    Combo* CMBMES;
    Combo* CMBVENDEDOR;
};

}  // namespace service
