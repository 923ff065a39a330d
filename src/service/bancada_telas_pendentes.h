#pragma once
// The screens the technician bench opens that this version does not have yet, registered under
// their names as pending screens.

#include "core/TelaPendente.h"

namespace service {

// The technician's launcher panel: its "STP" button opens the parts request screen, its
// "&Devolver" the parts return screen.
class KORVANTE_FRMCTRLE_TECNICO_PENDENTE : public core::TelaPendente {
    Q_OBJECT
public:
    KORVANTE_FRMCTRLE_TECNICO_PENDENTE();
    void BTSTP_Click();
    void BtDevolver_Click();
    void BTREPAROPEDIDO_Click();

    plataforma::ui::Botao* BTSTP;
    plataforma::ui::Botao* BtDevolver;
    plataforma::ui::Botao* BTREPAROPEDIDO;
};

void REGISTRAR_TELAS_PENDENTES_BANCADA();

// The screens the supervisor desk opens that this version does not have yet.
void REGISTRAR_TELAS_PENDENTES_MESA();

}  // namespace service
