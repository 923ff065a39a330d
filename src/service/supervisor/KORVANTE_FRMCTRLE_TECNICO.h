#pragma once
// The technician's launcher panel (form 163): a hub of buttons from which the technician reaches
// the screens around the bench. Each button hands over the context its screen expects and shows
// it modally; the panel holds no data and writes nothing. Its only state is "INICIAR".

#include "service/side/TelaDeProcessos.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"

namespace service {

class KORVANTE_FRMCTRLE_TECNICO : public TelaDeProcessos {
    Q_OBJECT
public:
    KORVANTE_FRMCTRLE_TECNICO();

    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override {}
    void CARREGAR_COMBO() override {}
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CMBSEL_Click();

    void BTCONSULTAESTOQUE_Click();
    void BTRELATORIODOTECNICO_Click();
    void BTCSTTECNICO_Click();
    void BTDETPROD_Click();
    void BTSTP_Click();
    void BTCOMISSAO_Click();
    void BTREPAROPEDIDO_Click();
    void BTSOLCPRA_Click();
    void BtDevolver_Click();
    void BTAJUDA_Click();
    void BtSair_Click();

    plataforma::ui::Botao *BTCONSULTAESTOQUE, *BTRELATORIODOTECNICO, *BTCSTTECNICO, *BTDETPROD, *BTSTP, *BTCOMISSAO,
        *BTREPAROPEDIDO, *BTSOLCPRA, *BtDevolver, *BtImp, *BTPESQUISAR, *BTCancel, *BTAJUDA, *BtSair;
    plataforma::ui::Abas* TABGERAL;
    plataforma::ui::Moldura *FRARESULTADO, *FRADADOS;
    plataforma::ui::Grade* GRIDDADOS;

private:
    // A launch button's step: the context (none: G_CONTEXTO stays as it was), then the screen, modally.
    void lancar(const char* codigo, const char* procedimento, const char* contexto, const char* tela);
};

}  // namespace service
