// The layout check on a small window of its own: what it measures and what it reports, so that a
// screen breaking a caption's width or a button's height fails the check.

#include "verificacao.h"

#include "support/suporte.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/fontes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace plataforma;
using namespace plataforma::ui;

namespace {

class Verificacao : public suporte::Teste {};

QStringList chaves(QWidget& janela)
{
    QStringList r;
    for (const layout::Achado& a :
         layout::verificarJanela(janela, QStringLiteral("SIS_FRMJANELA"), QStringLiteral("inicial")))
        r << a.tipo + QLatin1Char(' ') + a.controle;
    return r;
}

TEST_F(Verificacao, ACommandButtonIsClippedOnlyWhenItsWrappedCaptionDoesNotFit)
{
    const QFontMetrics m(fontes::fonteFormularios());
    const int estreito = m.horizontalAdvance(QStringLiteral("CONSULTA")) + 16;
    const int largo = m.horizontalAdvance(QStringLiteral("CONSULTA ESTOQUE")) + 24;
    const int umaLinha = m.height() + 8, duasLinhas = 2 * m.height() + 8;
    struct Caso {
        const char* legenda;
        int largura, altura;
        bool botaoDeComando;  // the program's command button; else a plain Qt push button
        bool cortado;
    };
    const Caso casos[] = {
        {"CONSULTA ESTOQUE", largo, umaLinha, true, false},
        {"CONSULTA ESTOQUE", estreito, duasLinhas, true, false},   // two lines, room for two
        {"CONSULTA ESTOQUE", estreito, umaLinha, true, true},      // two lines, room for one
        {"DESCONTAMINADO", estreito / 2, duasLinhas, true, true},  // a word wider than the button
        {"CONSULTA ESTOQUE", estreito, duasLinhas, false, true},   // a plain button never wraps
    };
    for (const Caso& c : casos) {
        QWidget janela;
        janela.setFont(fontes::fonteFormularios());
        janela.resize(400, 200);
        QPushButton* b = c.botaoDeComando ? new Botao(&janela) : new QPushButton(&janela);
        b->setObjectName(QStringLiteral("BTTESTE"));
        b->setText(QString::fromUtf8(c.legenda));
        b->setGeometry(10, 10, c.largura, c.altura);
        janela.show();
        EXPECT_EQ(chaves(janela), c.cortado ? QStringList{"cortado BTTESTE"} : QStringList{})
            << c.legenda << " in " << c.largura << "x" << c.altura << (c.botaoDeComando ? "" : " (plain button)");
    }
}

TEST_F(Verificacao, AGridHeadingTheGridWouldCutWithAnEllipsisIsClipped)
{
    // the grid widens a column to its heading by itself; a column made narrower than that on
    // the screen, by one pixel, draws "DATA RC…" and is a finding
    struct Caso {
        const char* titulo;
        int menos;  // pixels less than the heading needs
        bool cortado;
    };
    const Caso casos[] = {{"DATA RCTO", 0, false}, {"DATA RCTO", 1, true}, {"RMR", 0, false}};
    for (const Caso& c : casos) {
        QWidget janela;
        janela.setFont(fontes::fonteFormularios());
        janela.resize(400, 200);
        auto* g = new Grade(&janela);
        g->setObjectName(QStringLiteral("GRIDTESTE"));
        g->setGeometry(10, 10, 300, 100);
        g->setCols(1);
        g->setRows(2);
        g->setFixedRows(1);
        g->setColWidth(0, 1000);
        g->setTextMatrix(0, 0, QString::fromUtf8(c.titulo));
        janela.show();
        if (c.menos) g->setColumnWidth(0, g->larguraDosTitulos(0) - c.menos);
        EXPECT_EQ(chaves(janela), c.cortado ? QStringList{"cortado GRIDTESTE[col 0]"} : QStringList{})
            << c.titulo << " " << c.menos << " px short";
    }
}

TEST_F(Verificacao, ACaptionMadeNarrowerThanItsTextOverlappingOrOutsideControlsFailTheCheck)
{
    QWidget janela;
    janela.setFont(fontes::fonteFormularios());
    janela.resize(400, 200);
    auto* rotulo = new Rotulo(&janela);
    rotulo->setObjectName(QStringLiteral("LBLMNOME"));
    rotulo->setText(QStringLiteral("NOME DO CLIENTE"));
    const int largura = rotulo->fontMetrics().horizontalAdvance(rotulo->text());
    rotulo->setGeometry(10, 10, largura + 4, 19);
    auto* caixa = new CaixaTexto(&janela);
    caixa->setObjectName(QStringLiteral("TXTNOME"));
    caixa->setGeometry(10, 32, 200, 21);
    janela.show();
    EXPECT_EQ(chaves(janela), QStringList{}) << "the caption fits, nothing overlaps";

    rotulo->resize(largura - 10, 19);
    EXPECT_EQ(chaves(janela), QStringList{"cortado LBLMNOME"});
    // a boxed label draws its text inside its frame and the indent it keeps there
    rotulo->setFrameShape(QFrame::Box);
    rotulo->resize(largura + 2, 19);
    EXPECT_EQ(chaves(janela), QStringList{"cortado LBLMNOME"});
    rotulo->resize(largura + 14, 19);
    EXPECT_EQ(chaves(janela), QStringList{}) << "the boxed caption fits inside its frame and indent";
    rotulo->setFrameShape(QFrame::NoFrame);
    rotulo->resize(largura + 4, 30);
    EXPECT_EQ(chaves(janela), QStringList{"sobreposto LBLMNOME | TXTNOME"});
    rotulo->resize(largura + 4, 19);
    caixa->move(300, 32);
    EXPECT_EQ(chaves(janela), QStringList{"fora TXTNOME"});
}

// A titled frame draws its box's line under its caption: a frame of no caption inside it that
// starts above that line draws its box across it; any other control there, a captioned frame or a
// frame under the line, is no finding.
TEST_F(Verificacao, AFrameInsideATitledFrameThatStartsAboveItsLineIsOutsideIt)
{
    QWidget janela;
    janela.setFont(fontes::fonteFormularios());
    janela.resize(460, 120);
    auto* fora = new Moldura(&janela);
    fora->setObjectName(QStringLiteral("FRAOPCAO"));
    fora->setTitle(QStringLiteral("SELECIONE A OPÇÃO"));
    fora->setGeometry(8, 4, 440, 60);
    auto* dentro = new Moldura(fora);
    dentro->setObjectName(QStringLiteral("FRACONTROLE"));
    auto* rotulo = new Rotulo(fora);
    rotulo->setObjectName(QStringLiteral("LBLSELECAO"));
    rotulo->setText(QStringLiteral("RMX"));
    rotulo->setGeometry(200, 2, 40, 12);
    janela.show();
    dentro->setGeometry(296, 8, 136, 40);  // as the shipment screen had its number's frame
    EXPECT_EQ(chaves(janela), QStringList{"fora FRACONTROLE"});
    dentro->setGeometry(296, 16, 136, 32);
    EXPECT_EQ(chaves(janela), QStringList{}) << "under the line";
    dentro->setGeometry(296, 8, 136, 40);
    dentro->setTitle(QStringLiteral("RMX"));
    EXPECT_EQ(chaves(janela), QStringList{}) << "a captioned frame draws its own line under the other";
    dentro->setTitle(QString());
    fora->setTitle(QString());
    EXPECT_EQ(chaves(janela), QStringList{}) << "a frame without a caption draws its line at its top";
}

// Alt and a letter reach one control: two visible controls of a window whose captions mark the
// same letter (buttons, check boxes, tab titles) are a finding; "&&" marks no letter, and a
// control not shown takes no key.
TEST_F(Verificacao, TwoShownControlsOfAWindowThatMarkTheSameAltKeyFailTheCheck)
{
    struct Caso {
        const char* salvar;
        const char* sair;
        const char* aba;    // the caption of the tab strip's second page
        bool sairVisivel;
        QStringList chaves;
    };
    const Caso casos[] = {
        {"&Salvar", "Sa&ir", "&Laudo", true, {}},
        {"&Salvar", "&Sair", "&Laudo", true, {"atalho BTSAIR | BTSALVAR"}},
        {"&Salvar", "&sair", "&Laudo", true, {"atalho BTSAIR | BTSALVAR"}},  // Alt+S either way
        {"&&Salvar", "&Sair", "&Laudo", true, {}},
        {"&Salvar", "&Sair", "&Laudo", false, {}},
        {"&Salvar", "Sa&ir", "&Soluções", true, {"atalho BTSALVAR | TABGERAL[aba 1]"}},
        {"&Salvar", "&Sair", "&Soluções", true, {"atalho BTSAIR | BTSALVAR | TABGERAL[aba 1]"}},
    };
    for (const Caso& c : casos) {
        QWidget janela;
        janela.setFont(fontes::fonteFormularios());
        janela.resize(400, 300);
        auto* abas = new QTabWidget(&janela);
        abas->setObjectName(QStringLiteral("TABGERAL"));
        abas->setGeometry(10, 10, 380, 200);
        auto* pagina = new QWidget;
        abas->addTab(pagina, QStringLiteral("Reparo"));
        abas->addTab(new QWidget, QString::fromUtf8(c.aba));
        // a check box on the page shown, with a letter of its own
        auto* caixa = new QCheckBox(QStringLiteral("&Cobrar"), pagina);
        caixa->setObjectName(QStringLiteral("CHKCOBRAR"));
        caixa->setGeometry(10, 10, 120, 20);
        auto* salvar = new Botao(&janela);
        salvar->setObjectName(QStringLiteral("BTSALVAR"));
        salvar->setText(QString::fromUtf8(c.salvar));
        salvar->setGeometry(10, 230, 120, 40);
        auto* sair = new Botao(&janela);
        sair->setObjectName(QStringLiteral("BTSAIR"));
        sair->setText(QString::fromUtf8(c.sair));
        sair->setGeometry(200, 230, 120, 40);
        sair->setVisible(c.sairVisivel);
        janela.show();
        EXPECT_EQ(chaves(janela), c.chaves) << c.salvar << " / " << c.sair << " / " << c.aba;
    }
}

}  // namespace

