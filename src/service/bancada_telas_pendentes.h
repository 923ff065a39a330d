#pragma once
// The screens the technician bench opens that this version does not have yet, registered under
// their names as pending screens.

#include "core/TelaPendente.h"

namespace service {

// The parts withdrawal against a parts request: the labels the bench fills, and the return that
// reloads the bench's temporary order before the screen hides itself.
class TelaPecasPendente : public core::TelaPendente {
    Q_OBJECT
public:
    TelaPecasPendente(const core::DescricaoTelaPendente& descricao, std::initializer_list<const char*> rotulos);
    void INICIAR_TELA() override;
    void BTVOLTAR_Click();

    plataforma::ui::Botao* BTVOLTAR;
};

void REGISTRAR_TELAS_PENDENTES_BANCADA();

// The screens the supervisor desk opens that this version does not have yet.
void REGISTRAR_TELAS_PENDENTES_MESA();

}  // namespace service
