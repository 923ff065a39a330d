/*
 * Gives the screen registry one factory per screen, so a screen is constructed only when its
 * factory is called.
 */
#include "telas.h"

#include "KORVANTE_FRMCSTRELEST.h"
#include "KORVANTE_FRMGERENCIADOR.h"

#include "platform/ui.h"

using plataforma::ui::Registro;

namespace reports {

void REGISTRAR_TELAS()
{
    Registro::registrarFabrica("KORVANTE_FRMGERENCIADOR", [] { return new KORVANTE_FRMGERENCIADOR; });
    Registro::registrarFabrica("KORVANTE_FRMCSTRELEST", [] { return new KORVANTE_FRMCSTRELEST; });
}

}  // namespace reports
