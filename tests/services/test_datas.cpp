// Date, month, year, time and period checks: the message of the first test that fails,
// against a fixed today and the registered years 2024 to 2026.

#include "support/suporte.h"

#include "services/datas.h"

#include <functional>

using namespace services;
using plataforma::ui::INFORMACAO;

namespace {

// The spelling, doubled spaces and trailing blanks in these constants are part of the expected
// texts. Tidying one here changes what the tests demand of the validators.
const char* const DIA = "O DIA INFORMADO NÃO E VALIDO ";
// Reported when the day could exist but not in the given month and year: "31/04/2024" gets this
// one, while "32/01/2024" gets DIA.
const char* const DIA_DATA = "O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA";
const char* const MES = "O MES INFORMADO NÃO E VALIDO ";
const char* const ANO = "O ANO INFORMADO NÃO E VALIDO ";
// Reserved for a year left wholly blank. "15/05/____" gets this text, whereas the partly typed
// "15/05/20__" gets ANO.
const char* const SEM_ANO = "POR FAVOR INFORMAR O ANO";
// The year is well formed but has no row in MERIDANO_ANOS, as with 2023 in these tests.
const char* const ANO_AUSENTE = "NÃO EXISTE DADOS NO BANCO DE DADOS COM O ANO INFORMADO";
const char* const ANO_MAIOR = "O ANO INFORMADO E MAIOR QUE O ATUAL,POR FAVOR VERIFIQUE O ANO INFORMADO";
const char* const MES_FUTURO = "O MES INFORMADO E MAIOR QUE O MES ATUAL-A DATA INFORMADA NÃO E VALIDA";
const char* const DIA_FUTURO =
    "O DATA INFORMADA NÃO E VALIDA E UMA DATA FUTURA ,PARA ESTE TIPO DE CADASTRO NÃO E PERMITIDA";
// an archive date is told it is earlier than today, never later
const char* const ANO_MENOR = "O ANO INFORMADO E MENOR QUE O ATUAL,POR FAVOR VERIFIQUE O ANO INFORMADO";
const char* const MES_ARQUIVO = "O MES INFORMADO E MENOR QUE O MES ATUAL";
const char* const DIA_ARQUIVO =
    "O DATA INFORMADA NÃO E VALIDA E UMA DATA ARQUIVO ,PARA ESTE TIPO DE LANÇAMENTO  NÃO E PERMITIDA";
// Differs from HORA only in its last word, VALIDO against VALIDA, so the two hour validators
// cannot share one constant.
const char* const HORA_BUDGET = "A HORA INFORMADO NÃO E VALIDO ";
const char* const HORA = "A HORA INFORMADO NÃO E VALIDA ";
const char* const MINUTO = "O MINUTO INFORMADO NÃO E VALIDO ";

// One typed text and the outcome expected for it. The message alone encodes the outcome, so there
// is no separate accepted flag to keep in step.
struct Caso {
    const char* texto;
    const char* mensagem;  // nullptr: accepted without a message
};

class Datas : public suporte::Teste {
protected:
    // The base set-up runs first. The years and the clock are then put in place for each test, so
    // a test that moves the clock does not affect the next one.
    void SetUp() override
    {
        suporte::Teste::SetUp();
        // One year before today's, today's own and one after it are registered. This lets a past
        // or future date get through the lookup and reach the comparison with today, while 2023
        // stays out to provoke ANO_AUSENTE.
        for (const char* ano : {"2024", "2025", "2026"})
            suporte::executar("INSERT INTO MERIDANO_ANOS (ANO, SIT_REG) VALUES (?, 'E')", {ano});
        // Today is 10/06/2025, away from the edges of month and year, so there are earlier and
        // later days, months and years to try.
        plataforma::sistema::definirRelogio(QDateTime(QDate(2025, 6, 10), QTime(9, 0)));
    }

    // Each case: the answer, and exactly the one expected box (OK only, no icon, the
    // application's title) on a refusal.
    void conferir(const std::function<bool(const QString&)>& validar, std::initializer_list<Caso> casos)
    {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.texto);
            // Cleared for each case, because one test method runs many cases against the same
            // message recorder.
            mensagens.limpar();
            // An expectation is set only for a refusal. The texts go through fromUtf8 because they
            // hold accented letters such as the Ã in NÃO.
            if (c.mensagem) mensagens.esperar(QString::fromUtf8(c.mensagem));
            EXPECT_EQ(validar(QString::fromUtf8(c.texto)), c.mensagem == nullptr);
            EXPECT_TRUE(mensagens.consumido());
            // Checked after refusals as well as acceptances, so an early return that keeps the
            // connection open fails here.
            EXPECT_TRUE(G_CONEXAO.nada()) << "the connection is closed and released";
        }
    }
};

