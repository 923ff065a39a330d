// CNPJ, CPF, e-mail and customer part-number checks and the customer-specific flag.

#include "support/suporte.h"

#include "services/documentos.h"

using namespace services;

namespace {

// One typed document number with its expected answer and the text expected in the caller's string
// afterwards.
struct CasoDocumento {
    const char* texto;
    bool valido;
    // The validators change their argument: dots, slash and hyphen are removed, while mask
    // underscores and stray letters stay in place.
    const char* semPontuacao;
};

TEST(Documentos, CnpjNeedsFourteenDigitsNotAllEqualWithRightCheckDigits)
{
    // Worked check of 11.222.333/0001-81: the weights 5,4,3,2,9,8,7,6,5,4,3,2 give 102, which
    // leaves 3 modulo 11, so the first check digit is 11 - 3 = 8. With the 8 included the second
    // sum is 120, which leaves 10, so the second digit is 1.
    const CasoDocumento casos[] = {
        {"11.222.333/0001-81", true, "11222333000181"},
        {"11222333000181", true, "11222333000181"},
        {"11.444.777/0001-61", true, "11444777000161"},
        {"11.222.333/0001-82", false, "11222333000182"},
        {"11.222.333/0001-18", false, "11222333000118"},
        {"00.000.000/0000-00", false, "00000000000000"},  // check digits right, all equal
        {"1122233300018", false, "1122233300018"},        // one digit short
        {"011222333000181", false, "011222333000181"},
        {"11.222.333/0001-8_", false, "1122233300018_"},  // half-typed
        {"11.222.333/0001-8a", false, "1122233300018a"},
        {"", true, ""},  // nothing typed: the caller decides
        {"__.___.___/____-__", true, "______________"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // A named, modifiable string is needed because the validator writes the unpunctuated
        // number back into it.
        QString t = QString::fromLatin1(c.texto);
        EXPECT_EQ(VALIDAR_CNPJ(t), c.valido);
        // Compared for refused numbers too, so the punctuation is gone from the caller's string
        // whatever the answer.
        EXPECT_EQ(t, QString::fromLatin1(c.semPontuacao));
    }
}

TEST(Documentos, CpfNeedsElevenDigitsNotAllEqualWithRightCheckDigits)
{
    // Worked check of 529.982.247-25: the weights 10 down to 2 give 295, which leaves 9 modulo 11,
    // so the first digit is 11 - 9 = 2. The weights 11 down to 2, with that 2 included, give 347,
    // which leaves 6, so the second digit is 5. A blank mask passes as an empty text does.
    const CasoDocumento casos[] = {
        {"529.982.247-25", true, "52998224725"},  {"52998224725", true, "52998224725"},
        {"111.444.777-35", true, "11144477735"},  {"529.982.247-24", false, "52998224724"},
        {"111.111.111-11", false, "11111111111"},  // check digits right, all equal
        {"000.000.000-00", false, "00000000000"}, {"5299822472", false, "5299822472"},
        {"529.982.247-2_", false, "5299822472_"}, {"", true, ""},
        {"___.___.___-__", true, "___________"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        QString t = QString::fromLatin1(c.texto);
        EXPECT_EQ(VALIDAR_CPF(t), c.valido);
        EXPECT_EQ(t, QString::fromLatin1(c.semPontuacao));
    }
}

TEST(Documentos, ChangingAnySingleDigitMakesTheNumberFail)
{
    for (const QString& valido : {QStringLiteral("11222333000181"), QStringLiteral("52998224725")}) {
        for (int i = 0; i < valido.size(); ++i) {
            QString t = valido;
            // Raises one digit by 1 and wraps 9 to 0, so the text keeps its length and stays all
            // digits. Only the check digits can then cause the refusal.
            t[i] = QChar('0' + (t[i].digitValue() + 1) % 10);
            SCOPED_TRACE(t.toStdString());
            // The length selects the validator: 14 digits for a CNPJ, otherwise a CPF.
            EXPECT_FALSE(valido.size() == 14 ? VALIDAR_CNPJ(t) : VALIDAR_CPF(t));
        }
    }
}

TEST(Documentos, EmailHasOneAtSignAndSixCharacters)
{
    // The boundary is at six characters: "ab@cd" has five and fails, "abc@de" has six and passes.
    // No dot is required. "a@b@cdef" is long enough but has two at signs, and "abcdefg" has none.
    struct Caso {
        const char* email;
        bool valido;
    } casos[] = {
        {"ab@cd", false},  {"a@b.c", false},    {"abc@de", true},
        {"ab@c.de", true}, {"a@b@cdef", false}, {"abcdefg", false},
        {"0000", false},   {"", false},         {"nome.sobrenome@empresa.com.br", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.email);
        EXPECT_EQ(VALIDAR_EMAIL(c.email), c.valido);
    }
}

class RegrasPn : public suporte::Teste {
protected:
    // Each row is one rule: IRV says whether it is in force, TCPART the required length, QTICPART
    // how many leading characters are prescribed and ICPART what they are.
    void SetUp() override
    {
        suporte::Teste::SetUp();
        const char* sql =
            "INSERT INTO SIS_PRODUTO_PARTN (cPARTN, IRV, TCPART, QTICPART, ICPART) VALUES (?, ?, ?, ?, ?)";
        using plataforma::Valor;
        suporte::executar(sql, {1, "S", "10", 2, "BR"});
        // Same rule as the first but not in force, so "qualquer" passes with the wrong length and
        // start.
        suporte::executar(sql, {2, "N", "10", 2, "BR"});
        // In force with everything else NULL: the required length counts as 0, so "ABC" is refused
        // and the empty part number passes.
        suporte::executar(sql, {3, "S", Valor(), Valor(), Valor()});
        suporte::executar(sql, {4, "S", "14", 12, "ABCDEFGHIJKL"});
        suporte::executar(sql, {5, "S", "5", Valor(), Valor()});
        // A NULL IRV means not in force: "qualquer" has 8 characters against the 5 asked for and
        // still passes.
        suporte::executar(sql, {6, Valor(), "5", 1, "X"});
        // One leading character is prescribed but not named, and the check then compares with "0":
        // "0123" passes and "1234" is refused.
        suporte::executar(sql, {7, "S", "4", 1, Valor()});
        suporte::executar(sql, {40000, "S", "3", 0, Valor()});  // a code past 16 bits
    }
};

TEST_F(RegrasPn, PartNumberFollowsTheRuleInForce)
{
    // Only the fixed front part of the message. Each case appends the required and the found
    // length, for example 10 and 9 for "BR1234567".
    const QString tamanho = QStringLiteral(
        "O PN CLIENTE INFORMADO ,VIOLA AS REGRAS DE VALIDADE DO PARTN-REGRA TAMANHO DE CARACTERES -TAMANHO CORRETO "
        "-> ");
    const QString inicio = QStringLiteral(
        "O PN CLIENTE INFORMADO ,VIOLA AS REGRAS DE VALIDADE DO PARTN-REGRA LETRAS DE INICIO CARACTER-VERIFICAR "
        "CARACTER INICIAL ->");
    struct Caso {
        long long regra;
        const char* pn;
        QString mensagem;  // empty: accepted
    } casos[] = {
        {1, "BR12345678", {}},
        {1, "BR1234567", tamanho + "10 POREM O INFORMADO FOI DE ->9"},
        {1, "XY12345678", inicio + "BR O INFORMADO -> XY"},
        {2, "qualquer", {}},  // rule not in force
        {6, "qualquer", {}},
        {99, "qualquer", {}},  // no such rule
        {3, "ABC", tamanho + "0 POREM O INFORMADO FOI DE ->3"},
        {3, "", {}},
        {4, "ABCDEFGHIJKL12", {}},  // more than ten prescribed characters
        {4, "ABCDEFGHIJKX12", inicio + "ABCDEFGHIJKL O INFORMADO -> ABCDEFGHIJKX"},
        {5, "12345", {}},
        {7, "0123", {}},  // no prescribed start: "0"
        {7, "1234", inicio + "0 O INFORMADO -> 1"},
        {40000, "ABC", {}},
        {40000, "ABCD", tamanho + "3 POREM O INFORMADO FOI DE ->4"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.regra) + " " + c.pn);
        mensagens.limpar();
        if (!c.mensagem.isEmpty()) mensagens.esperar(c.mensagem);
        // An empty expected message stands for acceptance, so answer and message are tied together
        // in each case.
        EXPECT_EQ(VALIDAR_PN_CLIENTE(c.regra, c.pn), c.mensagem.isEmpty());
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_TRUE(G_CONEXAO.nada());
    }
}

TEST_F(RegrasPn, CustomerSpecificFlag)
{
    using plataforma::Valor;
    // Only a stored 'S' gives "S". An empty flag, a NULL flag and a customer without a row all
    // come back as "N".
    suporte::executar("INSERT INTO sis_rs_cliente_especifico_ibm (CRS, IBM) VALUES (10, 'S'), (11, ''), (12, NULL)");
    // 70000 does not fit in 16 bits, where it would wrap to 4464, so a narrowed customer code
    // would miss this row.
    suporte::executar("INSERT INTO sis_rs_cliente_especifico_ibm (CRS, IBM) VALUES (?, 'S')", {Valor(70000)});
    EXPECT_EQ(BUSCAR_FLAG_CLIENTE_ESPECIFICO(10), "S");
    EXPECT_EQ(BUSCAR_FLAG_CLIENTE_ESPECIFICO(11), "N");
    EXPECT_EQ(BUSCAR_FLAG_CLIENTE_ESPECIFICO(12), "N");
    EXPECT_EQ(BUSCAR_FLAG_CLIENTE_ESPECIFICO(99), "N");
    EXPECT_EQ(BUSCAR_FLAG_CLIENTE_ESPECIFICO(70000), "S");
    EXPECT_TRUE(G_CONEXAO.nada());
    // G_SQL keeps the text of the last query, with the customer code as a bound parameter and not
    // written into the statement.
    EXPECT_EQ(G_SQL, "SELECT IBM FROM sis_rs_cliente_especifico_ibm WHERE CRS = ?");
}

}  // namespace
