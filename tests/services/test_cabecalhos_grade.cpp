// The captions, widths and alignments a grid takes from a column table by the columns' places.

#include "services/grades.h"

#include "platform/grade.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

namespace grade = services::grade;
using plataforma::ui::ModeloGrade;

TEST(CabecalhosGrade, EachColumnByItsPlaceAndTheCursorStays)
{
    constexpr grade::Coluna colunas[] = {
        {"CLIENTE", 4500, grade::ESQUERDA},
        {"VL.TOT.COMIS", 1500, grade::SEM_ALINHAMENTO},
        {"POSIÇÃO", 1200, grade::CENTRO},
    };
    ModeloGrade g;
    g.setCols(4);
    g.setRows(3);
    g.setColAlignment(1, 7);  // a column without an alignment of its own keeps the grid's
    g.setRow(2);
    g.setCol(3);

    grade::escreverCabecalhos(g, colunas);

    struct Esperado {
        QString titulo;
        int largura, alinhamento;
    };
    const Esperado esperados[] = {{"CLIENTE", 4500, grade::ESQUERDA},
                                  {"VL.TOT.COMIS", 1500, 7},
                                  {QStringLiteral("POSIÇÃO"), 1200, grade::CENTRO}};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(g.TextMatrix(0, c), esperados[c].titulo);
        EXPECT_EQ(g.ColWidth(c), esperados[c].largura);
        EXPECT_EQ(g.ColAlignment(c), esperados[c].alinhamento);
        EXPECT_EQ(g.TextMatrix(1, c), QString());
    }
    EXPECT_EQ(g.TextMatrix(0, 3), QString());
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 3);
}

// A grid in use (rows of data, more columns than the table, the cursor away from the captions)
// laid out afresh from a table whose records carry more than the three members.
TEST(CabecalhosGrade, AGridInUseIsLaidAfreshFromTheTable)
{
    struct ColunaComCampo {
        const char* titulo;
        int largura;
        int alinhamento;
        const char* campo;
    };
    const ColunaComCampo colunas[] = {
        {"ITEM", 900, grade::CENTRO, nullptr},
        {"RAZAO SOCIAL", 5000, grade::ESQUERDA, "RAZAO_SOCIAL"},
    };
    ModeloGrade g;
    g.setCols(5);
    g.setRows(4);
    g.setFixedRows(1);
    for (int l = 0; l < 4; ++l)
        for (int c = 0; c < 5; ++c) g.setTextMatrix(l, c, QStringLiteral("velho"));
    g.setRow(3);
    g.setCol(4);

    grade::refazerCabecalhos(g, colunas);

    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.Row(), 0);
    EXPECT_EQ(g.Col(), 0);
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("ITEM"));
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("RAZAO SOCIAL"));
    EXPECT_EQ(g.ColWidth(1), 5000);
    EXPECT_EQ(g.ColAlignment(0), grade::CENTRO);
    EXPECT_EQ(g.ColAlignment(1), grade::ESQUERDA);

    // widened again: the columns beyond the table come back empty
    g.setCols(3);
    EXPECT_EQ(g.TextMatrix(0, 2), QString());
}

}  // namespace

namespace {

// A grid of `linhas` rows and `colunas` columns whose cell (l, c) holds "l.c", the cursor on row 1
// and column 1 (0 in a grid of one column).
void preencher(ModeloGrade& g, int linhas, int colunas)
{
    g.setCols(colunas);
    g.setRows(linhas);
    for (int l = 0; l < linhas; ++l)
        for (int c = 0; c < colunas; ++c) g.setTextMatrix(l, c, QStringLiteral("%1.%2").arg(l).arg(c));
    g.setRow(1);
    g.setCol(colunas > 1 ? 1 : 0);
}

TEST(MarcasGrade, TheFirstColumnAloneIsWrittenAndTheGridGrowsToHoldIt)
{
    struct Caso {
        const char* nome;
        int colunas;
        QStringList marcas;
        int linhasDepois;
    };
    const std::vector<Caso> casos{
        {"every row marked", 3, {"SIM", "SIM"}, 3},
        {"marks taken off", 3, {"", ""}, 3},
        {"fewer marks than rows", 3, {"SIM"}, 3},
        {"more marks than rows", 3, {"SIM", "", "SIM"}, 4},
        {"a grid of one column", 1, {"SIM", ""}, 3},
        {"no marks", 3, {}, 3},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ModeloGrade g;
        preencher(g, 3, caso.colunas);
        grade::escreverPrimeiraColuna(g, 1, caso.marcas);
        EXPECT_EQ(g.Rows(), caso.linhasDepois);
        EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("0.0"));
        for (int l = 1; l < g.Rows(); ++l) {
            const int i = l - 1;
            const QString antes = l < 3 ? QStringLiteral("%1.0").arg(l) : QString();
            EXPECT_EQ(g.TextMatrix(l, 0), i < caso.marcas.size() ? caso.marcas[i] : antes) << l;
            for (int c = 1; c < g.Cols(); ++c)
                EXPECT_EQ(g.TextMatrix(l, c), l < 3 ? QStringLiteral("%1.%2").arg(l).arg(c) : QString()) << l << c;
        }
        EXPECT_EQ(g.Row(), 1);  // the cursor stays
        EXPECT_EQ(g.Col(), caso.colunas > 1 ? 1 : 0);
    }
}

