// The grid: the model as the screens drive it (rows, columns, cursor, cells, widths,
// alignment, colours, Clear), rows written in one block, and the control on a screen (name,
// hidden columns, row clicks, what its view is told of a block).

#include "support/suporte.h"

#include "platform/controle_grade.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

using namespace plataforma;
using namespace plataforma::ui;

namespace {

long erroDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const ErroExecucao& e) {
        return e.numero();
    }
    return 0;
}

TEST(ModeloGradeTeste, StartsAsTheScreensFindIt)
{
    ModeloGrade g;
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 0);
    EXPECT_TRUE(g.Visible());
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.ColWidth(0), ModeloGrade::LARGURA_PADRAO);
    EXPECT_EQ(g.ColAlignment(1), ModeloGrade::ALINHAMENTO_GERAL);
}

// The layout frame of the screens: hide, clear, show; Cols, then Rows 1, Row 0, Col 0, then
// column by column the caption, width and alignment, advancing Col.
TEST(ModeloGradeTeste, LayoutAndLoadThroughTheCursor)
{
    ModeloGrade g;
    g.Clear();
    g.setCols(3);
    g.setRows(1);
    g.setRow(0);
    g.setCol(0);
    const char* titulos[] = {"ITEM", "CÓDIGO", "VALOR"};
    const int larguras[] = {600, 0, 1500};
    const int alinhamentos[] = {4, 1, 7};
    for (int c = 0; c < 3; ++c) {
        if (c > 0) g.setCol(g.Col() + 1);
        g.setTextMatrix(0, g.Col(), titulos[c]);
        g.setColWidth(g.Col(), larguras[c]);
        g.setColAlignment(g.Col(), alinhamentos[c]);
    }
    for (int r = 1; r <= 3; ++r) {
        g.setRows(g.Rows() + 1);
        g.setRow(g.Rows() - 1);
        g.setCol(0);
        g.setText(QString::number(r));
        g.setTextMatrix(g.Row(), 2, QStringLiteral("%1,00").arg(r * 10));
    }
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.TextMatrix(0, 1), "CÓDIGO");
    EXPECT_EQ(g.TextMatrix(2, 0), "2");
    EXPECT_EQ(g.TextMatrix(3, 2), "30,00");
    EXPECT_EQ(g.ColWidth(1), 0);
    EXPECT_EQ(g.ColAlignment(2), 7);
    EXPECT_EQ(g.TextMatrix(1, 1), "");
    g.setColWidth(1, -1);
    EXPECT_EQ(g.ColWidth(1), ModeloGrade::LARGURA_PADRAO);
}

TEST(ModeloGradeTeste, FewerRowsOrColumnsMoveTheCursorBackAndKeepTheRest)
{
    ModeloGrade g;
    g.setRows(5);
    g.setCols(4);
    g.setTextMatrix(1, 1, "A");
    g.setTextMatrix(4, 3, "Z");
    g.setRow(4);
    g.setCol(3);
    g.setRows(1);
    EXPECT_EQ(g.Row(), 0);
    EXPECT_EQ(g.Col(), 3);
    g.setRows(3);
    EXPECT_EQ(g.TextMatrix(2, 3), "");  // rows come back empty
    EXPECT_EQ(g.TextMatrix(0, 0), "");
    g.setCols(2);
    EXPECT_EQ(g.Col(), 1);
    g.setRows(0);
    EXPECT_EQ(g.FixedRows(), 0);
    EXPECT_EQ(g.Row(), 0);
}

TEST(ModeloGradeTeste, OutOfRangeIsARuntimeError)
{
    ModeloGrade g;
    struct Caso {
        const char* nome;
        std::function<void()> f;
        long erro;
    };
    const std::vector<Caso> casos = {
        {"row of a cell", [&] { g.TextMatrix(2, 0); }, 30009},
        {"column of a cell", [&] { g.setTextMatrix(0, 2, "X"); }, 30010},
        {"current row", [&] { g.setRow(-1); }, 30009},
        {"current column", [&] { g.setCol(2); }, 30010},
        {"width of a column", [&] { g.ColWidth(5); }, 30010},
        {"negative rows", [&] { g.setRows(-1); }, 30009},
        {"alignment code", [&] { g.setColAlignment(0, 10); }, 380},
        {"width", [&] { g.setColWidth(0, -2); }, 380},
        {"fixed rows beyond the rows", [&] { g.setFixedRows(3); }, 30009},
    };
    for (const auto& c : casos) EXPECT_EQ(erroDe(c.f), c.erro) << c.nome;
}

