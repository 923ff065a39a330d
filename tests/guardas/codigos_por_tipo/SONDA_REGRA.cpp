#include "service/bench/bancada_status.h"

#include <optional>

// a branch of the bench's rule written against the label's text: service "18" answering 246
std::optional<long long> sondaRegraComTexto(const service::EntradaStatusBancada& e)
{
    if (e.CS == plataforma::Servico{1}) return 211;
    if (e.CCSP == plataforma::Conta{19}) return 221;
    if (e.CS == "18") return 240 + 6;
    return std::nullopt;
}