TEST(MarcasGrade, TheMarkedRowsStandForTheKeptRowsByTheirPlace)
{
    struct Caso {
        const char* nome;
        int coluna;
        QStringList marcas;  // the mark column from row 1 on
        std::vector<int> linhas;
        std::vector<long long> chaves;
    };
    const std::vector<long long> mantidas{701, 702, 703};  // the keys of the rows shown in rows 1 to 3
    const std::vector<Caso> casos{
        {"the marked rows in the grid's order", 0, {"SIM", "", "SIM"}, {1, 3}, {701, 703}},
        {"nothing marked", 0, {"", "", ""}, {}, {}},
        {"a mark is the text exactly", 0, {"sim", "SIM ", "SIM"}, {3}, {703}},
        {"a row beyond the kept ones stands for none", 0, {"", "", "SIM", "SIM"}, {3, 4}, {703}},
        {"a column the grid lacks marks nothing", 7, {"SIM", "SIM", "SIM"}, {}, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ModeloGrade g;
        preencher(g, 4, 3);
        g.setTextMatrix(0, 0, QStringLiteral("SIM"));  // the caption row is never a marked row
        grade::escreverPrimeiraColuna(g, 1, caso.marcas);
        EXPECT_EQ(grade::linhasMarcadas(g, caso.coluna, QStringLiteral("SIM")), caso.linhas);
        EXPECT_EQ(grade::marcadas(mantidas, g, caso.coluna, QStringLiteral("SIM")), caso.chaves);
    }
    ModeloGrade g;
    preencher(g, 4, 3);
    EXPECT_EQ(grade::linhaMostrada(mantidas, 0), nullptr);  // the caption row
    ASSERT_NE(grade::linhaMostrada(mantidas, 2), nullptr);
    EXPECT_EQ(*grade::linhaMostrada(mantidas, 2), 702);
    EXPECT_EQ(grade::linhaMostrada(mantidas, 4), nullptr);
    EXPECT_EQ(*grade::linhaMostrada(mantidas, 0, 0), 701);  // a grid without a caption row

    // a click marks, a second takes the mark off; any other text (a sending's number) is replaced
    EXPECT_TRUE(grade::alternarMarca(g, 1, 0, QStringLiteral("SIM")));
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("SIM"));
    EXPECT_FALSE(grade::alternarMarca(g, 1, 0, QStringLiteral("SIM")));
    EXPECT_EQ(g.TextMatrix(1, 0), QString());
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("1.1"));  // the row's other cells stay

    // every row marked, then every mark taken off; a cell with another text keeps it
    grade::escreverPrimeiraColuna(g, 1, {"", "12", "SIM"});
    EXPECT_TRUE(grade::marcarTodas(g, 0, QStringLiteral("SIM"), true));
    EXPECT_EQ(grade::linhasMarcadas(g, 0, QStringLiteral("SIM")), (std::vector<int>{1, 3}));
    EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("12"));
    EXPECT_FALSE(grade::marcarTodas(g, 0, QStringLiteral("SIM"), true)) << "nothing left to mark";
    EXPECT_FALSE(grade::marcarTodas(g, 0, QStringLiteral("SIM"), false));
    EXPECT_TRUE(grade::linhasMarcadas(g, 0, QStringLiteral("SIM")).empty());
    EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("12"));
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("0.0"));  // the caption row untouched

    // each mark turned over as a click turns it; the answer is the last row's mark
    grade::escreverPrimeiraColuna(g, 1, {"SIM", "", "SIM"});
    EXPECT_EQ(grade::inverterMarcas(g, 0, QStringLiteral("SIM")), std::optional<bool>(false));
    EXPECT_EQ(grade::linhasMarcadas(g, 0, QStringLiteral("SIM")), (std::vector<int>{2}));
    EXPECT_EQ(grade::inverterMarcas(g, 0, QStringLiteral("SIM")), std::optional<bool>(true));
    EXPECT_EQ(grade::linhasMarcadas(g, 0, QStringLiteral("SIM")), (std::vector<int>{1, 3}));
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("0.0"));
    ModeloGrade vazia;
    vazia.setCols(2);
    vazia.setRows(1);
    EXPECT_EQ(grade::inverterMarcas(vazia, 0, QStringLiteral("SIM")), std::nullopt) << "no rows, no answer";
}

TEST(RetratoGrade, EveryCellFixedOnesTooOfTheSizeShown)
{
    ModeloGrade origem;
    preencher(origem, 4, 3);
    ModeloGrade retrato;  // larger than the grid first: it takes the grid's size
    preencher(retrato, 6, 5);
    grade::copiarTextos(origem, retrato);
    ASSERT_EQ(retrato.Rows(), 4);
    ASSERT_EQ(retrato.Cols(), 3);
    for (int l = 0; l < 4; ++l)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(retrato.TextMatrix(l, c), origem.TextMatrix(l, c)) << l << c;

    ModeloGrade vazia;  // a grid of its caption row alone
    vazia.setRows(1);
    vazia.setTextMatrix(0, 0, QStringLiteral("OS"));
    grade::copiarTextos(vazia, retrato);
    EXPECT_EQ(retrato.Rows(), 1);
    EXPECT_EQ(retrato.TextMatrix(0, 0), QStringLiteral("OS"));

    // the rows below the captions as texts, for a printout; none for a grid of captions alone
    const std::vector<QStringList> linhas = grade::textosDasLinhas(origem);
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas.front(), (QStringList{"1.0", "1.1", "1.2"}));
    EXPECT_EQ(linhas.back(), (QStringList{"3.0", "3.1", "3.2"}));
    EXPECT_TRUE(grade::textosDasLinhas(vazia).empty());
}

}  // namespace