TEST(ModeloGradeTeste, CellFormatsThroughTheCurrentCellAndClearDropsThem)
{
    ModeloGrade g;
    g.setFixedCols(1);
    g.setRows(3);
    g.setColAlignment(1, 4);
    g.setForeColor(0xFF0000);  // blue
    // colour every cell of row 2, the fixed first column too
    g.setRow(2);
    for (int c = 0; c < g.Cols(); ++c) {
        g.setCol(c);
        g.setCellBackColor(0x00FF00);
    }
    g.setCol(1);
    g.setCellAlignment(9);
    g.setText("12,50");
    g.setTextMatrix(1, 0, "ABC");

    EXPECT_EQ(g.fundoEfetivo(2, 0), 0x00FF00);
    EXPECT_EQ(g.fundoEfetivo(2, 1), 0x00FF00);
    EXPECT_EQ(g.fundoEfetivo(1, 1), g.BackColor());
    EXPECT_EQ(g.fundoEfetivo(1, 0), g.BackColorFixed());
    EXPECT_EQ(g.frenteEfetiva(1, 1), 0xFF0000);
    EXPECT_EQ(g.CellAlignment(), 9);
    EXPECT_EQ(g.alinhamentoEfetivo(2, 1), 7);  // general: a number to the right
    EXPECT_EQ(g.alinhamentoEfetivo(1, 0), 1);  // general: a text to the left
    EXPECT_EQ(g.alinhamentoEfetivo(1, 1), 4);  // the column's

    g.Clear();
    EXPECT_EQ(g.TextMatrix(2, 1), "");
    EXPECT_EQ(g.TextMatrix(1, 0), "");
    EXPECT_EQ(g.CellBackColor(), ModeloGrade::COR_PADRAO);
    EXPECT_EQ(g.fundoEfetivo(2, 0), g.BackColorFixed());
    EXPECT_EQ(g.CellAlignment(), 4);
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.ColAlignment(1), 4);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.ForeColor(), 0xFF0000);
}

// Rows written whole: each list from column 0 on into the rows from the first given, the grid
// growing to hold them; texts past the last column are left out and cells past a list's end
// kept; the current cell stays.
TEST(ModeloGradeTeste, RowsWrittenWholeGrowTheGridAndKeepTheRest)
{
    ModeloGrade g;
    g.setCols(3);
    g.setRows(3);
    g.setTextMatrix(2, 2, "FICA");
    g.setTextMatrix(1, 0, "VELHO");
    g.setRow(2);
    g.setCol(1);
    g.escreverLinhas(1, {{"A1"}, {"B1", "B2"}, {"C1", "C2", "C3", "SOBRA"}});
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(1, 0), "A1");
    EXPECT_EQ(g.TextMatrix(2, 1), "B2");
    EXPECT_EQ(g.TextMatrix(2, 2), "FICA");
    EXPECT_EQ(g.TextMatrix(3, 2), "C3");
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 1);
    g.escreverLinhas(0, {{"TITULO"}});  // within the grid: it does not shrink
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(0, 0), "TITULO");
    g.escreverLinhas(4, {});  // nothing to write, just past the last row
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(erroDe([&] { g.escreverLinhas(5, {{"X"}}); }), 30009);
    EXPECT_EQ(erroDe([&] { g.escreverLinhas(-1, {{"X"}}); }), 30009);
    EXPECT_EQ(g.Rows(), 4);
}

// A row kept in one block gives back every text as written: Latin-1 ones and others in one row,
// empty cells between filled ones, a row whose characters pass what two-byte ends hold, cells
// changed one at a time, columns dropped and added again (they come back empty), and rows made
// cell by cell and taken over by the grid.
TEST(ModeloGradeTeste, RowsKeptInOneBlockGiveBackEveryTextAsWritten)
{
    const QString longo(70000, QLatin1Char('x'));
    const std::vector<QStringList> casos = {
        {"", "AÇÃO", "", "ÚLTIMO"},
        {"1", "Ω OHM", "ünïcödé €", "𝄞 CLAVE"},
        {longo, "DEPOIS", longo + "Ω"},
        {},
    };
    for (const QStringList& textos : casos) {
        const LinhaGrade linha(textos);
        EXPECT_EQ(linha.textos(), textos);
        EXPECT_EQ(linha.size(), textos.size());
        EXPECT_EQ(linha.texto(textos.size()), "");  // past its cells
        MontagemLinha m;
        for (const QString& t : textos) m << t;
        EXPECT_EQ(m.tirar().textos(), textos);
        LinhaGrade copia = linha;
        copia.definir(1, QStringLiteral("NOVO ☃"));
        EXPECT_EQ(copia.texto(1), "NOVO ☃");
        for (int i = 0; i < textos.size(); ++i) {
            if (i != 1) {
                EXPECT_EQ(copia.texto(i), textos[i]);
            }
        }
        EXPECT_EQ(linha.textos(), textos) << "the copy is its own";
    }
    MontagemLinha m;
    m.acrescentarUtf8("ASCII", 5);
    const QByteArray utf8 = QStringLiteral("SÃO JOSÉ Ω").toUtf8();
    m.acrescentarUtf8(utf8.constData(), static_cast<size_t>(utf8.size()));
    EXPECT_EQ(m.tirar().textos(), (QStringList{"ASCII", "SÃO JOSÉ Ω"}));

    ModeloGrade g;
    g.setCols(4);
    g.setRows(2);
    std::vector<LinhaGrade> linhas;
    linhas.emplace_back(QStringList{"A", "B", "C", "D", "SOBRA"});
    linhas.emplace_back(QStringList{"E"});
    g.tomarLinhas(1, std::move(linhas));
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(1, 3), "D");
    EXPECT_EQ(g.TextMatrix(2, 0), "E");
    EXPECT_EQ(g.TextMatrix(2, 3), "");
    g.setCols(2);
    g.setCols(4);
    EXPECT_EQ(g.TextMatrix(1, 1), "B");
    EXPECT_EQ(g.TextMatrix(1, 2), "") << "a column dropped comes back empty";
    g.setTextMatrix(2, 3, "Ω");
    EXPECT_EQ(g.TextMatrix(2, 3), "Ω");
    EXPECT_EQ(g.TextMatrix(2, 0), "E");
}

