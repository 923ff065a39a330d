#include "telas.h"

#include "side/KORVANTE_FRMCHAMADO.h"
#include "side/KORVANTE_FRMCOMISSAO.h"
#include "side/KORVANTE_FRMCONTRATO.h"
#include "side/KORVANTE_FRMGERENCIADOR.h"
#include "side/KORVANTE_FRMGESTAOCOMERCIAL.h"
#include "side/KORVANTE_FRMSERVICO_INTERNO.h"
#include "KORVANTE_FRMACESSO_DESCARTE.h"
#include "KORVANTE_FRMACESSO_ESTOQUE.h"
#include "DEREC_FRMFICHA_ENTRADA.h"
#include "KORVANTE_FRMCADASTRO_DEFEITO.h"
#include "KORVANTE_FRMDOCTECNICO.h"
#include "KORVANTE_FRMLAUDO_TECNICO.h"
#include "KORVANTE_FRMFPRODUCAO_TECNICA.h"
#include "KORVANTE_FRMORCA_SUPERVISORTEC.h"
#include "KORVANTE_FRMORCA_TECNICO.h"
#include "KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO.h"
#include "KORVANTE_FRMCMER_PECASERVICO.h"
#include "KORVANTE_FRMESTOQUE_OUTRASSAIDAS.h"
#include "KORVANTE_FRMSTECNICO.h"
#include "KORVANTE_FRMSTPECA.h"
#include "KORVANTE_FRMTECNICO.h"
#include "bancada_telas_pendentes.h"
#include "controle_pecas_pendente.h"

using plataforma::ui::Registro;

namespace service {

void REGISTRAR_TELAS()
{
    Registro::registrarFabrica("KORVANTE_FRMCHAMADO", [] { return new KORVANTE_FRMCHAMADO; });
    Registro::registrarFabrica("KORVANTE_FRMGESTAOCOMERCIAL", [] { return new KORVANTE_FRMGESTAOCOMERCIAL; });
    Registro::registrarFabrica("KORVANTE_FRMCOMISSAO", [] { return new KORVANTE_FRMCOMISSAO; });
    Registro::registrarFabrica("KORVANTE_FRMSERVICO_INTERNO", [] { return new KORVANTE_FRMSERVICO_INTERNO; });
    Registro::registrarFabrica("KORVANTE_FRMCONTRATO", [] { return new KORVANTE_FRMCONTRATO; });
    Registro::registrarFabrica("KORVANTE_FRMGERENCIADOR", [] { return new KORVANTE_FRMGERENCIADOR; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMTECNICO"), [] { return new KORVANTE_FRMTECNICO; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMSTPECA"), [] { return new KORVANTE_FRMSTPECA; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMACESSO_ESTOQUE"), [] { return new KORVANTE_FRMACESSO_ESTOQUE; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMACESSO_DESCARTE"), [] { return new KORVANTE_FRMACESSO_DESCARTE; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMCADASTRO_DEFEITO"), [] { return new KORVANTE_FRMCADASTRO_DEFEITO; });
    Registro::registrarFabrica(QStringLiteral("DEREC_FRMFICHA_ENTRADA"), [] { return new DEREC_FRMFICHA_ENTRADA; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMDOCTECNICO"), [] { return new KORVANTE_FRMDOCTECNICO; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMORCA_TECNICO"), [] { return new KORVANTE_FRMORCA_TECNICO; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO"),
                               [] { return new KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMCMER_PECASERVICO_SUPERVISORTECNICO"), [] {
        return new KORVANTE_FRMCMER_PECASERVICO(KORVANTE_FRMCMER_PECASERVICO::Variante::SUPERVISOR);
    });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMCMER_PECASERVICO_TECNICO"), [] {
        return new KORVANTE_FRMCMER_PECASERVICO(KORVANTE_FRMCMER_PECASERVICO::Variante::TECNICO);
    });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMORCA_SUPERVISORTEC"),
                               [] { return new KORVANTE_FRMORCA_SUPERVISORTEC; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMESTOQUE_OUTRASSAIDAS"),
                               [] { return new KORVANTE_FRMESTOQUE_OUTRASSAIDAS; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMSTECNICO"), [] { return new KORVANTE_FRMSTECNICO; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMLAUDO_TECNICO"), [] { return new KORVANTE_FRMLAUDO_TECNICO; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMFPRODUCAO_TECNICA"),
                               [] { return new KORVANTE_FRMFPRODUCAO_TECNICA; });
    REGISTRAR_TELAS_PENDENTES_BANCADA();
    // the parts control's pending screen carries its buttons: registered before the desk's neighbours
    REGISTRAR_TELAS_PENDENTES_CONTROLE_PECAS();
    REGISTRAR_TELAS_PENDENTES_MESA();
}

}  // namespace service
