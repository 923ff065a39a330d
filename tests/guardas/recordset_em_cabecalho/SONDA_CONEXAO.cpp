/*
 * Calls the inline query of consulta.h, using the connection without naming it here.
 */
#include "consulta.h"

bool sondaConexao() { return sondaExiste(1); }
