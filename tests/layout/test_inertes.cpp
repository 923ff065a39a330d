// Every enabled button of every screen does something the user meets, or its area's page says why
// it does nothing: from each state the screen walk reaches (percurso.h, as the help-line check
// walks them), each button the user can press there is pressed on a fresh screen, each entry of the
// process list a start offers is chosen, and each entry of a process's option list (CMBOPCAO: a
// report, a statistic, a kind of document) is chosen and its state walked alike, the boxes
// answered as a careful user does; what
// follows is taken (desfecho.h): a window, a box, a document or a printout, a row, a change of the
// screen, the screen closed, the program ended. A button that did none of these in any state it
// was pressed in, or a choice that did none of them (its own list's entry aside), is a finding
// of the kind `inerte`, unless the area's page (docs/areas/<area>.md) lists it in its table of
// controls that do nothing here, with why; a row of that table the walk finds doing something
// fails too, so the page stays true. Findings are reported by area (tests/layout/README.md).

#include "achados.h"
#include "ajuda.h"
#include "areas.h"
#include "desfecho.h"
#include "percurso.h"
#include "respostas.h"

#include "support/suporte.h"

#include "core/ABERTURA.h"

#include "platform/controles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>

using namespace plataforma;
using namespace plataforma::ui;

namespace {

const QString INERTE = QStringLiteral("inerte");

// The controls an area's page records as doing nothing here: the rows of its table between
// "<!-- sem-efeito -->" and "<!-- /sem-efeito -->", "| `SCREEN` | `CONTROL` | why |" (a process
// list's entry as "`CMBSEL` > `ENTRY`").
std::set<QString> registradosNaPagina(const QString& area)
{
    std::set<QString> r;
    QFile f(QStringLiteral(TALVEXO_SOURCE_DIR "/docs/areas/") + area + QStringLiteral(".md"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return r;
    bool dentro = false;
    static const QRegularExpression linha(QStringLiteral("^\\|\\s*`([^`]+)`\\s*\\|\\s*(.+?)\\s*\\|"));
    for (const QString& l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (l.contains(QLatin1String("<!-- sem-efeito -->"))) dentro = true;
        else if (l.contains(QLatin1String("<!-- /sem-efeito -->"))) dentro = false;
        else if (dentro)
            if (const auto m = linha.match(l); m.hasMatch())
                r.insert(m.captured(1) + QLatin1Char(' ') + QString(m.captured(2)).remove(QLatin1Char('`')));
    }
    return r;
}

// A "1" typed into the first text box of the screen the user can type into (in tab order).
void digitarNaPrimeiraCaixa(Form& t)
{
    QStringList nomes;
    for (const QString& n : t.nomesControles())
        if (qobject_cast<QLineEdit*>(t.objeto(n))) nomes << n;
    std::sort(nomes.begin(), nomes.end(), [&t](const QString& a, const QString& b) {
        return t.TabIndex(a) < t.TabIndex(b);
    });
    for (const QString& nome : nomes) {
        auto* c = qobject_cast<QLineEdit*>(t.objeto(nome));
        if (!c || c->window() != &t || !c->isVisibleTo(&t) || !c->isEnabled() || c->isReadOnly()) continue;
        if (qobject_cast<QComboBox*>(c->parentWidget())) continue;
        suporte::digitar(t, nome, QStringLiteral("1"));
        return;
    }
}

class PercursoInertes : public layout::Percurso {
public:
    PercursoInertes(suporte::AnfitriaoTeste& telas, layout::Observador& observador)
        : layout::Percurso(telas), observador_(observador)
    {
    }

    // Per screen and control: the states it was tried in, and whether it did something in one.
    struct Tentado {
        QStringList estados;
        bool fezAlgo = false;
    };
    std::map<QString, Tentado> tentados;  // "SCREEN CONTROL"
    std::map<QString, QString> telaDe;    // key → screen
    int passos = 0;

protected:
    void ver(Form&, const QString&, const QString&) override {}

    void alcancado(const QString& nome, const QString& estado, const Reabrir& reabrir) override
    {
        // the state itself; and, where it offers the list of a process's options (a report, a
        // statistic, a kind of document: CMBOPCAO), each option chosen and the state it leaves
        const std::vector<Escolha> opcoes = tentarEstado(nome, estado, reabrir, true);
        for (const Escolha& o : opcoes) {
            const Reabrir escolhida = [reabrir, i = o.indice]() -> Form* {
                Form* f = reabrir();
                if (!f) return nullptr;
                suporte::escolher(*f, QStringLiteral("CMBOPCAO"), i);
                if (!f->carregada()) return nullptr;
                QApplication::processEvents();
                return f;
            };
            tentarEstado(nome, estado + QStringLiteral(", CMBOPCAO ") + o.entrada, escolhida, false);
        }
    }

private:
    struct Escolha {
        int indice;
        QString entrada;
    };

    // Every button of the state pressed, and every entry of its process list (before a process is
    // chosen) and, with `opcoes`, of its option list chosen; answers the options, to be walked.
    std::vector<Escolha> tentarEstado(const QString& nome, const QString& estado, const Reabrir& reabrir, bool opcoes)
    {
        QStringList botoes;
        std::vector<std::pair<QString, std::vector<Escolha>>> listas;
        try {
            Form* t = reabrir();
            if (!t) return {};
            for (QWidget* w : t->findChildren<QWidget*>()) {
                auto* b = qobject_cast<Botao*>(w);
                if (b && b->window() == t && b->Click && b->isVisibleTo(t) && b->isEnabled()) botoes << b->objectName();
            }
            const auto entradas = [&](const char* nomeLista) {
                std::vector<Escolha> r;
                if (!t->temControle(QString::fromLatin1(nomeLista))) return r;
                auto* l = qobject_cast<Combo*>(t->objeto(QString::fromLatin1(nomeLista)));
                if (!l || !l->isVisibleTo(t) || !l->isEnabled()) return r;
                // (the entry the list shows already is no choice of the user's)
                for (int i = 0; i < l->count(); ++i)
                    if (!l->itemText(i).trimmed().isEmpty() && i != l->currentIndex()) r.push_back({i, l->itemText(i)});
                return r;
            };
            // the process list as the screen offers it before a process is chosen
            if (!estado.contains(QLatin1String("CMBSEL"))) listas.push_back({QStringLiteral("CMBSEL"), entradas("CMBSEL")});
            if (opcoes && !estado.contains(QLatin1String("CMBOPCAO")))
                listas.push_back({QStringLiteral("CMBOPCAO"), entradas("CMBOPCAO")});
        } catch (const std::exception&) {
            descartarPendente();
            return {};
        }
        for (const QString& b : botoes)
            tentar(nome, estado, b, reabrir, [b](Form& t) { suporte::clicar(t, b); });
        std::vector<Escolha> opcoesDaTela;
        for (const auto& [lista, escolhas] : listas) {
            for (const Escolha& e : escolhas)
                tentar(nome, estado, lista + QStringLiteral(" > ") + e.entrada, reabrir,
                       [lista = lista, i = e.indice](Form& t) { suporte::escolher(t, lista, i); }, lista);
            if (lista == QLatin1String("CMBOPCAO")) opcoesDaTela = escolhas;
        }
        return opcoesDaTela;
    }

public:

private:
    void tentar(const QString& nome, const QString& estado, const QString& controle, const Reabrir& reabrir,
                const std::function<void(Form&)>& acao, const QString& lista = {})
    {
        const QString chave = nome + QLatin1Char(' ') + controle;
        Tentado& t = tentados[chave];
        telaDe[chave] = nome;
        if (t.fezAlgo) return;  // seen doing something: enough
        try {
            Form* f = reabrir();
            if (!f) return;
            ++passos;
            // a step back undoes what the user typed: something is typed first, as a user does
            // before stepping back (a step back on a screen at its start, where nothing was typed,
            // leaves it as it stands)
            if (lista.isEmpty() && f->temControle(controle))
                if (auto* b = qobject_cast<QAbstractButton*>(f->objeto(controle));
                    b && layout::palavrasAjuda(b->text()) == QStringList{QStringLiteral("CANCELAR")})
                    digitarNaPrimeiraCaixa(*f);
            // a process's own entry is what its choice leaves in the list: not a change of its own
            QWidget* fora = lista.isEmpty() ? nullptr : f->controle(lista);
            const layout::Desfecho d = observador_.observar(*f, acao, fora);
            t.estados << estado;
            if (d.algo()) t.fezAlgo = true;
        } catch (const std::exception&) {
            descartarPendente();
            t.fezAlgo = true;  // the screen could not be reached again: nothing to say of the control
        }
    }

    layout::Observador& observador_;
};

class Inertes : public layout::TesteCauteloso, public ::testing::WithParamInterface<const char*> {};
class InertesAvulsos : public layout::TesteCauteloso {};

TEST_P(Inertes, EveryEnabledButtonDoesSomethingTheUserMeetsOrItsPageSaysWhyNot)
{
    const QString area = QString::fromLatin1(GetParam());
    ASSERT_FALSE(layout::telasDaArea(area).isEmpty());
    layout::Observador observador(telas, respostas_, impressoras);
    PercursoInertes percurso(telas, observador);
    percurso.percorrerArea(area);
    std::printf("%d presses and choices\n", percurso.passos);
    const std::set<QString> registrados = registradosNaPagina(area);
    std::vector<layout::Achado> achados;
    std::set<QString> inertes;
    for (const auto& [chave, t] : percurso.tentados) {
        if (t.fezAlgo || t.estados.isEmpty()) continue;
        inertes.insert(chave);
        if (registrados.count(chave)) continue;
        const QString tela = percurso.telaDe.at(chave);
        achados.push_back({INERTE, tela, chave.mid(tela.size() + 1),
                           QStringLiteral("nothing the user meets follows: no window, box, document, row nor "
                                          "change of the screen, in %1 state(s)")
                               .arg(t.estados.size()),
                           t.estados.first()});
    }
    for (const QString& r : registrados)
        if (!inertes.count(r))
            ADD_FAILURE() << "docs/areas/" << area.toStdString() << ".md records " << r.toStdString()
                          << " as doing nothing, and no state the walk presses it in leaves it so (or the walk "
                             "reaches it nowhere): take its row out";
    const auto novos = layout::relatar(QStringLiteral("inertes"), area, achados);
    EXPECT_TRUE(novos.empty()) << layout::mensagemFalha(QStringLiteral("inertes"), area, novos);
}

INSTANTIATE_TEST_SUITE_P(Areas, Inertes, ::testing::ValuesIn(layout::AREAS),
                         [](const auto& info) { return std::string(info.param); });

// The findings of controls tried one by one outside the walk, checked as the walk's: the area's
// page or the allow-list may hold them.
void conferirAvulsos(const QString& area, const std::vector<layout::Achado>& achados)
{
    const std::set<QString> registrados = registradosNaPagina(area);
    std::vector<layout::Achado> novos;
    for (const layout::Achado& a : achados)
        if (!registrados.count(a.tela + QLatin1Char(' ') + a.controle) && !layout::permitidoEmAlgumaArea(a))
            novos.push_back(a);
    for (const layout::Achado& a : novos)
        ADD_FAILURE() << a.chave().toStdString() << " -- " << a.detalhe.toStdString() << " (" << a.estado.toStdString()
                      << ")";
}

// Every item of the main window's menus that opens no list of its own does something when chosen.
TEST_F(InertesAvulsos, EveryMenuItemOfTheMainWindowDoesSomething)
{
    layout::telasDaArea(QStringLiteral("core"));
    std::vector<layout::Achado> achados;
    layout::Observador observador(telas, respostas_, impressoras);
    QStringList itens;
    {
        suporte::janelaPrincipal(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("DEMO01"));
        for (ItemMenu* i : tela<core::ABERTURA>().findChildren<ItemMenu*>())
            if (i->isVisible() && i->isEnabled() && (!i->menu() || i->menu()->actions().isEmpty())) itens << i->objectName();
    }
    ASSERT_FALSE(itens.isEmpty());
    for (const QString& item : itens) {
        Registro::descarregarTudo();
        resetarGlobais();
        suporte::janelaPrincipal(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("DEMO01"));
        auto& principal = tela<core::ABERTURA>();
        principal.show();
        const layout::Desfecho d = observador.observar(principal, [item](Form& t) { suporte::clicar(t, item); });
        if (!d.algo())
            achados.push_back({INERTE, QStringLiteral("ABERTURA"), item,
                               QStringLiteral("the menu item does nothing the user meets"), QStringLiteral("inicial")});
    }
    Registro::descarregarTudo();
    conferirAvulsos(QStringLiteral("core"), achados);
}

// Buttons the walk does not reach, each in the state a user meets it in: a button of a record
// loaded by a number typed, or of a step a list's record opens.
TEST_F(InertesAvulsos, TheButtonsOfALoadedRecordDoSomething)
{
    layout::telasDaArea(QStringLiteral("service"));
    std::vector<layout::Achado> achados;
    layout::Observador observador(telas, respostas_, impressoras);
    struct Caso {
        const char* area;
        const char* tela;
        const char* estado;
        std::function<void(Form&)> chegar;  // to the state, from the screen just opened
        const char* botao;
    };
    const Caso casos[] = {
        // the direct purchase's reprint of a purchase order, the demo's 801 typed
        {"purchasing", "COMPRA_FRMSOLICITACOMPRA_CMER", "CD05-REIMPRIMIR OCF, 801",
         [](Form& t) {
             suporte::escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("CD05-REIMPRIMIR OCF"));
             suporte::digitar(t, QStringLiteral("TXTNUMERO"), QStringLiteral("801"));
             suporte::teclar(t, QStringLiteral("TXTNUMERO"), 13);
         },
         "BTREIMPRIMIR"},
        // (the budget bench's Estoque, STP and DESCARTE are not offered in any state: the bench's
        // own tests read its buttons per state)
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.estado);
        Registro::descarregarTudo();
        resetarGlobais();
        suporte::janelaPrincipal(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("DEMO01"));
        Form& t = Registro::telaPorNome(QString::fromLatin1(c.tela));
        t.show();
        c.chegar(t);
        ASSERT_TRUE(t.temControle(QString::fromLatin1(c.botao)));
        ASSERT_TRUE(t.visivel(QString::fromLatin1(c.botao)) && t.habilitado(QString::fromLatin1(c.botao)))
            << c.botao << " is not offered there";
        const layout::Desfecho d =
            observador.observar(t, [b = QString::fromLatin1(c.botao)](Form& f) { suporte::clicar(f, b); });
        if (!d.algo())
            achados.push_back({INERTE, QString::fromLatin1(c.tela), QString::fromLatin1(c.botao),
                               QStringLiteral("nothing the user meets follows"), QString::fromLatin1(c.estado)});
        Registro::descarregarTudo();
        std::vector<layout::Achado> daArea;
        for (const layout::Achado& a : achados)
            if (a.tela == QLatin1String(c.tela)) daArea.push_back(a);
        conferirAvulsos(QString::fromLatin1(c.area), daArea);
        achados.clear();
    }
}

}  // namespace
