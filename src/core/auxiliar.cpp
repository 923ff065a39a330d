#include "auxiliar.h"

#include <climits>

namespace core::auxiliar {

long long numeroDoTexto(const QString& texto)
{
    QString s;
    for (QChar c : texto)
        if (c != QLatin1Char(' ')) s += c;
    int i = 0;
    bool negativo = false;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) negativo = s[i++] == QLatin1Char('-');
    long long n = 0;
    for (; i < s.size() && s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9'); ++i) {
        if (n > (LLONG_MAX - 9) / 10) break;  // more digits than any code holds
        n = n * 10 + (s[i].unicode() - '0');
    }
    return negativo ? -n : n;
}

bool ehNumeroInteiro(const QString& texto, long long* valor)
{
    bool ok = false;
    const long long n = texto.trimmed().toLongLong(&ok);
    if (ok && valor) *valor = n;
    return ok;
}

}  // namespace core::auxiliar
