#pragma once
// The screens the technician bench opens that this version does not have yet, registered under
// their names as pending screens. The budget bench's return gives the bench back its start page
// when the bench opened it.

#include "core/TelaPendente.h"

namespace service {

class KORVANTE_FRMORCA_TECNICO_PENDENTE : public core::TelaPendente {
    Q_OBJECT
public:
    KORVANTE_FRMORCA_TECNICO_PENDENTE();
    // "Orçamento": with the received context "TECNICO" the budget bench unloads itself and the
    // technician bench returns to its start page.
    void BTVOLTAR_Click();

    plataforma::ui::Botao* BTVOLTAR;
};

void REGISTRAR_TELAS_PENDENTES_BANCADA();

}  // namespace service
