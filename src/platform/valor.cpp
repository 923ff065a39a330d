/*
 * Turns what the driver delivers into a tagged value and back into something it can bind, with
 * conversions to text, numbers and dates in between. The tag is the only record of which union
 * member is live, so the readers switch on it before touching one. Text is parsed anew at each
 * numeric or date read, and the numeric readers meet in Decimal, which keeps their rounding and
 * errors alike.
 */
#include "valor.h"
#include "erro.h"
#include "texto.h"

#include <cmath>

namespace plataforma {

// Sets the tag and the union member together, since a tag naming another member would make the
// readers misread the bytes.
void Valor::guardar(Tipo tipo, const QDate& d, const QTime& h)
{
    tipo_ = tipo;
    momento_ = Momento{d.toJulianDay(), h.msecsSinceStartOfDay()};
}

Valor::Valor(const QDate& v)
{
    // An invalid date stores nothing, so the value stays Null from its default members; the time
    // and date-time constructors do the same.
    if (v.isValid()) guardar(Tipo::Data, v, QTime(0, 0));
}

Valor::Valor(const QTime& v)
{
    // The fixed day gives a lone time a complete Momento, so dataHora() can join both halves
    // without a special case.
    if (v.isValid()) guardar(Tipo::Hora, QDate(1899, 12, 30), v);
}

Valor::Valor(const QDateTime& v)
{
    if (v.isValid()) guardar(Tipo::DataHora, v.date(), v.time());
}

Valor Valor::deVariant(const QVariant& v, bool colunaDecimal)
{
    // Tested before the type, because a null variant still carries one and would otherwise convert
    // to 0 or "".
    if (v.isNull() || !v.isValid()) return {};
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::UChar:
            return Valor(v.toLongLong());
        case QMetaType::ULongLong:
        case QMetaType::ULong:
            return Valor(static_cast<long long>(v.toULongLong()));
        case QMetaType::Double:
        case QMetaType::Float:
            return Valor(v.toDouble());
        case QMetaType::QDate:
            return Valor(v.toDate());
        case QMetaType::QTime:
            return Valor(v.toTime());
        case QMetaType::QDateTime:
            return Valor(v.toDateTime());
        case QMetaType::QByteArray:
            return Valor(QString::fromUtf8(v.toByteArray()));
        default:
            break;
    }
    QString s = v.toString();
    if (colunaDecimal) {
        // Text of a decimal column that does not parse is kept as text below, so nothing the
        // driver sent is lost.
        if (auto d = Decimal::lerPonto(s)) return Valor(*d);
    }
    return Valor(s);
}

QString Valor::texto() const
{
    switch (tipo_) {
        case Tipo::Nulo:
            return {};
        case Tipo::Texto:
            return texto_;
        case Tipo::Inteiro:
            return QString::number(inteiro_);
        case Tipo::Decimal:
            return decimal_.normalizado().textoPonto().replace('.', ',');
        case Tipo::Real:
            // Fifteen significant digits hide binary noise: 0.1 + 0.2 is held as
            // 0.30000000000000004 and shows as "0,3".
            return QString::number(real_, 'g', 15).replace('.', ',');
        case Tipo::Data:
            return plataforma::texto::data(momento_.data());
        case Tipo::Hora:
            return plataforma::texto::hora(momento_.hora());
        case Tipo::DataHora:
            return plataforma::texto::data(momento_.data()) + u' ' + plataforma::texto::hora(momento_.hora());
    }
    return {};
}

QString Valor::textoBruto() const
{
    switch (tipo_) {
        case Tipo::Decimal:
            return decimal_.textoPonto();
        case Tipo::Real:
            return QString::number(real_, 'g', 15);
        case Tipo::Data:
            return momento_.data().toString(u"yyyy-MM-dd");
        case Tipo::DataHora:
            return momento_.data().toString(u"yyyy-MM-dd") + u' ' + momento_.hora().toString(u"HH:mm:ss");
        default:
            return texto();
    }
}

long long Valor::inteiro() const
{
    switch (tipo_) {
        case Tipo::Nulo:
            return 0;
        case Tipo::Inteiro:
            return inteiro_;
        case Tipo::Decimal:
            return decimal_.paraInteiro();
        case Tipo::Real:
            // Fixed notation keeps an exponent out of the text, and the six places settle binary
            // noise before the half-to-even rounding: 2.5 gives 2, 3.5 gives 4, and 3.4999999
            // becomes "3.500000" and so also 4.
            return Decimal::dePonto(QString::number(real_, 'f', 6)).paraInteiro();
        case Tipo::Texto:
            return Decimal::dePonto(texto_.trimmed()).paraInteiro();
        default:
            throw ErroExecucao(13, "Type mismatch");
    }
}

