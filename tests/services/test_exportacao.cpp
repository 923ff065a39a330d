// A grid exported into a workbook that opens for the user, read back from the written file.

#include "support/caixas_gravadas.h"
#include "support/suporte.h"

#include "platform/sistema.h"

#include "platform/grade.h"
#include "services/exportacao.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace services;
using plataforma::ui::ModeloGrade;

namespace {

const QString AVISO = QStringLiteral("NÃO FOI POSSÍVEL EXPORTAR A GRADE PARA A PLANILHA");

class Exportacao : public suporte::Teste {
protected:
    // 5 rows (header and 4 data rows) × 3 columns, the middle one hidden.
    void preencher(ModeloGrade& g)
    {
        g.setCols(3);
        g.setRows(5);
        const QStringList linhas[] = {{"ITEM", "OCULTA", "SITUAÇÃO"},
                                      {"1", "x", QStringLiteral("\u00FC")},
                                      {"2", "x", QStringLiteral("\u00FD")},
                                      {"3", "x", QStringLiteral("\u00FC OK")},
                                      {"0004", "x", ""}};
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c) g.setTextMatrix(r, c, linhas[r][c]);
        g.setColWidth(1, 0);
    }
};

TEST_F(Exportacao, GridGoesToAWorkbookOpenedForTheUser)
{
    struct Caso {
        const char* legenda;
        QString a9;
    };
    for (const Caso& c : {Caso{"LEGENDA: ü = SIM", QStringLiteral("LEGENDA: ü = SIM")}, Caso{"", QString()}}) {
        documentosAbertos.clear();
        ModeloGrade g;
        preencher(g);
        EXPORTAR_GRADE_EXCEL(g, "RELATORIO DEREC", c.legenda);
        ASSERT_EQ(documentosAbertos.size(), 1u);
        const suporte::FolhaXlsx f = suporte::lerXlsx(documentosAbertos[0]);
        QFile::remove(documentosAbertos[0]);

        EXPECT_EQ(f.texto("B1"), "RELATORIO DEREC");
        EXPECT_EQ(f.celulas.at("B1").fonte, "Verdana");
        EXPECT_TRUE(f.celulas.at("B1").negrito);
        EXPECT_EQ(f.texto("A3"), "ITEM");
        EXPECT_EQ(f.texto("B3"), QStringLiteral("SITUAÇÃO"));
        EXPECT_TRUE(f.celulas.at("A3").negrito);
        EXPECT_TRUE(f.celulas.at("B3").borda);
        const QStringList colunaA = {"1", "2", "3", "0004"};
        const QStringList colunaB = {"Sim", "Cancelado", QStringLiteral("\u00FC OK"), ""};
        for (int r = 0; r < 4; ++r) {
            const QString linha = QString::number(4 + r);
            EXPECT_EQ(f.texto("A" + linha), colunaA[r]);
            EXPECT_EQ(f.texto("B" + linha), colunaB[r]);
            EXPECT_TRUE(f.celulas.at("B" + linha).borda);
            EXPECT_FALSE(f.celulas.at("A" + linha).negrito);
        }
        for (const char* ausente : {"C3", "C4", "A1", "A2", "A8", "B9"})
            EXPECT_FALSE(f.celulas.count(ausente)) << ausente;
        EXPECT_EQ(f.texto("A9"), c.a9);
        EXPECT_EQ(f.celulas.size(), 11u + (c.a9.isEmpty() ? 0 : 1));
    }
}

TEST_F(Exportacao, AGridWithOnlyItsHeaderExportsNothing)
{
    for (int linhas : {0, 1}) {
        ModeloGrade g;
        preencher(g);
        g.setRows(linhas);
        EXPORTAR_GRADE_EXCEL(g, "RELATORIO CTRLEPF", "");
    }
    EXPECT_TRUE(documentosAbertos.empty());
}

