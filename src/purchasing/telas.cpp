/*
 * Pairs each screen name with a lambda instead of an instance, so registering builds no screen and
 * a lambda makes a new one whenever it is called.
 */
#include "telas.h"

#include "COMPRA_FRMSOLICITACOMPRA.h"
#include "COMPRA_FRMSOLICITACOMPRA_CMER.h"
#include "COMPRA_FRMSTATUSCOMPRA.h"
#include "ESTOQUE_FRMACESSO_SOLCPRA.h"

using plataforma::ui::Registro;

namespace purchasing {

void REGISTRAR_TELAS()
{
    // The string is the key, so it has to match the name used to open it.
    Registro::registrarFabrica(QStringLiteral("COMPRA_FRMSOLICITACOMPRA"), [] { return new COMPRA_FRMSOLICITACOMPRA; });
    Registro::registrarFabrica(QStringLiteral("ESTOQUE_FRMACESSO_SOLCPRA"),
                               [] { return new ESTOQUE_FRMACESSO_SOLCPRA; });
    Registro::registrarFabrica(QStringLiteral("COMPRA_FRMSTATUSCOMPRA"), [] { return new COMPRA_FRMSTATUSCOMPRA; });
    Registro::registrarFabrica(QStringLiteral("COMPRA_FRMSOLICITACOMPRA_CMER"),
                               [] { return new COMPRA_FRMSOLICITACOMPRA_CMER; });
}

}  // namespace purchasing