// The texts of a long list cost their characters and little more: far less than a string of its
// own for every cell.
TEST(ModeloGradeTeste, ALongListsTextsCostTheirCharactersAndLittleMore)
{
    constexpr int LINHAS = 2000, COLUNAS = 30;
    ModeloGrade g;
    g.setCols(COLUNAS);
    g.setRows(1);
    std::vector<QStringList> linhas;
    size_t caracteres = 0;
    for (int l = 0; l < LINHAS; ++l) {
        QStringList c;
        for (int k = 0; k < COLUNAS; ++k) c << QString::number(1000000 + l * COLUNAS + k);  // 7 characters
        for (const QString& t : c) caracteres += static_cast<size_t>(t.size());
        linhas.push_back(c);
    }
    g.escreverLinhas(1, linhas);
    EXPECT_EQ(g.TextMatrix(LINHAS, COLUNAS - 1), QString::number(1000000 + (LINHAS - 1) * COLUNAS + COLUNAS - 1));
    // one byte a character, two a cell's end, a handle (the block and its cell count) and a
    // header a row
    EXPECT_LE(g.bytesTextos(), caracteres + static_cast<size_t>(LINHAS + 1) * (2 * COLUNAS + 24))
        << "a list of strings takes about " << LINHAS * COLUNAS * 72 << " bytes";
}

class TelaGrade : public Form {
public:
    TelaGrade() : Form("SIS_FRMGRADE")
    {
        GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 120, 9000, 3000);
        GRIDDADOS->Click = [this] { cliques.push_back(GRIDDADOS->Row()); };
        GRIDDADOS->DblClick = [this] { ++duplos; };
    }
    Grade* GRIDDADOS;
    std::vector<int> cliques;
    int duplos = 0;
};

class GradeNaTela : public suporte::Teste {};

TEST_F(GradeNaTela, ControlShowsTheModelAndClicksMoveTheCurrentRow)
{
    TelaGrade& t = tela<TelaGrade>();
    Grade* g = t.GRIDDADOS;
    EXPECT_EQ(t.controle("GRIDDADOS"), g);
    EXPECT_EQ(g->objectName(), "GRIDDADOS");
    g->setCols(3);
    g->setRows(4);
    g->setColWidth(1, 0);
    g->setColWidth(2, 1500);
    g->setTextMatrix(3, 2, "C");
    QAbstractItemModel* m = g->model();
    EXPECT_EQ(m->rowCount(), 4);
    EXPECT_EQ(m->columnCount(), 3);
    EXPECT_EQ(m->index(3, 2).data().toString(), "C");
    EXPECT_TRUE(g->isColumnHidden(1));
    EXPECT_EQ(g->columnWidth(2), 100);
    g->setColWidth(1, 600);
    EXPECT_FALSE(g->isColumnHidden(1));
    g->setRow(3);
    g->setCol(0);
    g->setCellBackColor(0x0000FF);
    EXPECT_EQ(m->index(3, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 0, 0));

    suporte::clicarGrade(t, "GRIDDADOS", 2, 1);
    suporte::clicarGrade(t, "GRIDDADOS", 0, 1);  // a header cell keeps the current row
    EXPECT_EQ(t.cliques, (std::vector<int>{2, 2}));
    EXPECT_EQ(g->Col(), 1);

    g->setRows(1);  // only the header row: the current row is 0
    EXPECT_EQ(m->rowCount(), 1);
    suporte::clicarGrade(t, "GRIDDADOS", 0, 0);
    EXPECT_EQ(t.cliques.back(), 0);
}

