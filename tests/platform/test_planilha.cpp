// The workbook: a real .xlsx read back, and the failures that leave nothing behind.

#include "support/caixas_gravadas.h"
#include "support/suporte.h"

#include "platform/sistema.h"

#include "platform/grade.h"
#include "platform/planilha.h"

#include <QDate>
#include <QFileInfo>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace plataforma;
using plataforma::planilha::Planilha;

namespace {

// Adds nothing to suporte::Teste; it only gives these tests a suite name of their own over the
// shared set-up.
class Planilhas : public suporte::Teste {};

// Checks the saved file, not the object in memory: what Planilha wrote is read back through
// lerXlsx and compared cell by cell.
TEST_F(Planilhas, WrittenWorkbookHoldsTextsFontsBordersAndWidths)
{
    Planilha p;
    // An .xlsx sheet is XML, so the angle brackets, the ampersand and the quotes must be escaped
    // on writing and come back as they were typed.
    p.escrever(1, 2, "RELATÓRIO <1> & \"2\"");
    p.definirFonte(1, 2, "Verdana", true);
    p.escrever(3, 1, "CÓDIGO");
    p.escrever(3, 2, "NOME");
    p.escrever(4, 1, "0012");
    p.escrever(4, 2, "");
    // The corners are row 3, column 1 and row 4, column 2, that is A3:B4. The first row of the
    // block becomes bold headings and its four cells get borders; B1 and A6 lie outside and get
    // neither from it.
    p.formatarTabela(3, 1, 4, 2);
    p.escrever(6, 1, "LEGENDA");
    const QString caminho = p.abrirParaUsuario();
    ASSERT_EQ(documentosAbertos, std::vector<QString>{caminho});
    EXPECT_TRUE(caminho.endsWith(".xlsx"));

    const suporte::FolhaXlsx folha = suporte::lerXlsx(caminho);
    // The sheet is already in memory, so the file goes before the checks and a failed one leaves
    // nothing in the temporary folder.
    QFile::remove(caminho);
    EXPECT_EQ(folha.texto("B1"), "RELATÓRIO <1> & \"2\"");
    EXPECT_EQ(folha.celulas.at("B1").fonte, "Verdana");
    EXPECT_TRUE(folha.celulas.at("B1").negrito);
    EXPECT_FALSE(folha.celulas.at("B1").borda);
    EXPECT_TRUE(folha.celulas.at("A3").negrito);
    EXPECT_TRUE(folha.celulas.at("B3").borda);
    EXPECT_EQ(folha.texto("A4"), "0012");  // a text, not the number 12
    EXPECT_FALSE(folha.celulas.at("A4").negrito);
    EXPECT_TRUE(folha.celulas.at("A4").borda);
    // Asserted, not expected, because at("B4") on a missing cell would throw in the next check.
    ASSERT_TRUE(folha.celulas.count("B4"));  // an empty cell of the table keeps its border
    EXPECT_TRUE(folha.celulas.at("B4").borda);
    EXPECT_EQ(folha.texto("A6"), "LEGENDA");
    // Unlike B4, A2 was neither written nor part of the table, so the file must hold no cell there
    // at all.
    EXPECT_FALSE(folha.celulas.count("A2"));
    // "CÓDIGO" and "NOME" with a little room (the file adds the cell padding)
    EXPECT_NEAR(folha.larguras.at(1), 8, 0.75);
    // Only the table sets the widths: the four letters of NOME give 6, although the title in B1 is
    // far longer. In column 1 the six letters of CÓDIGO give 8, and the seven of LEGENDA below the
    // table do not count.
    EXPECT_NEAR(folha.larguras.at(2), 6, 0.75);
}

TEST_F(Planilhas, CellsWrittenInAnyOrderLandWhereTheyWereWritten)
{
    struct Caso {
        int linha, coluna;
        // The same cell as linha and coluna, both counted from 1, in sheet letters: column 26 is
        // Z, 27 is AA, so 28 is AB.
        const char* endereco;
        const char* texto;
    };
    // columns before rows, a later short row, a far cell, a cell rewritten
    const std::vector<Caso> casos = {{5, 3, "C5", "C-CINCO"},  {2, 1, "A2", "A-DOIS"}, {2, 28, "AB2", "LONGE"},
                                     {9, 1, "A9", "PRIMEIRO"}, {9, 1, "A9", "A-NOVE"}, {1, 2, "B1", "B-UM"},
                                     {5, 1, "A5", "A-CINCO"}};
    Planilha p;
    for (const Caso& c : casos) p.escrever(c.linha, c.coluna, QString::fromUtf8(c.texto));
    // No cell is written in column 4, yet its width must still reach the file.
    p.definirLargura(4, 12);
    EXPECT_EQ(p.celula(5, 3).texto, "C-CINCO");
    // One read falls in a gap between A5 and C5, the next beyond every written row and column.
    // Neither may create a cell, or the count of cells in the saved sheet would rise above six.
    EXPECT_EQ(p.celula(5, 2).texto, "") << "a cell never written is empty";
    EXPECT_EQ(p.celula(40, 40).texto, "");
    EXPECT_EQ(p.largura(4), 12);
    // Zero means that no width was set, even for a column that holds a cell.
    EXPECT_EQ(p.largura(3), 0);
    const QString caminho = p.salvar();
    const suporte::FolhaXlsx folha = suporte::lerXlsx(caminho);
    QFile::remove(caminho);
    for (const Caso& c : casos) {
        // A9 is written twice and the last text wins; the next case, A-NOVE, checks that address.
        if (QString::fromUtf8(c.texto) == "PRIMEIRO") continue;  // written over
        EXPECT_EQ(folha.texto(c.endereco), QString::fromUtf8(c.texto));
    }
    // Seven writes, two of them to A9, leave six cells.
    EXPECT_EQ(folha.celulas.size(), 6u) << "no cell is written that was never written";
    EXPECT_NEAR(folha.larguras.at(4), 12, 0.75);
}

TEST_F(Planilhas, FailuresAreRuntimeErrorsAndLeaveNoFile)
{
    QTemporaryDir pasta;
    const QByteArray tmpAntes = qgetenv("TMPDIR");
    // The temporary folder now points to a path that does not exist, so the workbook cannot be
    // created. The variable must be set before the call that writes.
    qputenv("TMPDIR", pasta.filePath("inexistente").toLocal8Bit());
    Planilha p;
    p.escrever(1, 1, "A");
    try {
        p.abrirParaUsuario();
        ADD_FAILURE() << "written where no folder is";
    } catch (const ErroExecucao& e) {
        EXPECT_EQ(e.numero(), 75);
    }
    qputenv("TMPDIR", pasta.path().toLocal8Bit());
    // qgetenv gives an empty array for an unset variable, so empty is taken as unset and the
    // variable is removed again.
    if (tmpAntes.isEmpty()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", tmpAntes);
    // Neither a part of the workbook nor the missing folder itself may have been created.
    EXPECT_TRUE(QDir(pasta.path()).isEmpty());
}

TEST_F(Planilhas, AWorkbookNoProgramOpensIsKeptAndTheUserToldWhereItIs)
{
    // The workbook is kept on purpose here, so it is written into a folder that removes itself
    // when the test ends.
    QTemporaryDir pasta;
    const QByteArray tmpAntes = qgetenv("TMPDIR");
    qputenv("TMPDIR", pasta.path().toLocal8Bit());
    // Makes the opening fail; the attempt is still recorded in documentosAbertos.
    abrirDocumentos = false;
    // the box names the file, so its text is known only once the file is written
    suporte::CaixasGravadas caixas;
    ui::definirProvedorMensagens(&caixas);
    Planilha p;
    p.escrever(1, 1, "A");
    const QString caminho = p.abrirParaUsuario();
    // The fixture's provider must be back before caixas goes out of scope, as only its address was
    // handed over.
    ui::definirProvedorMensagens(&mensagens);
    if (tmpAntes.isEmpty()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", tmpAntes);
    ASSERT_EQ(documentosAbertos, std::vector<QString>{caminho});
    ASSERT_EQ(caixas.vistas.size(), 1u);
    EXPECT_EQ(caixas.vistas[0].texto, sistema::avisoDocumentoNaoAberto(caminho));
    EXPECT_EQ(suporte::lerXlsx(caminho).texto("A1"), "A") << "the workbook is kept";
}

TEST_F(Planilhas, CellsOutsideTheSheetAreRuntimeErrors)
{
    Planilha p;
    // The first two pairs fall below the first row or column; the last two are one past the limits
    // of a sheet, 1,048,576 rows and 16,384 columns.
    for (auto [l, c] : std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {1048577, 1}, {1, 16385}}) {
        try {
            p.escrever(l, c, "X");
            ADD_FAILURE() << l << "," << c;
        } catch (const ErroExecucao& e) {
            EXPECT_EQ(e.numero(), 1004);
        }
    }
}

}  // namespace

// What a grid's text is in a workbook, and a typed block written and read back.
TEST_F(Planilhas, TypedColumnsGoAsNumberAndDateCellsAndTheSheetIsNamed)
{
    using planilha::TipoCelula;
    // Numbers follow the Brazilian form, dots between groups of three and a comma before the
    // decimals, so "10.5" is text. Leading zeros mark a code, sixteen digits are more than the
    // fifteen a spreadsheet number keeps, and 31/02 is no day.
    const std::pair<const char*, TipoCelula> textos[] = {
        {"12", TipoCelula::Numero},       {"-3", TipoCelula::Numero},        {"1.234,50", TipoCelula::Numero},
        {"0,5", TipoCelula::Numero},      {"0", TipoCelula::Numero},         {"00123", TipoCelula::Texto},
        {"1.2.3,4", TipoCelula::Texto},   {"10.5", TipoCelula::Texto},       {"1234567890123456", TipoCelula::Texto},
        {"17/12/2026", TipoCelula::Data}, {"31/02/2026", TipoCelula::Texto}, {"17/12/26", TipoCelula::Texto},
        {"P000123", TipoCelula::Texto},   {"", TipoCelula::Texto},
    };
    for (const auto& [t, tipo] : textos) EXPECT_EQ(planilha::tipoDoTexto(QString::fromLatin1(t)), tipo) << t;

    Planilha p;
    // The file name and the sheet name treat this differently: the file name turns the colon and
    // the slash into underscores and keeps the brackets, while the sheet name drops all four
    // characters.
    p.definirNome(QStringLiteral("PENDÊNCIAS: LISTA [A/B]"));
    const char* linhas[][3] = {{"VALOR", "DATA", "COD"}, {"1.234,5", "17/12/2026", "007"}, {"2,25", "", "12"}};
    for (int l = 0; l < 3; ++l)
        for (int c = 0; c < 3; ++c) p.escrever(l + 1, c + 1, QString::fromLatin1(linhas[l][c]));
    // Rows 2 to 3, columns 1 to 3: the heading row stays out, or its words would take part in
    // deciding the types.
    p.tiparColunas(2, 1, 3, 3);
    const QString caminho = p.salvar();
    const suporte::FolhaXlsx f = suporte::lerXlsx(caminho);
    QFile::remove(caminho);
    EXPECT_TRUE(QFileInfo(caminho).fileName().startsWith(QStringLiteral("PENDÊNCIAS_ LISTA [A_B]-")))
        << caminho.toStdString();
    EXPECT_EQ(f.nome, QStringLiteral("PENDÊNCIAS LISTA AB"));
    EXPECT_FALSE(f.celulas.at("A1").numero);
    EXPECT_TRUE(f.celulas.at("A2").numero);
    EXPECT_EQ(f.celulas.at("A2").texto, "1234.5");
    EXPECT_EQ(f.celulas.at("A2").formato, "#,##0.00");
    // The format belongs to the column: "2,25" has no thousands dot but takes the grouping of
    // "1.234,5", which in turn shows two places.
    EXPECT_EQ(f.celulas.at("A3").formato, "#,##0.00");
    EXPECT_TRUE(f.celulas.at("B2").numero);
    EXPECT_EQ(f.celulas.at("B2").formato, "dd/mm/yyyy");
    // A sheet stores a date as the days since 30/12/1899; 17/12/2026 is 46373. The blank in B3
    // does not stop the column from being one of dates.
    EXPECT_EQ(f.celulas.at("B2").texto, QString::number(QDate(1899, 12, 30).daysTo(QDate(2026, 12, 17))));
    EXPECT_FALSE(f.celulas.at("C2").numero);  // a code with leading zeros keeps its column text
    EXPECT_EQ(f.texto("C2"), "007");
    // "12" alone would be a number, but "007" in the same column makes both text.
    EXPECT_FALSE(f.celulas.at("C3").numero);
}

// A grid longer than a sheet (1,048,576 rows) goes on into a further sheet of the same workbook,
// named after the first, under the grid's heading row, its columns typed and sized as on the
// first; the legend stands under its last row. While the workbook is written only its part is in
// the folder: no empty file bears the workbook's name.
TEST_F(Planilhas, AGridLongerThanASheetGoesOnIntoAFurtherSheetUnderItsHeadings)
{
    QTemporaryDir pasta;
    const QByteArray tmpAntes = qgetenv("TMPDIR");
    qputenv("TMPDIR", pasta.path().toLocal8Bit());
    // A scope guard, because a failed ASSERT returns from the test early.
    const auto voltar = qScopeGuard([&] { qputenv("TMPDIR", tmpAntes); });
    // the workbook's files (the writer keeps a sheet's cells in a temporary file of its own meanwhile)
    const auto arquivos = [&] {
        // The pattern takes the finished name and its .part alike, so a file reserved under the
        // final name would show up as a second entry.
        return QDir(pasta.path()).entryList({QStringLiteral("PENDENCIA FISCAL ENTRADA ANALITICA-*")},
                                            QDir::Files | QDir::NoDotAndDotDot);
    };

    // This gives 1,048,574 rows, the heading included. Grid row i stands on sheet row i + 3, so
    // grid row NA_PRIMEIRA - 1 is the last to fit, on row 1,048,576.
    constexpr int NA_PRIMEIRA = 1048576 - 3 + 1;  // the grid's rows from the sheet's row 3 to its end
    ui::ModeloGrade g;
    g.setCols(2);
    g.setRows(NA_PRIMEIRA + 3);
    // The filled rows stand on both sides of the cut and at the end; grid row NA_PRIMEIRA + 1
    // stays blank to test the border of an empty cell.
    const struct {
        int linha;
        const char* valor;
        const char* nome;
    } linhas[] = {{0, "VALOR", "NOME"},
                  {1, "1,50", "PRIMEIRA"},
                  {NA_PRIMEIRA - 1, "2", "ÚLTIMA DA PRIMEIRA FOLHA"},
                  {NA_PRIMEIRA, "3,25", "PRIMEIRA DA SEGUNDA FOLHA"},
                  {NA_PRIMEIRA + 2, "4", "ÚLTIMA"}};
    for (const auto& l : linhas) {
        g.setTextMatrix(l.linha, 0, QString::fromUtf8(l.valor));
        g.setTextMatrix(l.linha, 1, QString::fromUtf8(l.nome));
    }
    Planilha p;
    p.definirNome(QStringLiteral("PENDENCIA FISCAL ENTRADA ANALITICA"));
    planilha::TabelaDaGrade t;
    t.grade = &g;
    t.colunas = {0, 1};
    t.primeiraLinha = 3;
    t.legenda = QStringLiteral("LEGENDA");
    p.escreverGrade(std::move(t));
    p.escrever(1, 2, QStringLiteral("PENDENCIA FISCAL ENTRADA"));
    std::vector<QStringList> durante;
    long long ultimoPasso = -1;
    progresso.cancelarQuando([&](const suporte::ProgressoTeste::Passo& passo) {
        // Looks into the folder only when the count has moved and only in the first thousand
        // steps, since listing it for a million rows would be slow. Returning false lets the
        // saving go on.
        if (passo.feitos != ultimoPasso && passo.feitos < 1000) durante.push_back(arquivos());
        ultimoPasso = passo.feitos;
        return false;
    });
    const QString caminho = p.salvar();

    // Without this the loop below could pass having looked at nothing.
    ASSERT_GT(durante.size(), 10u);
    for (const QStringList& vistos : durante) {
        ASSERT_EQ(vistos.size(), 1) << vistos.join(", ").toStdString();
        EXPECT_EQ(vistos[0], QFileInfo(caminho).fileName() + ".part");
    }
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{QFileInfo(caminho).fileName()});

