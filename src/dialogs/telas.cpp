/*
 * Ties the name of each screen to a factory that builds it, so code holding only the name can open
 * the screen without including its header.
 */
#include "telas.h"

#include "FINANCEIRO_SUBFRMFRETE.h"
#include "FISCAL_SUBFRMCLASSEFISCAL.h"
#include "FISCAL_SUBFRMDETALHE_RAZAO.h"
#include "SIS_FRMACESSO_CSTPRODUTO.h"
#include "SIS_FRMAUTORIZACAO.h"
#include "SIS_SUBFRMFILIAL.h"

using plataforma::ui::Registro;

namespace dialogs {

void REGISTRAR_TELAS()
{
    // The lambda delays construction until it is called, and each call returns a new object
    // through a raw pointer.
    Registro::registrarFabrica("SIS_FRMACESSO_CSTPRODUTO", [] { return new SIS_FRMACESSO_CSTPRODUTO; });
    Registro::registrarFabrica("SIS_SUBFRMFILIAL", [] { return new SIS_SUBFRMFILIAL; });
    Registro::registrarFabrica("SIS_FRMAUTORIZACAO", [] { return new SIS_FRMAUTORIZACAO; });
    Registro::registrarFabrica("FISCAL_SUBFRMCLASSEFISCAL", [] { return new FISCAL_SUBFRMCLASSEFISCAL; });
    Registro::registrarFabrica("FISCAL_SUBFRMDETALHE_RAZAO", [] { return new FISCAL_SUBFRMDETALHE_RAZAO; });
    Registro::registrarFabrica("FINANCEIRO_SUBFRMFRETE", [] { return new FINANCEIRO_SUBFRMFRETE; });
}

}  // namespace dialogs
