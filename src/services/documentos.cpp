/*
 * Decides whether typed identifiers are acceptable, and looks up one party flag. The CNPJ and CPF
 * checks strip the punctuation, let an empty entry pass and share one modulo-11 routine, differing
 * only in length and weights. The part-number check takes its length and starting characters from
 * a database rule and is the one that shows messages; the others just answer.
 */
#include "documentos.h"

#include "conversoes.h"
#include "interno.h"
#include "services/meridano.h"

#include "platform/texto.h"
#include "platform/mensagem.h"
#include "platform/regras.h"

#include <array>

namespace services {

using interno::soDigitos;

namespace {

// Nothing typed: no text, or only the mask's prompts and blanks.
bool vazio(const QString& t)
{
    // The mask's underscores and blanks count as nothing typed; a text of no characters skips the
    // loop and is empty too.
    for (QChar c : t)
        if (c != '_' && c != ' ') return false;
    return true;
}

bool todosIguais(const QString& t)
{
    for (QChar c : t)
        if (c != t[0]) return false;
    return true;
}

// Check digit of the modulo-11 rule over the first digits of `numero` with `pesos`, plus
// `extra` (twice the first check digit, for the second one).
template <size_t N>
int digitoVerificador(const QString& numero, const std::array<int, N>& pesos, int extra = 0)
{
    int soma = extra;
    for (size_t i = 0; i < N; ++i) soma += (numero[static_cast<int>(i)].unicode() - '0') * pesos[i];
    // A sum of 295 leaves 9, so the digit is 2. Remainders 0 and 1 would give 11 and 10, which are
    // no single digit, so both become 0.
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

int digitoEm(const QString& numero, int posicao)
{
    // Positions count from 1, so position 10 of a CPF is its first check digit.
    return numero[posicao - 1].unicode() - '0';
}

// Full length, digits only, not all the same, both check digits right.
template <size_t N>
bool conferir(const QString& numero, const std::array<int, N>& pesos1, const std::array<int, N>& pesos2)
{
    constexpr int tamanho = static_cast<int>(N) + 2;
    // This test comes first because the arithmetic below indexes fixed positions and assumes
    // digits. Repeated digits need their own refusal: eleven 1s give sums 54 and 65, both leaving
    // 10, so both check digits come out as 1 and would match.
    if (!soDigitos(numero, tamanho) || todosIguais(numero)) return false;
    const int dv1 = digitoVerificador(numero, pesos1);
    if (digitoEm(numero, tamanho - 1) != dv1) return false;
    // pesos2 covers only the digits before the check digits; the first check digit enters the
    // second sum with weight 2, through the extra term.
    return digitoEm(numero, tamanho) == digitoVerificador(numero, pesos2, 2 * dv1);
}

const QString PN_TAMANHO = QStringLiteral(
    "O PN CLIENTE INFORMADO ,VIOLA AS REGRAS DE VALIDADE DO PARTN-REGRA TAMANHO DE CARACTERES -TAMANHO CORRETO -> ");
const QString PN_INICIO = QStringLiteral(
    "O PN CLIENTE INFORMADO ,VIOLA AS REGRAS DE VALIDADE DO PARTN-REGRA LETRAS DE INICIO CARACTER-VERIFICAR CARACTER "
    "INICIAL ->");

using plataforma::regras::inteiroOuZero;

}  // namespace

bool VALIDAR_CNPJ(QString& CNPJ)
{
    // The caller's text is replaced before any test, so it comes back without punctuation even
    // when refused.
    CNPJ = REMOVER_PONTUACAO(CNPJ);
    if (vazio(CNPJ)) return true;
    return conferir<12>(CNPJ, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3});
}

bool VALIDAR_CPF(QString& CPF)
{
    CPF = REMOVER_PONTUACAO(CPF);
    if (vazio(CPF)) return true;
    return conferir<9>(CPF, {10, 9, 8, 7, 6, 5, 4, 3, 2}, {11, 10, 9, 8, 7, 6, 5, 4, 3});
}

bool VALIDAR_EMAIL(const QString& EMAIL)
{
    if (EMAIL == QLatin1String("0000") || EMAIL.size() < 6) return false;
    return EMAIL.count('@') == 1;
}

bool VALIDAR_PN_CLIENTE(long long CODIGO_REGRA, const QString& PN)
{
    long long tamanho = 0, quantos = 0;
    QString inicio;
    {
        const auto rs = services::consultarMeridano(
            QStringLiteral("SELECT IRV, TCPART, QTICPART, ICPART FROM SIS_PRODUTO_PARTN WHERE cPARTN = ?"),
            {CODIGO_REGRA});
        // With no such rule, or one whose IRV is not "S", any part number is accepted.
        if (rs.eof() || rs.campo("IRV").texto() != QLatin1String("S")) return true;
        tamanho = inteiroOuZero(rs.campo("TCPART"));
        quantos = inteiroOuZero(rs.campo("QTICPART"));
        inicio = rs.campo("ICPART").texto();
        // An empty ICPART stands for "0", so with QTICPART 1 the part number must begin with "0".
        if (inicio.isEmpty()) inicio = QStringLiteral("0");
    }
    if (PN.size() != tamanho) {
        plataforma::ui::mensagem(PN_TAMANHO + QString::number(tamanho) +
                                 QStringLiteral(" POREM O INFORMADO FOI DE ->") + QString::number(PN.size()));
        return false;
    }
    // A count of 0 or less turns off the test of the first characters; the length has already been
    // tested.
    if (quantos <= 0) return true;
    // The whole of ICPART is compared with the first QTICPART characters, so the two must agree in
    // length: "AB" with 2 accepts "AB12", but with 3 it is compared with "AB1" and refused.
    const QString inicioInformado = PN.left(static_cast<int>(std::min<long long>(quantos, PN.size())));
    if (inicio != inicioInformado) {
        plataforma::ui::mensagem(PN_INICIO + inicio + QStringLiteral(" O INFORMADO -> ") + inicioInformado);
        return false;
    }
    return true;
}

QString BUSCAR_FLAG_CLIENTE_ESPECIFICO(long long CRS)
{
    const auto rs = services::consultarMeridano(
        QStringLiteral("SELECT IBM FROM sis_rs_cliente_especifico_ibm WHERE CRS = ?"), {CRS});
    if (rs.eof()) return QStringLiteral("N");
    const QString flag = rs.campo("IBM").texto();
    // A row whose flag is empty answers the same "N" as no row.
    return flag.isEmpty() ? QStringLiteral("N") : flag;
}

}  // namespace services
