#include "telas.h"

#include "SIS_FRMACESSO_CSTPRODUTO.h"
#include "SIS_FRMAUTORIZACAO.h"
#include "SIS_SUBFRMFILIAL.h"

using plataforma::ui::Registro;

namespace dialogs {

void REGISTRAR_TELAS()
{
    Registro::registrarFabrica("SIS_FRMACESSO_CSTPRODUTO", [] { return new SIS_FRMACESSO_CSTPRODUTO; });
    Registro::registrarFabrica("SIS_SUBFRMFILIAL", [] { return new SIS_SUBFRMFILIAL; });
    Registro::registrarFabrica("SIS_FRMAUTORIZACAO", [] { return new SIS_FRMAUTORIZACAO; });
}

}  // namespace dialogs
