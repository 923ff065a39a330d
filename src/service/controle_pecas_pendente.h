#pragma once
// The supervisor's way to the other stock exits and the parts-order maintenance while his desk and
// his parts control screen are not built yet: the desk's "CTRL Peça Supervisor" opens the parts
// control screen, whose "Estoque Outra Saida" opens the exits screen and "Manutenção Pedido" the
// supervisor's parts-order maintenance. Both are pending screens that real ones replace by name.

#include "core/TelaPendente.h"

namespace service {

class KORVANTE_FRMCTRLE_PECA_SUPERVISOR_PENDENTE : public core::TelaPendente {
    Q_OBJECT
public:
    KORVANTE_FRMCTRLE_PECA_SUPERVISOR_PENDENTE();
    void BTOUTRASSAIDAS_Click();
    void BTREPAROPEDIDO_Click();

    plataforma::ui::Botao* BTOUTRASSAIDAS;
    plataforma::ui::Botao* BTREPAROPEDIDO;
};

// Registers the parts control screen under its name unless a screen of that name is registered
// already (the desk is registered with the bench's pending screens).
void REGISTRAR_TELAS_PENDENTES_CONTROLE_PECAS();

}  // namespace service
