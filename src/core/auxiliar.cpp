#include "auxiliar.h"

#include "platform/texto.h"

namespace core::auxiliar {

long long numeroDoTexto(const QString& texto)
{
    return plataforma::texto::numeroInicial(texto).paraInteiro(plataforma::Arredondamento::Truncar);
}

bool ehNumeroInteiro(const QString& texto, long long* valor)
{
    bool ok = false;
    const long long n = texto.trimmed().toLongLong(&ok);
    if (ok && valor) *valor = n;
    return ok;
}

}  // namespace core::auxiliar