TEST_F(Datas, DateChecksEachPartInOrder)
{
    // Day is judged before month and month before year: "1_/0_/2025" reports the day, "15/0_/2025"
    // the month. A blank year is reported before the day is matched to the month, so "29/02/____"
    // gives SEM_ANO and not DIA_DATA. The registered-year lookup refuses only dates that are
    // otherwise real.
    conferir(VALIDAR_DATA, {
                               {"31/12/2024", nullptr},
                               {"29/02/2024", nullptr},  // a leap year's 29 February
                               {"29/02/2025", DIA_DATA},
                               {"30/02/2024", DIA_DATA},
                               {"31/04/2024", DIA_DATA},
                               {"30/04/2024", nullptr},
                               {"00/05/2024", DIA},
                               {"32/01/2024", DIA},
                               {"15/13/2024", MES},
                               {"15/00/2024", MES},
                               {"1_/0_/2025", DIA},  // half-typed: refused at its first open part
                               {"15/0_/2025", MES},
                               {"__/__/____", DIA},
                               {"", DIA},
                               {"15/05/0000", ANO},
                               {"15/05/20__", ANO},
                               {"15/05/____", SEM_ANO},
                               {"29/02/____", SEM_ANO},
                               {"15/05/2023", ANO_AUSENTE},  // a real date of a year not registered
                           });
}

TEST_F(Datas, NotInTheFutureAgainstToday)
{
    // Year, then month, then day decide. "15/08/2024" passes although August is later than June,
    // because its year is earlier. "30/05/2025" passes although 30 is more than 10, and
    // "01/07/2025" is refused by its month although day 1 is less than 10. Ordinary date errors
    // such as "31/06/2025" keep their own message.
    conferir(VALIDAR_DATA_NAO_FUTURA, {
                                          {"10/06/2025", nullptr},
                                          {"09/06/2025", nullptr},
                                          {"30/05/2025", nullptr},
                                          {"15/08/2024", nullptr},
                                          {"11/06/2025", DIA_FUTURO},
                                          {"01/07/2025", MES_FUTURO},
                                          {"01/01/2026", ANO_MAIOR},
                                          {"29/02/2024", nullptr},
                                          {"31/06/2025", DIA_DATA},
                                          {"10/06/2023", ANO_AUSENTE},
                                      });
    // The last date checked was of 2023 and was refused, yet G_ANO holds 2025, so the refused year
    // is not left in it.
    EXPECT_EQ(G_ANO, "2025");
}

TEST_F(Datas, LaunchDateIsNotAnArchiveDate)
{
    // The mirror of the not-in-the-future check: today and later dates pass, earlier ones are
    // refused by the first part that is smaller. "01/01/2026" passes although its month and day
    // are both below today's, because the year settles it first.
    conferir(VALIDAR_DATA_LANCAMENTO, {
                                          {"10/06/2025", nullptr},
                                          {"11/06/2025", nullptr},
                                          {"01/07/2025", nullptr},
                                          {"01/01/2026", nullptr},
                                          {"09/06/2025", DIA_ARQUIVO},
                                          {"30/05/2025", MES_ARQUIVO},
                                          {"15/08/2024", ANO_MENOR},
                                          {"00/06/2025", DIA},
                                      });
}

TEST_F(Datas, TodayIsTheMainWindowsDateWhenItIsSet)
{
    // a run that went on past midnight keeps the date the main window started with
    G_DATA_HOJE = "10/06/2025";
    // The clock now says 11/06 while G_DATA_HOJE still says 10/06, so the two sources of today
    // disagree and the cases below show which one is used.
    plataforma::sistema::definirRelogio(QDateTime(QDate(2025, 6, 11), QTime(0, 30)));
    conferir(VALIDAR_DATA_NAO_FUTURA, {{"11/06/2025", DIA_FUTURO}, {"10/06/2025", nullptr}});
    // With the global empty, today comes from the clock again, and the same "11/06/2025" that was
    // refused as a future date is now accepted.
    G_DATA_HOJE.clear();
    conferir(VALIDAR_DATA_NAO_FUTURA, {{"11/06/2025", nullptr}});
}

TEST_F(Datas, MonthAndYear)
{
    // There is no comparison with today here: "12/2026" passes with the clock in June 2025. A
    // half-typed month is refused and not read as a single digit, so "1_/2025" is not taken for
    // January.
    conferir(VALIDAR_MES_ANO, {
                                  {"06/2025", nullptr},
                                  {"12/2026", nullptr},
                                  {"13/2025", MES},
                                  {"00/2025", MES},
                                  {"0_/2025", MES},
                                  {"1_/2025", MES},
                                  {"__/2025", MES},
                                  {"06/0000", ANO},
                                  {"06/____", SEM_ANO},
                                  {"06/2023", ANO_AUSENTE},
                              });
}

