#pragma once
// The steps of the family's other programs (db/familia/*.sql), played in a test as the demo's
// scripts/familia.sh plays them: the same file, its @NOME variables bound to the values given.

#include "platform/valor.h"

#include <QString>

#include <utility>
#include <vector>

namespace suporte {

using ValoresPasso = std::vector<std::pair<QString, plataforma::Valor>>;

// Runs db/familia/<passo>.sql on this executable's schema with the values given; a variable the
// file reads and the test does not give fails the test (but those its heading names after
// "-- Optional:", which stay Null), and so does a statement that fails.
void passoFamilia(const QString& passo, const ValoresPasso& valores);

// Runs the step where it does not apply: the step must refuse (a step that changes nothing fails
// with a message) and the test fails when it runs through. Answers the step's message.
QString passoFamiliaRecusado(const QString& passo, const ValoresPasso& valores);

}  // namespace suporte
