// The calendar's month grid and date tiles, and the HR desk's employee record, reason codes and
// stored justification, at their procedures.

#include "acessorios_teste.h"

#include "desk/calendario.h"
#include "desk/rh_justificativa.h"

#include "platform/regras.h"

using namespace desk;
using namespace suporte;

namespace {

// Checks the calendar's date arithmetic and the HR desk's lookups and insert by calling their
// procedures directly, with no screen open. The calendar cases are plain tests, since the date or
// month they work on comes in as an argument. The HR cases run on the fixture declared here,
// because they read and change table rows. There a justification is filled in, stored, and read
// back by the number the store returns.
class Acessorios : public acessorios_teste::Acessorios {};

TEST(Calendario, TodaysTilesTakeOneDigitOfTheDateEach)
{
    struct Caso {
        const char* data;
        std::array<const char*, 8> tiles;
    };
    // The tiles come from fixed positions of dd/MM/yyyy, characters 0, 1, 3, 4 and 6 to 9, and a
    // position that is missing or holds no digit shows 0. So 3/1/26 gives 3 from position 0, zeros
    // for the slashes at 1 and 3, 2 from position 4, and zeros past its end.
    const Caso casos[] = {{"05/03/2004", {"0", "5", "0", "3", "2", "0", "0", "4"}},
                          {"", {"0", "0", "0", "0", "0", "0", "0", "0"}},
                          {"3/1/26", {"3", "0", "0", "2", "0", "0", "0", "0"}}};
    for (const Caso& c : casos) {
        const auto t = TILES_DATA(QString::fromLatin1(c.data));
        for (int i = 0; i < 8; ++i) EXPECT_EQ(t[i], c.tiles[i]) << c.data << " tile " << i;
    }
    EXPECT_EQ(MESES_CALENDARIO().first(), "JAMEIRO");
    EXPECT_EQ(MESES_CALENDARIO().size(), 12);
    EXPECT_EQ(NUMERO_MES_CALENDARIO(QStringLiteral("MARÇO")), 3);
    EXPECT_EQ(NUMERO_MES_CALENDARIO(QStringLiteral("JANEIRO")), 0);
    EXPECT_EQ(ANOS_CALENDARIO(2004).size(), 21);
    EXPECT_EQ(ANOS_CALENDARIO(2004).first(), "1994");
    // The list opens ten years before the year asked for, so 2004 sits at index 2004 - 1994 = 10.
    EXPECT_EQ(ANOS_CALENDARIO(2004).indexOf("2004"), 10);
}

TEST(Calendario, TheDaysOfAMonthMondayFirstInSixRows)
{
    struct Caso {
        int mes, ano;
        std::vector<std::pair<int, int>> celulas;  // cell (row × 7 + weekday from Monday), day
    };
    // A day lies in cell (weekday of the 1st, Monday being 0) + day - 1. For 31 August 2004 that
    // is 6 + 31 - 1 = 36, which is row 5, column 1. A 0 marks a cell without a day.
    const Caso casos[] = {
        {3, 2004, {{0, 1}, {6, 7}, {7, 8}, {28, 29}, {30, 31}, {31, 0}}},  // 1 March 2004: a Monday
        // 1 August 2004: a Sunday; 30 and 31 go on in a sixth row, row 0 keeps its empty cells
        {8, 2004, {{6, 1}, {34, 29}, {35, 30}, {36, 31}, {0, 0}, {37, 0}}},
        {5, 2026, {{4, 1}, {34, 31}, {35, 0}}},  // 1 May 2026: a Friday, 31 days end on row 4's Sunday
        {2, 2004, {{6, 1}, {34, 29}, {0, 0}}},   // a leap February
        {2, 2003, {{5, 1}, {32, 28}, {33, 0}}},
    };
    for (const Caso& c : casos) {
        const auto dias = DIAS_CALENDARIO(c.mes, c.ano);
        for (auto [celula, dia] : c.celulas)
            EXPECT_EQ(dias[celula], dia) << c.mes << "/" << c.ano << " cell " << celula;
        // The cases name only some cells; counting the filled ones catches a day dropped or
        // repeated elsewhere in the grid.
        int preenchidas = 0;
        for (int d : dias) preenchidas += d != 0;
        EXPECT_EQ(preenchidas, QDate(c.ano, c.mes, 1).daysInMonth());
    }
    // A month out of range yields a grid of empty cells, not an error.
    for (int d : DIAS_CALENDARIO(13, 2004)) EXPECT_EQ(d, 0);
}

TEST(Calendario, TodaysCellOnlyWhileItsMonthIsShown)
{
    const QDate hoje(2004, 8, 31);
    EXPECT_EQ(CELULA_HOJE(8, 2004, hoje), 36);
    EXPECT_EQ(DIAS_CALENDARIO(8, 2004)[36], 31);
    EXPECT_EQ(CELULA_HOJE(3, 2004, QDate(2004, 3, 1)), 0);
    // No cell is reported as -1, because 0 is a real cell: 1 March 2004 lies there.
    EXPECT_EQ(CELULA_HOJE(7, 2004, hoje), -1) << "another month";
    EXPECT_EQ(CELULA_HOJE(8, 2005, hoje), -1) << "another year";
    EXPECT_EQ(CELULA_HOJE(8, 2004, QDate()), -1);
}

TEST_F(Acessorios, TheUsersEmployeeAndTheReasonCodeUnderItsType)
{
    const auto ana = BUSCAR_FUNCIONARIO_USUARIO(11);
    ASSERT_TRUE(ana);
    EXPECT_EQ(ana->CRS, "501");
    EXPECT_EQ(ana->RAZAO_SOCIAL, "ANA SOUZA");
    EXPECT_FALSE(BUSCAR_FUNCIONARIO_USUARIO(12)) << "a party without employee row";
    EXPECT_FALSE(BUSCAR_FUNCIONARIO_USUARIO(99));
    // The same user was found a moment ago, so the changed situation alone accounts for the empty
    // result. This has to come after the reads that need the user active.
    executar("UPDATE sis_srs_usuario SET SIT_REG = 'X' WHERE CUS = 11");
    EXPECT_FALSE(BUSCAR_FUNCIONARIO_USUARIO(11)) << "an inactive user";

    struct Caso {
        long long tipo;
        const char* motivo;
        long long codigo;
    };
    // OUTROS exists under types 3 and 1 with different codes, so the text alone does not identify
    // a reason. A pair that is not found gives 0.
    const Caso casos[] = {{3, "OUTROS", 30}, {1, "OUTROS", 11}, {1, "TRANSITO", 10}, {2, "TRANSITO", 0}, {3, "", 0}};
    for (const Caso& c : casos)
        EXPECT_EQ(BUSCAR_MOTIVO_JUSTIFICATIVA(c.tipo, QString::fromLatin1(c.motivo)), c.codigo)
            << c.tipo << " " << c.motivo;
    executar("INSERT INTO rh_justificativa_motivo (MotJRH, MOTIVO_JUSTIFICATIVA, IDtJRH) VALUES ('A1', 'TEXTO', 2)");
    EXPECT_EQ(BUSCAR_MOTIVO_JUSTIFICATIVA(2, "TEXTO"), 0) << "a code that is no number";
}

TEST_F(Acessorios, AJustificationIsStoredWithItsCodesDayTextEmployeeAndIssue)
{
    Justificativa j;
    j.IDtJRH = "3";
    j.MotJRH = "30";
    j.DT_OJRH = "15/12/2026";
    j.COMPROVANTE = QStringLiteral("NÃO");
    // Longer than the 255 characters expected back, so the store has to cut the text.
    j.JUSTIFICATIVA = QString(300, 'J');
    j.CF = "501";
    j.CUS = 11;
    j.DT_EM = QDate(2026, 12, 16);
    j.HR_EM = QTime(9, 30, 0);
    const long long n = GRAVAR_JUSTIFICATIVA(j);
    const auto rs = consultar("SELECT * FROM rh_justificativa WHERE nJRH = ?", {n});
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["IDtJRH"].inteiro(), 3);
    EXPECT_EQ(rs["MotJRH"].inteiro(), 30);
    EXPECT_EQ(rs["DT_OJRH"].data(), QDate(2026, 12, 15));
    EXPECT_EQ(rs["COMPROVANTE"].texto(), QStringLiteral("NÃO"));
    EXPECT_EQ(rs["JUSTIFICATIVA"].texto(), QString(255, 'J'));
    EXPECT_EQ(rs["CF"].inteiro(), 501);
    EXPECT_EQ(rs["CUS"].inteiro(), 11);
    EXPECT_EQ(rs["DT_EM"].data(), QDate(2026, 12, 16));
    EXPECT_EQ(rs["HR_EM"].texto(), "09:30:00");
    EXPECT_EQ(rs["SIT_REG"].texto(), "E");

    // an employee-less user is stored without one; a code or a day that is no value is refused
    j.CF.clear();
    j.COMPROVANTE.clear();
    EXPECT_TRUE(consultar("SELECT CF FROM rh_justificativa WHERE nJRH = ?", {GRAVAR_JUSTIFICATIVA(j)})["CF"].ehNulo());
    // Each change is made to a copy of a justification that has just been stored, so the one
    // altered field is what causes the refusal.
    for (auto mudar : std::initializer_list<std::function<void(Justificativa&)>>{
             [](Justificativa& x) { x.MotJRH = "OUTROS"; }, [](Justificativa& x) { x.DT_OJRH = "32/12/2026"; },
             [](Justificativa& x) { x.DT_OJRH = "__/__/____"; }}) {
        Justificativa r = j;
        mudar(r);
        EXPECT_THROW(GRAVAR_JUSTIFICATIVA(r), plataforma::regras::ValorRecusado);
    }
    // The two successful stores; the three refused ones leave no row behind.
    EXPECT_EQ(contar("rh_justificativa"), 2);
}

}  // namespace
