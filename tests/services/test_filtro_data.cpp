// The report search date filter, run against a fixture: each period kind selects exactly the
// rows it names, and no typed character reaches the statement text.

#include "support/suporte.h"

#include "core/conexao.h"

#include "services/filtro_data.h"

#include <QRegularExpression>

using namespace services;

namespace {

// Order matters here: SetUp builds both the CREATE TABLE and the positional INSERTs from this
// list, so a name added here reaches both. Rows 11 to 13 spell out DT_RCTO, DT_NFE, DT_DF and
// DT_NFS themselves, and those names must stay in the list.
const char* const COLUNAS[] = {"DT_VCTO", "DT_RCTO", "DT_RECM", "DT_NFE", "DT_EM", "DT_DF", "DT_NFS", "DT_MOVE"};

// The filter and the query meet only in two globals: MONTAR_FILTRO_DATA appends its condition to
// G_SQL and its values to G_SQL_VALORES, and selecionar then runs the pair against tst_datas.
// Expected results are lists of row IDs, so changing a date or an ID in SetUp changes what the
// tables of cases below must say.
class FiltroData : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        QString colunas;
        for (const char* c : COLUNAS) colunas += QStringLiteral(", %1 DATE").arg(c);
        // SetUp runs before every test, hence IF NOT EXISTS. The expected lists name each ID once,
        // so the table must hold no rows when the inserts below start.
        suporte::executar("CREATE TABLE IF NOT EXISTS tst_datas (ID INT" + colunas + ")");
        // rows 1 to 10: every date column holds the same date
        const char* datas[] = {"2024-03-15", "2024-03-16", "2024-02-29", "2024-02-28", "2023-03-15",
                               "2026-12-17", "2026-12-18", "2024-01-01", "2024-06-30", "2024-07-01"};
        int id = 0;
        for (const char* d : datas) {
            QString sql = QStringLiteral("INSERT INTO tst_datas VALUES (%1").arg(++id);
            // The INSERT names no columns, so it needs exactly one date for each entry of COLUNAS
            // after the ID. Row 1 becomes VALUES (1, '2024-03-15', ...) with the date repeated
            // eight times.
            for (size_t i = 0; i < std::size(COLUNAS); ++i) sql += QStringLiteral(", '%1'").arg(d);
            suporte::executar(sql + ")");
        }
        // Rows 11 to 13 fill only some columns, so that picking the wrong column changes the
        // result. The columns left out are NULL, and a comparison with NULL selects no row.
        suporte::executar("INSERT INTO tst_datas (ID, DT_RCTO, DT_NFE) VALUES (11, '2024-05-05', '2024-03-15')");
        // Rows 12 and 13 carry the same date in different columns. They tell "N.F SAIDA" (DT_DF)
        // from "NF SAIDA" (DT_NFS), two choices that differ by a single dot.
        suporte::executar("INSERT INTO tst_datas (ID, DT_DF) VALUES (12, '2025-01-01')");
        suporte::executar("INSERT INTO tst_datas (ID, DT_NFS) VALUES (13, '2025-01-01')");
    }

    // The rows the search selects once the filter is appended.
    QList<int> selecionar(const char* data, const char* periodo, const char* filtro = "", const char* inicio = "",
                          const char* fim = "", const char* ano = "", const char* numero = "")
    {
        // The filter appends text starting with " AND ", so the statement needs a WHERE with a
        // condition already in it. 1 = 1 also keeps it valid when nothing is appended.
        G_SQL = "SELECT ID FROM tst_datas A WHERE 1 = 1";
        // Values left from the previous case would shift every placeholder, since the filter adds
        // to the list and does not reset it.
        G_SQL_VALORES.clear();
        // The result is 0 whether or not a condition was added, so it cannot tell the two apart.
        // The rows and the statement text do that.
        EXPECT_EQ(MONTAR_FILTRO_DATA(QString::fromUtf8(data), periodo, filtro, inicio, fim, ano, numero), 0);
        // Values are bound by position, so each question mark needs its own value. The cast brings
        // the unsigned size to the signed type that count returns.
        EXPECT_EQ(G_SQL.count('?'), static_cast<qsizetype>(G_SQL_VALORES.size()));
        core::ConexaoDoEscopo conexao("MERIDANO");
        QList<int> ids;
        // ORDER BY goes only into the text passed to the query, so G_SQL still holds just what the
        // filter produced when a test inspects it afterwards. The order itself is needed because
        // QList equality compares position by position.
        for (auto rs = G_CONEXAO.consultar(G_SQL + " ORDER BY ID", G_SQL_VALORES); !rs.eof(); rs.moveNext())
            ids << static_cast<int>(rs.campo(0).inteiro());
        return ids;
    }
    // Expected when no condition is added. No date column is filled in all of rows 11, 12 and 13,
    // so a comparison on any of them would lose at least one row, and getting all thirteen shows
    // that the filter left the statement alone.
    const QList<int> TODOS{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
};

