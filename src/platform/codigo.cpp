#include "codigo.h"

#include "regras.h"

namespace plataforma {

bool Codigo::e(const QString& texto, Codigo c)
{
    const auto n = regras::inteiro(texto);
    return n && *n == c.valor_;
}

bool umDe(const QString& texto, std::initializer_list<Codigo> codigos)
{
    const auto n = regras::inteiro(texto);
    if (!n) return false;
    for (const Codigo c : codigos)
        if (*n == c.valor()) return true;
    return false;
}

}  // namespace plataforma