TEST_F(GradeNaTela, AHeadingTheLayoutsWidthCannotHoldWidensItsColumnOnTheScreenOnly)
{
    // "DATA RCTO" in the 1000 twips of the receipt protocol list would be drawn "DATA RC…" at
    // the forms' font: its column widens just enough; a heading that fits keeps the width, and
    // ColWidth (what procedures and printouts read) stays the layout's
    TelaGrade& t = tela<TelaGrade>();
    t.show();
    Grade* g = t.GRIDDADOS;
    g->setCols(3);
    g->setRows(2);
    g->setFixedRows(1);
    for (int c = 0; c < 3; ++c) g->setColWidth(c, 1000);
    g->setTextMatrix(0, 0, QStringLiteral("DATA RCTO"));
    g->setTextMatrix(0, 1, QStringLiteral("RMR"));
    g->setTextMatrix(1, 2, QStringLiteral("UM TEXTO DE CELULA LONGO"));  // a data cell widens nothing
    const QFontMetricsF m(g->font());
    EXPECT_GE(g->larguraTextoCelula(0, 0), m.horizontalAdvance(QStringLiteral("DATA RCTO")));
    EXPECT_GT(g->columnWidth(0), px(1000));
    EXPECT_LT(g->columnWidth(0), px(1000) + 15);  // a few pixels, not more
    EXPECT_EQ(g->columnWidth(1), px(1000));
    EXPECT_EQ(g->columnWidth(2), px(1000));
    for (int c = 0; c < 3; ++c) EXPECT_EQ(g->ColWidth(c), 1000);
    // the heading changed to a short one, or set before the width: the column follows
    g->setTextMatrix(0, 0, QStringLiteral("RMR"));
    EXPECT_EQ(g->columnWidth(0), px(1000));
    g->setColWidth(1, 600);
    g->setTextMatrix(0, 1, QStringLiteral("DATA RCTO"));
    EXPECT_GE(g->larguraTextoCelula(0, 1), m.horizontalAdvance(QStringLiteral("DATA RCTO")));
    g->setColWidth(1, 0);  // a hidden column stays hidden
    EXPECT_TRUE(g->isColumnHidden(1));
}

TEST_F(GradeNaTela, EachCellIsDrawnInItsColours)
{
    // the plain cells are drawn in the grid's BackColor, the fixed ones in BackColorFixed, a cell
    // of its own colour in it, and past the last row and column the BackColorBkg shows; a text in
    // the grid's ForeColor and one of its own colour
    TelaGrade& t = tela<TelaGrade>();
    t.show();
    Grade* g = t.GRIDDADOS;
    g->setCols(3);
    g->setRows(4);
    g->setFixedRows(1);
    g->setFixedCols(1);
    for (int c = 0; c < 3; ++c) g->setColWidth(c, 600);
    g->setBackColor(0x00FFFF);       // yellow
    g->setBackColorFixed(0xC0C0C0);  // grey
    g->setBackColorBkg(0x800000);    // navy
    g->setForeColor(0x000000);
    g->setRow(2);
    g->setCol(2);
    g->setCellBackColor(0x00FF00);  // green
    g->setTextMatrix(1, 1, QStringLiteral("WWWWWWWW"));
    g->setRow(3);
    g->setCol(1);
    g->setCellForeColor(0x0000FF);  // red
    g->setTextMatrix(3, 1, QStringLiteral("WWWWWWWW"));
    const QImage imagem = g->viewport()->grab().toImage();
    const auto meio = [&](int linha, int coluna) {
        return imagem.pixelColor(g->columnViewportPosition(coluna) + g->columnWidth(coluna) / 2,
                                 g->rowViewportPosition(linha) + g->rowHeight(linha) / 2);
    };
    const auto temCor = [&](int linha, int coluna, const QColor& cor) {
        const QRect r(g->columnViewportPosition(coluna), g->rowViewportPosition(linha), g->columnWidth(coluna) - 1,
                      g->rowHeight(linha) - 1);
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y)
                if (imagem.pixelColor(x, y) == cor) return true;
        return false;
    };
    EXPECT_EQ(meio(2, 1), QColor(255, 255, 0));
    EXPECT_EQ(meio(1, 2), QColor(255, 255, 0));
    EXPECT_EQ(meio(0, 1), QColor(192, 192, 192));
    EXPECT_EQ(meio(2, 0), QColor(192, 192, 192));
    EXPECT_EQ(meio(2, 2), QColor(0, 255, 0));
    const int fimX = g->columnViewportPosition(2) + g->columnWidth(2) + 5;
    const int fimY = g->rowViewportPosition(3) + g->rowHeight(3) + 5;
    ASSERT_LT(fimX, imagem.width());
    ASSERT_LT(fimY, imagem.height());
    EXPECT_EQ(imagem.pixelColor(fimX, g->rowViewportPosition(2) + 3), QColor(0, 0, 128));
    EXPECT_EQ(imagem.pixelColor(g->columnViewportPosition(1) + 3, fimY), QColor(0, 0, 128));
    EXPECT_TRUE(temCor(1, 1, QColor(0, 0, 0)));
    EXPECT_FALSE(temCor(1, 1, QColor(255, 0, 0)));
    EXPECT_TRUE(temCor(3, 1, QColor(255, 0, 0)));
}

