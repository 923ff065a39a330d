#pragma once
// A value read from or sent to the database: Null, text, whole number, exact decimal,
// floating number, date, time or date and time. Null stays distinct from "" and 0.

#include "decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

#include <vector>

namespace plataforma {

class Valor {
public:
    enum class Tipo { Nulo, Texto, Inteiro, Decimal, Real, Data, Hora, DataHora };

    Valor() {}  // Null
    Valor(const QString& v) : tipo_(Tipo::Texto), texto_(v) {}
    Valor(const char* v) : tipo_(Tipo::Texto), texto_(QString::fromUtf8(v)) {}
    Valor(int v) : tipo_(Tipo::Inteiro), inteiro_(v) {}
    Valor(long v) : tipo_(Tipo::Inteiro), inteiro_(v) {}
    Valor(long long v) : tipo_(Tipo::Inteiro), inteiro_(v) {}
    Valor(double v) : tipo_(Tipo::Real), real_(v) {}
    Valor(const plataforma::Decimal& v) : tipo_(Tipo::Decimal), decimal_(v) {}
    Valor(const QDate& v);
    Valor(const QTime& v);
    Valor(const QDateTime& v);  // kept as its own date and time of day

    static Valor nulo() { return {}; }
    // Converts what the database driver gave (DECIMAL arrives as text in high precision).
    static Valor deVariant(const QVariant& v, bool colunaDecimal);

    Tipo tipo() const { return tipo_; }
    bool ehNulo() const { return tipo_ == Tipo::Nulo; }

    // Text as the program shows a field read: Null gives "", a fractional number shows with a
    // decimal comma and no trailing zeros ("2,5"), a date "dd/mm/yyyy", a time "hh:mm:ss",
    // a date and time "dd/mm/yyyy hh:mm:ss".
    QString texto() const;
    // The stored text exactly (numbers with a point, dates "yyyy-mm-dd"); Null gives "".
    QString textoBruto() const;
    // Whole number; Null gives 0; text must be a number (else runtime error 13); fractions
    // round half to even.
    long long inteiro() const;
    plataforma::Decimal decimal() const;  // Null gives 0
    double real() const;                  // Null gives 0
    QDate data() const;                   // Null gives an invalid date
    QTime hora() const;
    QDateTime dataHora() const;

    // What goes to the driver as a bound value.
    QVariant paraVariant() const;

    bool operator==(const Valor& o) const;

private:
    // A date and a time of day as plain numbers: the Julian day and the milliseconds since
    // midnight (a time alone is on 30/12/1899). No time zone is consulted to keep or read them.
    struct Momento {
        qint64 dia;
        int ms;
        QDate data() const { return QDate::fromJulianDay(dia); }
        QTime hora() const { return QTime::fromMSecsSinceStartOfDay(ms); }
    };
    void guardar(Tipo tipo, const QDate& d, const QTime& h);

    // The text apart, one value is kept at a time (the one tipo_ names), so a row of fields
    // stays small.
    Tipo tipo_ = Tipo::Nulo;
    QString texto_;
    union {
        long long inteiro_ = 0;
        double real_;
        plataforma::Decimal decimal_;
        Momento momento_;
    };
};

using Parametros = std::vector<Valor>;

}  // namespace plataforma
