/*
 * Includes the Zint barcode library's header beside one empty function.
 */
#include <zint.h>

void sondaCodigoBarras() {}