TEST_F(FiltroData, EachPeriodKindSelectsTheRowsItNames)
{
    // Boundaries decide most rows. APOS A DATA 30/06/2024 leaves out row 9, which is that very
    // day, while PARTIR DATA includes it. BIMESTRE 1 of 2024 runs from 1 January to 29 February
    // and takes rows 3, 4 and 8; number 7 does not exist and adds nothing. MES ATUAL and A VENCER
    // hold only with G_DATA_HOJE on 17 December 2026: rows 6 and 7 share that month, and only row
    // 7 lies after the day.
    const struct {
        const char *data, *periodo, *filtro, *inicio, *fim, *ano, *numero;
        QList<int> ids;
    } casos[] = {
        {"RECEBIMENTO", "DIA/MES/ANO", "15/03/2024", "", "", "", "", {1}},
        {"RECEBIMENTO", "DIA/MES/ANO", "__/__/____", "", "", "", "", TODOS},
        {"Data Emissão", "DIA/MES/ANO", "29/02/2024", "", "", "", "", {3}},
        {"NF ENTRADA", "MES/ANO", "03/2024", "", "", "", "", {1, 2, 11}},
        {"RECEBIMENTO", "MES ATUAL", "", "", "", "", "", {6, 7}},
        {"CHEGADA", "ANO", "2023", "", "", "", "", {5}},
        {"CHEGADA", "ANO", "____", "", "", "", "", TODOS},
        // the inbound invoice's own date (row 11 was received on the 5th, its invoice is of the 15th)
        {"NF ENTRADA", "DIA", "15", "", "", "", "", {1, 5, 11}},
        {"NF ENTRADA", "DIA", "05", "", "", "", "", {}},
        {"NF ENTRADA", "DIA/MES", "15/03", "", "", "", "", {1, 5, 11}},
        {"NF ENTRADA", "DIA/ANO", "15/2024", "", "", "", "", {1, 11}},
        {"RECEBIMENTO", "DIA/MES", "15/03", "", "", "", "", {1, 5}},
        {"RECEBIMENTO", "DIA/ANO", "15/2024", "", "", "", "", {1}},
        {"RECEBIMENTO", "PERIODO", "", "28/02/2024", "15/03/2024", "", "", {1, 3, 4}},
        {"RECEBIMENTO", "PERIODO", "", "28/02/2024", "__/__/____", "", "", TODOS},
        {"N.F SAIDA", "PERIODO", "", "01/01/2025", "31/01/2025", "", "", {12}},
        {"NF SAIDA", "PERIODO", "", "01/01/2025", "31/01/2025", "", "", {13}},
        {"RECEBIMENTO", "APOS A DATA", "30/06/2024", "", "", "", "", {6, 7, 10}},
        {"Data Vencto", "APOS A DATA", "30/06/2024", "", "", "", "", TODOS},
        {"DT VENCTO", "A VENCER", "", "", "", "", "", {7}},
        {"RECEBIMENTO", "ANTES DA DATA", "01/01/2024", "", "", "", "", {5}},
        {"RECEBIMENTO", "PARTIR DATA", "30/06/2024", "", "", "", "", {6, 7, 9, 10}},
        {"RECEBIMENTO", "PARTIR ANTES DATA", "01/01/2024", "", "", "", "", {5, 8}},
        {"RECEBIMENTO", "BIMESTRE", "", "", "", "2024", "1", {3, 4, 8}},
        {"RECEBIMENTO", "BIMESTRE", "", "", "", "2023", "2", {5}},
        {"RECEBIMENTO", "BIMESTRE", "", "", "", "2024", "7", TODOS},
        {"RECEBIMENTO", "TRIMESTRE", "", "", "", "2024", "2", {9, 11}},
        {"RECEBIMENTO", "SEMESTRE", "", "", "", "2024", "2", {10}},
        {"RECEBIMENTO", "SEMESTRE", "", "", "", "2024", "3", TODOS},
        {"CHEGADA", "DIA/MES/ANO", "15/03/2024", "", "", "", "", TODOS},
        {"CHEGADA", "PERIODO", "", "01/01/2024", "31/12/2024", "", "", TODOS},
        {"RECEBIMENTO", "SEMANA", "15/03/2024", "", "", "", "", TODOS},
        {"RECEBIMENTO", "", "15/03/2024", "", "", "", "", TODOS},
    };
    for (const auto& c : casos) {
        // The checks inside selecionar fail with the helper's own line, so the trace is what
        // identifies the case.
        SCOPED_TRACE(std::string(c.data) + " / " + c.periodo + " / " + c.filtro + c.inicio + c.ano + c.numero);
        EXPECT_EQ(selecionar(c.data, c.periodo, c.filtro, c.inicio, c.fim, c.ano, c.numero), c.ids);
    }
}