TEST_F(Datas, DayAndMonthWithoutAYear)
{
    // Without a year, February is allowed 29 days. Day 32 is reported here with DIA_DATA, where
    // the full date check gives DIA; only a zero or half-typed day gives DIA.
    conferir(VALIDAR_DIA_MES, {
                                  {"29/02", nullptr},  // 29 February exists (in leap years)
                                  {"30/02", DIA_DATA},
                                  {"31/04", DIA_DATA},
                                  {"32/01", DIA_DATA},
                                  {"31/12/2024", nullptr},  // only the first five characters count
                                  {"00/05", DIA},
                                  {"1_/05", DIA},
                                  {"15/00", MES},
                                  {"15/13", MES},
                                  {"15/_5", MES},
                              });
}

TEST_F(Datas, YearAlone)
{
    // The wholly blank year and the one with a gap get different messages, and "0000" is refused
    // as a bad year before it could count as an unregistered one.
    conferir(VALIDAR_ANO, {
                              {"2025", nullptr},
                              {"0000", ANO},
                              {"____", SEM_ANO},
                              {"20_5", ANO},
                              {"2023", ANO_AUSENTE},
                          });
}

TEST_F(Datas, DayAndYear)
{
    // With no month to compare against, the day is held only to 1 to 31, so "31/2025" passes.
    conferir(VALIDAR_DIA_ANO, {
                                  {"31/2025", nullptr},
                                  {"32/2025", DIA},
                                  {"00/2025", DIA},
                                  {"3_/2025", DIA},
                                  {"15/0000", ANO},
                                  {"15/____", ANO_AUSENTE},  // no "missing year" test here: the lookup refuses it
                                  {"15/2023", ANO_AUSENTE},
                              });
}

TEST_F(Datas, HoursOfABudgetAreOneToTwentyFour)
{
    // The hour runs from 1 to 24, so midnight is written "24:00" and "00:30" is refused. The
    // minute must be fully typed: "10:0_" is refused and not read as zero.
    conferir(VALIDAR_HORA_MINUTO, {
                                      {"24:00", nullptr},
                                      {"01:59", nullptr},
                                      {"00:30", HORA_BUDGET},
                                      {"25:00", HORA_BUDGET},
                                      {"__:30", HORA_BUDGET},
                                      {"1_:30", HORA_BUDGET},
                                      {"10:60", MINUTO},
                                      {"10:5_", MINUTO},
                                      {"10:0_", MINUTO},
                                  });
}

TEST_F(Datas, TimeOfDayIsZeroToTwentyFour)
{
    // The only difference in range from the budget check is the lower bound, as "00:30" passes
    // here. When both parts are blank, the hour is the one reported.
    conferir(VALIDAR_HORA, {
                               {"24:00", nullptr},
                               {"00:30", nullptr},
                               {"25:00", HORA},
                               {"1_:00", HORA},
                               {"__:__", HORA},
                               {"10:60", MINUTO},
                               {"10:__", MINUTO},
                           });
}

TEST_F(Datas, PeriodEndDoesNotPrecedeItsStart)
{
    // The period check shows its box with this title and the information icon, so both are passed
    // to esperar explicitly.
    const QString titulo = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
    struct CasoPeriodo {
        const char* inicio;
        const char* fim;
        const char* mensagem;
    } casos[] = {
        {"20/01/2025", "10/02/2025", nullptr},
        {"05/03/2025", "05/03/2025", nullptr},
        {"31/12/2024", "01/01/2025", nullptr},
        {"10/03/2025", "09/03/2025", "O DIA INFORMADO NÃO E VALIDO,O DIA FINAL E MENOR QUE O INICIAL "},
        {"01/01/2026", "31/12/2025", "O PERIODO INFORMADO ,NÃO E  VALIDO O ANO FINAL E MENOR QUE O INICIAL "},
        {"01/04/2025", "31/03/2025",
         "O PERIODO INFORMADO NÃO E VALIDO, MES DA DATA FINAL INFORMADO NÃO E VALIDO,O MES INICIAL E MAIOR QUE O MES "
         "FINAL "},
    };
    // Year is compared first, then month, then day. "31/12/2024" to "01/01/2025" passes although
    // day and month both fall, and "01/04/2025" to "31/03/2025" is refused by the month although
    // day 31 is greater than 1.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.inicio) + " - " + c.fim);
        mensagens.limpar();
        if (c.mensagem) mensagens.esperar(QString::fromUtf8(c.mensagem), INFORMACAO, titulo);
        EXPECT_EQ(VALIDAR_PERIODO(c.inicio, c.fim), c.mensagem == nullptr);
        EXPECT_TRUE(mensagens.consumido());
    }
}

TEST(ConverterDataSql, TakesThePartsByPosition)
{
    // Day and month are both below 13 here, so swapping them would still give a valid date,
    // 2003-01-02. Only the exact text shows that the order is right.
    EXPECT_EQ(CONVERTER_DATA_SQL("01/02/2003"), "2003-02-01");
    EXPECT_EQ(CONVERTER_DATA_SQL("25/12/2024"), "2024-12-25");
}

}  // namespace
