#pragma once
// The pictures of the desk's picture buttons: a symbol of the style drawn at the top of the
// button, over which the caption's lines stay centred; clicks go through it to the button.

#include "platform/controles.h"

#include <QStyle>

namespace desk {

void FIGURA_BOTAO(plataforma::ui::Botao& BOTAO, QStyle::StandardPixmap SIMBOLO);

}  // namespace desk
