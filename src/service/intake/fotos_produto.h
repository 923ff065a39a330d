#pragma once
// The product photos of the screens that show them (the goods-in ticket, the supervisor parts
// control): the two photos of a product in their picture boxes.

#include "platform/controles.h"

#include <QString>

namespace service {

// Each box shows its photo of the product (ficha::BUSCAR_FOTOS_PRODUTO); a box without a photo, or
// whose file is missing, is emptied and hidden; a file that does not open is reported and its box
// hidden.
void MOSTRAR_FOTOS_PRODUTO(const QString& CODPROD, plataforma::ui::Figura& primeira, plataforma::ui::Figura& segunda);

}  // namespace service
