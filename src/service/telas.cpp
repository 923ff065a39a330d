#include "telas.h"

#include "KORVANTE_FRMTECNICO.h"
#include "bancada_telas_pendentes.h"

using plataforma::ui::Registro;

namespace service {

void REGISTRAR_TELAS()
{
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMTECNICO"), [] { return new KORVANTE_FRMTECNICO; });
    REGISTRAR_TELAS_PENDENTES_BANCADA();
}

}  // namespace service
