#pragma once
// The production lists that fold their records into one line per key before writing them out.

#include "platform/valor.h"

#include <initializer_list>
#include <vector>

#include <QString>

namespace reports {

// A key's line: the values of its first record and how many records have the key.
struct LinhaContada {
    std::vector<plataforma::Valor> valores;
    long long quantidade = 0;
};

// The records of `sql` (its `valores` bound) folded into one line per key, in order of first
// appearance; each line holds the `colunas` of the key's first record. The key is the `chave`
// columns, each compared as the family's lookup compares it: without regard to case or trailing
// blanks, a record without one standing with the others without one.
std::vector<LinhaContada> CONTAR_POR_CHAVE(const QString& sql, const plataforma::Parametros& valores,
                                           std::initializer_list<const char*> chave,
                                           std::initializer_list<const char*> colunas);

}  // namespace reports
