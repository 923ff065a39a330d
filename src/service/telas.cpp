/*
 * Binds the logical names of the service screens to factories in the shared Registro.
 * REGISTRAR_TELAS hands over one captureless lambda per name, so registering builds no screen: an
 * object is created when its lambda is called, and each call returns a new one by raw pointer. The
 * name strings are the keys and need not match the class names, and one class may stand behind two
 * of them. Screens that have no class here go in through the pending-screen helpers, which
 * REGISTRAR_TELAS calls between its own entries.
 */
#include "telas.h"

#include "core/TelaPendente.h"

#include "side/KORVANTE_FRMCHAMADO.h"
#include "side/KORVANTE_FRMCOMISSAO.h"
#include "side/KORVANTE_FRMCONTRATO.h"
#include "side/KORVANTE_FRMGESTAOCOMERCIAL.h"
#include "side/KORVANTE_FRMSERVICO_INTERNO.h"
#include "service/parts/KORVANTE_FRMACESSO_DESCARTE.h"
#include "service/parts/KORVANTE_FRMACESSO_STP.h"
#include "service/parts/KORVANTE_FRMACESSO_ESTOQUE.h"
#include "service/intake/DEREC_FRMFICHA_ENTRADA.h"
#include "service/intake/KORVANTE_FRMCSTA_FICHAENTRADA.h"
#include "service/orders/DEREC_FRMPSS_RMX_DETALHE.h"
#include "service/intake/KORVANTE_FRMCADASTRO_DEFEITO.h"
#include "service/orders/KORVANTE_FRMORDEMSERVICO.h"
#include "service/technical/KORVANTE_FRMDOCTECNICO.h"
#include "service/technical/KORVANTE_FRMLAUDO_TECNICO.h"
#include "service/technical/KORVANTE_FRMLAUDOTECNICO.h"
#include "service/orders/KORVANTE_FRMPOSICAOOS.h"
#include "service/technical/KORVANTE_FRMFPRODUCAO_TECNICA.h"
#include "service/budget/KORVANTE_FRMORCA_SUPERVISORTEC.h"
#include "service/budget/KORVANTE_FRMORCA_TECNICO.h"
#include "service/parts/KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO.h"
#include "service/parts/KORVANTE_FRMCMER_PECASERVICO.h"
#include "service/orders/KORVANTE_FRMCMER_SERVICO.h"
#include "service/supervisor/KORVANTE_FRMCTRLE_PECA_SUPERVISOR.h"
#include "service/supervisor/KORVANTE_FRMCTRLE_TECNICO.h"
#include "service/parts/KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC.h"
#include "service/parts/KORVANTE_FRMESTOQUE_OUTRASSAIDAS.h"
#include "service/supervisor/KORVANTE_FRMSTECNICO.h"
#include "service/parts/KORVANTE_FRMSTPECA.h"
#include "service/bench/KORVANTE_FRMTECNICO.h"
#include "service/bench/bancada_telas_pendentes.h"

#include "core/TelaPendente.h"

using plataforma::ui::Registro;

