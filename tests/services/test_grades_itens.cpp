// The item grid layouts (notes, shipment and transfer protocols, the full tax grid), the
// dispatch and receipt-sending layouts and the service-order list layouts: column counts,
// captions, widths, alignments and where the Col cursor is left.

#include "services/grades_itens.h"
#include "services/grades_os.h"

#include "platform/erro.h"
#include "platform/grade.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace services;
using plataforma::ui::ModeloGrade;

namespace {

// One header cell as a layout must leave it. The lists below name selected columns, and conferir
// says nothing about a column that is not listed.
struct Esperada {
    int coluna;
    // Compared exactly after decoding as UTF-8, so accents and trailing blanks are part of the
    // expectation.
    const char* titulo;
    int largura;
    int alinhamento;  // 0: not checked
};

// Uses EXPECT throughout, so one run reports every wrong column of a layout. Row 0 is the header
// row; caso goes into each message because many layouts share this helper.
void conferir(const ModeloGrade& g, const std::vector<Esperada>& colunas, const std::string& caso)
{
    for (const Esperada& e : colunas) {
        EXPECT_EQ(g.TextMatrix(0, e.coluna), QString::fromUtf8(e.titulo)) << caso << " column " << e.coluna;
        EXPECT_EQ(g.ColWidth(e.coluna), e.largura) << caso << " column " << e.coluna;
        if (e.alinhamento) {
            EXPECT_EQ(g.ColAlignment(e.coluna), e.alinhamento) << caso << " column " << e.coluna;
        }
    }
}

// A grid as a screen leaves it: data rows, more columns, a current cell far away, hidden.
void sujar(ModeloGrade& g, int colunas = 150)
{
    // Columns and rows are set before anything else because the texts and the cursor below refer
    // to the last cell. The default of 150 is wider than the widest layout, 139 columns, so a
    // layout has to shrink the grid to pass.
    g.setCols(colunas);
    g.setRows(6);
    // One old text goes in a data row and one in the header, both in the last column, so that a
    // layout that clears only one of them is caught.
    g.setTextMatrix(5, colunas - 1, "VELHO");
    g.setTextMatrix(0, colunas - 1, "TITULO VELHO");
    g.setRow(5);
    g.setCol(colunas - 1);
    // Hidden on purpose: the later check on Visible then proves that the layout shows the grid
    // again.
    g.setVisible(false);
}

// The extent fixes the number of columns (A gives 19, AB 37, ABCD 139) and the kind changes
// captions, widths and alignments within it. Column 1 under A, for example, is CODPROD for RME but
// NFE for RMX-S.
TEST(AjustarGradeItens, ExtentAndKindGiveTheColumns)
{
    struct Caso {
        const char* extensao;
        const char* tipo;
        int colunas;
        // Where the Col cursor must end, the last column laid out. Here that is always one less
        // than the column count.
        int ultima;
        std::vector<Esperada> esperadas;
    };
    // Each case lists the columns where kinds differ, plus the last column of the extent. Blanks
    // at the end of captions such as "vICMSUFRem " belong to the expected text and must not be
    // trimmed.
    const std::vector<Caso> casos = {
        {"ABCD",
         "RELNOTA",
         139,
         138,
         {{0, "ITEM", 600, 0},
          {1, "ID", 1000, 4},
          {2, "cProd", 3500, 1},
          {5, "QTDE", 900, 4},
          {6, "UN", 900, 4},
          {18, "VL.NF", 1800, 4},
          {21, "CODPROD", 1000, 4},
          {36, "NVE", 1200, 4},
          {37, "OP_ICMS", 800, 4},
          {64, "pRedBCICMSEfet", 1800, 4},
          {82, "vICMSUFRem ", 1800, 4},
          {83, "pCredSN ", 800, 4},
          {86, "OP_IPI ", 800, 4},
          {90, "pBC_IPI", 800, 4},
          {94, "cSELO", 800, 4},
          {102, "Tipo_IPI ", 1800, 4},
          {117, "OP_Cofins", 900, 4},
          {133, "OP_CTRL", 2500, 4},
          {134, "vBC_IImport", 2000, 4},
          {138, "STATUS MERIDANO", 10000, 4}}},
        {"ABCD", "RMX-S", 139, 138, {{0, "SEL", 600, 0}, {34, "DOCUMENTO", 4000, 1}, {90, "pBC_IPI", 800, 4}}},
        {"A",
         "RME",
         19,
         18,
         {{0, "ITEM", 600, 0},
          {1, "CODPROD", 1000, 4},
          {11, "QTD VOL", 1000, 1},
          {14, "NFE", 1500, 1},
          {18, "SPS", 10000, 1}}},
        {"A", "RMX-S", 19, 18, {{1, "NFE", 1000, 4}, {14, "CODPROD", 1200, 1}, {18, "RMR", 900, 1}}},
        {"AB",
         "RME-X",
         37,
         36,
         {{0, "SEL", 600, 0},
          {11, "RMR", 1000, 1},
          {18, "SPS", 10000, 1},
          {19, "VL.UNITRIB", 1800, 4},
          {21, "cEanTrib", 1000, 4},
          {36, "NVE", 1200, 4}}},
        {"AB",
         "RMX-S-ITEM",
         37,
         36,
         {{0, "ITEM", 600, 0},
          {1, "NFE", 1000, 4},
          {19, "NCM", 1000, 1},
          {28, "STATUS DEVOLUÇÃO", 2500, 1},
          {34, "PRINT", 800, 1},
          {36, "STATUS", 10000, 1}}},
        {"AB", "RELRMX", 37, 36, {{1, "ID", 1000, 4}, {11, "QTD VOL", 1000, 1}, {34, "PRINT", 800, 1}}},
        {"AB", "RMX", 37, 36, {{2, "CODIGO", 900, 1}, {10, "VL.UNITARIO", 1800, 4}, {21, "cEanTrib", 1000, 4}}},
        {"AB", "ERM", 37, 36, {{0, "NR ERM", 1000, 0}, {1, "CODPROD", 1000, 4}}},
        {"AB", "SEL", 37, 36, {{0, "SEL", 600, 0}, {1, "ID", 1000, 4}}},
        // a kind in lower case, with a trailing blank or empty is "any other kind"
        {"AB",
         "relnota",
         37,
         36,
         {{0, "NR CTRLS", 1000, 4},
          {1, "CODPROD", 1000, 4},
          {2, "CODIGO", 900, 1},
          {6, "UN", 900, 4},
          {21, "cEanTrib", 1000, 4}}},
        {"AB", "RMX-S ", 37, 36, {{0, "NR CTRLS", 1000, 4}, {6, "UN", 900, 4}, {19, "VL.UNITRIB", 1800, 4}}},
        {"A", "", 19, 18, {{0, "NR CTRLS", 1000, 4}, {18, "VL.NF", 1800, 4}}},
    };
    for (const Caso& c : casos) {
        const std::string nome = std::string(c.extensao) + "/" + c.tipo;
        ModeloGrade g;
        sujar(g);
        AJUSTAR_GRADE_ITENS(g, c.extensao, c.tipo);
        EXPECT_EQ(g.Cols(), c.colunas) << nome;
        EXPECT_EQ(g.Col(), c.ultima) << nome;
        // Only the header row remains, so the caller adds its data rows after the layout and not
        // before.
        EXPECT_EQ(g.Rows(), 1) << nome;
        EXPECT_EQ(g.Row(), 0) << nome;
        EXPECT_TRUE(g.Visible()) << nome;
        conferir(g, c.esperadas, nome);
        // Covers the columns the case does not list: each must have a caption and be at least 600
        // wide, the smallest width expected in the cases above.
        for (int col = 0; col < g.Cols(); ++col) {
            EXPECT_FALSE(g.TextMatrix(0, col).isEmpty()) << nome << " column " << col;
            EXPECT_GE(g.ColWidth(col), 600) << nome << " column " << col;
        }
    }
}

// Columns 37 to 138 are the 102 that only the ABCD extent adds. Code that compares these captions
// exactly has to include the blank, so the number that end in one is pinned: trimming a single
// caption would make it eight.
TEST(AjustarGradeItens, TaxColumnsAreAllCentredAndNineEndInABlank)
{
    ModeloGrade g;
    AJUSTAR_GRADE_ITENS(g, "ABCD", "RELNOTA");
    int comBranco = 0;
    for (int col = 37; col <= 138; ++col) {
        EXPECT_EQ(g.ColAlignment(col), 4) << col;
        if (g.TextMatrix(0, col).endsWith(' ')) ++comBranco;
    }
    EXPECT_EQ(comBranco, 9);
}

// The extent is matched exactly, so lower case, a trailing blank or an unlisted text falls through
// to the six basic columns. The column count then stays as the screen left it, here 8, and the
// cursor stops at column 5.
TEST(AjustarGradeItens, AnotherExtentLaysColumnsZeroToFiveOnly)
{
    for (const char* extensao : {"", "ab", "ABC", "ABCD "}) {
        ModeloGrade g;
        // With 8 columns, the old header text sits in column 7, outside the six laid out. That is
        // how the test sees that clearing reaches columns the layout does not fill.
        sujar(g, 8);
        AJUSTAR_GRADE_ITENS(g, extensao, "RELNOTA");
        EXPECT_EQ(g.Cols(), 8) << extensao;
        EXPECT_EQ(g.Col(), 5) << extensao;
        EXPECT_EQ(g.Rows(), 1) << extensao;
        EXPECT_EQ(g.TextMatrix(0, 5), "QTDE") << extensao;
        EXPECT_EQ(g.TextMatrix(0, 7), "") << extensao;  // cleared, not laid out
        EXPECT_EQ(g.ColWidth(7), ModeloGrade::LARGURA_PADRAO) << extensao;
    }
    // on a grid of fewer than six columns the move to the missing column is the grid's error
    ModeloGrade estreita;
    // Four columns end at index 3, so the layout fails on its way to column 5. The grid is not
    // widened to make room.
    estreita.setCols(4);
    // A try block is used because the error's number is checked as well as its type. ADD_FAILURE
    // is reached only if nothing was thrown.
    try {
        AJUSTAR_GRADE_ITENS(estreita, "X", "ITEM");
        ADD_FAILURE() << "no error";
    } catch (const plataforma::ErroExecucao& e) {
        EXPECT_EQ(e.numero(), 30010);
    }
}

// A column whose alignment the kind does not set keeps the one it had.
TEST(AjustarGradeItens, ColumnZeroKeepsItsAlignmentWhenTheKindSetsNone)
{
    ModeloGrade g;
    // An unlisted kind centres column 0 (alignment 4). The ITEM layout that follows replaces the
    // caption and width but not the alignment, so the result depends on what the grid showed
    // before.
    AJUSTAR_GRADE_ITENS(g, "AB", "OUTRO");
    EXPECT_EQ(g.ColAlignment(0), 4);
    AJUSTAR_GRADE_ITENS(g, "AB", "ITEM");
    EXPECT_EQ(g.TextMatrix(0, 0), "ITEM");
    EXPECT_EQ(g.ColWidth(0), 600);
    EXPECT_EQ(g.ColAlignment(0), 4);

    // The same ITEM layout on a new grid leaves the general alignment. This is why the cases above
    // give 0, not checked, for column 0 of such kinds.
    ModeloGrade nova;
    AJUSTAR_GRADE_ITENS(nova, "AB", "ITEM");
    EXPECT_EQ(nova.ColAlignment(0), ModeloGrade::ALINHAMENTO_GERAL);
}

TEST(AjustarGradeItens, OldRowsAndTextsAreGone)
{
    ModeloGrade g;
    // Exactly 139 columns, the width of the ABCD layout, so the column holding the old texts
    // survives and the texts must be cleared, not just cut off with the column.
    sujar(g, 139);
    AJUSTAR_GRADE_ITENS(g, "ABCD", "RELNOTA");
    // The layout left one row. Growing the grid again shows whether the old cell was really
    // emptied or would come back with its row.
    g.setRows(6);
    EXPECT_EQ(g.TextMatrix(5, 138), "");
    EXPECT_EQ(g.TextMatrix(0, 138), "STATUS MERIDANO");
}

TEST(AjustarGradeItensRmx, NineteenColumnsLaidTheSameEveryTime)
{
    ModeloGrade g;
    sujar(g);
    // This layout sets no alignment for column 0, so the 7 given here must still be there after
    // both passes.
    g.setColAlignment(0, 7);
    // The second pass starts from a grid already laid out, and must end with the same columns,
    // cursor and texts as the first.
    for (int vez = 0; vez < 2; ++vez) {
        AJUSTAR_GRADE_ITENS_RMX(g);
        EXPECT_EQ(g.Cols(), 19);
        EXPECT_EQ(g.Rows(), 1);
        EXPECT_EQ(g.Col(), 18);
        EXPECT_TRUE(g.Visible());
        conferir(g,
                 {{0, "ITEM", 600, 7},
                  {1, "SubItem", 1000, 4},
                  {5, "CODPROD", 900, 4},
                  {12, "CTRLI UTIL", 1100, 1},
                  {15, "DT.NFE", 1200, 1},
                  {16, "VL.NFE", 1500, 1},
                  {18, "SPS", 10000, 1}},
                 "RMX");
    }
}

TEST(AjustarGradeEnvio, ColumnThreeByTheProtocolType)
{
    // Only 12 gives IDPROD in column 3; any other value gives OS. The case -12 shows that the sign
    // counts, and 0 that a missing type is treated like the others.
    for (const long long tipo : {12LL, 8LL, 0LL, -12LL}) {
        ModeloGrade g;
        sujar(g);
        // Column 0 keeps the alignment it had, so the 6 set here is expected back.
        g.setColAlignment(0, 6);
        AJUSTAR_GRADE_ENVIO(g, tipo);
        EXPECT_EQ(g.Cols(), 14);
        EXPECT_EQ(g.Rows(), 1);
        EXPECT_EQ(g.Col(), 13);
        conferir(g,
                 {{0, "Envio", 1000, 6},
                  {1, "ITEM", 1000, 4},
                  {2, "SubItem", 1000, 1},
                  {3, tipo == 12 ? "IDPROD" : "OS", 1000, 1},
                  {10, "NOME DO PRODUTO", 4000, 1},
                  {13, "STATUS MERIDANO", 10000, 4}},
                 std::to_string(tipo));
    }
}

TEST(AjustarGradeListasOs, EachListItsColumns)
{
    struct Caso {
        const char* nome;
        // Wraps layouts with different parameters in one signature, so a single loop can run them
        // all.
        std::function<void(ModeloGrade&)> ajustar;
        int colunas;
        // Not always the last column of the grid: for the report with extent "ab" or "ABCD" the
        // grid has 44 columns, but the cursor stops at 30.
        int ultima;
        std::vector<Esperada> esperadas;
    };
    // Columns that every service-order list shares at the same positions. They are checked for
    // each case in addition to its own, so moving one in a single layout fails here.
    const std::vector<Esperada> identificacao = {
        {0, "ITEM", 600, 4}, {1, "OS", 1000, 4}, {6, "RAZAO SOCIAL", 5000, 1}, {10, "SERIAL CLIENTE", 2500, 4}};
    // The report layout knows "A" with 31 columns and "AB" with 44. Another extent, lower-case
    // "ab" included, also gets 44 columns, but those from 31 on keep an empty caption and the
    // default width.
    const std::vector<Caso> casos = {
        {"relatorio A",
         [](ModeloGrade& g) { AJUSTAR_GRADE_OS_RELATORIO(g, "A", "NORMAL"); },
         31,
         30,
         {{11, "RMR", 1000, 1}, {24, "DM", 500, 1}, {30, "STATUS MERIDANO", 10000, 1}}},
        {"relatorio AB",
         [](ModeloGrade& g) { AJUSTAR_GRADE_OS_RELATORIO(g, "AB", ""); },
         44,
         43,
         {{30, "STATUS MERIDANO", 10000, 1},
          {31, "RMX", 1000, 1},
          {38, "DT ERM", 1000, 1},
          {39, "SLA", 800, 1},
          {40, "St.Devolução", 5000, 1},
          {41, "VEM", 1600, 4},
          {43, "IBM52S-SAIDA", 3000, 4}}},
        {"relatorio ab",
         [](ModeloGrade& g) { AJUSTAR_GRADE_OS_RELATORIO(g, "ab", "NORMAL"); },
         44,
         30,
         {{30, "STATUS MERIDANO", 10000, 1}, {31, "", ModeloGrade::LARGURA_PADRAO, 9}}},
        {"relatorio ABCD",
         [](ModeloGrade& g) { AJUSTAR_GRADE_OS_RELATORIO(g, "ABCD", "X"); },
         44,
         30,
         {{43, "", ModeloGrade::LARGURA_PADRAO, 9}}},
        {"reparo",
         [](ModeloGrade& g) { AJUSTAR_GRADE_REPARO(g); },
         20,
         19,
         {{14, "TÉCNICO", 5000, 1}, {17, "TRP-Minuto", 2000, 1}, {19, "CLPROD-SUBCOMMODITY", 5000, 1}}},
        {"fiscal",
         [](ModeloGrade& g) { AJUSTAR_GRADE_OS_FISCAL(g); },
         27,
         26,
         {{11, "SIT ITEM", 1500, 1},
          {15, "DIAS", 800, 1},
          {16, "DT EM", 1200, 1},
          {17, "ORDEM COMPRA", 2000, 1},
          {18, "RMX", 1000, 1},
          {25, "DT ERM", 1000, 1},
          {26, "STATUS MERIDANO", 10000, 1}}},
        {"pendencia",
         [](ModeloGrade& g) { AJUSTAR_GRADE_OS_PENDENCIA(g); },
         17,
         16,
         {{11, "SIT ITEM", 1500, 1}, {15, "DIAS", 800, 1}, {16, "STATUS MERIDANO", 10000, 1}}},
    };
    for (const Caso& c : casos) {
        ModeloGrade g;
        // Sixty columns exceed the widest list, 44, so each layout has to reduce the count itself.
        sujar(g, 60);
        c.ajustar(g);
        EXPECT_EQ(g.Cols(), c.colunas) << c.nome;
        EXPECT_EQ(g.Col(), c.ultima) << c.nome;
        EXPECT_EQ(g.Rows(), 1) << c.nome;
        EXPECT_TRUE(g.Visible()) << c.nome;
        conferir(g, identificacao, c.nome);
        conferir(g, c.esperadas, c.nome);
    }
}

}  // namespace
