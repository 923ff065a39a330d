#pragma once
// The service module's forms launcher (screen name "KORVANTE_FRMFORMULARIO_SERVIÇO", form 594,
// "FORMULARIO"): one button per working screen of the service centre, the password change and
// the exit, in four rows of five places. A button hides the launcher (which stays loaded), does
// its own set-up where it has one and shows its screen modally; when that screen closes the user
// is back at the main window. Its one action word is "INICIAR".

#include "processo/TelaProcesso.h"

namespace desk {

class KORVANTE_FRMFORMULARIO_SERVICO : public processo::TelaProcesso {
    Q_OBJECT
public:
    KORVANTE_FRMFORMULARIO_SERVICO();

    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES();

    void BTCSTAR_RMR_Click();
    void BTCSTAR_RMX_Click();
    void BTLAUDOTECNICO_Click();
    void BtRMA_Click();
    void BTSOLCPRA_Click();
    void BTCSTAR_RME_Click();
    void BTORCA_Click();
    void BTNOTAFISCAL_Click();
    void BTCSTAGERAL_Click();
    void BTRELTEC_Click();
    void BTRELATORIOPECA_Click();
    void BTRELATORIOSERV_Click();
    void BTOS_Click();
    void BTATUALIZAR_SHA_Click();
    void BTCTRLETECNICO_Click();
    void BTSUPERVISOR_Click();
    void BTTECNICO_Click();
    void BTDOCTEC_Click();
    void BTSAIR_Click();

    // row 1
    plataforma::ui::Botao *BTCSTAR_RMR, *BTCSTAR_RMX, *BTLAUDOTECNICO, *BtRMA, *BTSOLCPRA;
    // row 2
    plataforma::ui::Botao *BTCSTAR_RME, *BTDETALHE_FICHAENTRADA, *BTDETALHE_CTRLEPF, *BTORCA, *BTNOTAFISCAL;
    // row 3
    plataforma::ui::Botao *BTCSTAGERAL, *BTRELTEC, *BTRELATORIOPECA, *BTRELATORIOSERV, *BTOS;
    // row 4: the technician's control panel, the supervisor desk and the laundry share one place
    plataforma::ui::Botao *BTATUALIZAR_SHA, *BTCTRLETECNICO, *BTSUPERVISOR, *BTLAVANDERIA, *BTTECNICO, *BTDOCTEC,
        *BTSAIR;

private:
    // Hides the launcher, stores the opening context when one is given and shows the screen
    // modally (the handler's own error code and logged name).
    void mostrarTela(const char* codigo, const char* procedimento, const char* tela, const char* contexto = nullptr);
};

}  // namespace desk
