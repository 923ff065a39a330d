// What the user's keyboard and mouse make the controls raise, as the screens expect it: a combo
// changed by the keys runs its Click as a mouse choice does (once per change), a list index set by
// code runs it too, a double click on a grid runs one Click and one DblClick on the row under the
// pointer, and a click or double click on no row of a grid runs neither.

#include "support/suporte.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <functional>

using namespace plataforma;
using namespace plataforma::ui;

namespace {

class TelaEventos : public Form {
public:
    TelaEventos() : Form("SIS_FRMEVENTOS")
    {
        resize(700, 600);
        CMBEDITAVEL = criar<Combo>("CMBEDITAVEL", 0, 0, 3000, 315);
        CMBLISTA = criar<Combo>("CMBLISTA", 0, 500, 3000, 315);
        CMBLISTA->setEditable(false);
        for (Combo* c : {CMBEDITAVEL, CMBLISTA}) {
            c->AddItem("0-Entrada", 0);
            c->AddItem("1-Saida", 1);
            c->AddItem("2-Outra", 2);
            c->Click = [this, c] { cliques << c->objectName() + ":" + c->text(); };
        }
        GRIDMARCAR = criar<Grade>("GRIDMARCAR", 0, 1000, 9000, 5000);
        GRIDMARCAR->setCols(2);
        carregar();
        // the marking screens' rule: a click marks or unmarks the row, and the list is shown again
        GRIDMARCAR->Click = [this] {
            const int l = GRIDMARCAR->Row();
            eventosGrade << QStringLiteral("Click %1").arg(l);
            if (l < 1) return;
            marcas[l] = !marcas[l];
            if (recarregarNoClique) carregar();
        };
        GRIDMARCAR->DblClick = [this] { eventosGrade << QStringLiteral("DblClick %1").arg(GRIDMARCAR->Row()); };
    }
    void carregar()
    {
        GRIDMARCAR->setRows(1);
        GRIDMARCAR->setRows(11);
        for (int l = 1; l < 11; ++l) {
            GRIDMARCAR->setTextMatrix(l, 0, marcas[l] ? "X" : "");
            GRIDMARCAR->setTextMatrix(l, 1, QStringLiteral("ITEM %1").arg(l));
        }
        GRIDMARCAR->setRow(1);
        GRIDMARCAR->setCol(1);
    }
    Combo *CMBEDITAVEL, *CMBLISTA;
    Grade* GRIDMARCAR;
    QStringList cliques;
    QStringList eventosGrade;
    std::map<int, bool> marcas;
    bool recarregarNoClique = false;
};

using EventosUsuario = suporte::Teste;

void tecla(QWidget* w, int codigo)
{
    QKeyEvent press(QEvent::KeyPress, codigo, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent solta(QEvent::KeyRelease, codigo, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &solta);
    ui::relancarPendente();
}

TEST_F(EventosUsuario, AComboChangedByTheKeysRunsItsClickOnceAsAMouseChoiceDoes)
{
    struct Caso {
        const char* combo;
        const char* mostrado;  // the entry code showed (its text set by code, or its index)
        bool porIndice;
        int tecla;
        QStringList cliques;
    };
    const Caso casos[] = {
        // the text set by code is the entry the arrows move from
        {"CMBEDITAVEL", "1-Saida", false, Qt::Key_Up, {"CMBEDITAVEL:0-Entrada"}},
        {"CMBEDITAVEL", "1-Saida", false, Qt::Key_Down, {"CMBEDITAVEL:2-Outra"}},
        {"CMBEDITAVEL", "0-Entrada", false, Qt::Key_Up, {}},  // already the first: no change
        {"CMBLISTA", "1-Saida", false, Qt::Key_Up, {"CMBLISTA:0-Entrada"}},
        {"CMBLISTA", "1-Saida", false, Qt::Key_End, {"CMBLISTA:2-Outra"}},
        {"CMBLISTA", "2-Outra", true, Qt::Key_Home, {"CMBLISTA:0-Entrada"}},
    };
    TelaEventos& t = tela<TelaEventos>();
    t.show();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.combo) + " " + c.mostrado);
        auto* combo = t.controleComo<Combo>(QString::fromLatin1(c.combo));
        if (c.porIndice) {
            const QSignalBlocker quieto(combo);
            combo->setCurrentIndex(combo->findText(QString::fromLatin1(c.mostrado)));
        } else {
            combo->setTextValue(QString::fromLatin1(c.mostrado));
        }
        t.cliques.clear();
        t.moverFoco(combo);
        tecla(combo->isEditable() ? static_cast<QWidget*>(combo->lineEdit()) : combo, c.tecla);
        EXPECT_EQ(t.cliques, c.cliques);
    }
}