TEST_F(FiltroData, TheConditionJoinsTheStatementWithItsValuesBound)
{
    // The statement starts with a placeholder of its own, which proves that the filter adds its
    // values after those already there and does not replace them.
    G_SQL = "SELECT ID FROM tst_datas A WHERE ID > ?";
    G_SQL_VALORES = {0};
    MONTAR_FILTRO_DATA("RECEBIMENTO", "DIA/MES/ANO", "15/03/2024", "", "", "", "");
    // A single day becomes a half-open range, from 15 March up to but not including 16 March. On a
    // column with a time of day this takes in the whole day without wrapping the column in a
    // function.
    EXPECT_EQ(G_SQL, "SELECT ID FROM tst_datas A WHERE ID > ? AND DT_RCTO >= ? AND DT_RCTO < ?");
    // ASSERT and not EXPECT, because the lines after it index the list and would read past its end
    // if values were missing.
    ASSERT_EQ(G_SQL_VALORES.size(), 3u);
    EXPECT_EQ(G_SQL_VALORES[1].data(), QDate(2024, 3, 15));
    EXPECT_EQ(G_SQL_VALORES[2].data(), QDate(2024, 3, 16));
    // A second call without a reset stacks another condition: the two new values take positions 3
    // and 4, after the day's. The month 03/2024 is again half-open, from 1 March to before 1
    // April.
    MONTAR_FILTRO_DATA("NF ENTRADA", "MES/ANO", "03/2024", "", "", "", "");
    EXPECT_EQ(G_SQL,
              "SELECT ID FROM tst_datas A WHERE ID > ? AND DT_RCTO >= ? AND DT_RCTO < ? AND DT_NFE >= ? AND "
              "DT_NFE < ?");
    ASSERT_EQ(G_SQL_VALORES.size(), 5u);
    EXPECT_EQ(G_SQL_VALORES[3].data(), QDate(2024, 3, 1));
    EXPECT_EQ(G_SQL_VALORES[4].data(), QDate(2024, 4, 1));
}

// Text that does not parse drops the whole condition in MONTAR_FILTRO_DATA, so the search returns
// every row. MONTAR_FILTRO_DATA_COLUNA, tested further down, answers the same input with no rows.
TEST_F(FiltroData, TypedTextThatIsNoNumberOrDateNeverReachesTheStatement)
{
    // The cases mix stray quotes, half-filled masks, letters and well-formed text with impossible
    // values, such as 31 February, month 13 and day 32. In PERIODO one bad bound is enough to drop
    // both, so no open-ended range results.
    const struct {
        const char *periodo, *filtro, *inicio, *fim, *ano, *numero;
    } casos[] = {
        {"DIA/MES/ANO", "1'/03/2024", "", "", "", ""},
        {"DIA/MES/ANO", "31/02/2024", "", "", "", ""},
        {"DIA/MES/ANO", "1_/03/2024", "", "", "", ""},
        {"MES/ANO", "13/2024", "", "", "", ""},
        {"MES/ANO", "AB/2024", "", "", "", ""},
        {"ANO", "20'4", "", "", "", ""},
        {"DIA", "a'", "", "", "", ""},
        {"DIA", "32", "", "", "", ""},
        {"DIA/MES", "15/1'", "", "", "", ""},
        {"PERIODO", "", "01/01/2'24", "31/12/2024", "", ""},
        {"PERIODO", "", "01/01/2024", "31/12/20'4", "", ""},
        {"APOS A DATA", "xx/xx/xxxx", "", "", "", ""},
        {"BIMESTRE", "", "", "", "2024'", "1"},
        {"TRIMESTRE", "", "", "", "2024", "1'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.periodo) + " " + c.filtro + c.inicio + c.ano + c.numero);
        EXPECT_EQ(selecionar("RECEBIMENTO", c.periodo, c.filtro, c.inicio, c.fim, c.ano, c.numero), TODOS);
        // Comparing the whole text also catches a condition that happens to select all the rows,
        // which the ID list alone would miss.
        EXPECT_EQ(G_SQL, "SELECT ID FROM tst_datas A WHERE 1 = 1");
        EXPECT_TRUE(G_SQL_VALORES.empty());
    }
}

TEST_F(FiltroData, TodayIsTheMainWindowsDate)
{
    // Today comes from this global, as text in the same day/month/year form as the boxes, and not
    // from the system clock. With 20 March 2024, MES ATUAL takes rows 1 and 2, and A VENCER takes
    // the rows received strictly after that day.
    G_DATA_HOJE = "20/03/2024";
    EXPECT_EQ(selecionar("RECEBIMENTO", "MES ATUAL"), QList<int>({1, 2}));
    EXPECT_EQ(selecionar("RECEBIMENTO", "A VENCER"), QList<int>({6, 7, 9, 10, 11}));
}

}  // namespace

