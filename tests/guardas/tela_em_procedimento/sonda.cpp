/*
 * Includes platform/ui.h and uses nothing from it; the function is empty.
 */
#include "platform/ui.h"

void sondaTelaEmProcedimento() {}