TEST_F(EventosUsuario, AnEntryChosenByCodeRunsClickButAShownTextDoesNot)
{
    TelaEventos& t = tela<TelaEventos>();
    t.CMBLISTA->setTextValue("1-Saida");
    t.CMBEDITAVEL->setTextValue("2-Outra");
    EXPECT_EQ(t.cliques, QStringList());
    t.CMBLISTA->setListIndex(0);
    t.CMBEDITAVEL->setListIndex(1);
    t.CMBLISTA->setListIndex(-1);  // no entry: nothing to run
    EXPECT_EQ(t.cliques, QStringList({"CMBLISTA:0-Entrada", "CMBEDITAVEL:1-Saida"}));
    t.cliques.clear();
    suporte::escolher(t, "CMBLISTA", 2);  // the mouse: once
    suporte::escolher(t, "CMBLISTA", 2);  // the same entry picked again: the user's choice again
    EXPECT_EQ(t.cliques, QStringList({"CMBLISTA:2-Outra", "CMBLISTA:2-Outra"}));
}

// A double click as the window system delivers it to the grid, at point p of its cells' area.
void duploCliqueReal(Grade& grade, QPoint p, bool pressionaDuasVezes)
{
    auto enviar = [&](QEvent::Type tipo, Qt::MouseButtons botoes) {
        QMouseEvent e(tipo, QPointF(p), grade.viewport()->mapToGlobal(QPointF(p)), Qt::LeftButton, botoes,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(grade.viewport(), &e);
        ui::relancarPendente();
    };
    enviar(QEvent::MouseButtonPress, Qt::LeftButton);
    enviar(QEvent::MouseButtonRelease, Qt::NoButton);
    if (pressionaDuasVezes) enviar(QEvent::MouseButtonPress, Qt::LeftButton);
    enviar(QEvent::MouseButtonDblClick, Qt::LeftButton);
    enviar(QEvent::MouseButtonRelease, Qt::NoButton);
}

TEST_F(EventosUsuario, ADoubleClickOnAGridRunsOneClickThenOneDblClickOnTheRowUnderThePointer)
{
    struct Caso {
        int linha;
        bool recarrega;           // the Click shows the list again (the cursor back on row 1)
        bool pressionaDuasVezes;  // the second press comes before the double click too
    };
    const Caso casos[] = {{7, false, false}, {7, true, false}, {3, true, true}, {9, false, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        TelaEventos& t = tela<TelaEventos>();
        t.recarregarNoClique = c.recarrega;
        t.show();
        QCoreApplication::processEvents();
        duploCliqueReal(*t.GRIDMARCAR, t.GRIDMARCAR->visualRect(t.GRIDMARCAR->model()->index(c.linha, 1)).center(),
                        c.pressionaDuasVezes);
        const QString l = QString::number(c.linha);
        EXPECT_EQ(t.eventosGrade, QStringList({"Click " + l, "DblClick " + l}));
        // one mark, on that row
        int marcadas = 0;
        for (const auto& [linha, marcada] : t.marcas) marcadas += marcada ? 1 : 0;
        EXPECT_EQ(marcadas, 1);
        EXPECT_TRUE(t.marcas[c.linha]);
        EXPECT_EQ(t.GRIDMARCAR->MouseRow(), c.linha);
        t.Unload();
    }
}

TEST_F(EventosUsuario, AClickOrDoubleClickUnderTheLastRowOfAGridRunsNothing)
{
    struct Caso {
        const char* clique;
        std::function<void(TelaEventos&)> fazer;
    };
    const Caso casos[] = {
        {"click", [](TelaEventos& t) { suporte::clicarForaDasLinhas(t, "GRIDMARCAR"); }},
        {"double click",
         [](TelaEventos& t) {
             Grade& g = *t.GRIDMARCAR;
             const int ultima = g.Rows() - 1;
             duploCliqueReal(g, QPoint(10, g.rowViewportPosition(ultima) + g.rowHeight(ultima) + 2), false);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clique);
        TelaEventos& t = tela<TelaEventos>();
        t.show();
        QCoreApplication::processEvents();
        t.GRIDMARCAR->setRow(4);
        c.fazer(t);
        EXPECT_EQ(t.eventosGrade, QStringList()) << "no row was clicked";
        EXPECT_EQ(t.GRIDMARCAR->Row(), 4);
        EXPECT_EQ(t.GRIDMARCAR->MouseRow(), -1);
        EXPECT_FALSE(t.marcas[4]) << "the current row is not marked";
        // a click on a row still runs Click on it
        suporte::clicarGrade(t, "GRIDMARCAR", 2, 1);
        EXPECT_EQ(t.eventosGrade, QStringList({"Click 2"}));
        t.Unload();
    }
}

}  // namespace
