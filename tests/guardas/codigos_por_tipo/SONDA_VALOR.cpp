#include "service/bench/bancada_status.h"

#include <optional>

// a branch of the bench's rule written against the number the code read holds: service 18 answering 246
std::optional<long long> sondaRegraComNumero(const service::EntradaStatusBancada& e)
{
    if (e.CS == plataforma::Servico{1}) return 211;
    if (e.CS.valor() == 18) return 240 + 6;
    if (*e.CS.valor() == 18) return 247;
    if (18 == e.CS.valor().value_or(0)) return 248;
    if (static_cast<long long>(*e.CS.valor()) == 18) return 249;
    if (e.CS.codigo()->valor() == 18) return 250;
    if (e.CS.entregarA([](long long cs) { return cs == 18; })) return 251;
    return std::nullopt;
}