namespace {

// A caption is measured in every state a screen shows it: inside a frame this state hides (a
// frame shown once an option is chosen), and as the text a list box shows; a named label hidden
// of its own (it holds a state, or another state shows it and the walk measures it there) is not,
// while a label of no name, a caption the screen made, is measured however it is hidden.
TEST_F(Verificacao, ACaptionInAFrameThisStateHidesOrTheTextAListShowsIsMeasured)
{
    const QFontMetrics m(fontes::fonteFormularios());
    const QString longa = QStringLiteral("QTDE DE LETRAS PADRONIZADAS NO INICIO");
    const int estreito = m.horizontalAdvance(longa) / 2;
    struct Caso {
        const char* nome;
        bool molduraOculta, rotuloOculto, naLista, semNome;
        QStringList achados;
    };
    const Caso casos[] = {
        {"in a hidden frame", true, false, false, false, {"cortado LBLTESTE"}},
        {"in a frame shown", false, false, false, false, {"cortado LBLTESTE"}},
        {"hidden of its own", false, true, false, false, {}},
        {"hidden of its own in a hidden frame", true, true, false, false, {}},
        {"the text a list shows", false, true, true, false, {"cortado CMBTESTE"}},
        {"a caption of no name shown", false, false, false, true, {"cortado FRATESTE/QLabel#0"}},
        {"a caption of no name hidden of its own", false, true, false, true, {"cortado FRATESTE/QLabel#0"}},
        {"a caption of no name hidden of its own in a hidden frame", true, true, false, true,
         {"cortado FRATESTE/QLabel#0"}},
    };
    for (const Caso& c : casos) {
        QWidget janela;
        janela.setFont(fontes::fonteFormularios());
        janela.resize(600, 200);
        auto* f = new QGroupBox(&janela);
        f->setObjectName(QStringLiteral("FRATESTE"));
        f->setGeometry(10, 10, 500, 150);
        auto* l = new QLabel(longa, f);
        if (!c.semNome) l->setObjectName(QStringLiteral("LBLTESTE"));
        l->setGeometry(10, 30, estreito, 20);
        auto* cb = new Combo(f);
        cb->setObjectName(QStringLiteral("CMBTESTE"));
        cb->setGeometry(10, 70, c.naLista ? estreito : 400, 22);
        cb->setTextValue(c.naLista ? longa : QString());
        l->setVisible(!c.rotuloOculto);
        f->setVisible(!c.molduraOculta);
        janela.show();
        EXPECT_EQ(chaves(janela), c.achados) << c.nome;
    }
}

}  // namespace