namespace service {

namespace {

// The inquiry screens the order inquiry opens that this version does not have yet: each stores
// its logical name at its start and starts empty.
void REGISTRAR_TELAS_PENDENTES_CONSULTA_OS()
{
    // One row of the table below. It keeps plain literals, which the loop decodes as UTF-8, so a
    // name or form label with accents can be added as it is written.
    struct P {
        const char* nome;
        const char* formulario;
        bool defineFormAtual;
    };
    // A further pending screen needs just another P{...} in this list. The type has to be spelled
    // out on the elements, since a range-for cannot deduce the list's type from bare inner braces.
    for (const P& p : {P{"CTRLEPROD_FRMCTRLEPF_DETALHE", "CTRL EPF-DETALHE", true}}) {
        core::DescricaoTelaPendente d;
        d.nome = QString::fromUtf8(p.nome);
        d.formulario = QString::fromUtf8(p.formulario);
        d.defineFormAtual = p.defineFormAtual;
        // The two flags are opposites by construction, so a row picks one behaviour and cannot ask
        // for both or neither. The row above has defineFormAtual true and therefore registers with
        // guardaContexto false.
        d.guardaContexto = !p.defineFormAtual;
        core::REGISTRAR_TELA_PENDENTE(d);
    }
}

}  // namespace

// The names are literals repeated nowhere else in this function, so the compiler does not notice a
// mistyped one. When a screen is renamed, change its string only together with the code that opens
// it by that string.
void REGISTRAR_TELAS()
{
    Registro::registrarFabrica("KORVANTE_FRMCHAMADO", [] { return new KORVANTE_FRMCHAMADO; });
    Registro::registrarFabrica("KORVANTE_FRMGESTAOCOMERCIAL", [] { return new KORVANTE_FRMGESTAOCOMERCIAL; });
    Registro::registrarFabrica("KORVANTE_FRMCOMISSAO", [] { return new KORVANTE_FRMCOMISSAO; });
    Registro::registrarFabrica("KORVANTE_FRMSERVICO_INTERNO", [] { return new KORVANTE_FRMSERVICO_INTERNO; });
    Registro::registrarFabrica("KORVANTE_FRMCONTRATO", [] { return new KORVANTE_FRMCONTRATO; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMTECNICO"), [] { return new KORVANTE_FRMTECNICO; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMSTPECA"), [] { return new KORVANTE_FRMSTPECA; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMACESSO_ESTOQUE"),
                               [] { return new KORVANTE_FRMACESSO_ESTOQUE; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMACESSO_DESCARTE"),
                               [] { return new KORVANTE_FRMACESSO_DESCARTE; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMACESSO_STP"), [] { return new KORVANTE_FRMACESSO_STP; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMCADASTRO_DEFEITO"),
                               [] { return new KORVANTE_FRMCADASTRO_DEFEITO; });
    Registro::registrarFabrica(QStringLiteral("DEREC_FRMFICHA_ENTRADA"), [] { return new DEREC_FRMFICHA_ENTRADA; });
    Registro::registrarFabrica(QStringLiteral("DEREC_FRMPSS_RMX_DETALHE"), [] { return new DEREC_FRMPSS_RMX_DETALHE; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMDOCTECNICO"), [] { return new KORVANTE_FRMDOCTECNICO; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMORCA_TECNICO"), [] { return new KORVANTE_FRMORCA_TECNICO; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO"),
                               [] { return new KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO; });
    // This name and the next share one class, and the constructor's Variante is what tells them
    // apart. The name ends in SUPERVISORTECNICO while the variant is SUPERVISOR, so the factory
    // has to pass the variant explicitly. A third use of the class would need its own name and its
    // own lambda.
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
    // Differs from KORVANTE_FRMTECNICO, registered above, by a single S; they are separate classes
    // with separate headers.
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMSTECNICO"), [] { return new KORVANTE_FRMSTECNICO; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMCTRLE_PECA_SUPERVISOR"),
                               [] { return new KORVANTE_FRMCTRLE_PECA_SUPERVISOR; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC"),
                               [] { return new KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC; });
    // The key is spelled with Ç while the class has a plain C. They are different strings, so code
    // that opens this screen by name has to use the Ç, and this source must stay in UTF-8 for the
    // literal to keep that letter.
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMORDEMSERVIÇO"), [] { return new KORVANTE_FRMORDEMSERVICO; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMCSTA_FICHAENTRADA"),
                               [] { return new KORVANTE_FRMCSTA_FICHAENTRADA; });
    // Registers the pending screen from the table at the top of this file, under a name that no
    // factory in this function uses.
    REGISTRAR_TELAS_PENDENTES_CONSULTA_OS();
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMCTRLE_TECNICO"),
                               [] { return new KORVANTE_FRMCTRLE_TECNICO; });
    // This name and the next differ by just the underscore between LAUDO and TECNICO, yet they
    // lead to two different classes. Check the underscore when adding a call that opens either.
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMLAUDO_TECNICO"),
                               [] { return new KORVANTE_FRMLAUDO_TECNICO; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMLAUDOTECNICO"), [] { return new KORVANTE_FRMLAUDOTECNICO; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMPOSICAOOS"), [] { return new KORVANTE_FRMPOSICAOOS; });
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMFPRODUCAO_TECNICA"),
                               [] { return new KORVANTE_FRMFPRODUCAO_TECNICA; });
    REGISTRAR_TELAS_PENDENTES_MESA();
    Registro::registrarFabrica(QStringLiteral("KORVANTE_FRMCMER_SERVICO"), [] { return new KORVANTE_FRMCMER_SERVICO; });
}

}  // namespace service
