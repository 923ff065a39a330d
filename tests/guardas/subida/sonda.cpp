/*
 * Includes portoes.h by a relative path that climbs three folders, beside an empty function.
 */
#include "../../../src/services/portoes.h"

void sondaSubida() {}