namespace {

// The condition on a column named by the caller: an untouched box adds nothing, a box filled in
// with what is no date of its kind matches nothing.
TEST_F(FiltroData, OnANamedColumnAFilledBoxThatIsNoDateMatchesNothing)
{
    const struct {
        const char *periodo, *filtro, *inicio, *fim;
        // Expected return value, true when a condition was added. True with an empty ids list
        // means that a condition was added which no row meets.
        bool acrescentado;
        QList<int> ids;
    } casos[] = {
        {"MES/ANO", "03/2024", "", "", true, {1, 2}},
        {"DIA/MES/ANO", "15/03/2024", "", "", true, {1}},
        {"PERIODO", "", "28/02/2024", "01/03/2024", true, {3, 4}},
        {"DIA/MES/ANO", "__/__/____", "", "", false, TODOS},
        {"MES/ANO", "", "", "", false, TODOS},
        {"PERIODO", "", "__/__/____", "__/__/____", false, TODOS},
        {"DIA/MES/ANO", "31/02/2024", "", "", true, {}},
        {"DIA/MES/ANO", "15/03/____", "", "", true, {}},
        {"ANO", "20__", "", "", true, {}},
        {"PERIODO", "", "01/01/2024", "__/__/____", true, {}},
        {"MES ATUAL", "", "", "", false, TODOS},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.periodo) + " " + c.filtro + c.inicio + " " + c.fim);
        G_SQL = "SELECT ID FROM tst_datas A WHERE 1 = 1";
        G_SQL_VALORES.clear();
        // The column name becomes part of the statement text, alias included, because a
        // placeholder can stand for a value but not for a column. It must therefore come from the
        // code and never from typed input.
        EXPECT_EQ(MONTAR_FILTRO_DATA_COLUNA("A.DT_EM", c.periodo, c.filtro, c.inicio, c.fim), c.acrescentado);
        EXPECT_EQ(G_SQL.count('?'), static_cast<qsizetype>(G_SQL_VALORES.size()));
        core::ConexaoDoEscopo conexao("MERIDANO");
        QList<int> ids;
        for (auto rs = G_CONEXAO.consultar(G_SQL + " ORDER BY ID", G_SQL_VALORES); !rs.eof(); rs.moveNext())
            ids << static_cast<int>(rs.campo(0).inteiro());
        QList<int> esperados = c.ids;
        // rows 11 to 13 have no DT_EM: any condition leaves them out
        if (c.acrescentado) esperados.removeIf([](int id) { return id > 10; });
        EXPECT_EQ(ids, esperados);
    }
    EXPECT_EQ(MASCARA_FILTRO_DATA("DIA/MES"), "##/##");
    // An empty mask marks a kind that this call has no box format for. The range test below
    // branches on that to choose which function builds the condition.
    EXPECT_EQ(MASCARA_FILTRO_DATA("BIMESTRE"), "");
}

}  // namespace

