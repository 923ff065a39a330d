#pragma once
// What the report lists of every area build alike: one more condition of the statement being
// written in G_SQL, with its value bound. A date cell is services::portoes::textoData.

#include "platform/valor.h"

#include <QString>

namespace services {

// Appends `texto` (" AND A.CRS = ?") to G_SQL and its value to G_SQL_VALORES.
void CONDICAO(const char* texto, const plataforma::Valor& valor);

}  // namespace services
