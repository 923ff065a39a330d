#include "service/bench/estado_bancada.h"
#include "service/codigos.h"

// the bench's state: its status compared with a process, in a rule or in the screen
bool sondaEstadoDoisTipos(const service::EstadoBancada& e)
{
    const bool parado = e.SPS == service::SPS_TECNICO_PAROU;
    const bool fila = e.PSE == service::PSE_BANCADA;
    // a status is no process
    return parado && fila && e.SPS == service::PSE_BANCADA;
}