namespace {

// Every period kind written as ranges on the bare column selects the rows the same period written
// with date functions selects, on a DATE column and on a DATETIME one (each day at its first
// moment, at noon and at its last second), the month, year and century edges included.
class FiltroDataFaixas : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        // The columns bear these names because MONTAR_FILTRO_DATA reaches them through
        // "RECEBIMENTO" and "NF ENTRADA". Their types differ so that each period is tried with and
        // without a time of day.
        suporte::executar(
            "CREATE TABLE IF NOT EXISTS tst_momentos (ID INT, DT_RCTO DATETIME, DT_NFE DATE, "
            "KEY (DT_RCTO), KEY (DT_NFE))");
        const char* dias[] = {"0001-01-01", "2023-02-28", "2023-03-01", "2023-12-31", "2024-01-01", "2024-02-28",
                              "2024-02-29", "2024-03-01", "2024-03-14", "2024-03-15", "2024-03-16", "2024-03-31",
                              "2024-04-01", "2024-05-31", "2024-06-30", "2024-07-01", "2024-10-31", "2024-12-31",
                              "2025-01-01", "2025-01-31", "9999-12-01", "9999-12-31"};
        // Three IDs go to each day in list order, so 2024-03-15, the tenth day, owns rows 28, 29
        // and 30. The 22 days make 66 rows.
        int id = 0;
        for (const char* d : dias)
            for (const char* hora : {"00:00:00", "12:30:00", "23:59:59"})
                suporte::executar(QStringLiteral("INSERT INTO tst_momentos VALUES (%1, '%2 %3', '%2')")
                                      .arg(++id)
                                      .arg(QLatin1String(d), QLatin1String(hora)));
        // Row 67 has no dates at all, and neither way of writing a period may select it.
        suporte::executar(QStringLiteral("INSERT INTO tst_momentos VALUES (%1, NULL, NULL)").arg(++id));
    }

    // Runs both sides of the comparison: the reference statement with its dates written in, and
    // the filter's statement with its values bound. The sql argument must not carry an ORDER BY,
    // since one is added here.
    QList<int> ids(const QString& sql, const plataforma::Parametros& valores = {})
    {
        core::ConexaoDoEscopo conexao("MERIDANO");
        QList<int> r;
        for (auto rs = G_CONEXAO.consultar(sql + " ORDER BY ID", valores); !rs.eof(); rs.moveNext())
            r << static_cast<int>(rs.campo(0).inteiro());
        return r;
    }
};