TEST_F(GradeNaTela, AHiddenGridCannotBeClicked)
{
    TelaGrade& t = tela<TelaGrade>();
    t.GRIDDADOS->hide();
    EXPECT_THROW(suporte::clicarGrade(t, "GRIDDADOS", 1, 1), suporte::FalhaTeste);
    EXPECT_TRUE(t.cliques.empty());
}

// Procedures hide and show the grid through the model; that is the control's own flag, the one
// the screen reads by name. With no fixed column, a click on column 0 picks its row.
TEST_F(GradeNaTela, VisibleIsTheControlsOwnFlagAndColumnZeroTakesClicks)
{
    TelaGrade& t = tela<TelaGrade>();
    ModeloGrade& g = *t.GRIDDADOS;
    EXPECT_TRUE(g.Visible());
    g.setVisible(false);
    EXPECT_FALSE(t.visivel("GRIDDADOS"));
    EXPECT_TRUE(t.GRIDDADOS->isHidden());
    t.definirVisivel("GRIDDADOS", true);
    EXPECT_TRUE(g.Visible());

    g.setRows(4);
    suporte::clicarGrade(t, "GRIDDADOS", 3, 0);
    EXPECT_EQ(t.cliques, (std::vector<int>{3}));
    EXPECT_EQ(g.Col(), 0);
}

// What the view is told, counted from its model's signals.
struct Avisos {
    explicit Avisos(QAbstractItemModel* m)
        : inseridas(m, &QAbstractItemModel::rowsInserted), removidas(m, &QAbstractItemModel::rowsRemoved),
          colunas(m, &QAbstractItemModel::columnsInserted), mudadas(m, &QAbstractItemModel::dataChanged),
          refeito(m, &QAbstractItemModel::modelReset)
    {
    }
    QSignalSpy inseridas, removidas, colunas, mudadas, refeito;
};

std::vector<QStringList> lista(int linhas, int colunas, const QString& marca)
{
    std::vector<QStringList> r;
    for (int l = 0; l < linhas; ++l) {
        QStringList c;
        for (int k = 0; k < colunas; ++k) c << QStringLiteral("%1 %2.%3").arg(marca).arg(l).arg(k);
        r.push_back(c);
    }
    return r;
}

