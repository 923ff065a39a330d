// The page frame of the reports on the recording printer, the printer of each role of a
// workstation, the choice of the current printer, and the company in print staging rows.

#include "support/suporte.h"

#include "core/conexao.h"
#include "platform/impressao.h"
#include "platform/nova_linha.h"
#include "services/relatorio.h"

#include <QFile>

using namespace services;
using namespace plataforma::impressao;

namespace {

// Runs the report helpers against the shared Printer() and reads the result back from the recorder
// impressoras, through ultimo(), once EndDoc() has closed the document. Recorder and printer keep
// their state between cases, so the loops that print empty the one and reset the other before
// setting fonts or printing. Page lines are compared as text of the form "column:text |
// column:text", so a wrong column fails just like a wrong word. The later tests look up a
// workstation's device in the database, switch the current printer, swap the printer provider for
// one without printers, and write a staging row.
const QString CODIGO = QStringLiteral("0052-RDPDFGERALRSPR");

class Relatorio : public suporte::Teste {
protected:
    // A two-page report as the report screens print one: landscape, Arial 8, header, rule,
    // body lines, footer on every page.
    void imprimirAmostra(const QString& modo = "NORMAL")
    {
        auto& p = Printer();
        p.setOrientation(PAISAGEM);
        p.setPaperSize(PAPEL_A4);
        p.setFontName("Arial");
        p.setFontSize(8);
        for (int pagina = 1; pagina <= 2; ++pagina) {
            IMPRIMIR_CABECALHO_DATA("OFICINA MODELO LTDA");
            // The header and the rule below leave their line open, and this empty Print ends it.
            // Without it the next output would go on in the same line.
            p.Print();
            IMPRIMIR_LINHA_SEPARADORA("-.-");
            p.Print();
            p.Print({Tab(0), "ITEM", Tab(10), QStringLiteral("DESCRIÇÃO")}, Fim::Aberta);
            p.Print({Tab(60), pagina});
            p.Print();
            IMPRIMIR_RODAPE(CODIGO, "1.01", modo, pagina);
            // The page breaks only between pages. A break after the last footer would start a
            // third page, while the tests count two.
            if (pagina < 2) p.NewPage();
        }
        p.EndDoc();
    }
    QStringList linhas(const suporte::ImpressorasTeste::Pagina& p)
    {
        QStringList r;
        for (int i = 0; i < p.linhas(); ++i) r << p.texto(i);
        return r;
    }
};

TEST_F(Relatorio, TwoPageReportWithItsHeadersRulesAndFooters)
{
    imprimirAmostra();
    const auto& doc = impressoras.ultimo();
    // ASSERT rather than EXPECT, because both pages are indexed below and a missing one must stop
    // the test first.
    ASSERT_EQ(doc.paginas.size(), 2u);
    // A4 landscape in Arial 8: 210 columns; "-.-" 70 times, "-" 210 times
    const QStringList primeira = linhas(doc.paginas[0]);
    // Seven lines: header, "-.-" rule, body, blank, then the footer's own rule, blank line and
    // text. A number prints with a blank on both sides, hence " 1 ". The width follows from 80
    // twips a character at 8 points: A4 landscape is about 16838 twips, which holds 210
    // characters, or 70 groups of three.
    EXPECT_EQ(primeira, (QStringList{
                            "0:OFICINA MODELO LTDA | 135:MERIDANO18 | 150:17/12/2026  10:00:00",
                            "1:" + QString("-.-").repeated(70),
                            QStringLiteral("0:ITEM | 10:DESCRIÇÃO | 60: 1 "),
                            "",
                            "1:" + QString("-").repeated(210),
                            "",
                            "0:" + CODIGO + QStringLiteral(" | 30:Versão.:1.01 | 195:Pág .: 1 "),
                        }));
    const QStringList segunda = linhas(doc.paginas[1]);
    ASSERT_EQ(segunda.size(), 7);
    EXPECT_EQ(segunda[0], primeira[0]);
    EXPECT_EQ(segunda[6], "0:" + CODIGO + QStringLiteral(" | 30:Versão.:1.01 | 195:Pág .: 2 "));
    // The header, rule and footer helpers must print in the font the report has set: a helper that
    // changed the size or turned on bold would show here.
    for (const auto& t : doc.paginas[0].trechos)
        EXPECT_EQ(t.fonte, (Fonte{"Arial", 8, false})) << t.texto.toStdString();
    EXPECT_TRUE(doc.encerrado);
}

TEST_F(Relatorio, ATitlePastTheProgramColumnPushesNameAndDateToTheNextLine)
{
    struct Caso {
        std::function<void(const QString&)> cabecalho;
        int tamanhoTitulo;
        QStringList esperado;
    };
    const QString data = QStringLiteral("17/12/2026  10:00:00");
    // A title of 80 characters fills the narrow header up to column 80, where the program name
    // belongs, so name and date move down a line and keep their columns. The wide header does the
    // same at 135, its own program column. With 7 characters all three share one line.
    const std::vector<Caso> casos = {
        {IMPRIMIR_CABECALHO_DATA_ESTREITO, 7, {"0:TTTTTTT | 80:MERIDANO18 | 98:" + data}},
        {IMPRIMIR_CABECALHO_DATA_ESTREITO, 80, {"0:" + QString("T").repeated(80), "80:MERIDANO18 | 98:" + data}},
        {IMPRIMIR_CABECALHO_DATA, 135, {"0:" + QString("T").repeated(135), "135:MERIDANO18 | 150:" + data}},
    };
    for (const Caso& c : casos) {
        impressoras.limpar();
        Printer().reiniciar();
        Printer().setFontSize(8);
        c.cabecalho(QString("T").repeated(c.tamanhoTitulo));
        Printer().EndDoc();
        EXPECT_EQ(linhas(impressoras.ultimo().paginas.at(0)), c.esperado) << c.tamanhoTitulo;
    }
}

TEST_F(Relatorio, RuleHoldsTheCopiesThatFitTheWidth)
{
    struct Caso {
        double largura;
        int copias;
    };
    // Arial 10: "-.-" is 300 twips wide
    for (const Caso& c : {Caso{100 * 300 + 150, 100}, Caso{100 * 300, 100}, Caso{100 * 300 - 1, 99}, Caso{299, 0}}) {
        impressoras.limpar();
        impressoras.definirPagina(c.largura, 5000);
        Printer().reiniciar();
        Printer().Print({Tab(20), "X"}, Fim::Aberta);
        IMPRIMIR_LINHA_SEPARADORA("-.-");
        Printer().Print({"|"}, Fim::Aberta);  // the rule leaves its line open
        Printer().EndDoc();
        const auto trechos = impressoras.ultimo().paginas.at(0).linha(0);
        ASSERT_EQ(trechos.size(), 2u) << c.largura;
        // The "|" printed after the rule joins its text, which proves that the rule did not end
        // the line. With no copies at all, the "|" stands alone at the left.
        EXPECT_EQ(trechos[0].texto, QString("-.-").repeated(c.copias) + "|") << c.largura;
    }
}

// Arial 10 on the recording printer: a column and a character are 100 twips, a line 240.
TEST_F(Relatorio, TableCellsStopBeforeTheNextColumnSoTheRowStaysOnOneLine)
{
    const QString a15 = QString("A").repeated(15), c15 = QString("C").repeated(15);
    struct Caso {
        const char* nome;
        std::vector<Item> itens;
        QString linha;
    };
    // A cell from column 1 with the next at 11 has nine places, as the tenth stays blank: eight
    // letters and the mark. Two texts in one cell share those nine places, giving "AAAAAABB…". In
    // the zone case twelve letters and the mark fill 13 places, so the cell stops before column
    // 15, not before the Z at 16. The last cell has no next column to respect and stays whole,
    // even past the 30 columns of this page.
    const std::vector<Caso> casos = {
        {"cells that fit stay whole", {Tab(1), "AAAA", Tab(11), "BB", Tab(21), "CCCC"}, "1:AAAA | 11:BB | 21:CCCC"},
        {"a long cell stops a blank before the next column, its cut marked; the last is left whole",
         {Tab(1), a15, Tab(11), "BB", Tab(21), c15},
         "1:AAAAAAAA… | 11:BB | 21:" + c15},
        {"the texts of one cell are cut as one", {Tab(1), "AAAAAA", "BBBBBB", Tab(11), "C"}, "1:AAAAAABB… | 11:C"},
        {"a name ending in a number never reads as a shorter number",
         {Tab(1), "PECA N 726", Tab(11), "PN-726"},
         "1:PECA N 7… | 11:PN-726"},
        {"a cut right after a blank leaves the blank out before the mark",
         {Tab(1), "AAAAAAA BBBBB", Tab(11), "B"},
         "1:AAAAAAA… | 11:B"},
        {"blanks alone past the room are no cut: the text without them", {Tab(1), "AAAA" + QString(8, ' '), Tab(11), "B"},
         "1:AAAA | 11:B"},
        {"a number keeps its blanks", {Tab(0), Item(7), Tab(5), "X"}, "0: 7  | 5:X"},
        {"a zone move stops the cell before the last zone start ahead of the next column",
         {Tab(1), a15, Zona(), Tab(16), "Z"},
         "1:AAAAAAAAAAAA… | 16:Z"},
    };
    for (const Caso& c : casos) {
        impressoras.limpar();
        impressoras.definirPagina(3000, 5000);
        Printer().reiniciar();
        Printer().Print(CELULAS_NA_PAGINA(c.itens));
        Printer().EndDoc();
        EXPECT_EQ(linhas(impressoras.ultimo().paginas.at(0)), QStringList{c.linha}) << c.nome;
    }
}

// A column of a fixed count of characters marks what it cuts; a text it holds, or whose cut part
// is only blanks, stays unmarked.
TEST(CorteComMarca, AColumnsCutEndsInTheMark)
{
    struct Caso {
        const char* texto;
        int caracteres;
        const char* impresso;
    };
    // Here the mark comes on top of the count, unlike in the table cells: 13 characters of
    // "PRODUTO Nº 726" are kept and the mark is the fourteenth. "ABC DEF" cut at 4 keeps "ABC ",
    // loses the blank and then gets the mark. The count is of characters, not UTF-8 bytes, so "º"
    // counts as one.
    for (const Caso& c : {Caso{"PRODUTO Nº 726", 13, "PRODUTO Nº 72…"}, Caso{"TRIAGEM GERAL", 7, "TRIAGEM…"},
                          Caso{"ABC DEF", 4, "ABC…"}, Caso{"TRIAGEM", 7, "TRIAGEM"}, Caso{"AB", 7, "AB"},
                          Caso{"TRIAGEM    ", 7, "TRIAGEM"}, Caso{"", 3, ""}})
        EXPECT_EQ(CORTAR_COM_MARCA(QString::fromUtf8(c.texto), c.caracteres), QString::fromUtf8(c.impresso)) << c.texto;
}

// A title line prints whole: at the size that holds it on one line, and, where not even the
// smallest size does, over further lines at that size, every line within the page, nothing lost.
TEST_F(Relatorio, AWholeLineShrinksThenRunsOverLinesLosingNothing)
{
    // 3000 twips: 30 characters at 10 points, 50 at 6 points
    struct Caso {
        int caracteres;
        double pontos;
        int linhas;
    };
    // The size is the page width divided by the characters: 40 of them in 3000 twips get 75 each,
    // which is 7.5 points. At 50 characters the lower limit of 6 points is reached, and 130
    // characters at 50 to a line need three lines.
    for (const Caso& c : {Caso{30, 10, 1}, Caso{40, 7.5, 1}, Caso{50, 6, 1}, Caso{130, 6, 3}}) {
        SCOPED_TRACE(c.caracteres);
        impressoras.limpar();
        impressoras.definirPagina(3000, 20000);
        Printer().reiniciar();
        QString texto = "RAZAO SOCIAL .:";
        for (int i = 0; texto.size() < c.caracteres; ++i) texto += QStringLiteral(" NOME%1").arg(i % 10);
        texto = texto.left(c.caracteres);
        IMPRIMIR_LINHA_INTEIRA_NA_PAGINA(0, texto);
        // The caller's size must be back as soon as the call returns, or the text printed next
        // would come out small.
        EXPECT_EQ(Printer().FontSize(), 10);
        Printer().Print({"DEPOIS"});
        Printer().EndDoc();
        const auto& pagina = impressoras.ultimo().paginas.at(0);
        QString lido;
        for (int l = 0; l < c.linhas; ++l) {
            for (const auto& t : pagina.linha(l)) {
                EXPECT_EQ(t.fonte.tamanho, c.pontos) << t.texto.toStdString();
                // A character is ten twips wide per point of size. Blanks at the ends of a piece
                // are left out of the measure, but they stay in lido, so the comparison with the
                // whole text still finds them.
                EXPECT_LE(t.x + t.texto.trimmed().size() * t.fonte.tamanho * 10, 3000) << t.texto.toStdString();
                lido += t.texto;
            }
        }
        EXPECT_EQ(lido, texto);
        EXPECT_EQ(pagina.texto(c.linhas), "1:DEPOIS") << "the line ended, the size stood again";
    }
}

TEST_F(Relatorio, ALineShrinksToThePageAndTheFontStandsAgainAfterIt)
{
    // The start column shrinks along with the font. From column 11, ten columns and 40 characters
    // make 50 places of 60 twips, exactly 3000 at 6 points. With 60 characters the size can fall
    // no further, so the text is cut at 40; from column 0 a text of 100 is cut at 50. This helper
    // cuts where the whole-line one runs on.
    struct Caso {
        int coluna, tamanho;
        double pontos;   // the size the text printed at
        int caracteres;  // of it printed
    };
    // 3000 twips: 30 characters at 10 points, 50 at the smallest size, 6 points
    for (const Caso& c :
         {Caso{0, 30, 10, 30}, Caso{0, 40, 7.5, 40}, Caso{11, 40, 6, 40}, Caso{11, 60, 6, 40}, Caso{0, 100, 6, 50}}) {
        impressoras.limpar();
        impressoras.definirPagina(3000, 5000);
        Printer().reiniciar();
        IMPRIMIR_LINHA_NA_PAGINA(c.coluna, QString("X").repeated(c.tamanho));
        EXPECT_EQ(Printer().FontSize(), 10) << c.tamanho;
        Printer().EndDoc();
        const auto& t = impressoras.ultimo().paginas.at(0).trechos.at(0);
        EXPECT_EQ(t.fonte.tamanho, c.pontos) << c.tamanho;
        EXPECT_EQ(t.texto.size(), c.caracteres) << c.tamanho;
        EXPECT_LE(t.x + t.texto.size() * t.fonte.tamanho * 10, 3000) << c.tamanho;
    }
}

TEST_F(Relatorio, ALongListRunsOverLinesBrokenAfterBlanksLosingNothing)
{
    impressoras.definirPagina(3000, 20000);
    QStringList numeros;
    for (int i = 0; i < 40; ++i) numeros << QString::number(9999900 + i);
    const QString texto = "NR CTRLEPF : " + numeros.join(", ");
    IMPRIMIR_QUEBRANDO_LINHAS(3, texto);
    // With no blank to break after, 45 characters of 100 twips must be split inside the word to
    // stay within 3000.
    IMPRIMIR_QUEBRANDO_LINHAS(0, QString("Y").repeated(45));  // one word wider than the page
    Printer().EndDoc();
    const auto& pagina = impressoras.ultimo().paginas.at(0);
    QString lido, palavra;
    for (const auto& t : pagina.trechos) {
        // The size stays at 10 points here, hence the fixed 100 twips a character. Nothing is
        // trimmed, so the blank at which a line breaks must fit the page as well.
        EXPECT_LE(t.x + t.texto.size() * 100, 3000) << t.texto.toStdString();
        (t.texto.startsWith('Y') ? palavra : lido) += t.texto;
    }
    EXPECT_EQ(lido, texto);
    EXPECT_EQ(palavra, QString("Y").repeated(45));
    // A loose lower bound: the list alone has 371 characters, and at 30 to a line at most it takes
    // 13 lines or more.
    EXPECT_GT(pagina.linhas(), 6);
}

TEST_F(Relatorio, RulesOfStarsAndTheFullPageFollowThePaper)
{
    impressoras.definirPagina(3000, 5000);
    EXPECT_EQ(ESTRELAS_NA_PAGINA(), QString(30, '*'));
    Printer().setFontSize(18);
    // At 18 points a star is 180 twips wide, and 3000 / 180 = 16.67 leaves 16 whole stars.
    EXPECT_EQ(ESTRELAS_NA_PAGINA(), QString(16, '*'));
    Printer().setFontSize(10);
    // 5000 twips hold 20 lines of 240: a line and the footer's four fit while the position is
    // at 3800 or above
    for (int i = 0; i < 15; ++i) Printer().Print({"L"});
    // After 15 lines the position is 3600, and five more lines of 240 end at 4800, within 5000.
    // The sixteenth line moves it to 3840, where the same five would end at 5040. With no footer
    // lines reserved, one line ends at 4080 and still fits.
    EXPECT_FALSE(PAGINA_CHEIA());
    Printer().Print({"L"});
    EXPECT_TRUE(PAGINA_CHEIA());
    EXPECT_FALSE(PAGINA_CHEIA(0));
    // at 3840 with the footer's four lines of 240 up to 4800: a block of 200 twips fits, one of
    // 201 does not; two lines at 4 points (96 each) fit, and the size stands again after
    EXPECT_FALSE(PAGINA_CHEIA_PARA(200));
    EXPECT_TRUE(PAGINA_CHEIA_PARA(201));
    EXPECT_EQ(ALTURA_LINHAS(4, 2), 192);
    EXPECT_EQ(Printer().FontSize(), 10);
    EXPECT_FALSE(PAGINA_CHEIA_PARA(ALTURA_LINHAS(4, 2)));
    EXPECT_TRUE(PAGINA_CHEIA_PARA(ALTURA_LINHAS(4, 3)));
    Printer().EndDoc();
    impressoras.definirPagina(1000000, 5000);
    // A page this wide would hold 10000 characters at 10 points, so the count passed in decides
    // the length, not the paper.
    EXPECT_EQ(REGUA_NA_PAGINA('.', 196), QString(196, '.'));
}

TEST_F(Relatorio, FootersMarkReprintsAndPlaceThePageNumber)
{
    using Rodape = int (*)(const QString&, const QString&, const QString&, long long);
    struct Caso {
        const char* nome;
        Rodape rodape;
        const char* modo;
        long long pagina;
        QString linha;  // the footer line, then what prints next
    };
    const QString base = "0:" + CODIGO + QStringLiteral(" | 30:Versão.:1.01 | ");
    // The two footers treat the mode differently: the first marks a reprint for REIMPRIMIR alone,
    // the second for REIMPRIMIR and REIMPRESSAO, and the lower-case word counts as neither. The
    // second also puts the page number at column 130 instead of 195. Page 40000 needs a type wider
    // than a signed 16-bit integer.
    const std::vector<Caso> casos = {
        {"normal", IMPRIMIR_RODAPE, "NORMAL", 3, base + QStringLiteral("195:Pág .: 3 ")},
        {"reprint", IMPRIMIR_RODAPE, "REIMPRIMIR", 3, base + QStringLiteral("65:REIMPRESSÃO | 195:Pág .: 3 ")},
        {"the other reprint word is no reprint here", IMPRIMIR_RODAPE, "REIMPRESSAO", 3,
         base + QStringLiteral("195:Pág .: 3 ")},
        {"a page past 16 bits", IMPRIMIR_RODAPE, "NORMAL", 40000, base + QStringLiteral("195:Pág .: 40000 ")},
        {"second footer, reprint word", IMPRIMIR_RODAPE_REIMPRESSAO, "REIMPRESSAO", 3,
         base + QStringLiteral("65:REIMPRESSÃO | 130:Pág .: 3 NEXT")},
        {"second footer, other reprint word", IMPRIMIR_RODAPE_REIMPRESSAO, "REIMPRIMIR", 3,
         base + QStringLiteral("65:REIMPRESSÃO | 130:Pág .: 3 NEXT")},
        {"second footer, normal", IMPRIMIR_RODAPE_REIMPRESSAO, "reimpressao", 3,
         base + QStringLiteral("130:Pág .: 3 NEXT")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        impressoras.limpar();
        Printer().reiniciar();
        Printer().setFontSize(8);
        Printer().setOrientation(PAISAGEM);
        EXPECT_EQ(c.rodape(CODIGO, "1.01", c.modo, c.pagina), 0);
        Printer().Print({"NEXT"});
        Printer().EndDoc();
        const auto& p = impressoras.ultimo().paginas.at(0);
        EXPECT_EQ(p.texto(0), "1:" + QString("-").repeated(210));
        EXPECT_EQ(p.texto(1), "");
        EXPECT_EQ(p.texto(2), c.linha);
        EXPECT_EQ(p.texto(3), c.linha.endsWith("NEXT") ? QString() : QStringLiteral("1:NEXT"));
    }
}

TEST_F(Relatorio, PrinterOfEachRoleOfTheWorkstation)
{
    // Workstation 3 has a cancelled row ('X') ahead of its live one ('E'), so a lookup that
    // ignored SIT_REG could answer VELHA. Workstation 4 has a cancelled row alone, 5 has none, and
    // 70000 is past the range of 16 bits.
    suporte::executar(
        "INSERT INTO meridano_computador_printer (cCUMRD, SIT_REG, DEVICE_ETIQUETA, DEVICE_RELATORIO, DEVICE_CUPOM, "
        "DEVICE_DANFE) VALUES (3, 'X', 'VELHA', 'VELHA', 'VELHA', 'VELHA'), (3, 'E', 'ZEBRA_ETIQUETA', 'HP_RELATORIO', "
        "'', NULL), (4, 'X', 'ZEBRA', 'HP', 'EPSON', 'HP'), (70000, 'E', 'ZEBRA_70000', '', '', '')");
    struct Caso {
        const char* tipo;
        long long estacao;
        const char* esperado;
    };
    // The role must match exactly: lower case or a trailing blank gives INDISPONIVEL, as do a null
    // device and a workstation without a live row.
    const std::vector<Caso> casos = {
        {"ETIQUETA", 3, "ZEBRA_ETIQUETA"}, {"RELATORIO", 3, "HP_RELATORIO"}, {"CUPOM", 3, ""},
        {"DANFE", 3, "INDISPONIVEL"},      {"etiqueta", 3, "INDISPONIVEL"},  {"ETIQUETA ", 3, "INDISPONIVEL"},
        {"ETIQUETA", 4, "INDISPONIVEL"},   {"ETIQUETA", 5, "INDISPONIVEL"},  {"ETIQUETA", 70000, "ZEBRA_70000"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(BUSCAR_IMPRESSORA_COMPUTADOR(c.tipo, c.estacao), c.esperado) << c.tipo << " " << c.estacao;
        // Each lookup must leave the global connection released, also when it finds no printer.
        EXPECT_TRUE(G_CONEXAO.nada());
        EXPECT_TRUE(G_SQL.contains("meridano_computador_printer"));
    }
}

TEST_F(Relatorio, ChoosingThePrinterByDeviceNameWithoutRegardToCase)
{
    impressoras.instalar({"HP_Relatorio", "ZEBRA_ETIQUETA", "zebra_etiqueta"});
    // Before any choice is made, the first installed printer is the current one.
    EXPECT_EQ(impressoraAtual(), "HP_Relatorio");
    SELECIONAR_IMPRESSORA("zebra_etiqueta");
    EXPECT_EQ(impressoraAtual(), "ZEBRA_ETIQUETA");  // the first in the system's order
    SELECIONAR_IMPRESSORA("HP_RELATORIO");
    EXPECT_EQ(impressoraAtual(), "HP_Relatorio");
    // A name that matches no installed printer, such as the INDISPONIVEL of a failed lookup,
    // leaves the current choice as it was.
    SELECIONAR_IMPRESSORA("INDISPONIVEL");
    EXPECT_EQ(impressoraAtual(), "HP_Relatorio");
    Printer().Print({"A"});
    Printer().EndDoc();
    EXPECT_EQ(impressoras.ultimo().impressora, "HP_Relatorio");
}

TEST_F(Relatorio, WithoutAPrinterTheReportBecomesAPdfOpenedForTheUser)
{
    suporte::SistemaSemImpressoras sistema;
    definirProvedor(&sistema);
    imprimirAmostra("REIMPRIMIR");
    // The provider is set by pointer to a local object, so the recorder goes back in before the
    // ASSERT, which may leave the test early. Otherwise later printing would reach an object that
    // is gone.
    definirProvedor(&impressoras);
    ASSERT_EQ(documentosAbertos.size(), 1u);
    EXPECT_EQ(suporte::paginasPdf(documentosAbertos[0]), 2);
    QFile::remove(documentosAbertos[0]);
}

TEST_F(Relatorio, StagingRowGetsTheInstallationsCompany)
{
    G_EMPRESA = "0001";
    plataforma::db::NovaLinha linha("OSRELSERV_RELATORIO");
    linha["NR_CTRL"] = 55;
    // The apostrophe checks that the value reaches the database unbroken by quoting.
    linha["RAZAO_SOCIAL"] = "CLIENTE D'AVILA";
    CARREGAR_DADOS_EMPRESA(linha);
    // The company is added as a further column after those already set, and the row's earlier
    // columns keep their order.
    EXPECT_EQ(linha.colunas(), (QStringList{"NR_CTRL", "RAZAO_SOCIAL", "NOME_EMPRESA"}));
    {
        // The scope object provides the MERIDANO connection that G_CONEXAO stands for during the
        // write. The inner block ends it before the row is read back.
        core::ConexaoDoEscopo conexao("MERIDANO");
        linha.gravar(G_CONEXAO);
    }
    auto rs = suporte::consultar("SELECT NR_CTRL, RAZAO_SOCIAL, NOME_EMPRESA, STATUS FROM osrelserv_relatorio");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["NR_CTRL"].inteiro(), 55);
    EXPECT_EQ(rs["RAZAO_SOCIAL"].texto(), "CLIENTE D'AVILA");
    EXPECT_EQ(rs["NOME_EMPRESA"].texto(), "0001");
    // A column that was never set on the row is stored as null.
    EXPECT_TRUE(rs["STATUS"].ehNulo());
}

}  // namespace