TEST_F(FiltroDataFaixas, EachKindSelectsTheRowsOfTheSamePeriodWrittenWithDateFunctions)
{
    G_DATA_HOJE = "15/03/2024";
    // the period written with functions of the day (%1 is the column's day)
    const struct {
        // The column funcoes is the reference, and the database works out the expected rows from
        // it. DIA/ANO 31/2024 must find the 31st of March, May, October and December, 12 rows in
        // all. The cases in 9999 matter because a range that ends before the next day has no next
        // day after 9999-12-31. A PERIODO with its bounds reversed selects nothing in either form.
        const char *periodo, *filtro, *inicio, *fim, *ano, *numero, *funcoes;
    } casos[] = {
        {"DIA/MES/ANO", "15/03/2024", "", "", "", "", "%1 = '2024-03-15'"},
        {"DIA/MES/ANO", "31/12/9999", "", "", "", "", "%1 = '9999-12-31'"},
        {"MES/ANO", "02/2024", "", "", "", "", "YEAR(%1) = 2024 AND MONTH(%1) = 2"},
        {"MES/ANO", "12/2023", "", "", "", "", "YEAR(%1) = 2023 AND MONTH(%1) = 12"},
        {"MES/ANO", "12/9999", "", "", "", "", "YEAR(%1) = 9999 AND MONTH(%1) = 12"},
        {"MES ATUAL", "", "", "", "", "", "YEAR(%1) = 2024 AND MONTH(%1) = 3"},
        {"ANO", "2024", "", "", "", "", "YEAR(%1) = 2024"},
        {"ANO", "9999", "", "", "", "", "YEAR(%1) = 9999"},
        {"DIA", "31", "", "", "", "", "DAY(%1) = 31"},
        {"DIA/ANO", "31/2024", "", "", "", "", "DAY(%1) = 31 AND YEAR(%1) = 2024"},
        {"DIA/ANO", "29/2023", "", "", "", "", "DAY(%1) = 29 AND YEAR(%1) = 2023"},
        {"DIA/ANO", "01/2024", "", "", "", "", "DAY(%1) = 1 AND YEAR(%1) = 2024"},
        {"DIA/MES", "29/02", "", "", "", "", "DAY(%1) = 29 AND MONTH(%1) = 2"},
        {"PERIODO", "", "28/02/2024", "15/03/2024", "", "", "%1 BETWEEN '2024-02-28' AND '2024-03-15'"},
        {"PERIODO", "", "01/12/9999", "31/12/9999", "", "", "%1 BETWEEN '9999-12-01' AND '9999-12-31'"},
        {"PERIODO", "", "15/03/2024", "28/02/2024", "", "", "%1 BETWEEN '2024-03-15' AND '2024-02-28'"},
        {"APOS A DATA", "15/03/2024", "", "", "", "", "%1 > '2024-03-15'"},
        {"APOS A DATA", "31/12/9999", "", "", "", "", "%1 > '9999-12-31'"},
        {"A VENCER", "", "", "", "", "", "%1 > '2024-03-15'"},
        {"ANTES DA DATA", "15/03/2024", "", "", "", "", "%1 < '2024-03-15'"},
        {"PARTIR DATA", "15/03/2024", "", "", "", "", "%1 >= '2024-03-15'"},
        {"PARTIR ANTES DATA", "15/03/2024", "", "", "", "", "%1 <= '2024-03-15'"},
        {"PARTIR ANTES DATA", "31/12/9999", "", "", "", "", "%1 <= '9999-12-31'"},
        {"BIMESTRE", "", "", "", "2024", "1", "%1 BETWEEN '2024-01-01' AND '2024-02-29'"},
        {"TRIMESTRE", "", "", "", "2024", "4", "%1 BETWEEN '2024-10-01' AND '2024-12-31'"},
        {"SEMESTRE", "", "", "", "2024", "1", "%1 BETWEEN '2024-01-01' AND '2024-06-30'"},
    };
    // the DATETIME column under "RECEBIMENTO", the DATE one under "NF ENTRADA"
    const struct {
        // One function takes the column itself and the other takes the screen's choice, so each
        // column is listed with the choice that leads to it.
        const char *coluna, *escolha;
    } colunas[] = {{"DT_RCTO", "RECEBIMENTO"}, {"DT_NFE", "NF ENTRADA"}};
    const QString base = QStringLiteral("SELECT ID FROM tst_momentos A WHERE 1 = 1");
    for (const auto& c : casos) {
        for (const auto& col : colunas) {
            SCOPED_TRACE(std::string(c.periodo) + " " + c.filtro + c.inicio + "-" + c.fim + c.ano + "/" + c.numero +
                         " on " + col.coluna);
            G_SQL = base;
            G_SQL_VALORES.clear();
            // Kinds with a mask go through the function that takes a column and reports whether it
            // added a condition. The rest, BIMESTRE among them, need the year and number boxes
            // that only MONTAR_FILTRO_DATA accepts.
            if (!MASCARA_FILTRO_DATA(c.periodo).isEmpty())
                EXPECT_TRUE(MONTAR_FILTRO_DATA_COLUNA(col.coluna, c.periodo, c.filtro, c.inicio, c.fim));
            else MONTAR_FILTRO_DATA(col.escolha, c.periodo, c.filtro, c.inicio, c.fim, c.ano, c.numero);
            // MONTAR_FILTRO_DATA returns 0 even when it adds nothing, so a changed statement is
            // the only sign that there is a condition to compare.
            ASSERT_NE(G_SQL, base);
            // a day of any month, or of any year, is the only period no range holds
            const bool semFaixa = QLatin1String(c.periodo) == QLatin1String("DIA") ||
                                  QLatin1String(c.periodo) == QLatin1String("DIA/MES");
            // Looks for a function name and parenthesis directly before the column, as in
            // DAY(DT_RCTO. A function around the column keeps its key from serving a range lookup,
            // so only the two kinds without a range may have one. The column is passed without an
            // alias, or the pattern would not match.
            EXPECT_EQ(G_SQL.contains(QRegularExpression(QStringLiteral("[A-Z]+\\(") + QLatin1String(col.coluna))),
                      semFaixa)
                << G_SQL.toStdString();
            // DATE() removes the time first. Without it, DT_RCTO > '2024-03-15' would compare with
            // midnight and wrongly take rows 29 and 30, which fall at noon and in the last second
            // of that same day.
            const QString funcoes =
                QString::fromLatin1(c.funcoes).replace(QLatin1String("%1"), QStringLiteral("DATE(%1)").arg(col.coluna));
            const QList<int> esperados = ids(base + " AND " + funcoes);
            EXPECT_EQ(ids(G_SQL, G_SQL_VALORES), esperados);
        }
    }
}

}  // namespace
