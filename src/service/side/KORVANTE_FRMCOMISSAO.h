#pragma once
// The service commission query: identifies itself and offers the processes of form 298; its
// result grid has a fixed layout and a loader over the shared recordset G_CONSULTA, which no
// event of the screen starts yet.

#include "TelaDeProcessos.h"

#include "platform/controles.h"
#include "platform/controle_grade.h"
#include "platform/decimal.h"

namespace service {

class KORVANTE_FRMCOMISSAO : public TelaDeProcessos {
    Q_OBJECT
public:
    KORVANTE_FRMCOMISSAO();

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_DADOS() override;
    void CONSISTE();
    void CMBSEL_Click();
    void CMBOPCAO_Click();
    void GRIDDADOS_Click();
    void AJUSTAR_GRIDDADOS();
    void CARREGA_GRIDDADOS();
    void BTAJUDA_Click();
    void BTCancelar_Click();
    void BtSair_Click();

    plataforma::ui::Botao *BTCancelar, *BTAJUDA, *BtSair;
    plataforma::ui::Rotulo* LBLFORMULARIO;
    plataforma::ui::Abas* TABGERAL;
    plataforma::ui::Moldura *FRARESULTADO, *FRADADOS;
    plataforma::ui::Grade* GRIDDADOS;
    plataforma::ui::Rotulo *LBLITENSELECIONADOS, *LBLQTDE_REG, *LBLMDADOS;

    // the sum of the total commissions of the last load (the screen shows it nowhere)
    plataforma::Decimal totalComissao;
};

}  // namespace service