    const suporte::FolhaXlsx primeira = suporte::lerXlsx(caminho, 1, 1048575);
    const suporte::FolhaXlsx segunda = suporte::lerXlsx(caminho, 2);
    // A sheet name holds at most 31 characters. The first is cut to 31; the second is cut to 27 to
    // leave room for the four of " (2)".
    EXPECT_EQ(primeira.nomes, (QStringList{"PENDENCIA FISCAL ENTRADA ANALIT", "PENDENCIA FISCAL ENTRADA AN (2)"}));
    EXPECT_EQ(primeira.texto("B1048576"), "ÚLTIMA DA PRIMEIRA FOLHA");
    EXPECT_EQ(primeira.texto("A1048576"), "2");
    EXPECT_FALSE(primeira.celulas.count("A1048577"));
    EXPECT_EQ(segunda.texto("A1"), "VALOR");
    EXPECT_TRUE(segunda.celulas.at("A1").negrito);
    EXPECT_EQ(segunda.texto("B1"), "NOME");
    EXPECT_TRUE(segunda.celulas.at("A2").numero);
    EXPECT_EQ(segunda.celulas.at("A2").texto, "3.25");
    // The column has two places and no thousands dot in any text, hence no grouping.
    EXPECT_EQ(segunda.celulas.at("A2").formato, "0.00");
    EXPECT_TRUE(segunda.celulas.at("A2").borda);
    EXPECT_EQ(segunda.texto("B2"), "PRIMEIRA DA SEGUNDA FOLHA");
    EXPECT_TRUE(segunda.celulas.at("B3").borda) << "a blank cell of the table keeps its border";
    EXPECT_EQ(segunda.texto("B4"), "ÚLTIMA");
    EXPECT_FALSE(segunda.celulas.count("A5"));
    // Headings on row 1, three grid rows on 2 to 4, row 5 left free, then the legend.
    EXPECT_EQ(segunda.texto("A6"), "LEGENDA");
    EXPECT_EQ(segunda.celulas.size(), 9u) << "the headings, three rows of two cells and the legend";
    EXPECT_EQ(segunda.larguras, primeira.larguras);
    QFile::remove(caminho);
}
