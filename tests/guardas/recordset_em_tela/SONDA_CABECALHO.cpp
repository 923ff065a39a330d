/*
 * Includes its own header, whose struct holds a Recordset, beside an empty function.
 */
#include "SONDA_CABECALHO.h"

void sondaCabecalho() {}
