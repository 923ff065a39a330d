/*
 * Does exact decimal arithmetic on an __int128 mantissa and a count of decimals. Values brought to
 * a common scale go through mulVerificado, which throws runtime error 6 once a product reaches
 * 10^36, and sums, products and quotients leave through deMantissa, which rounds scales above
 * ESCALA_MAXIMA. Rescaling, division and conversion to integers share the rounding in
 * dividirArredondando. Text comes in through lerPonto and goes out through textoPonto, on which
 * paraDouble and operator<< build.
 */
#include "decimal.h"
#include "erro.h"

#include <cmath>
#include <limits>
#include <ostream>

namespace plataforma {

namespace {

using i128 = __int128;

// Mantissas are checked against 10^36, well under the __int128 maximum of about 1.7 * 10^38, so
// the sum of two checked values cannot wrap before verificar sees it.
const i128 LIMITE = [] {
    i128 v = 1;
    for (int i = 0; i < 36; ++i) v *= 10;
    return v;
}();

i128 pot10(int n)
{
    i128 v = 1;
    for (int i = 0; i < n; ++i) v *= 10;
    return v;
}

void verificar(i128 v)
{
    if (v >= LIMITE || v <= -LIMITE) throw ErroExecucao(6, "Overflow");
}

i128 mulVerificado(i128 a, i128 b)
{
    i128 r;
    if (__builtin_mul_overflow(a, b, &r)) throw ErroExecucao(6, "Overflow");
    verificar(r);
    return r;
}

// Divides n by d (d > 0) rounding with the mode.
i128 dividirArredondando(i128 n, i128 d, Arredondamento modo)
{
    // Integer division truncates towards zero and the remainder takes the sign of n. With d = 10,
    // n = 25 gives q = 2 and an exact half: MetadePar keeps the even 2, MetadeAcima gives 3; n =
    // -35 goes from -3 to -4 in both.
    i128 q = n / d, r = n % d;
    if (r == 0 || modo == Arredondamento::Truncar) return q;
    i128 ar = r < 0 ? -r : r;
    i128 dobro = ar * 2;
    bool acima;
    if (dobro > d) acima = true;
    else if (dobro < d) acima = false;
    else acima = (modo == Arredondamento::MetadeAcima) || (q % 2 != 0);
    // The direction comes from n, since q may be 0 and carry no sign: -7 / 10 has q = 0 and
    // becomes -1.
    if (acima) q += (n < 0) ? -1 : 1;
    return q;
}

}  // namespace

Decimal Decimal::deMantissa(i128 mantissa, int escala)
{
    Decimal d;
    d.m_ = mantissa;
    d.s_ = escala;
    while (d.s_ > ESCALA_MAXIMA) d = d.arredondado(ESCALA_MAXIMA);
    return d;
}

std::optional<Decimal> Decimal::lerPonto(const QString& textoOriginal)
{
    const QString t = textoOriginal.trimmed();
    int i = 0, n = t.size();
    bool neg = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
    i128 m = 0;
    int escala = 0, digitos = 0;
    bool ponto = false;
    for (; i < n; ++i) {
        QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128) {
            // After 36 significant digits, further fraction digits are dropped unrounded, while a
            // further whole digit makes the text unreadable.
            if (m < LIMITE / 10) {
                m = m * 10 + (c.unicode() - '0');
                if (ponto) ++escala;
            } else if (!ponto) {
                return std::nullopt;  // too large
            }
            ++digitos;
        } else if (c == '.' && !ponto) {
            ponto = true;
        } else {
            break;
        }
    }
    if (digitos == 0) return std::nullopt;
    int expoente = 0;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool eneg = false;
        if (i < n && (t[i] == '+' || t[i] == '-')) eneg = t[i++] == '-';
        int ed = 0;
        for (; i < n && t[i].isDigit() && t[i].unicode() < 128; ++i, ++ed) {
            expoente = expoente * 10 + (t[i].unicode() - '0');
            if (expoente > 60) return std::nullopt;
        }
        if (ed == 0) return std::nullopt;
        if (eneg) expoente = -expoente;
    }
    if (i != n) return std::nullopt;
    escala -= expoente;
    if (escala < 0) {
        if (-escala > 30) return std::nullopt;
        m = m * pot10(-escala);
        escala = 0;
        if (m >= LIMITE) return std::nullopt;
    }
    Decimal d = deMantissa(neg ? -m : m, escala);
    return d;
}

Decimal Decimal::dePonto(const QString& texto)
{
    auto d = lerPonto(texto);
    if (!d) throw ErroExecucao(13, "Type mismatch");
    return *d;
}