Decimal Valor::decimal() const
{
    switch (tipo_) {
        case Tipo::Nulo:
            return Decimal();
        case Tipo::Inteiro:
            return Decimal(inteiro_);
        case Tipo::Decimal:
            return decimal_;
        case Tipo::Real:
            return Decimal::dePonto(QString::number(real_, 'g', 15));
        case Tipo::Texto:
            return Decimal::dePonto(texto_.trimmed());
        default:
            throw ErroExecucao(13, "Type mismatch");
    }
}

double Valor::real() const
{
    switch (tipo_) {
        case Tipo::Real:
            return real_;
        case Tipo::Nulo:
            return 0;
        default:
            // Going through decimal() gives text the same parsing as there, and dates and times
            // the same error 13.
            return decimal().paraDouble();
    }
}

QDate Valor::data() const
{
    switch (tipo_) {
        case Tipo::Data:
        case Tipo::DataHora:
            return momento_.data();
        case Tipo::Texto: {
            // Ten characters cover the date part, so "2024-03-05 10:20:00" reads as 5 March 2024.
            // Day-first text such as "05/03/2024" is tried last, and text in no known form gives
            // an invalid date, not an error.
            if (const auto iso = plataforma::texto::lerDataIso(QStringView(texto_).left(10))) return *iso;
            QDate d = QDate::fromString(texto_.left(10), "yyyy-MM-dd");
            if (!d.isValid()) d = QDate::fromString(texto_.left(10), "dd/MM/yyyy");
            return d;
        }
        default:
            return {};
    }
}

QTime Valor::hora() const
{
    switch (tipo_) {
        case Tipo::Hora:
        case Tipo::DataHora:
            return momento_.hora();
        case Tipo::Texto: {
            const QStringView t = QStringView(texto_).trimmed();
            if (const auto h = plataforma::texto::lerHora(t)) return *h;
            return QTime::fromString(t.toString(), u"HH:mm:ss");
        }
        default:
            return {};
    }
}

QDateTime Valor::dataHora() const
{
    switch (tipo_) {
        case Tipo::Data:
        case Tipo::Hora:
        case Tipo::DataHora:
            // A date alone comes out at midnight, and a time alone on the day its constructor gave
            // it.
            return QDateTime(momento_.data(), momento_.hora());
        case Tipo::Texto:
            // The whole text must match, so a date without a time gives an invalid result here
            // although data() accepts it.
            return QDateTime::fromString(texto_.trimmed(), "yyyy-MM-dd HH:mm:ss");
        default:
            return {};
    }
}

QVariant Valor::paraVariant() const
{
    switch (tipo_) {
        case Tipo::Nulo:
            // A null that still has a string type, so the driver binds NULL and not an empty text.
            return QVariant(QMetaType::fromType<QString>());
        case Tipo::Texto:
            return texto_;
        case Tipo::Inteiro:
            return QVariant(inteiro_);
        case Tipo::Decimal:
            return decimal_.textoPonto();  // the server reads the text exactly
        case Tipo::Real:
            return real_;
        case Tipo::Data:
        case Tipo::DataHora:
            return textoBruto();
        case Tipo::Hora:
            // Only whole seconds go out, while operator== compares the milliseconds still held in
            // the value.
            return momento_.hora().toString(u"HH:mm:ss");
    }
    return {};
}

bool Valor::operator==(const Valor& o) const
{
    // Kinds are never converted to compare: whole 2 differs from decimal 2. Two Nulls are equal,
    // unlike in SQL.
    if (tipo_ != o.tipo_) return false;
    switch (tipo_) {
        case Tipo::Nulo:
            return true;
        case Tipo::Texto:
            return texto_ == o.texto_;
        case Tipo::Inteiro:
            return inteiro_ == o.inteiro_;
        case Tipo::Decimal:
            return decimal_ == o.decimal_;
        case Tipo::Real:
            return real_ == o.real_;
        default:
            return momento_.dia == o.momento_.dia && momento_.ms == o.momento_.ms;
    }
}

}  // namespace plataforma
