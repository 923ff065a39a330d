/*
 * Keeps a Recordset as a struct member, which needs the complete type from the include.
 */
#pragma once
#include "platform/globais.h"

struct SondaCabecalho {
    plataforma::db::Recordset linhas;
};
