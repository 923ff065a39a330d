/*
 * Turns text into numbers, dates and times and back, showing numbers with a decimal comma and dots
 * between thousands. numeroInicial and lerNumero split their text into sign, digits and exponent
 * and meet in deDigitos, which builds the Decimal; numero, inteiro, lerInteiro and formatarTexto
 * rest on lerNumero. The readers that return an optional give nothing for text of the wrong form,
 * where numero and inteiro throw. formatar lays a value out by a mask that lerMascara parsed,
 * keeping the last one per thread. cortarComMarca stands apart and shortens text to whatever room
 * its caller measures.
 */
#include "texto.h"

#include "erro.h"

#include <QRegularExpression>

#include <cmath>
#include <vector>

namespace plataforma::texto {

namespace {

bool digito(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// The decimal number of `inteiros` "." `fracao` times 10^expoente (the digits as read, the
// sign apart). Nothing when the integer part does not fit a Decimal.
std::optional<Decimal> deDigitos(bool negativo, const QString& inteiros, const QString& fracao, long long expoente)
{
    QString digitos = inteiros + fracao;
    // The point is kept as a position in the joined digits and the exponent just moves it. "0" and
    // "05" give "005" with ponto 1; dropping two zeros leaves "5" with ponto -1, written as 0.05.
    long long ponto = inteiros.size() + expoente;  // digits before the decimal point
    int zeros = 0;
    while (zeros < digitos.size() && digitos[zeros] == '0') ++zeros;
    // Zero whatever the sign or exponent, so "0e999" does not count as too large.
    if (zeros == digitos.size()) return Decimal();
    digitos.remove(0, zeros);
    ponto -= zeros;

    QString parteInteira, parteFracao;
    if (ponto <= 0) {
        if (-ponto > 40) return Decimal();  // far below the smallest decimal kept
        parteInteira = QStringLiteral("0");
        parteFracao = QString(static_cast<int>(-ponto), '0') + digitos;
    } else if (ponto >= digitos.size()) {
        // Bounds the zeros appended below, since an exponent can reach 9999999; the exact limit on
        // the integer part is the 36 digits tested further down.
        if (ponto > 40) return std::nullopt;
        parteInteira = digitos + QString(static_cast<int>(ponto - digitos.size()), '0');
    } else {
        parteInteira = digitos.left(static_cast<int>(ponto));
        parteFracao = digitos.mid(static_cast<int>(ponto));
    }
    if (parteInteira.size() > 36) return std::nullopt;
    // Decimal keeps 24 places; a few more digits are enough to round the last one.
    parteFracao.truncate(30);
    QString plano = (negativo ? QStringLiteral("-") : QString()) + parteInteira;
    if (!parteFracao.isEmpty()) plano += '.' + parteFracao;
    return Decimal::lerPonto(plano);
}

// Reads an exponent "e"/"E" [sign] digits at position i; on success moves i past it.
bool lerExpoente(const QString& t, int& i, long long& expoente)
{
    const int n = t.size();
    if (i >= n || (t[i] != 'e' && t[i] != 'E')) return false;
    int j = i + 1;
    bool negativo = false;
    if (j < n && (t[j] == '+' || t[j] == '-')) negativo = t[j++] == '-';
    long long valor = 0;
    int quantos = 0;
    // Digits past the seventh significant one are still consumed but no longer added, so valor
    // stays at 9999999 or less and cannot overflow.
    for (; j < n && digito(t[j]); ++j, ++quantos)
        if (valor < 1000000) valor = valor * 10 + (t[j].unicode() - '0');
    // i is left where it was, at the "e", so the caller can tell that no exponent was read.
    if (quantos == 0) return false;
    expoente = negativo ? -valor : valor;
    i = j;
    return true;
}

struct Marca {
    bool digito;  // a digit placeholder ("0" or "#") or a literal
    QChar c;
};

}  // namespace

// Reads the longest numeric start and ignores the rest, with "." as the decimal point. Blanks are
// dropped even between digits: "1 2.5abc" gives 12.5, "1,5" gives 1 and "abc" gives 0. Only a
// number too large throws.
Decimal numeroInicial(const QString& texto)
{
    QString t;
    t.reserve(texto.size());
    for (QChar c : texto)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') t += c;

    const int n = t.size();
    int i = 0;
    bool negativo = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) negativo = t[i++] == '-';
    QString inteiros, fracao;
    bool ponto = false;
    for (; i < n; ++i) {
        if (digito(t[i])) (ponto ? fracao : inteiros) += t[i];
        else if (t[i] == '.' && !ponto) ponto = true;
        else break;
    }
    if (inteiros.isEmpty() && fracao.isEmpty()) return Decimal();
    long long expoente = 0;
    // The result is ignored on purpose: in "5e" the exponent stays 0 and the "e" counts as
    // trailing text, giving 5.
    lerExpoente(t, i, expoente);
    auto d = deDigitos(negativo, inteiros, fracao, expoente);
    if (!d) throw ErroExecucao(6, "Overflow");
    return *d;
}

// Unlike numeroInicial, the whole text must be a number, with "," as the decimal mark. The size of
// the groups is not checked: "1.234,5" gives 1234.5, and "1.5" gives 15. Either side of the comma
// may be empty, but not both.
std::optional<Decimal> lerNumero(const QString& texto)
{
    const QString t = texto.trimmed();
    const int n = t.size();
    int i = 0;
    bool negativo = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) negativo = t[i++] == '-';
    QString inteiros, fracao;
    // integer digits, "." grouping them (a "." only after a digit)
    for (; i < n; ++i) {
        if (digito(t[i])) inteiros += t[i];
        else if (t[i] == '.' && i > 0 && digito(t[i - 1])) continue;
        else break;
    }
    if (i < n && t[i] == ',') {
        for (++i; i < n && digito(t[i]); ++i) fracao += t[i];
    }
    if (inteiros.isEmpty() && fracao.isEmpty()) return std::nullopt;
    long long expoente = 0;
    if (i < n && (t[i] == 'e' || t[i] == 'E') && !lerExpoente(t, i, expoente)) return std::nullopt;
    if (i != n) return std::nullopt;
    return deDigitos(negativo, inteiros, fracao, expoente);
}

