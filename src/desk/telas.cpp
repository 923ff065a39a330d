/*
 * Enters the desk's screens in the platform's Registro, each under a name and with a factory that
 * makes a new instance, so that a screen can be opened by name without its class being known. Two
 * further names are entered as pending screens through the core.
 */
#include "telas.h"

#include "ADM_FRMRH_CENTRAL.h"
#include "KORVANTE_FRMFORMULARIO_SERVICO.h"
#include "SIS_FRMAGENDA.h"
#include "SIS_FRMCALCULADORA.h"
#include "SIS_FRMCALENDARIO.h"
#include "SIS_FRMAJUDA.h"
#include "SIS_FRMAJUDA_CSTA_PSEPRC.h"
#include "SIS_FRMAJUDA_MANUAL_PROCESSO.h"
#include "SIS_FRMCORREIO.h"
#include "SIS_FRMDIARIO.h"
#include "SIS_FRMRCFI.h"
#include "SIS_FRMGERSERV.h"
#include "SIS_FRMDSIC.h"
#include "SIS_FRMRCFI_LOG.h"

#include "core/TelaPendente.h"

using plataforma::ui::Registro;

namespace desk {

void REGISTRAR_TELAS()
{
    // The text is the key under which the screen is looked up, so it must match the callers'
    // spelling exactly. The factory answers a plain pointer and keeps no hold on the object it
    // made.
    Registro::registrarFabrica("SIS_FRMAJUDA", [] { return new SIS_FRMAJUDA; });
    Registro::registrarFabrica("SIS_FRMAJUDA_CSTA_PSEPRC", [] { return new SIS_FRMAJUDA_CSTA_PSEPRC; });
    Registro::registrarFabrica("SIS_FRMAJUDA_MANUAL_PROCESSO", [] { return new SIS_FRMAJUDA_MANUAL_PROCESSO; });
    Registro::registrarFabrica("SIS_FRMCORREIO", [] { return new SIS_FRMCORREIO; });
    Registro::registrarFabrica("SIS_FRMAGENDA", [] { return new SIS_FRMAGENDA; });
    Registro::registrarFabrica("SIS_FRMCALENDARIO", [] { return new SIS_FRMCALENDARIO; });
    Registro::registrarFabrica("SIS_FRMDIARIO", [] { return new SIS_FRMDIARIO; });
    Registro::registrarFabrica("SIS_FRMCALCULADORA", [] { return new SIS_FRMCALCULADORA; });
    Registro::registrarFabrica("ADM_FRMRH_CENTRAL", [] { return new ADM_FRMRH_CENTRAL; });
    Registro::registrarFabrica("SIS_FRMGERSERV", [] { return new SIS_FRMGERSERV; });
    Registro::registrarFabrica("SIS_FRMRCFI_LOG", [] { return new SIS_FRMRCFI_LOG; });
    Registro::registrarFabrica("SIS_FRMDSIC", [] { return new SIS_FRMDSIC; });
    Registro::registrarFabrica("SIS_FRMRCFI", [] { return new SIS_FRMRCFI; });
    // The registered name has a "Ç" where the class has a plain C; the lookup goes by the
    // registered one.
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMFORMULARIO_SERVIÇO"),
                               [] { return new KORVANTE_FRMFORMULARIO_SERVICO; });
    // the registers the task manager's buttons open that this version does not have yet: the
    // supplier register and the task catalogue's
    for (const auto& [nome, formulario] : {std::pair{"SIS_FRMCADASTRO_FORNECEDOR", "CADASTRO FORNECEDOR"},
                                           std::pair{"SIS_FRMCADASTRO_TAREFA", "CADTAREFA"}}) {
        // Both texts of a pair must stay plain ASCII: fromLatin1 would break an accented letter of
        // a UTF-8 source into two characters.
        core::DescricaoTelaPendente d;
        d.nome = QString::fromLatin1(nome);
        d.formulario = QString::fromLatin1(formulario);
        d.guardaContexto = true;
        core::REGISTRAR_TELA_PENDENTE(d);
    }
}

}  // namespace desk
