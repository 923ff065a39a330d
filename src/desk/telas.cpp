#include "telas.h"

#include "KORVANTE_FRMFORMULARIO_SERVICO.h"
#include "SIS_FRMAJUDA.h"
#include "SIS_FRMAJUDA_CSTA_PSEPRC.h"
#include "SIS_FRMAJUDA_MANUAL_PROCESSO.h"
#include "SIS_FRMCORREIO.h"
#include "SIS_FRMRCFI_LOG.h"

using plataforma::ui::Registro;

namespace desk {

void REGISTRAR_TELAS()
{
    Registro::registrarFabrica("SIS_FRMAJUDA", [] { return new SIS_FRMAJUDA; });
    Registro::registrarFabrica("SIS_FRMAJUDA_CSTA_PSEPRC", [] { return new SIS_FRMAJUDA_CSTA_PSEPRC; });
    Registro::registrarFabrica("SIS_FRMAJUDA_MANUAL_PROCESSO", [] { return new SIS_FRMAJUDA_MANUAL_PROCESSO; });
    Registro::registrarFabrica("SIS_FRMCORREIO", [] { return new SIS_FRMCORREIO; });
    Registro::registrarFabrica("SIS_FRMRCFI_LOG", [] { return new SIS_FRMRCFI_LOG; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMFORMULARIO_SERVIÇO"),
                               [] { return new KORVANTE_FRMFORMULARIO_SERVICO; });
}

}  // namespace desk
