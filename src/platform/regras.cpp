/*
 * Reads the text of screen boxes as whole numbers, decimals and column values, and supplies the
 * date and time that rows record. The work has two layers: inteiro, numero and valorDigitado check
 * the form strictly and answer nullopt on a mismatch, while the storing rules above them settle a
 * blank text first and then throw ValorRecusado on that nullopt. numero and valorDigitado share
 * one pattern and report each text they read to a single observer. Dates prefer the session's
 * globals over the clock; times come from the clock.
 */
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
    // Stops an empty text (0 >= 0) and a lone sign (1 >= 1), which the digit loop would let
    // through without testing a character.
    if (inicio >= t.size()) return std::nullopt;
    for (int i = inicio; i < t.size(); ++i)
        if (t[i] < u'0' || t[i] > u'9') return std::nullopt;
    bool ok = false;
    const long long n = t.toLongLong(&ok);
    // With the form already checked, this catches digits beyond 64 bits, such as
    // 9223372036854775808.
    if (!ok) return std::nullopt;
    return n;
}

namespace {

ObservadorLeituras& observador()
{
    // Built at the first call, so an observer can be set however early that call comes.
    static ObservadorLeituras o;
    return o;
}

void observar(Leitura leitura, const QString& texto)
{
    // Calling an empty std::function throws, so the test is needed while nobody watches.
    if (observador()) observador()(leitura, texto);
}

// The digits of a number as a screen shows them: a "." only groups the thousands, in threes
// ("1.234,50": "1.2.3,4" or "10.5" is no number), one "," before the places, no exponent.
const QRegularExpression& formaBrasileira()
{
    // Both parts are optional, so "" and "," match too; callers pair it with temAlgarismo.
    // "1234.567" fails, since a grouped number starts with one to three digits.
    static const QRegularExpression forma(QStringLiteral("^(?:[0-9]+|[0-9]{1,3}(?:\\.[0-9]{3})+)?(?:,[0-9]*)?$"));
    return forma;
}

bool temAlgarismo(const QString& t)
{
    for (QChar c : t)
        if (c >= u'0' && c <= u'9') return true;
    return false;
}

}  // namespace

void definirObservadorLeituras(ObservadorLeituras o)
{
    observador() = std::move(o);
}

std::optional<Decimal> numero(const QString& texto)
{
    observar(Leitura::Numero, texto);
    const QString t = texto.trimmed();
    // The pattern knows no sign, so one is cut off for the check alone; the value is read from t,
    // sign included.
    const QString digitos = t.startsWith(u'-') || t.startsWith(u'+') ? t.mid(1) : t;
    if (!temAlgarismo(digitos) || !formaBrasileira().match(digitos).hasMatch()) return std::nullopt;
    return texto::lerNumero(t);
}

Coluna colunaDecimal(int precisao, int escala)
{
    // the largest value: p - s nines, then s nines after the point
    QString noves = QString(precisao - escala, u'9');
    // With precisao equal to escala no whole digit is left: (4, 4) gives "0.9999", while (6, 2)
    // gives "9999.99".
    if (noves.isEmpty()) noves = QStringLiteral("0");
    if (escala > 0) noves += u'.' + QString(escala, u'9');
    return {Decimal::dePonto(noves), escala};
}

Coluna colunaInteira()
{
    return {Decimal(2147483647LL), 0};
}

std::optional<Decimal> valorDigitado(const QString& texto, const Coluna& coluna)
{
    observar(Leitura::Valor, texto);
    const QString t = texto.trimmed();
    if (!temAlgarismo(t) || !formaBrasileira().match(t).hasMatch()) return std::nullopt;
    // the places that count: those before the trailing zeros
    const qsizetype virgula = t.indexOf(u',');
    if (virgula >= 0) {
        // "1,500" walks back to the 5 and counts 1 place; "7,00" stops at the comma and counts 0,
        // so a column without places takes it.
        qsizetype ultima = t.size() - 1;
        while (ultima > virgula && t[ultima] == u'0') --ultima;
        if (ultima - virgula > coluna.casas) return std::nullopt;
    }
    // more digits than any column holds are no number either
    if (t.size() > 60) return std::nullopt;
    const auto valor = texto::lerNumero(t);
    // An upper bound is enough here, because the pattern has refused any sign.
    if (!valor || *valor > coluna.maximo) return std::nullopt;
    return valor;
}

bool vazioOuValor(const QString& texto, const Coluna& coluna)
{
    return vazio(texto) || valorDigitado(texto, coluna).has_value();
}

Valor valorOuNulo(const QString& texto, const Coluna& coluna)
{
    // Settled before the reading, so a blank box is Null rather than refused, and the observer
    // isn't told of it.
    if (vazio(texto)) return {};
    const auto v = valorDigitado(texto, coluna);
    if (!v) throw ValorRecusado(texto);
    return Valor(*v);
}

bool cabe(const Decimal& valor, const Coluna& coluna)
{
    // Unlike a typed amount, a computed one may be negative, so both ends are tested.
    return valor <= coluna.maximo && -valor <= coluna.maximo;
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
    // No trimming: a text of blanks only is stored as it is, not as Null.
    return texto.isEmpty() ? Valor() : Valor(texto);
}

Valor mascaraOuNulo(const QString& texto)
{
    // One letter or digit is enough to keep the whole text, prompts included: "12/__/____" stays
    // as it stands.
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
    // The type is tested before textoBruto is read, and a blank text is answered here so that it
    // doesn't reach the conversion below.
    if (valor.tipo() == Valor::Tipo::Texto && vazio(valor.textoBruto())) return 0;
    return valor.inteiro();
}

long long inteiroOuZero(const db::Recordset& leitura, QAnyStringView coluna)
{
    // eof comes first because without a current row there is no field to read.
    return leitura.eof() ? 0 : inteiroOuZero(leitura.campo(coluna));
}

QDate hoje()
{
    if (!G_DATA_HOJE.isEmpty()) {
        const QDate d = QDate::fromString(G_DATA_HOJE, QStringLiteral("dd/MM/yyyy"));
        // A date that doesn't parse falls through to the next source instead of being returned
        // invalid.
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
    // Rebuilt without milliseconds, so that times compare equal within the same second.
    return QTime(t.hour(), t.minute(), t.second());
}

QString agoraTexto()
{
    return agora().toString(QStringLiteral("HH:mm:ss"));
}

Momento momento()
{
    // Date and time are both taken from d; two readings around midnight could pair the old day
    // with 00:00:00.
    const QDateTime d = sistema::agora();
    const QTime t = d.time();
    return {d.date(), QTime(t.hour(), t.minute(), t.second())};
}

QString Momento::dataIso() const
{
    return data.toString(QStringLiteral("yyyy-MM-dd"));
}

QString Momento::dataTexto() const
{
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

QString Momento::horaTexto() const
{
    return hora.toString(QStringLiteral("HH:mm:ss"));
}

}  // namespace plataforma::regras
