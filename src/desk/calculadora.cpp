/*
 * Turns key presses into the display texts, tape lines and flags that make up the calculator's
 * visible state. Keys enter through teclar: digits and the point only build the entry text, an
 * operation key goes through operar to subtotalDe, and "=" goes to totalDe. The running value
 * lives in the subtotal text and the first operand in a private number, so both are needed to know
 * what has been accumulated. A failed range check sets erro, clears resultado and stops the
 * calculation where it stands.
 */
#include "calculadora.h"

#include "platform/texto.h"

#include <cmath>

namespace desk {

namespace {

using T = TeclaCalculadora;

struct Operacao {
    T tecla;
    const char* legenda;  // the entry panel's caption
    const char* texto;    // the chosen operation's text
    const char* simbolo;  // its tape symbol
};
// The texto column is also a key: operacaoDoTexto finds the chosen operation again by it, so the
// texts must stay distinct. They are read as Latin-1, which plain ASCII letters pass through
// unchanged.
const Operacao OPERACOES[] = {
    {T::Somar, "SOMAR", "SOMANDO VALORES", "+"},
    {T::Subtrair, "SUBTRAIR", "SUBTRAINDO VALORES", "-"},
    {T::Multiplicar, "MULTIPLICAR", "MULTIPLICANDO VALORES", "*"},
    {T::Dividir, "DIVIDIR", "DIVIDINDO VALORES", "/"},
    {T::Porcentagem, "PORCENTAGEM", "PORCENTAGEM DE VALORES", "%"},
};

const Operacao& operacaoDa(T tecla)
{
    for (const Operacao& o : OPERACOES)
        if (o.tecla == tecla) return o;
    return OPERACOES[0];
}

const Operacao* operacaoDoTexto(const QString& texto)
{
    for (const Operacao& o : OPERACOES)
        if (texto == QLatin1String(o.texto)) return &o;
    return nullptr;
}

// The four operations of the adding machine; a division by zero leaves the value as it was.
double aplicar(T tecla, double a, double b, double semDivisao)
{
    switch (tecla) {
        case T::Somar:
            return a + b;
        case T::Subtrair:
            return a - b;
        case T::Multiplicar:
            return a * b;
        case T::Dividir:
            return b == 0 ? semDivisao : a / b;
        default:
            return semDivisao;
    }
}

// The whole part of the first operand's fixed-point range (±922 337 203 685 477,5807).
constexpr double MAIOR_ENTRADA = 922337203685477.0;

// The first operand's fixed-point form keeps four decimal places.
double quatroCasas(double valor)
{
    // Halves round away from zero: 2.34567 becomes 23456.7, then 23457, then 2.3457.
    return std::round(valor * 10000) / 10000;
}

}  // namespace

long long ALTERNAR_COR_TECLA(long long cor)
{
    return cor == COR_TECLA_LIGADA ? COR_TECLA_DESLIGADA : COR_TECLA_LIGADA;
}

bool Calculadora::teclar(TeclaCalculadora tecla)
{
    // The notice belongs to one key press only, so it is withdrawn before the next key is handled,
    // even one that erro makes ignored.
    divisaoPorZero = false;
    if (erro && tecla != T::Ce && tecla != T::Limpa) return false;
    switch (tecla) {
        case T::D0:
        case T::D1:
        case T::D2:
        case T::D3:
        case T::D4:
        case T::D5:
        case T::D6:
        case T::D7:
        case T::D8:
        case T::D9: {
            // Relies on D0 to D9 standing consecutively and in order in the enum.
            const int digito = static_cast<int>(tecla) - static_cast<int>(T::D0);
            entrada += QString::number(digito);
            return resultado && digito >= 1 && digito <= 7;
        }
        case T::Somar:
        case T::Subtrair:
        case T::Multiplicar:
        case T::Dividir:
        case T::Porcentagem:
            operar(tecla);
            break;
        case T::Igual:
            // Set before the calculation because a refused division or a range error inside it
            // takes the flag back; set afterwards, it would show a result panel with no new total.
            resultado = true;
            CALCULAR_TOTAL();
            if (!erro && !divisaoPorZero) imprimir = true;
            break;
        case T::Ponto:
            // the decimal part starts once; a point first reads as "0,"
            if (!entrada.contains(',')) entrada += entrada.isEmpty() ? QStringLiteral("0,") : QStringLiteral(",");
            break;
        case T::Ce:
            ce();
            break;
        case T::Limpa:
            limpa();
            break;
    }
    return false;
}

void Calculadora::operar(TeclaCalculadora tecla)
{
    if (resultado) {
        resultado = false;
        if (tecla == T::Porcentagem) {
            // a new calculation with no operation chosen; the tape stays
            LIMPAR_CAMPOS();
            entrada.clear();
            return;
        }
        // the total is carried on as the running value: the key applies its operation to the
        // entry typed meanwhile, or, with none, only chooses the operation for the next entry
        primeiroOperando_ = quatroCasas(valorTotal_);
        // The subtotal keeps the total's text and so serves as the running value: 2, "+", 3, "="
        // shows 5, and "*", 4, "=" then gives 20.
        total.clear();
        if (entrada.isEmpty()) {
            const Operacao& o = operacaoDa(tecla);
            legendaEntrada = QString::fromLatin1(o.legenda);
            operacao = QString::fromLatin1(o.texto);
            return;
        }
    }
    if (tecla == T::Dividir && subtotal.isEmpty() && entrada.isEmpty()) return;
    double E = 0;
    // Reading the entry first keeps one that is out of range off the tape and leaves the chosen
    // operation as it was.
    if (!lerEntrada(E)) return;
    const Operacao& o = operacaoDa(tecla);
    legendaEntrada = QString::fromLatin1(o.legenda);
    operacao = QString::fromLatin1(o.texto);
    // Comes after the operation is recorded, so that division stays chosen for the next divisor,
    // and before the tape line, so that the refused entry is not written.
    if (tecla == T::Dividir && recusarDivisaoPorZero()) return;
    fita << QString::fromLatin1(o.simbolo) + entrada;
    CALCULAR_SUBTOTAL(tecla);
}

void Calculadora::protegido(const char* codigo, const char* nome, const std::function<void()>& corpo)
{
    // The trap has to run the body before it returns: teclar reads erro and divisaoPorZero
    // straight after the calculation.
    if (protecao) protecao(codigo, nome, corpo);
    else corpo();
}

void Calculadora::CALCULAR_SUBTOTAL(TeclaCalculadora tecla)
{
    protegido("S-0097-00017", "CALCULAR_SUBTOTAL ", [this, tecla] { subtotalDe(tecla); });
}

void Calculadora::subtotalDe(TeclaCalculadora tecla)
{
    double E = 0;
    if (!lerEntrada(E)) return;
    valorEntrada_ = E;
    double R = lerSubtotal();
    if (tecla == T::Porcentagem) {
        // a hundred times the running value (or, with none, the first operand) over the entry
        if (E != 0) {
            // The base is kept because totalDe works the percentage out again from it. With 30,
            // "+", 120, "%" the base is 30 and the result 100 * 30 / 120 = 25; "=" then shows 25
            // too, not a percentage of 25.
            basePorcentagem_ = R != 0 ? R : primeiroOperando_;
            R = 100 * basePorcentagem_ / E;
        }
    } else if (R == 0) {
        // The first key only stores its entry and leaves R at zero, so no subtotal shows. The
        // key's own operation is what applies to the next entry: 10, "+", 5, "*" gives 10 * 5 =
        // 50.
        if (primeiroOperando_ == 0) primeiroOperando_ = quatroCasas(E);
        else R = aplicar(tecla, primeiroOperando_, E, R);
    } else {
        R = aplicar(tecla, R, E, R);
    }
    // Checked before the displays change, so an overflow leaves the previous subtotal and the
    // entry in place.
    if (!cabe(R)) return;
    if (R == 0) {
        subtotal.clear();
    } else {
        subtotal = plataforma::texto::textoGeral(R);
        if (primeiroOperando_ != 0) fita << QStringLiteral("SUBTOTAL ") << subtotal << REGUA << QString() << subtotal;
    }
    entrada.clear();
}

void Calculadora::CALCULAR_TOTAL()
{
    protegido("S-0097-00018", "CALCULAR_TOTAL ", [this] { totalDe(); });
}

void Calculadora::totalDe()
{
    const double R = lerSubtotal();
    const double B = R != 0 ? R : primeiroOperando_;
    const Operacao* o = operacaoDoTexto(operacao);
    if (o && o->tecla == T::Porcentagem) {
        // Both numbers come from the last "%" key, since the entry was emptied by it; a zero entry
        // would divide by zero, so the stored total stays.
        if (valorEntrada_ != 0) valorTotal_ = 100 * basePorcentagem_ / valorEntrada_;
    } else if (o) {
        double E = 0;
        if (!lerEntrada(E)) return;
        if (o->tecla == T::Dividir && recusarDivisaoPorZero()) {
            // the entry stays shown for another divisor; no total
            resultado = false;
            return;
        }
        fita << QString::fromLatin1(o->simbolo) + entrada;
        // An empty entry reads as zero. After 10, "+", 5, "*" the running value is 50, and "="
        // keeps it at 50 instead of multiplying it by zero.
        const bool semEntrada = E == 0 && (o->tecla == T::Multiplicar || o->tecla == T::Dividir);
        valorTotal_ = semEntrada ? R : aplicar(o->tecla, B, E, R);
    }
    // no operation chosen: the stored total is shown again
    if (!cabe(valorTotal_)) return;
    total = plataforma::texto::textoGeral(valorTotal_);
    subtotal = total;
    fita << '=' + total;
    entrada.clear();
    // The finished calculation's operand must not leak into the next one; operar loads it again
    // from valorTotal_ when the total is carried on.
    primeiroOperando_ = 0;
    fita << QStringLiteral("TOTAL >> ") << total;
}

void Calculadora::ce()
{
    fita.clear();
    subtotal.clear();
    valorTotal_ = 0;
    primeiroOperando_ = 0;
    valorEntrada_ = 0;
    erro = false;
    // While a total is shown CE clears as much as LIMPA; otherwise the chosen operation and its
    // caption stay.
    if (resultado) limpa();
    else entrada.clear();
}

void Calculadora::limpa()
{
    valorTotal_ = 0;
    primeiroOperando_ = 0;
    valorEntrada_ = 0;
    LIMPAR_CAMPOS();
    resultado = false;
    erro = false;
    fita.clear();
}

void Calculadora::LIMPAR_CAMPOS()
{
    valorTotal_ = 0;
    valorEntrada_ = 0;
    entrada.clear();
    total.clear();
    subtotal.clear();
    operacao.clear();
}

void Calculadora::iniciar()
{
    LIMPAR_CAMPOS();
    resultado = false;
    primeiroOperando_ = 0;
}

bool Calculadora::lerEntrada(double& valor)
{
    // the entry's digits with its decimal comma; its whole part must fit the first operand's range
    QString inteiro = entrada.section(',', 0, 0);
    while (inteiro.startsWith('0')) inteiro.remove(0, 1);
    QString numero = entrada;
    numero.replace(',', '.');
    valor = numero.isEmpty() || numero == QLatin1String(".") ? 0 : numero.toDouble();
    if (inteiro.size() <= 15 && valor <= MAIOR_ENTRADA) return true;
    erro = true;
    resultado = false;
    return false;
}

bool Calculadora::recusarDivisaoPorZero()
{
    double E = 0;
    if (entrada.isEmpty() || !lerEntrada(E) || E != 0) return false;
    // With nothing to divide, a typed zero is not refused and goes on as an ordinary entry.
    if (lerSubtotal() == 0 && primeiroOperando_ == 0) return false;
    divisaoPorZero = true;
    entrada.clear();
    return true;
}

bool Calculadora::cabe(double valor)
{
    // Catches infinity as well as NaN, which would otherwise reach the display and be read back as
    // the running value.
    if (std::isfinite(valor)) return true;
    erro = true;
    resultado = false;
    return false;
}

double Calculadora::lerSubtotal() const
{
    // The running value is read back from its display text, so it carries only the digits
    // textoGeral wrote; a blank display counts as zero.
    return plataforma::texto::lerGeral(subtotal).value_or(0);
}

}  // namespace desk