Decimal numero(const QString& texto)
{
    auto d = lerNumero(texto);
    if (!d) throw ErroExecucao(13, "Type mismatch");
    return *d;
}

// A number that paraInteiro refuses with ErroExecucao also becomes nothing here, while inteiro
// lets that error through.
std::optional<long long> lerInteiro(const QString& texto)
{
    auto d = lerNumero(texto);
    if (!d) return std::nullopt;
    try {
        return d->paraInteiro(Arredondamento::MetadePar);
    } catch (const ErroExecucao&) {
        return std::nullopt;
    }
}

long long inteiro(const QString& texto)
{
    return numero(texto).paraInteiro(Arredondamento::MetadePar);
}

QString textoNumero(const Decimal& valor)
{
    return valor.normalizado().textoPonto().replace('.', ',');
}

// 1234.5 becomes "1.23450000000000e+03", so digitos ends as "12345" with expoente 3 and the comma
// goes after four digits: "1234,5". Exponents from -4 to 14 are written out in full; 1e15 gives
// "1E+15" and 0.00001 gives "1E-05". Infinity and NaN give an empty text.
QString textoGeral(double valor)
{
    if (!std::isfinite(valor)) return {};
    if (valor == 0) return QStringLiteral("0");
    // 15 significant digits, rounded: "d.dddddddddddddde±x" (Qt's text is the C locale's)
    const QString e = QString::number(std::fabs(valor), 'e', 14);
    QString digitos = e.left(1) + e.mid(2, 14);
    const int expoente = e.mid(e.indexOf('e') + 1).toInt();
    while (digitos.size() > 1 && digitos.endsWith('0')) digitos.chop(1);
    QString r = valor < 0 ? QStringLiteral("-") : QString();
    if (expoente >= 15 || expoente < -4) {
        r += digitos.left(1);
        if (digitos.size() > 1) r += ',' + digitos.mid(1);
        r += QStringLiteral("E%1%2").arg(expoente < 0 ? '-' : '+').arg(std::abs(expoente), 2, 10, QLatin1Char('0'));
    } else if (expoente < 0) {
        r += QStringLiteral("0,") + QString(-expoente - 1, '0') + digitos;
    } else if (digitos.size() <= expoente + 1) {
        // Puts back zeros stripped above that stand before the comma: 1200 has digitos "12" and
        // expoente 3, so two are added.
        r += digitos + QString(expoente + 1 - digitos.size(), '0');
    } else {
        r += digitos.left(expoente + 1) + ',' + digitos.mid(expoente + 1);
    }
    return r;
}

