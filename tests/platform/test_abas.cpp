// The tab control, the pop-up menu of a screen and the grid cell under the mouse.

#include "support/suporte.h"

#include "platform/controles.h"
#include "platform/controle_grade.h"

#include <QMenu>
#include <QTest>

using namespace plataforma;
using namespace plataforma::ui;

namespace {

// The screen these tests share: an outer strip of three pages, a second strip nested on the third,
// a grid below and a menu that a right click opens. Mouse and menu handlers only record what
// reached them, for the tests to compare.
class TelaAbas : public Form {
public:
    TelaAbas() : Form("SIS_FRMABAS")
    {
        resize(400, 300);
        TABGERAL = criar<Abas>("TABGERAL", 0, 0, 6000, 4000);
        TABGERAL->criarAbas({"Um", "Dois", "Tres"});
        // Both buttons have the same place but different pages as parents, so the page in front
        // alone decides which one shows.
        BtUm = criar<Botao>("BtUm", 60, 60, 900, 300, TABGERAL->pagina(0));
        BtDois = criar<Botao>("BtDois", 60, 60, 900, 300, TABGERAL->pagina(1));
        GRID = criar<Grade>("GRID", 0, 4200, 3000, 1000);
        MNU_POPUP = menuSuspenso("MNU_POPUP", "POPUP");
        MNU_ITEM = menu("MNU_ITEM", "ITEM", MNU_POPUP);
        MNU_ITEM->Click = [this] { ++cliques; };
        INTERNA = criar<Abas>("TABINTERNA", 60, 400, 5000, 3000, TABGERAL->pagina(2));
        INTERNA->criarAbas({"A", "B", "C"});
    }
    // The button is recorded before the menu opens, so left clicks (1) and right clicks (2) both
    // leave a trace, but only 2 opens the menu.
    void Form_MouseUp(int Button, int, int X, int Y) override
    {
        botoes << Button;
        posicao = {X, Y};
        if (Button == 2) PopupMenu(MNU_POPUP);
    }
    Abas *TABGERAL, *INTERNA;
    Botao *BtUm, *BtDois;
    Grade* GRID;
    ItemMenu *MNU_POPUP, *MNU_ITEM;
    QList<int> botoes;
    QPoint posicao;
    int cliques = 0;
};

class Abas_ : public suporte::Teste {};

TEST_F(Abas_, OnlyTheTabInFrontShowsItsControlsAndHidingItBringsAnotherForward)
{
    TelaAbas& t = tela<TelaAbas>();
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    // isVisibleTo looks only at the widgets between the button and the form, so the answer does
    // not depend on the form itself being on the screen.
    EXPECT_TRUE(t.BtUm->isVisibleTo(&t));
    EXPECT_FALSE(t.BtDois->isVisibleTo(&t));
    EXPECT_THROW(suporte::clicar(t, "BtDois"), suporte::FalhaTeste);
    t.TABGERAL->setTab(1);
    EXPECT_TRUE(t.BtDois->isVisibleTo(&t));
    t.TABGERAL->setTabVisible(1, false);
    EXPECT_FALSE(t.TABGERAL->TabVisible(1));
    // Which page takes over is left open; it only may not be the hidden one.
    EXPECT_NE(t.TABGERAL->Tab(), 1);
    EXPECT_FALSE(t.BtDois->isVisibleTo(&t));
    t.TABGERAL->setTabCaption(2, QStringLiteral("Informação"));
    EXPECT_EQ(t.TABGERAL->TabCaption(2), QStringLiteral("Informação"));
    // The nearest indexes outside the valid 0 to 2, one on each side; both must raise error 380.
    for (int indice : {-1, 3}) {
        try {
            t.TABGERAL->setTabVisible(indice, true);
            ADD_FAILURE() << "index " << indice;
        } catch (const ErroExecucao& e) {
            EXPECT_EQ(e.numero(), 380);
        }
    }
}

TEST_F(Abas_, ASwitchedOffTabKeepsItsPageInFrontAndOnlyCodeCanChooseIt)
{
    TelaAbas& t = tela<TelaAbas>();
    t.TABGERAL->setTab(1);
    // Page 1 is in front when its own tab is switched off, between the other two.
    for (int aba : {0, 1, 2}) t.TABGERAL->ligarAba(aba, false);
    EXPECT_EQ(t.TABGERAL->Tab(), 1) << "switching the tab in front off leaves it in front";
    EXPECT_TRUE(t.BtDois->isVisibleTo(&t));
    EXPECT_TRUE(t.BtDois->isEnabledTo(&t)) << "the page in front stays usable";
    EXPECT_FALSE(t.TABGERAL->abaLigada(1));
    EXPECT_TRUE(t.TABGERAL->TabVisible(1)) << "switched off, not hidden";
    // A click is refused even on the tab already in front, while setTab below still changes the
    // page.
    for (int aba : {0, 1, 2}) EXPECT_THROW(t.TABGERAL->clicarAba(aba), std::logic_error) << aba;
    t.TABGERAL->setTab(0);
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    EXPECT_TRUE(t.BtUm->isVisibleTo(&t));
    t.TABGERAL->ligarAba(2, true);
    EXPECT_EQ(t.TABGERAL->Tab(), 0) << "switching a tab on does not bring it forward";
    t.TABGERAL->clicarAba(2);
    EXPECT_EQ(t.TABGERAL->Tab(), 2);
}

// A screen hides every tab and shows again the ones its state wants: the indexes stay, and each
// strip, nested ones included, has the page chosen last in front again once its tab is back.
TEST_F(Abas_, AStripKeepsItsFrontPageWhileItsTabsHideAndShow)
{
    TelaAbas& t = tela<TelaAbas>();
    Abas* interna = t.INTERNA;
    // Chosen while the nested strip's own page is behind another: its front page is kept apart
    // from the outer strip's.
    interna->setTab(2);
    t.TABGERAL->clicarAba(1);
    struct Caso {
        QList<int> mostradas;  // shown again, in this order
        int frenteGeral;       // the outer strip's page in front afterwards (-1: one shown)
    };
    // The page chosen last is 1. In {0, 2, 1} it comes back after the others and must still take
    // the front from them. In {0, 2} it stays hidden, so any shown page will do, yet the last
    // case, {2, 1}, expects it again: standing in for it does not replace the choice. The cases
    // share one form, so their order matters.
    const Caso casos[] = {{{0, 2, 1}, 1}, {{1}, 1}, {{0, 2}, -1}, {{2, 1}, 1}};
    for (const Caso& c : casos) {
        for (Abas* a : {t.TABGERAL, interna})
            for (int k = 0; k < a->Tabs(); ++k) a->setTabVisible(k, false);
        for (int k : c.mostradas) t.TABGERAL->setTabVisible(k, true);
        // Shown in the order 0, 1, 2, so the kept page 2 returns last and must displace whichever
        // came forward before it.
        for (int k = 0; k < interna->Tabs(); ++k) interna->setTabVisible(k, true);
        if (c.frenteGeral >= 0) EXPECT_EQ(t.TABGERAL->Tab(), c.frenteGeral);
        else EXPECT_TRUE(t.TABGERAL->TabVisible(t.TABGERAL->Tab()));
        EXPECT_EQ(t.TABGERAL->TabCaption(1), "Dois");
        EXPECT_EQ(interna->Tab(), 2);
    }
    // a page the user brings forward is the one kept from then on
    t.TABGERAL->setTabVisible(2, true);
    // This click replaces 1 as the kept page; hiding and showing tab 2 must then bring 2 back, not
    // 1.
    t.TABGERAL->clicarAba(2);
    t.TABGERAL->setTabVisible(2, false);
    t.TABGERAL->setTabVisible(2, true);
    EXPECT_EQ(t.TABGERAL->Tab(), 2);
}

TEST_F(Abas_, ARightClickOnTheScreenShowsItsPopUpMenuNotOnTheMenuBar)
{
    TelaAbas& t = tela<TelaAbas>();
    QTest::mouseClick(&t, Qt::LeftButton, Qt::NoModifier, QPoint(10, 290));
    EXPECT_EQ(t.botoes, QList<int>{1});
    // The form receives the position in twips, so the pixel point is scaled before comparing.
    EXPECT_EQ(t.posicao, QPoint(10 * TWIPS_POR_PIXEL, 290 * TWIPS_POR_PIXEL));
    EXPECT_TRUE(menus.mostrados().empty());
    // The answer is set before the right click, because the item has already run by the time that
    // click returns.
    menus.escolher("MNU_POPUP", "MNU_ITEM");
    QTest::mouseClick(&t, Qt::RightButton, Qt::NoModifier, QPoint(10, 290));
    EXPECT_EQ(menus.mostrados(), std::vector<QString>{"MNU_POPUP"});
    EXPECT_EQ(t.cliques, 1);  // the item chosen in the menu
}

TEST_F(Abas_, TheGridTellsTheCellUnderTheMouseFixedCellsIncluded)
{
    TelaAbas& t = tela<TelaAbas>();
    t.GRID->setRows(3);
    t.GRID->setCols(3);
    int cliques = 0;
    // This counter is the test's own, apart from the form's count of menu choices.
    t.GRID->Click = [&] { ++cliques; };
    suporte::clicarGrade(t, "GRID", 2, 1);
    EXPECT_EQ(t.GRID->MouseRow(), 2);
    EXPECT_EQ(t.GRID->Row(), 2);
    // Row 0 is a fixed row: the cell under the mouse becomes (0, 1) while the current row remains
    // 2 from the click before. Click still fires, which makes the total 2.
    suporte::clicarGrade(t, "GRID", 0, 1);  // the header: the current row stays
    EXPECT_EQ(t.GRID->MouseRow(), 0);
    EXPECT_EQ(t.GRID->MouseCol(), 1);
    EXPECT_EQ(t.GRID->Row(), 2);
    EXPECT_EQ(cliques, 2);
}

}  // namespace