// A list loaded in a block: the view is told once that rows came or went and once that cells
// changed, however many were written, and then shows the same cells the model holds (the
// model's contract checked throughout); the current cell moved within the block is the view's
// current index after it. Outside a block each cell written is told on its own.
TEST_F(GradeNaTela, ABlockOfWritesIsToldToTheViewOnce)
{
    struct Caso {
        const char* nome;
        int linhasAntes;  // the rows the grid holds before (the title row included)
        std::function<void(ModeloGrade&)> escrever;
        int linhasDepois, linhaAtual;
        int inseridas, removidas, colunas;
        const char* marca;  // the texts of rows 1 on, six columns each
    };
    const std::vector<Caso> casos = {
        {"a search into the laid-out grid", 1,
         [](ModeloGrade& g) {
             const ModeloGrade::Bloco b(g);
             g.escreverLinhas(1, lista(400, 6, "N"));
             g.setRow(1);
         },
         401, 1, 1, 0, 0, "N"},
        {"a shorter search repeated over a longer one", 701,
         [](ModeloGrade& g) {
             const ModeloGrade::Bloco b(g);
             g.setRows(1);
             g.escreverLinhas(1, lista(400, 6, "R"));
             g.setRow(1);
         },
         401, 1, 0, 1, 0, "R"},
        {"rows added one by one through the cursor, in nested blocks", 1,
         [](ModeloGrade& g) {
             const ModeloGrade::Bloco fora(g);
             const std::vector<QStringList> linhas = lista(400, 6, "C");
             for (const QStringList& l : linhas) {
                 const ModeloGrade::Bloco dentro(g);
                 g.setRows(g.Rows() + 1);
                 g.setRow(g.Rows() - 1);
                 for (int c = 0; c < 6; ++c) g.setTextMatrix(g.Row(), c, l[c]);
             }
         },
         401, 400, 1, 0, 0, "C"},
        {"columns laid out again with the rows", 1,
         [](ModeloGrade& g) {
             const ModeloGrade::Bloco b(g);
             g.setCols(1);
             g.setCols(6);
             for (int c = 0; c < 6; ++c) g.setColWidth(c, 800);
             g.escreverLinhas(1, lista(400, 6, "K"));
             g.setRow(1);
         },
         401, 1, 1, 0, 1, "K"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TelaGrade& t = tela<TelaGrade>();
        t.show();
        Grade* g = t.GRIDDADOS;
        g->setRows(1);
        g->Clear();
        g->setCols(c.colunas ? 4 : 6);
        g->setRows(c.linhasAntes);
        for (int l = 1; l < c.linhasAntes; ++l) g->setTextMatrix(l, 0, QStringLiteral("VELHA %1").arg(l));
        g->setRow(0);
        QAbstractItemModelTester contrato(g->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        const Avisos a(g->model());
        c.escrever(*g);
        EXPECT_EQ(a.inseridas.count(), c.inseridas);
        EXPECT_EQ(a.removidas.count(), c.removidas);
        EXPECT_EQ(a.colunas.count(), c.colunas);
        EXPECT_LE(a.mudadas.count(), 1);
        EXPECT_EQ(a.refeito.count(), 0);
        QAbstractItemModel* m = g->model();
        ASSERT_EQ(m->rowCount(), c.linhasDepois);
        ASSERT_EQ(m->columnCount(), 6);
        EXPECT_EQ(g->verticalHeader()->count(), c.linhasDepois);
        EXPECT_EQ(g->horizontalHeader()->count(), 6);
        bool iguais = true;
        for (int l = 0; l < c.linhasDepois && iguais; ++l)
            for (int k = 0; k < 6 && iguais; ++k) iguais = m->index(l, k).data().toString() == g->TextMatrix(l, k);
        EXPECT_TRUE(iguais) << "the view shows other cells than the grid holds";
        EXPECT_EQ(g->TextMatrix(400, 5), QStringLiteral("%1 399.5").arg(c.marca));
        EXPECT_EQ(g->Row(), c.linhaAtual);
        EXPECT_EQ(g->currentIndex(), m->index(c.linhaAtual, g->Col()));
        // the view draws the new rows: the first data row under its place on the screen
        QApplication::processEvents();
        const QModelIndex primeira = g->indexAt(QPoint(g->columnViewportPosition(0) + 2, g->rowViewportPosition(1) + 2));
        EXPECT_EQ(primeira.row(), 1);
        EXPECT_EQ(primeira.data().toString(), QStringLiteral("%1 0.0").arg(c.marca));
    }

    // outside a block: each cell written is told on its own, that cell alone
    TelaGrade& t = tela<TelaGrade>();
    Grade* g = t.GRIDDADOS;
    g->setRows(3);
    const Avisos a(g->model());
    g->setTextMatrix(1, 1, "X");
    g->setTextMatrix(2, 0, "Y");
    ASSERT_EQ(a.mudadas.count(), 2);
    EXPECT_EQ(a.mudadas[0][0].value<QModelIndex>(), g->model()->index(1, 1));
    EXPECT_EQ(a.mudadas[0][1].value<QModelIndex>(), g->model()->index(1, 1));
    EXPECT_EQ(a.mudadas[1][0].value<QModelIndex>(), g->model()->index(2, 0));
}

TEST_F(GradeNaTela, ManyRowsAddedOneByOne)
{
    TelaGrade& t = tela<TelaGrade>();
    Grade* g = t.GRIDDADOS;
    g->setCols(5);
    g->setRows(1);
    for (int r = 1; r <= 10000; ++r) {
        g->setRows(g->Rows() + 1);
        for (int c = 0; c < 5; ++c) g->setTextMatrix(r, c, QString::number(r * 10 + c));
    }
    EXPECT_EQ(g->model()->rowCount(), 10001);
    EXPECT_EQ(g->model()->index(10000, 4).data().toString(), "100004");
}

}  // namespace

// A procedure that lays a wide grid out ends with the cursor on its last column; the grid still
// shows its first columns (only the user's own moves scroll it).
TEST_F(GradeNaTela, MovingTheCursorFromCodeDoesNotScroll)
{
    TelaGrade& t = tela<TelaGrade>();
    t.show();
    Grade* g = t.GRIDDADOS;
    g->setCols(6);
    g->setRows(40);
    for (int c = 0; c < 6; ++c) g->setColWidth(c, 5000);
    g->setRow(39);
    g->setCol(5);
    EXPECT_EQ(g->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(g->verticalScrollBar()->value(), 0);
    EXPECT_GT(g->horizontalScrollBar()->maximum(), 0) << "the grid is wider than its view";

    // laid out while hidden (a tab not in front), then shown
    g->hide();
    g->setRow(1);
    g->setCol(0);
    g->setRow(39);
    g->setCol(5);
    g->show();
    EXPECT_EQ(g->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(g->verticalScrollBar()->value(), 0);

    // the rows taken away under the cursor (a grid laid out again, hidden or not): the cursor
    // moves to a row that stays, and the grid still shows its first columns beside the fixed one
    g->setFixedCols(1);
    for (const bool escondida : {false, true}) {
        g->setRows(40);
        g->setRow(39);
        g->setCol(5);
        if (escondida) g->hide();
        g->setRows(1);
        g->show();
        QApplication::processEvents();
        EXPECT_EQ(g->horizontalScrollBar()->value(), 0) << escondida;
        EXPECT_EQ(g->columnViewportPosition(1), g->larguraFixas()) << escondida;
    }
}

// A grid wider and longer than its view: its fixed column stays at the left while the grid
// scrolls sideways, the scrolled columns passing under it (the one the scroll bar names right
// beside it), and its fixed row stays at the top while it scrolls down; a click where they stand
// lands on them, and the end of the scroll shows the last columns whole beside the fixed one.
TEST_F(GradeNaTela, FixedRowsAndColumnsStayInViewWhenTheGridScrolls)
{
    TelaGrade& t = tela<TelaGrade>();
    t.show();
    Grade* g = t.GRIDDADOS;
    g->setCols(12);
    g->setRows(60);
    g->setFixedCols(1);
    for (int c = 0; c < 12; ++c) g->setColWidth(c, c == 0 ? 900 : 1500 + 60 * c);
    g->setBackColor(0x00FFFF);       // yellow
    g->setBackColorFixed(0xC0C0C0);  // grey
    for (int r = 0; r < 60; ++r) g->setTextMatrix(r, 0, QStringLiteral("ITEM %1").arg(r));
    g->setTextMatrix(0, 5, QStringLiteral("CODPROD"));
    QScrollBar* lado = g->horizontalScrollBar();
    QScrollBar* baixo = g->verticalScrollBar();
    ASSERT_GT(lado->maximum(), 2);
    ASSERT_GT(baixo->maximum(), 20);

    lado->setValue(3);
    baixo->setValue(20);
    QApplication::processEvents();
    const int fixa = g->larguraFixas(), topo = g->alturaFixas();
    EXPECT_EQ(fixa, g->columnWidth(0));
    // the 4th scrolling column (column 4) stands right beside the fixed one, row 21 right under
    // the fixed row
    EXPECT_EQ(g->columnViewportPosition(4), fixa);
    EXPECT_EQ(g->rowViewportPosition(21), topo);
    const QImage imagem = g->viewport()->grab().toImage();
    const int xFixa = fixa / 2, yFixa = topo / 2;
    const int yLinha = g->rowViewportPosition(25) + g->rowHeight(25) / 2;
    EXPECT_EQ(imagem.pixelColor(3, yLinha), QColor(192, 192, 192)) << "the fixed column scrolled away";
    EXPECT_EQ(imagem.pixelColor(g->columnViewportPosition(6) + 3, yFixa), QColor(192, 192, 192))
        << "the fixed row scrolled away";
    EXPECT_EQ(imagem.pixelColor(g->columnViewportPosition(6) + 3, yLinha), QColor(255, 255, 0));
    // where they stand, the fixed cells take the clicks
    EXPECT_EQ(g->indexAt(QPoint(xFixa, yLinha)), g->model()->index(25, 0));
    EXPECT_EQ(g->indexAt(QPoint(g->columnViewportPosition(6) + 3, yFixa)), g->model()->index(0, 6));
    EXPECT_EQ(g->indexAt(QPoint(xFixa, yFixa)), g->model()->index(0, 0));
    EXPECT_EQ(g->indexAt(QPoint(fixa + 3, yLinha)), g->model()->index(25, 4));
    EXPECT_EQ(g->visualRect(g->model()->index(25, 0)).left(), 0);
    EXPECT_EQ(g->visualRect(g->model()->index(0, 6)).top(), 0);

    // the end of the scroll: the last column whole beside the fixed one, the one before it too
    // when the room holds both
    lado->setValue(lado->maximum());
    QApplication::processEvents();
    EXPECT_LE(g->columnViewportPosition(11) + g->columnWidth(11), g->viewport()->width());
    EXPECT_GE(g->columnViewportPosition(11), fixa);
    EXPECT_GE(g->columnViewportPosition(11 - lado->pageStep() + 1), fixa);
    // and the first column shown beside the fixed one stands whole, none half under it
    EXPECT_EQ(g->columnViewportPosition(11 - lado->pageStep() + 1), fixa);

    // a cell the user moves to under the fixed column comes out beside it
    g->scrollTo(g->model()->index(30, 2));
    EXPECT_EQ(g->columnViewportPosition(2), fixa);
}

// A click on the fixed column of a data row picks the row, as a click on its heading; a click on
// the fixed row keeps the current cell.
TEST_F(GradeNaTela, AClickOnTheFixedColumnPicksItsRow)
{
    TelaGrade& t = tela<TelaGrade>();
    Grade* g = t.GRIDDADOS;
    g->setCols(4);
    g->setRows(5);
    g->setFixedCols(1);
    suporte::clicarGrade(t, "GRIDDADOS", 3, 0);
    EXPECT_EQ(g->Row(), 3);
    EXPECT_EQ(g->Col(), 1);
    EXPECT_EQ(g->MouseCol(), 0);
    suporte::clicarGrade(t, "GRIDDADOS", 0, 2);
    EXPECT_EQ(t.cliques, (std::vector<int>{3, 3}));
    EXPECT_EQ(g->MouseRow(), 0);
}

namespace {

// A grid inside a frame, as the screens lock one: the grid itself disabled, or the frame around it.
class TelaGradeNaMoldura : public Form {
public:
    TelaGradeNaMoldura() : Form("SIS_FRMGRADE_MOLDURA")
    {
        FRAITENS = criar<Moldura>("FRAITENS", 120, 120, 9300, 3300);
        GRIDITENS = criar<Grade>("GRIDITENS", 150, 150, 9000, 3000, FRAITENS);
        GRIDITENS->Click = [this] { ++cliques; };
        posicionar(0, 0, 9600, 3600);
    }
    Moldura* FRAITENS;
    Grade* GRIDITENS;
    int cliques = 0;
};

// A locked grid is read as a user reads it: the wheel over its rows and a click on its scroll bar
// move it down, and sideways where its columns run past the view, while a click on a cell runs
// nothing.
TEST_F(GradeNaTela, ALockedGridStillScrollsAndTakesNoClick)
{
    struct Caso {
        const char* trava;
        std::function<void(TelaGradeNaMoldura&)> travar;
    };
    const Caso casos[] = {
        {"the grid disabled", [](TelaGradeNaMoldura& t) { t.GRIDITENS->setEnabled(false); }},
        {"its frame disabled", [](TelaGradeNaMoldura& t) { t.FRAITENS->setEnabled(false); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.trava);
        Registro::descarregarTudo();
        auto& t = tela<TelaGradeNaMoldura>();
        Grade* g = t.GRIDITENS;
        g->setCols(10);
        g->setRows(80);
        for (int col = 0; col < 10; ++col) g->setColWidth(col, 2000);
        for (int r = 1; r < 80; ++r) g->setTextMatrix(r, 0, QStringLiteral("ITEM %1").arg(r));
        t.show();
        QApplication::processEvents();
        c.travar(t);
        ASSERT_FALSE(g->isEnabled());
        QScrollBar* baixo = g->verticalScrollBar();
        QScrollBar* lado = g->horizontalScrollBar();
        ASSERT_GT(baixo->maximum(), 10);
        ASSERT_GT(lado->maximum(), 2);
        ASSERT_EQ(baixo->value(), 0);

        // the wheel over the rows, one notch down
        const QPoint meio = g->viewport()->rect().center();
        QWheelEvent roda(meio, g->viewport()->mapToGlobal(meio), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(g->viewport(), &roda);
        const int depoisDaRoda = baixo->value();
        EXPECT_GT(depoisDaRoda, 0) << "the wheel did not move the locked grid";

        // a click on the vertical bar under its handle: a page down
        QTest::mouseClick(baixo, Qt::LeftButton, {}, QPoint(baixo->width() / 2, baixo->height() - baixo->width() - 4));
        EXPECT_GT(baixo->value(), depoisDaRoda) << "a click on the scroll bar did not move the locked grid";
        // and on the horizontal one, right of its handle: the columns past the view come in
        QTest::mouseClick(lado, Qt::LeftButton, {}, QPoint(lado->width() - lado->height() - 4, lado->height() / 2));
        EXPECT_GT(lado->value(), 0) << "a click on the sideways bar did not move the locked grid";

        // a cell takes no click
        const QRect celula = g->visualRect(g->model()->index(baixo->value() + 2, lado->value() + 1));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, celula.center());
        EXPECT_EQ(t.cliques, 0);
    }
    Registro::descarregarTudo();
}

}  // namespace