// Accepts the forms textoGeral writes, so there is no grouping and the exponent needs a capital E
// and a sign. A value too large for a double gives nothing.
std::optional<double> lerGeral(const QString& texto)
{
    static const QRegularExpression forma(QStringLiteral("^-?[0-9]+(,[0-9]+)?(E[+-][0-9]+)?$"));
    if (!forma.match(texto).hasMatch()) return std::nullopt;
    bool ok = false;
    QString ponto = texto;
    const double v = ponto.replace(',', '.').toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

namespace {

// A mask read once: its placeholders and literals before and after the decimal point, whether it
// groups thousands, and the counts the formatting needs.
struct MascaraLida {
    std::vector<Marca> inteira, fracionaria;
    bool agrupar = false;
    // For "#,##0.00": casas 2, posicoesInteiras 4, minimoInteiro 1. primeira is the index in
    // inteira of the leftmost placeholder, -1 when there is none; literals count in that index.
    int casas = 0, posicoesInteiras = 0, minimoInteiro = 0, primeira = -1;
};

MascaraLida lerMascara(const QString& mascaraCompleta)
{
    // Only the first section counts ("positive;negative;zero" masks are not used).
    QString mascara;
    {
        bool aspas = false;
        for (int i = 0; i < mascaraCompleta.size(); ++i) {
            QChar c = mascaraCompleta[i];
            // The pair is copied whole, so an escaped quote or ";" neither opens a quotation nor
            // ends the section, and the second pass still sees the escape.
            if (c == '\\' && i + 1 < mascaraCompleta.size()) {
                mascara += c;
                mascara += mascaraCompleta[++i];
                continue;
            }
            if (c == '"') aspas = !aspas;
            else if (c == ';' && !aspas) break;
            mascara += c;
        }
    }

    MascaraLida m;
    bool ponto = false;
    for (int i = 0; i < mascara.size(); ++i) {
        QChar c = mascara[i];
        auto& parte = ponto ? m.fracionaria : m.inteira;
        if (c == '\\' && i + 1 < mascara.size()) {
            parte.push_back({false, mascara[++i]});
        } else if (c == '"') {
            // A quotation left open runs to the end of the mask.
            for (++i; i < mascara.size() && mascara[i] != '"'; ++i) parte.push_back({false, mascara[i]});
        } else if (c == '0' || c == '#') {
            parte.push_back({true, c});
        } else if (c == '.' && !ponto) {
            ponto = true;
        } else if (c == ',' && !ponto) {
            // The comma only switches grouping on; where it stands does not matter. After the
            // point it is an ordinary literal, as is a second ".".
            m.agrupar = true;
        } else {
            parte.push_back({false, c});
        }
    }
    for (auto& f : m.fracionaria) m.casas += f.digito ? 1 : 0;
    for (int i = 0; i < static_cast<int>(m.inteira.size()); ++i) {
        if (!m.inteira[i].digito) continue;
        if (m.primeira < 0) m.primeira = i;
        ++m.posicoesInteiras;
        // Counts from the first "0" rightwards, "#" included: "0##" pads to three digits, "##0" to
        // one.
        if (m.minimoInteiro > 0 || m.inteira[i].c == '0') ++m.minimoInteiro;
    }
    return m;
}

}  // namespace

QString formatar(const Decimal& valor, const QString& mascaraCompleta)
{
    // a list formats a column by one mask row after row: the mask is read once for them
    thread_local QString ultimaMascara;
    thread_local MascaraLida ultima;
    thread_local bool lida = false;
    if (!lida || mascaraCompleta != ultimaMascara) {
        ultima = lerMascara(mascaraCompleta);
        ultimaMascara = mascaraCompleta;
        lida = true;
    }
    const MascaraLida& m = ultima;
    const std::vector<Marca>& inteira = m.inteira;
    const std::vector<Marca>& fracionaria = m.fracionaria;
    const bool agrupar = m.agrupar;
    const int casas = m.casas, minimoInteiro = m.minimoInteiro, primeira = m.primeira;
    // Without a placeholder the mask is dropped, its literals too.
    if (m.posicoesInteiras == 0 && casas == 0) return textoNumero(valor);

    // Rounded half away from zero to the mask's places, as the family's masks show a value.
    const QString plano = valor.textoPonto(casas);
    bool negativo = plano.startsWith('-');
    QString absoluto = negativo ? plano.mid(1) : plano;
    QString digitosInteiros = absoluto.section('.', 0, 0);
    QString digitosFracao = absoluto.section('.', 1, 1);
    // A value that rounds to zero loses its sign: -0.004 with two places shows as "0,00".
    if (negativo && absoluto.count('0') == absoluto.size() - absoluto.count('.')) negativo = false;

    // With no "0" before the point the lone zero is left out: 0.5 under "#.00" gives ",50".
    if (digitosInteiros == QLatin1String("0") && minimoInteiro == 0) digitosInteiros.clear();
    while (digitosInteiros.size() < minimoInteiro) digitosInteiros.prepend('0');

    // Integer part: digits fill the placeholders from the right; the leftmost one takes
    // whatever digits remain; grouping counts the digits written.
    QString parteInteira;
    // k counts the digits still to write, taken from the right. Literals keep their place among
    // them: 1234 under "00/00" gives "12/34".
    int k = digitosInteiros.size(), escritos = 0;
    auto escrever = [&] {
        if (agrupar && escritos > 0 && escritos % 3 == 0) parteInteira.prepend('.');
        parteInteira.prepend(digitosInteiros[--k]);
        ++escritos;
    };
    for (int i = static_cast<int>(inteira.size()) - 1; i >= 0; --i) {
        if (!inteira[i].digito) {
            parteInteira.prepend(inteira[i].c);
            continue;
        }
        if (i == primeira) {
            while (k > 0) escrever();
        } else if (k > 0) {
            escrever();
        }
    }
    // Integer digits are not lost when the mask has no place for them; they follow the literals,
    // so 12.5 under "R$.00" gives "R$12,50".
    if (primeira < 0) {
        QString literais = parteInteira;
        parteInteira.clear();
        while (k > 0) escrever();
        parteInteira = literais + parteInteira;
    }

    // Fraction: "#" positions at the end drop their zeros.
    std::vector<bool> mostrar(fracionaria.size(), true);
    {
        // d walks digitosFracao in step with the placeholders, which needs one digit for each of
        // the casas places. The walk stops at the first "0" placeholder or nonzero digit: 1.5
        // under "0.0##" gives "1,5".
        int d = casas;
        for (int i = static_cast<int>(fracionaria.size()) - 1; i >= 0; --i) {
            if (!fracionaria[i].digito) continue;
            --d;
            if (fracionaria[i].c == '#' && digitosFracao[d] == '0') mostrar[i] = false;
            else break;
        }
    }
    QString parteFracao;
    bool algumDigito = false;
    for (int i = 0, d = 0; i < static_cast<int>(fracionaria.size()); ++i) {
        if (!fracionaria[i].digito) {
            parteFracao += fracionaria[i].c;
            continue;
        }
        if (mostrar[i]) {
            parteFracao += digitosFracao[d];
            algumDigito = true;
        }
        ++d;
    }

    QString r = parteInteira;
    // No bare comma when the fraction shows no digit, though its literals stay: 3 under "0.##%"
    // gives "3%". The "%" is a plain literal and does not multiply the value.
    if (algumDigito) r += ',';
    r += parteFracao;
    // Added last, so the minus stands before any leading literal.
    if (negativo) r.prepend('-');
    return r;
}

// Text that is not a number comes back unchanged.
QString formatarTexto(const QString& texto, const QString& mascara)
{
    auto d = lerNumero(texto);
    return d ? formatar(*d, mascara) : texto;
}

QString data(const QDate& d)
{
    int ano = 0, mes = 0, dia = 0;
    d.getDate(&ano, &mes, &dia);
    // years of four digits: the others as the calendar writes them
    if (!d.isValid() || ano < 1000 || ano > 9999) return d.toString(u"dd/MM/yyyy");
    const char16_t t[10] = {
        char16_t(u'0' + dia / 10),   char16_t(u'0' + dia % 10),       u'/',
        char16_t(u'0' + mes / 10),   char16_t(u'0' + mes % 10),       u'/',
        char16_t(u'0' + ano / 1000), char16_t(u'0' + ano / 100 % 10), char16_t(u'0' + ano / 10 % 10),
        char16_t(u'0' + ano % 10)};
    // The array has no terminator, hence the explicit length.
    return QString(reinterpret_cast<const QChar*>(t), 10);
}

// Milliseconds are dropped, not rounded; an invalid time gives an empty text.
QString hora(const QTime& t)
{
    if (!t.isValid()) return {};
    const int h = t.hour(), m = t.minute(), s = t.second();
    const char16_t c[8] = {char16_t(u'0' + h / 10), char16_t(u'0' + h % 10), u':',
                           char16_t(u'0' + m / 10), char16_t(u'0' + m % 10), u':',
                           char16_t(u'0' + s / 10), char16_t(u'0' + s % 10)};
    return QString(reinterpret_cast<const QChar*>(c), 8);
}

namespace {

// The digits of texto[de, de + n) as a number; -1 when one of them is not a digit 0-9.
int campoNumerico(QStringView texto, qsizetype de, qsizetype n)
{
    int r = 0;
    // The caller has checked the length, and fields of at most four digits cannot overflow r.
    // Signs and blanks are refused too.
    for (qsizetype i = de; i < de + n; ++i) {
        if (!digito(texto[i])) return -1;
        r = r * 10 + (texto[i].unicode() - u'0');
    }
    return r;
}

}  // namespace

// Nothing means the form is wrong; a well-formed but impossible date such as "2024-02-30" comes
// back as an invalid QDate, so callers need isValid() as well.
std::optional<QDate> lerDataIso(QStringView texto)
{
    if (texto.size() != 10 || texto[4] != u'-' || texto[7] != u'-') return std::nullopt;
    const int a = campoNumerico(texto, 0, 4), m = campoNumerico(texto, 5, 2), d = campoNumerico(texto, 8, 2);
    if (a < 0 || m < 0 || d < 0) return std::nullopt;
    return QDate(a, m, d);
}

std::optional<QTime> lerHora(QStringView texto)
{
    if (texto.size() != 8 || texto[2] != u':' || texto[5] != u':') return std::nullopt;
    const int h = campoNumerico(texto, 0, 2), m = campoNumerico(texto, 3, 2), s = campoNumerico(texto, 6, 2);
    if (h < 0 || m < 0 || s < 0) return std::nullopt;
    // As with dates, "24:00:00" passes the form and gives an invalid QTime.
    return QTime(h, m, s);
}

// cabe must be consistent: once a text is too long, longer ones must fail too, or the search below
// can settle on the wrong length.
QString cortarComMarca(const QString& texto, const std::function<bool(const QString&)>& cabe)
{
    const auto semBrancosNoFim = [](QString t) {
        while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
        return t;
    };
    const QString t = semBrancosNoFim(texto);
    // blanks alone past the room are no cut: they are left out, unmarked
    if (cabe(t)) return cabe(texto) ? texto : t;
    // Also makes length 0 a valid start for the search, since the mark alone is now known to fit.
    if (!cabe(MARCA_CORTE)) return QString();
    const auto marcado = [&](qsizetype n) { return semBrancosNoFim(t.left(n)) + MARCA_CORTE; };
    // the longest start that fits with its mark (the whole text does not fit)
    qsizetype cabem = 0, naoCabem = t.size();
    // marcado(cabem) fits throughout, and naoCabem is a length taken not to. With eight letters,
    // room for five and a mark one wide, the tries are 4 (fits), 6 and 5 (do not), leaving four
    // letters and the mark.
    while (naoCabem - cabem > 1) {
        const qsizetype meio = (cabem + naoCabem) / 2;
        if (cabe(marcado(meio))) cabem = meio;
        else naoCabem = meio;
    }
    return marcado(cabem);
}

}  // namespace plataforma::texto
