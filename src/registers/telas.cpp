#include "telas.h"

#include "manufacturer/ESTOQUE_FRMCADASTRO_FABRICANTE.h"
#include "product/KORVANTE_FRMCADASTRO_PRODUTO.h"

using plataforma::ui::Registro;

namespace registers {

void REGISTRAR_TELAS()
{
    Registro::registrarFabrica("KORVANTE_FRMCADASTRO_PRODUTO", [] { return new KORVANTE_FRMCADASTRO_PRODUTO; });
    Registro::registrarFabrica("ESTOQUE_FRMCADASTRO_FABRICANTE", [] { return new ESTOQUE_FRMCADASTRO_FABRICANTE; });
}

}  // namespace registers
