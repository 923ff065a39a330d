/*
 * Connects the names of seven external-repair screens to factories that create them, so that code
 * opening a screen by name need not include its class.
 */
#include "telas.h"

#include "CTRLEPROD_FRMCTRLEPF.h"
#include "CTRLEPROD_FRMCTRLEPF_DETALHE.h"
#include "CTRLEPROD_FRMCTRLEPF_CMER.h"
#include "CTRLEPROD_FRMCTRLEPF_ENVIO.h"
#include "CTRLEPROD_FRMCTRLEPF_REMESSA.h"
#include "CTRLEPROD_FRMCTRLEPF_CSTA.h"
#include "CTRLEPROD_FRMCTRLEPF_CSTRELEST.h"

using namespace plataforma::ui;

namespace external_repair {

// Each name must match the text openers ask for, character by character, since the compiler does
// not check it against the class. Every call of a factory allocates another screen and keeps no
// pointer to it here. A new screen needs both its include above and its own entry.
void REGISTRAR_TELAS()
{
    Registro::registrarFabrica(QStringLiteral("CTRLEPROD_FRMCTRLEPF"), [] { return new CTRLEPROD_FRMCTRLEPF; });

    Registro::registrarFabrica(QStringLiteral("CTRLEPROD_FRMCTRLEPF_DETALHE"),
                               [] { return new CTRLEPROD_FRMCTRLEPF_DETALHE; });
    Registro::registrarFabrica(QStringLiteral("CTRLEPROD_FRMCTRLEPF_CMER"),
                               [] { return new CTRLEPROD_FRMCTRLEPF_CMER; });

    Registro::registrarFabrica(QStringLiteral("CTRLEPROD_FRMCTRLEPF_REMESSA"),
                               [] { return new CTRLEPROD_FRMCTRLEPF_REMESSA; });

    Registro::registrarFabrica(QStringLiteral("CTRLEPROD_FRMCTRLEPF_CSTA"),
                               [] { return new CTRLEPROD_FRMCTRLEPF_CSTA; });
    Registro::registrarFabrica(QStringLiteral("CTRLEPROD_FRMCTRLEPF_CSTRELEST"),
                               [] { return new CTRLEPROD_FRMCTRLEPF_CSTRELEST; });

    Registro::registrarFabrica(QStringLiteral("CTRLEPROD_FRMCTRLEPF_ENVIO"),
                               [] { return new CTRLEPROD_FRMCTRLEPF_ENVIO; });
}

}  // namespace external_repair
