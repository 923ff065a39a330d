#include "regras.h"

#include "db.h"
#include "globais.h"
#include "sistema.h"
#include "texto.h"

#include <QRegularExpression>

namespace plataforma::regras {

ValorRecusado::ValorRecusado(const QString& texto)
    : ErroExecucao(13, QStringLiteral("Tipos incompatíveis: \"%1\" não é um número").arg(texto))
{
}

std::optional<long long> inteiro(const QString& texto)
{
    const QString t = texto.trimmed();
    const int inicio = (t.startsWith(u'-') || t.startsWith(u'+')) ? 1 : 0;
    if (inicio >= t.size()) return std::nullopt;
    for (int i = inicio; i < t.size(); ++i)
        if (t[i] < u'0' || t[i] > u'9') return std::nullopt;
    bool ok = false;
    const long long n = t.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return n;
}

std::optional<Decimal> numero(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // a "." only groups the thousands, in threes ("1.234,50"): "1.2.3,4" or "10.5" is no amount
    if (t.contains(u'.')) {
        static const QRegularExpression agrupado(QStringLiteral("^[+-]?\\d{1,3}(\\.\\d{3})+(,\\d*)?$"));
        if (!agrupado.match(t).hasMatch()) return std::nullopt;
    }
    return texto::lerNumero(t);
}

bool vazio(const QString& texto)
{
    return texto.trimmed().isEmpty();
}

bool vazioOuNumero(const QString& texto)
{
    return vazio(texto) || numero(texto).has_value();
}

Valor codigoOuNulo(const QString& texto)
{
    if (vazio(texto)) return {};
    const auto n = inteiro(texto);
    if (!n) throw ValorRecusado(texto);
    return Valor(*n);
}

Valor chaveDeBusca(const QString& texto)
{
    const auto n = inteiro(texto);
    return n ? Valor(*n) : Valor();
}

Valor textoOuNulo(const QString& texto)
{
    return texto.isEmpty() ? Valor() : Valor(texto);
}

Valor mascaraOuNulo(const QString& texto)
{
    for (QChar c : texto)
        if (c.isLetterOrNumber()) return Valor(texto);
    return {};
}

Valor numeroOuNulo(const QString& texto)
{
    if (vazio(texto)) return {};
    const auto n = numero(texto);
    if (!n) throw ValorRecusado(texto);
    return Valor(*n);
}

Decimal dinheiro(const QString& texto)
{
    if (vazio(texto)) return Decimal(0);
    const auto n = numero(texto);
    if (!n) throw ValorRecusado(texto);
    return *n;
}

long long inteiroOuZero(const QString& texto)
{
    if (vazio(texto)) return 0;
    const auto n = inteiro(texto);
    if (!n) throw ValorRecusado(texto);
    return *n;
}

long long inteiroOuZero(const Valor& valor)
{
    if (valor.ehNulo()) return 0;
    if (valor.tipo() == Valor::Tipo::Texto && vazio(valor.textoBruto())) return 0;
    return valor.inteiro();
}

long long inteiroOuZero(const db::Recordset& leitura, QAnyStringView coluna)
{
    return leitura.eof() ? 0 : inteiroOuZero(leitura.campo(coluna));
}

QDate hoje()
{
    if (!G_DATA_HOJE.isEmpty()) {
        const QDate d = QDate::fromString(G_DATA_HOJE, QStringLiteral("dd/MM/yyyy"));
        if (d.isValid()) return d;
    }
    if (!G_DATA_HOJE_ISO.isEmpty()) {
        const QDate d = QDate::fromString(G_DATA_HOJE_ISO, QStringLiteral("yyyy-MM-dd"));
        if (d.isValid()) return d;
    }
    return sistema::hoje();
}

QString hojeIso()
{
    return hoje().toString(QStringLiteral("yyyy-MM-dd"));
}

QString hojeTexto()
{
    return hoje().toString(QStringLiteral("dd/MM/yyyy"));
}

QTime agora()
{
    const QTime t = sistema::agora().time();
    return QTime(t.hour(), t.minute(), t.second());
}

QString agoraTexto()
{
    return agora().toString(QStringLiteral("HH:mm:ss"));
}

}  // namespace plataforma::regras
