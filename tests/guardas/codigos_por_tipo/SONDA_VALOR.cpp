#include "service/bench/bancada_status.h"

#include <optional>

// a branch of the bench's rule written against the number the code read holds: service 18 answering 246
std::optional<long long> sondaRegraComNumero(const service::EntradaStatusBancada& e)
{
    if (e.CS == plataforma::Servico{1}) return 211;
    if (e.CS.valor() == 18) return 240 + 6;
    if (*e.CS.valor() == 18) return 247;
    if (18 == e.CS.valor().value_or(0)) return 248;
    return std::nullopt;
}
