#pragma once
// The supervisor's way to the other stock exits while his desk and his parts control screen are not
// built yet: the desk's "CTRL Peça Supervisor" opens the parts control screen, whose "Estoque Outra
// Saida" opens the exits screen. Both are pending screens that real ones replace by name.

#include "core/TelaPendente.h"

namespace service {

class KORVANTE_FRMSTECNICO_PENDENTE : public core::TelaPendente {
    Q_OBJECT
public:
    KORVANTE_FRMSTECNICO_PENDENTE();
    void BtAguarda_Click();

    plataforma::ui::Botao* BtAguarda;
};

class KORVANTE_FRMCTRLE_PECA_SUPERVISOR_PENDENTE : public core::TelaPendente {
    Q_OBJECT
public:
    KORVANTE_FRMCTRLE_PECA_SUPERVISOR_PENDENTE();
    void BTOUTRASSAIDAS_Click();

    plataforma::ui::Botao* BTOUTRASSAIDAS;
};

// Registers both under their names unless a screen of that name is registered already.
void REGISTRAR_TELAS_PENDENTES_CONTROLE_PECAS();

}  // namespace service
