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

}  // namespace