Decimal Decimal::arredondado(int casas, Arredondamento modo) const
{
    if (casas < 0) casas = 0;
    // Never widens: 1.5 asked for 3 places stays at scale 1, and textoPonto adds the zeros itself.
    if (casas >= s_) return *this;
    Decimal d;
    d.m_ = dividirArredondando(m_, pot10(s_ - casas), modo);
    d.s_ = casas;
    return d;
}

Decimal Decimal::normalizado() const
{
    Decimal d = *this;
    while (d.s_ > 0 && d.m_ % 10 == 0) {
        d.m_ /= 10;
        --d.s_;
    }
    if (d.m_ == 0) d.s_ = 0;
    return d;
}

long long Decimal::paraInteiro(Arredondamento modo) const
{
    i128 v = arredondado(0, modo).m_;
    if (v > std::numeric_limits<long long>::max() || v < std::numeric_limits<long long>::min())
        throw ErroExecucao(6, "Overflow");
    return static_cast<long long>(v);
}

double Decimal::paraDouble() const
{
    return textoPonto().toDouble();
}

QString Decimal::textoPonto(int casas) const
{
    Decimal d = casas >= 0 ? arredondado(casas, Arredondamento::MetadeAcima) : *this;
    int alvo = casas >= 0 ? casas : d.s_;
    i128 m = d.m_;
    if (alvo > d.s_) m = mulVerificado(m, pot10(alvo - d.s_));
    // The sign is read after rounding, so -0.004 at two places prints 0.00 without a minus.
    bool neg = m < 0;
    if (neg) m = -m;
    QString digs;
    if (m == 0) digs = "0";
    while (m > 0) {
        digs.prepend(QChar('0' + static_cast<int>(m % 10)));
        m /= 10;
    }
    while (digs.size() <= alvo) digs.prepend('0');
    // The digits were padded to more than alvo, so a whole digit stands before the point: mantissa
    // 5 at two places is 005, then 0.05.
    QString r = alvo > 0 ? digs.left(digs.size() - alvo) + '.' + digs.right(alvo) : digs;
    if (neg) r.prepend('-');
    return r;
}

Decimal Decimal::operator-() const
{
    return deMantissa(-m_, s_);
}

Decimal Decimal::operator+(const Decimal& o) const
{
    int s = std::max(s_, o.s_);
    i128 a = mulVerificado(m_, pot10(s - s_));
    i128 b = mulVerificado(o.m_, pot10(s - o.s_));
    i128 r = a + b;
    verificar(r);
    return deMantissa(r, s);
}

Decimal Decimal::operator-(const Decimal& o) const
{
    return *this + (-o);
}

Decimal Decimal::operator*(const Decimal& o) const
{
    Decimal a = normalizado(), b = o.normalizado();
    return deMantissa(mulVerificado(a.m_, b.m_), a.s_ + b.s_);
}

Decimal Decimal::dividido(const Decimal& divisor, int casas, Arredondamento modo) const
{
    if (divisor.m_ == 0) throw ErroExecucao(11, "Division by zero");
    // (m1/10^s1) / (m2/10^s2) = m1 * 10^(s2 - s1 + casas) / m2 / 10^casas
    Decimal a = normalizado(), b = divisor.normalizado();
    // 1 / 3 to two places: exp = 2, so 100 / 3 gives 33 at scale 2. 0.125 / 1 to two places: exp =
    // -1, so the divisor grows to 10 and 125 / 10 rounds to 12, read as 0.12, under MetadePar.
    int exp = b.s_ - a.s_ + casas;
    i128 num = a.m_, den = b.m_;
    if (exp >= 0) num = mulVerificado(num, pot10(exp));
    else den = mulVerificado(den, pot10(-exp));
    // dividirArredondando needs a positive divisor, so the sign moves to the numerator.
    if (den < 0) {
        den = -den;
        num = -num;
    }
    return deMantissa(dividirArredondando(num, den, modo), casas);
}

// Compares at the larger scale, so 1.5 equals 1.50; aligning may throw Overflow, and == in the
// class goes through here as well.
std::strong_ordering Decimal::operator<=>(const Decimal& o) const
{
    int s = std::max(s_, o.s_);
    i128 a = mulVerificado(m_, pot10(s - s_));
    i128 b = mulVerificado(o.m_, pot10(s - o.s_));
    if (a < b) return std::strong_ordering::less;
    if (a > b) return std::strong_ordering::greater;
    return std::strong_ordering::equal;
}

std::ostream& operator<<(std::ostream& saida, const Decimal& d)
{
    return saida << d.textoPonto().toStdString();
}

}  // namespace plataforma
