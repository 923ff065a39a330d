#include "telas.h"

#include "ADM_FRMRH_CENTRAL.h"
#include "KORVANTE_FRMFORMULARIO_SERVICO.h"
#include "SIS_FRMAGENDA.h"
#include "SIS_FRMCALCULADORA.h"
#include "SIS_FRMCALENDARIO.h"
#include "SIS_FRMCORREIO.h"
#include "SIS_FRMDIARIO.h"
#include "SIS_FRMRCFI.h"
#include "SIS_FRMRCFI_LOG.h"

using plataforma::ui::Registro;

namespace desk {

void REGISTRAR_TELAS()
{
    Registro::registrarFabrica("SIS_FRMCORREIO", [] { return new SIS_FRMCORREIO; });
    Registro::registrarFabrica("SIS_FRMAGENDA", [] { return new SIS_FRMAGENDA; });
    Registro::registrarFabrica("SIS_FRMCALENDARIO", [] { return new SIS_FRMCALENDARIO; });
    Registro::registrarFabrica("SIS_FRMDIARIO", [] { return new SIS_FRMDIARIO; });
    Registro::registrarFabrica("SIS_FRMCALCULADORA", [] { return new SIS_FRMCALCULADORA; });
    Registro::registrarFabrica("ADM_FRMRH_CENTRAL", [] { return new ADM_FRMRH_CENTRAL; });
    Registro::registrarFabrica("SIS_FRMRCFI_LOG", [] { return new SIS_FRMRCFI_LOG; });
    Registro::registrarFabrica("SIS_FRMRCFI", [] { return new SIS_FRMRCFI; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMFORMULARIO_SERVIÇO"),
                               [] { return new KORVANTE_FRMFORMULARIO_SERVICO; });
}

}  // namespace desk
