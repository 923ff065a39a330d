/*
 * Includes leitor.h, whose one function returns a Recordset, beside an empty function.
 */
#include "leitor.h"

void sondaDireta() {}
