#include "codigo.h"

#include "regras.h"

namespace plataforma::detalhe {

std::optional<long long> numeroDoTexto(const QString& texto)
{
    return regras::inteiro(texto);
}

}  // namespace plataforma::detalhe
