/*
 * Ties screen names to factories, so the registry can build a receiving screen from its name alone
 * without knowing its class. Registration builds no screen: a factory runs only when the registry
 * calls it.
 */
#include "telas.h"

#include "DEREC_FRMETIQUETA_DEREC.h"
#include "DEREC_FRMPSS_RME.h"
#include "DEREC_FRMPSS_RMR.h"
#include "DEREC_FRMPSS_RMR_CMER.h"
#include "DEREC_FRMPSS_RMR_DETALHE.h"
#include "DEREC_FRMRELATORIOS.h"
#include "SIS_FRMCSTA_CADASTRO_SERVICO.h"

using plataforma::ui::Registro;

namespace receiving {

void REGISTRAR_TELAS()
{
    // The text is the lookup key and must match what callers ask for; a renamed class still
    // compiles with its old key.
    Registro::registrarFabrica("DEREC_FRMPSS_RMR", [] { return new DEREC_FRMPSS_RMR; });
    Registro::registrarFabrica("DEREC_FRMPSS_RMR_CMER", [] { return new DEREC_FRMPSS_RMR_CMER; });
    Registro::registrarFabrica("DEREC_FRMPSS_RMR_DETALHE", [] { return new DEREC_FRMPSS_RMR_DETALHE; });
    Registro::registrarFabrica("DEREC_FRMPSS_RME", [] { return new DEREC_FRMPSS_RME; });
    Registro::registrarFabrica("DEREC_FRMRELATORIOS", [] { return new DEREC_FRMRELATORIOS; });
    Registro::registrarFabrica("DEREC_FRMETIQUETA_DEREC", [] { return new DEREC_FRMETIQUETA_DEREC; });
    Registro::registrarFabrica("SIS_FRMCSTA_CADASTRO_SERVICO", [] { return new SIS_FRMCSTA_CADASTRO_SERVICO; });
}

}  // namespace receiving
