#include "telas.h"

#include "product/KORVANTE_FRMCADASTRO_PRODUTO.h"

using plataforma::ui::Registro;

namespace registers {

void REGISTRAR_TELAS()
{
    Registro::registrarFabrica("KORVANTE_FRMCADASTRO_PRODUTO", [] { return new KORVANTE_FRMCADASTRO_PRODUTO; });
}

}  // namespace registers