TEST_F(Exportacao, AFailedExportWarnsOnceAndLeavesNoFile)
{
    QTemporaryDir pasta;
    const QByteArray tmpAntes = qgetenv("TMPDIR");
    qputenv("TMPDIR", pasta.filePath("inexistente").toLocal8Bit());
    mensagens.esperar(AVISO, plataforma::ui::EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    ModeloGrade g;
    preencher(g);
    EXPORTAR_GRADE_EXCEL(g, "RELATORIO DE SERVIÇO", "");
    if (tmpAntes.isEmpty()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", tmpAntes);
    EXPECT_EQ(mensagens.mostradas().size(), 1u);
    EXPECT_TRUE(QDir(pasta.path()).isEmpty());
}

TEST_F(Exportacao, AWorkbookNoProgramOpensIsKeptAndTheUserToldWhereItIs)
{
    QTemporaryDir pasta;
    const QByteArray tmpAntes = qgetenv("TMPDIR");
    qputenv("TMPDIR", pasta.path().toLocal8Bit());
    abrirDocumentos = false;
    // the box names the file, so its text is known only once the file is written
    suporte::CaixasGravadas caixas;
    plataforma::ui::definirProvedorMensagens(&caixas);
    ModeloGrade g;
    preencher(g);
    EXPORTAR_GRADE_EXCEL(g, "RELATORIO DE SERVIÇO", "");
    plataforma::ui::definirProvedorMensagens(&mensagens);
    if (tmpAntes.isEmpty()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", tmpAntes);
    ASSERT_EQ(documentosAbertos.size(), 1u);
    ASSERT_EQ(caixas.vistas.size(), 1u) << "one box, never the export's failure";
    EXPECT_EQ(caixas.vistas[0].texto, plataforma::sistema::avisoDocumentoNaoAberto(documentosAbertos[0]));
    EXPECT_TRUE(QFile::exists(documentosAbertos[0])) << "the workbook is kept";
}

// A grid exported as a report: numbers and dates go as number and date cells a spreadsheet sums
// and sorts, with the grid's decimal places; codes with leading zeros, keys and mixed columns stay
// text; the sheet and the file carry the report's name.
TEST_F(Exportacao, AnExportedGridWritesNumbersAndDatesAsSuchAndIsNamedAfterTheReport)
{
    struct Coluna {
        const char* titulo;
        QStringList textos;
        bool numero;
        const char* formato;
        QStringList valores;  // as stored
    };
    const Coluna colunas[] = {
        {"CODIGO", {"00123", "00045", "00007"}, false, "", {"00123", "00045", "00007"}},
        {"QTDE", {"3", "12", ""}, true, "0", {"3", "12", ""}},
        {"VALOR", {"1.234,50", "7,5", "-0,25"}, true, "#,##0.00", {"1234.5", "7.5", "-0.25"}},
        {"PRECO", {"10,125", "2", "0,1"}, true, "0.000", {"10.125", "2", "0.1"}},
        {"DATA",
         {"17/12/2026", "01/02/2026", ""},
         true,
         "dd/mm/yyyy",
         {QString::number(QDate(1899, 12, 30).daysTo(QDate(2026, 12, 17))),
          QString::number(QDate(1899, 12, 30).daysTo(QDate(2026, 2, 1))), ""}},
        {"MISTA", {"12", "ABC", "3"}, false, "", {"12", "ABC", "3"}},
        {"CHAVE",
         {"35261212345678000195550010000086411000086410", "3", "4"},
         false,
         "",
         {"35261212345678000195550010000086411000086410", "3", "4"}},
        {"DATA E TEXTO", {"17/12/2026", "32/12/2026", ""}, false, "", {"17/12/2026", "32/12/2026", ""}},
    };
    ModeloGrade g;
    const int n = static_cast<int>(std::size(colunas));
    g.setCols(n);
    g.setRows(4);
    for (int c = 0; c < n; ++c) {
        g.setTextMatrix(0, c, colunas[c].titulo);
        for (int l = 0; l < 3; ++l) g.setTextMatrix(l + 1, c, colunas[c].textos[l]);
    }
    services::EXPORTAR_GRADE_EXCEL(g, QStringLiteral("RELATORIO DE SERVIÇO"), QString());
    ASSERT_EQ(documentosAbertos.size(), 1u);
    const QString caminho = documentosAbertos[0];
    const suporte::FolhaXlsx folha = suporte::lerXlsx(caminho);
    QFile::remove(caminho);
    EXPECT_TRUE(QFileInfo(caminho).fileName().startsWith(QStringLiteral("RELATORIO DE SERVIÇO-")))
        << caminho.toStdString();
    EXPECT_EQ(folha.nome, QStringLiteral("RELATORIO DE SERVIÇO"));
    for (int c = 0; c < n; ++c) {
        const Coluna& col = colunas[c];
        SCOPED_TRACE(col.titulo);
        const QString letra(QChar('A' + c));
        EXPECT_FALSE(folha.celulas.at(letra + "3").numero);  // the heading is text
        for (int l = 0; l < 3; ++l) {
            const QString ref = letra + QString::number(4 + l);
            if (col.textos[l].isEmpty()) continue;
            ASSERT_TRUE(folha.celulas.count(ref)) << ref.toStdString();
            const suporte::CelulaXlsx& cel = folha.celulas.at(ref);
            EXPECT_EQ(cel.numero, col.numero) << ref.toStdString();
            EXPECT_EQ(cel.formato, QString::fromLatin1(col.formato)) << ref.toStdString();
            EXPECT_EQ(cel.texto, col.valores[l]) << ref.toStdString();
        }
    }
    EXPECT_EQ(folha.texto("B1"), QStringLiteral("RELATORIO DE SERVIÇO"));
}

// A list longer than two sheets, exported as every screen hands its grid over (no legend): every
// row lands in a sheet, the first sheet's from its row 3 to its last row, each further sheet under
// the list's heading row; every sheet's rows counted in the file. (A legend's place past a sheet's
// end: tests/platform/test_planilha.cpp.)
TEST_F(Exportacao, AListLongerThanTwoSheetsGoesWholeIntoThreeSheets)
{
    constexpr int ULTIMA_FOLHA = 1048576;          // a sheet's rows
    constexpr int NA_PRIMEIRA = ULTIMA_FOLHA - 2;  // the grid's rows from the first sheet's row 3
    constexpr int POR_FOLHA = ULTIMA_FOLHA - 1;    // under the heading row of each further sheet
    constexpr int LINHAS = NA_PRIMEIRA + POR_FOLHA + 3;
    ModeloGrade g;
    g.setCols(2);
    g.setRows(LINHAS);
    g.setColWidth(1, 0);
    // the rows on either side of each sheet's end; the others empty, as cells of the table still
    const std::pair<int, const char*> marcadas[] = {{0, "ITEM"},
                                                    {1, "PRIMEIRA"},
                                                    {NA_PRIMEIRA - 1, "ULTIMA DA PRIMEIRA FOLHA"},
                                                    {NA_PRIMEIRA, "PRIMEIRA DA SEGUNDA FOLHA"},
                                                    {NA_PRIMEIRA + POR_FOLHA - 1, "ULTIMA DA SEGUNDA FOLHA"},
                                                    {NA_PRIMEIRA + POR_FOLHA, "PRIMEIRA DA TERCEIRA FOLHA"},
                                                    {LINHAS - 1, "ULTIMA"}};
    for (const auto& [linha, texto] : marcadas) {
        g.setTextMatrix(linha, 0, QString::fromLatin1(texto));
        g.setTextMatrix(linha, 1, QStringLiteral("OCULTA"));
    }
    EXPORTAR_GRADE_EXCEL(g, "RELATORIO DEREC", QString());
    ASSERT_EQ(documentosAbertos.size(), 1u);
    const QString caminho = documentosAbertos[0];
    const auto remover = qScopeGuard([&] { QFile::remove(caminho); });

    using Trechos = std::vector<std::pair<long long, long long>>;
    const std::vector<suporte::LinhasFolhaXlsx> folhas = suporte::contarLinhasXlsx(caminho);
    ASSERT_EQ(folhas.size(), 3u);
    EXPECT_EQ(folhas[0].nome, "RELATORIO DEREC");
    EXPECT_EQ(folhas[1].nome, "RELATORIO DEREC (2)");
    EXPECT_EQ(folhas[2].nome, "RELATORIO DEREC (3)");
    // the title, then the list's rows to the sheet's end; the heading and the rows on the others
    EXPECT_EQ(folhas[0].trechos, (Trechos{{1, 1}, {3, ULTIMA_FOLHA}}));
    EXPECT_EQ(folhas[1].trechos, (Trechos{{1, ULTIMA_FOLHA}}));
    EXPECT_EQ(folhas[2].trechos, (Trechos{{1, 4}})) << "nothing under the list";
    EXPECT_EQ(folhas[0].linhas - 1 + folhas[1].linhas - 1 + folhas[2].linhas - 1, LINHAS) << "every row of the grid once";

    const suporte::FolhaXlsx fim1 = suporte::lerXlsx(caminho, 1, ULTIMA_FOLHA);
    EXPECT_EQ(fim1.texto("A1048576"), "ULTIMA DA PRIMEIRA FOLHA");
    EXPECT_FALSE(fim1.celulas.count("B1048576")) << "the hidden column is left out";
    const suporte::FolhaXlsx inicio2 = suporte::lerXlsx(caminho, 2, 1, 3);
    EXPECT_EQ(inicio2.texto("A1"), "ITEM");
    EXPECT_TRUE(inicio2.celulas.at("A1").negrito);
    EXPECT_EQ(inicio2.texto("A2"), "PRIMEIRA DA SEGUNDA FOLHA");
    EXPECT_TRUE(inicio2.celulas.at("A3").borda) << "an empty cell of the list keeps its border";
    EXPECT_EQ(suporte::lerXlsx(caminho, 2, ULTIMA_FOLHA).texto("A1048576"), "ULTIMA DA SEGUNDA FOLHA");
    const suporte::FolhaXlsx terceira = suporte::lerXlsx(caminho, 3);
    EXPECT_EQ(terceira.texto("A1"), "ITEM");
    EXPECT_EQ(terceira.texto("A2"), "PRIMEIRA DA TERCEIRA FOLHA");
    EXPECT_EQ(terceira.texto("A4"), "ULTIMA");
}

}  // namespace
