/*
 * Reads text as an optional whole number and compares it with a code, through sonda when the field
 * has a name.
 */
#include "codigo.h"

#include "regras.h"
#include "sonda.h"

namespace plataforma::detalhe {

std::optional<long long> numeroDoTexto(const QString& texto)
{
    return regras::inteiro(texto);
}

bool comparar(const char* campo, const std::optional<long long>& lido, long long codigo)
{
    if (campo) return sonda::igual(campo, lido, codigo);
    return lido && *lido == codigo;
}

}  // namespace plataforma::detalhe
