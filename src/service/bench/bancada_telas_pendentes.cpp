/*
 * Walks a fixed table of two screens and hands the core a pending-screen description for each row,
 * so a further screen needs only a further row.
 */
#include "bancada_telas_pendentes.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

void REGISTRAR_TELAS_PENDENTES_MESA()
{
    struct Pendente {
        const char* nome;
        const char* formulario;
        const char* rotuloContexto;  // the label that keeps the received context (nullptr: none)
    };
    static const Pendente PENDENTES[] = {
        {"KORVANTE_FRMCTRLE_PECA_SUPERVISOR", "CTRL PECA SUPERVISOR", nullptr},
        {"CTRLEPROD_FRMCTRLEPF", "CTRLEPF", "LBLOUTROFORM"},
    };
    for (const Pendente& p : PENDENTES) {
        core::DescricaoTelaPendente d;
        d.nome = QString::fromLatin1(p.nome);
        d.formulario = QString::fromUtf8(p.formulario);
        d.guardaContexto = true;
        // A row with nullptr leaves rotuloContexto at its default; of the two rows, the CTRLEPF
        // one names a label, LBLOUTROFORM.
        if (p.rotuloContexto) d.rotuloContexto = QString::fromLatin1(p.rotuloContexto);
        core::REGISTRAR_TELA_PENDENTE(d);
    }
}

}  // namespace service
