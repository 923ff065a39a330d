/*
 * Includes core/sessao.h beside one empty function, so the include is its whole content.
 */
#include "core/sessao.h"

void sondaAreaNaoDeclarada() {}
