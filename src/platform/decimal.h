#pragma once
// Exact decimal numbers for money and quantities. Never binary floating point.
//
// A value is an integer mantissa scaled by 10^-scale (scale 0..24). Arithmetic is exact
// where the result fits; division and rescaling round with the mode the caller names.

#include <QString>
#include <compare>
#include <iosfwd>
#include <optional>

namespace plataforma {

enum class Arredondamento {
    MetadePar,    // half to the even neighbour
    MetadeAcima,  // half away from zero
    Truncar       // towards zero
};

class Decimal {
public:
    Decimal() = default;
    Decimal(int v) : m_(v), s_(0) {}
    Decimal(long long v) : m_(v), s_(0) {}
    static Decimal deMantissa(__int128 mantissa, int escala);

    // Parses "123", "-1.50", "+0.5", "1e3" (point as the decimal separator, no thousands
    // separators). Returns nothing when the text is not such a number.
    static std::optional<Decimal> lerPonto(const QString& texto);
    // As above but throws a conversion error (runtime error 13) on bad text.
    static Decimal dePonto(const QString& texto);

    int escala() const { return s_; }
    __int128 mantissa() const { return m_; }
    bool zero() const { return m_ == 0; }
    bool negativo() const { return m_ < 0; }
    int sinal() const { return m_ < 0 ? -1 : (m_ > 0 ? 1 : 0); }

    Decimal arredondado(int casas, Arredondamento modo = Arredondamento::MetadePar) const;
    // Removes trailing zeros of the fraction.
    Decimal normalizado() const;
    long long paraInteiro(Arredondamento modo = Arredondamento::MetadePar) const;  // throws on overflow
    double paraDouble() const;

    // Plain text with a point ("-1234.5"); with `casas` >= 0 exactly that many decimals.
    QString textoPonto(int casas = -1) const;

    Decimal operator-() const;
    Decimal operator+(const Decimal& o) const;
    Decimal operator-(const Decimal& o) const;
    Decimal operator*(const Decimal& o) const;
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
    Decimal& operator*=(const Decimal& o) { return *this = *this * o; }
    // Division to `casas` decimal places. Division by zero throws (runtime error 11).
    Decimal dividido(const Decimal& divisor, int casas, Arredondamento modo = Arredondamento::MetadePar) const;

    std::strong_ordering operator<=>(const Decimal& o) const;
    bool operator==(const Decimal& o) const { return (*this <=> o) == 0; }

    static constexpr int ESCALA_MAXIMA = 24;

private:
    __int128 m_ = 0;
    int s_ = 0;
};

// Written as its number ("-1234.50", every decimal it holds): what a failing comparison of two
// amounts shows.
std::ostream& operator<<(std::ostream& saida, const Decimal& d);

}  // namespace plataforma
