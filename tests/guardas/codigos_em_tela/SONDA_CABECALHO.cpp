/*
 * Calls the header's inline test with a null text, which differs from "24" and so gives true.
 */
#include "SONDA_CABECALHO.h"

bool sondaCabecalho() { return sondaPronto(QString()); }
