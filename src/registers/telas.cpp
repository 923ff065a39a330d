/*
 * Links the name of each screen in the registers area to a small function that creates it, so that
 * a screen can be asked for by its text name. Registering builds no screen: the constructors run
 * when a factory is called. The registration therefore has to run before a screen of this area is
 * looked up by name.
 */
#include "telas.h"

#include "brand/ESTOQUE_FRMCADASTRO_MARCA.h"
#include "customer/KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV.h"
#include "equipment/KORVANTE_FRMCADASTRO_EQPTO.h"
#include "equipment/KORVANTE_FRMCADASTRO_EQPTO_CLASSE.h"
#include "equipment/KORVANTE_FRMCADASTRO_RELEQP_MARCA.h"
#include "manufacturer/ESTOQUE_FRMCADASTRO_FABRICANTE.h"
#include "partnumber/ESTOQUE_FRMCADASTRO_FAMILIA.h"
#include "partnumber/ESTOQUE_FRMCADASTRO_PARTN.h"
#include "partnumber/ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO.h"
#include "partnumber/ESTOQUE_FRMCADASTRO_RELPNCLI_FAMILIA.h"
#include "partnumber/KORVANTE_FRMCADASTRO_FICHADEREPARO.h"
#include "product/KORVANTE_FRMCADASTRO_PRODUTO.h"
#include "registry/SIS_FRMCSTRELEST_CADASTRO_SERVICO.h"

using plataforma::ui::Registro;

namespace registers {

// Each name is the class name written as text, and the compiler cannot check that the two agree. A
// renamed class needs its string changed together with the places that ask for it. A new screen
// needs its header above and one line here. The lambdas capture nothing, so they depend on no
// object that could be gone when they are called, and each call gives a newly created screen.
void REGISTRAR_TELAS()
{
    Registro::registrarFabrica("KORVANTE_FRMCADASTRO_PRODUTO", [] { return new KORVANTE_FRMCADASTRO_PRODUTO; });
    Registro::registrarFabrica("ESTOQUE_FRMCADASTRO_FABRICANTE", [] { return new ESTOQUE_FRMCADASTRO_FABRICANTE; });
    Registro::registrarFabrica("KORVANTE_FRMCADASTRO_EQPTO", [] { return new KORVANTE_FRMCADASTRO_EQPTO; });
    Registro::registrarFabrica("KORVANTE_FRMCADASTRO_EQPTO_CLASSE",
                               [] { return new KORVANTE_FRMCADASTRO_EQPTO_CLASSE; });
    Registro::registrarFabrica("KORVANTE_FRMCADASTRO_RELEQP_MARCA",
                               [] { return new KORVANTE_FRMCADASTRO_RELEQP_MARCA; });
    Registro::registrarFabrica("KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV",
                               [] { return new KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV; });
    Registro::registrarFabrica("ESTOQUE_FRMCADASTRO_PARTN", [] { return new ESTOQUE_FRMCADASTRO_PARTN; });
    Registro::registrarFabrica("ESTOQUE_FRMCADASTRO_FAMILIA", [] { return new ESTOQUE_FRMCADASTRO_FAMILIA; });
    Registro::registrarFabrica("ESTOQUE_FRMCADASTRO_MARCA", [] { return new ESTOQUE_FRMCADASTRO_MARCA; });
    Registro::registrarFabrica("ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO",
                               [] { return new ESTOQUE_FRMCADASTRO_RELPNCLIPNPADRAO; });
    Registro::registrarFabrica("ESTOQUE_FRMCADASTRO_RELPNCLI_FAMILIA",
                               [] { return new ESTOQUE_FRMCADASTRO_RELPNCLI_FAMILIA; });
    Registro::registrarFabrica("KORVANTE_FRMCADASTRO_FICHADEREPARO",
                               [] { return new KORVANTE_FRMCADASTRO_FICHADEREPARO; });
    Registro::registrarFabrica("SIS_FRMCSTRELEST_CADASTRO_SERVICO",
                               [] { return new SIS_FRMCSTRELEST_CADASTRO_SERVICO; });
}

}  // namespace registers
