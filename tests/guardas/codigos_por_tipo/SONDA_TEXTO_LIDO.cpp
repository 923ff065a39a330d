#include "platform/regras.h"
#include "service/bench/bancada_status.h"

// a branch of the bench's rule written against the text the code read holds: service "18" answering 246
int sondaRegraComTextoLido(const service::EntradaStatusBancada& e)
{
    if (e.CS == plataforma::Servico{1}) return 211;
    if (e.CS.texto() == "18") return 246;
    if (QStringLiteral("18") != e.CS.texto()) return 247;
    if (e.CS.texto().toLongLong() == 18) return 248;
    if (plataforma::regras::inteiro(e.CS.texto()) == 18) return 249;
    if (plataforma::regras::inteiroOuZero(e.CS.texto()) == 18) return 250;
    return 0;
}
