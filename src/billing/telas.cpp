/*
 * Registers a factory under a screen name, so other code can open the screen by text.
 */
#include "telas.h"

#include "FATLOG_FRMFATSERV_RMX.h"

#include "platform/ui.h"

namespace billing {

void REGISTRAR_TELAS()
{
    plataforma::ui::Registro::registrarFabrica(QStringLiteral("FATLOG_FRMFATSERV_RMX"),
                                               [] { return new FATLOG_FRMFATSERV_RMX; });
}

}  // namespace billing
