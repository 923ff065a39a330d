/*
 * Includes fachada.h, which names no Recordset itself but pulls in interno/linhas.h, which does.
 */
#include "sonda_recordset_em_cabecalho/fachada.h"

void sondaIndireta() {}
