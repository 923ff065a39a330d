// Every menu path the docs give a user (docs/status.md's screens table and roads, and the road
// pictures of docs/roads/) walked from the main window over the demo installation: each caption
// is one the user finds where the path stands (the main window's menus, then the buttons,
// right-click menu items, lists, tabs and options of the screen opened), a process of the
// catalogue an entry of a list the screen offers as it opens (not a caption shown elsewhere), a
// button or menu item the path goes on through opens the screen the rest is found on, and the
// screens table's row ends on the screen it names.

#include "estrada.h"
#include "tabela_status.h"

#include "layout/respostas.h"

#include "platform/controles.h"
#include "platform/ui.h"

#include <QAbstractButton>
#include <QDir>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>

#include <optional>
#include <set>
#include <utility>

namespace {

using namespace estradas;
using namespace estradas::tabela;
using plataforma::ui::Combo;
using plataforma::ui::Form;
using plataforma::ui::ItemMenu;
using plataforma::ui::Registro;

QString semAtalho(QString t)
{
    return t.remove('&').simplified();
}

// The part of a path that says the next caption is an item of the screen's right-click menu.
const QString CLIQUE_DIREITO = QStringLiteral("right-click");

// A part of a path that names no caption: what the user picks ("the unit", "type 10").
bool marcador(const QString& parte)
{
    return !parte.isEmpty() && parte != CLIQUE_DIREITO && parte.front().isLower();
}

// One path as the docs write it, and where.
struct Caminho {
    QString texto, onde;
    QString tela;  // the screen it must end on (a screens table row), or empty
};

// The paths of the road pictures: each step's edge label, its number and line breaks taken out.
std::vector<Caminho> caminhosDasFiguras()
{
    std::vector<Caminho> r;
    const QDir pasta(RAIZ + QStringLiteral("/docs/roads"));
    static const QRegularExpression rotulo(QStringLiteral("->[^\\[]*\\[label=\"\\d+\\. ([^\"]*)\""));
    for (const QString& nome : pasta.entryList({QStringLiteral("*.dot")}, QDir::Files, QDir::Name)) {
        const QString texto = lerArquivo(pasta.filePath(nome));
        for (auto m = rotulo.globalMatch(texto); m.hasNext();) {
            const QString caminho = m.next().captured(1).replace(QStringLiteral("\\n"), QStringLiteral(" ")).simplified();
            r.push_back({caminho, QStringLiteral("docs/roads/") + nome, {}});
        }
    }
    return r;
}

// What a caption is on a screen.
struct Achado {
    enum Tipo { Botao, Item, ItemDeMenu, Lista, Aba, Outro } tipo = Outro;
    QObject* controle = nullptr;
    ItemMenu* topo = nullptr;  // the pop-up menu of an item of a right-click menu
};

// The caption on the screen; `visivel`: only where the user sees it now (a control the screen
// keeps hidden until a process or a unit reveals it is not).
std::optional<Achado> achar(Form& tela, const QString& legenda, bool visivel = false)
{
    const auto ve = [&](QWidget* w) { return !visivel || w->isVisibleTo(&tela); };
    for (auto* m : tela.findChildren<ItemMenu*>()) {
        if (semAtalho(m->text()) != legenda) continue;
        Achado a{Achado::ItemDeMenu, m, nullptr};
        for (auto* topo : tela.findChildren<ItemMenu*>())
            if (topo->menu() && topo->menu()->actions().contains(m)) a.topo = topo;
        return a;
    }
    for (auto* b : tela.findChildren<QAbstractButton*>())
        if (ve(b) && semAtalho(b->text()) == legenda) return Achado{Achado::Botao, b, nullptr};
    for (auto* abas : tela.findChildren<QTabWidget*>())
        for (int i = 0; i < abas->count(); ++i)
            if (ve(abas) && semAtalho(abas->tabText(i)) == legenda) return Achado{Achado::Aba, abas, nullptr};
    // an entry of a list the user can drop down (shown and enabled)
    for (auto* c : tela.findChildren<Combo*>())
        for (int i = 0; i < c->count(); ++i)
            if (ve(c) && (!visivel || c->isEnabled()) && c->itemText(i).simplified() == legenda)
                return Achado{Achado::Item, c, nullptr};
    for (auto* g : tela.findChildren<QGroupBox*>())
        if (ve(g) && semAtalho(g->title()) == legenda) return Achado{Achado::Outro, g, nullptr};
    for (auto* l : tela.findChildren<QLabel*>())
        if (ve(l) && semAtalho(l->text()) == legenda) return Achado{Achado::Outro, l, nullptr};
    return std::nullopt;
}

// Whether the program has the caption as a text of its own or a row's: an entry a screen's list
// takes only once the user picked a unit (a decision, a position), from the code or from the
// installation's and the demo's rows.
bool textoDoPrograma(const QString& legenda)
{
    static const QString textos = [] {
        QString t;
        for (const char* pasta : {"/src", "/db/install", "/db/demo"}) {
            QDirIterator it(RAIZ + QLatin1String(pasta), {QStringLiteral("*.cpp"), QStringLiteral("*.h"),
                                                         QStringLiteral("*.sql")},
                            QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) t += lerArquivo(it.next());
        }
        return t;
    }();
    // as the lists show it: blanks around it are not seen
    const QRegularExpression texto(QStringLiteral("[\"'] *") + QRegularExpression::escape(legenda) +
                                   QStringLiteral(" *[\"']"));
    return textos.contains(texto);
}

// Whether the caption is a live process of the installation's catalogue (what a screen's list of
// processes offers).
bool processoDoCatalogo(const QString& legenda)
{
    return suporte::contar(QStringLiteral("meridano_doc_pse_processo"),
                           QStringLiteral("BINARY SEL = BINARY ? AND SIT_REG = 'E'"), {legenda}) > 0;
}

class CaminhosMenu : public estradas::Estrada {
protected:
    // Walks one path; answers what the user would not find, or nothing.
    QString percorrer(const Caminho& c)
    {
        Registro::descarregarTudo();
        resetarGlobais();
        plataforma::ui::definirProvedorMensagens(&cautela_);
        telas.limpar();
        entrarComoDemo();
        Form* atual = &Registro::telaPorNome(QStringLiteral("ABERTURA"));

        const QStringList partes = c.texto.split(SETA);
        // the main window's menus, item by item down to one that opens a screen
        QList<QAction*> nivel;
        {
            std::set<const QAction*> deSubmenu;
            const QList<ItemMenu*> itens = atual->findChildren<ItemMenu*>();
            for (const ItemMenu* m : itens)
                if (m->menu())
                    for (const QAction* f : m->menu()->actions()) deSubmenu.insert(f);
            for (ItemMenu* m : itens)
                if (!deSubmenu.count(m)) nivel << m;
        }
        qsizetype i = 0;
        for (; i < partes.size(); ++i) {
            ItemMenu* achado = nullptr;
            for (QAction* x : nivel)
                if (semAtalho(x->text()) == partes[i]) achado = qobject_cast<ItemMenu*>(x);
            if (!achado) return QStringLiteral("\"%1\" is no item of the main window's menus there").arg(partes[i]);
            if (achado->menu() && !achado->menu()->actions().isEmpty()) {
                nivel = achado->menu()->actions();
                continue;
            }
            const size_t antes = telas.aberturas().size();
            suporte::clicar(*atual, achado->objectName());
            if (telas.aberturas().size() == antes)
                return QStringLiteral("the main window's \"%1\" opens no screen").arg(partes[i]);
            atual = &Registro::telaPorNome(telas.aberturas().back().tela);
            ++i;
            break;
        }
        // on through the screens: each caption on the screen the path stands on
        bool escolhido = false;  // past a pick of the user's: only looked for, nothing pressed
        bool doMenuDeContexto = false;  // the caption is an item of the right-click menu
        for (; i < partes.size(); ++i) {
            const QString& parte = partes[i];
            if (marcador(parte)) {
                escolhido = true;
                continue;
            }
            if (parte == CLIQUE_DIREITO) {
                doMenuDeContexto = true;
                continue;
            }
            // before a pick, what the screen shows as it opens; after it, also what it shows once
            // the unit is picked
            const auto achado = achar(*atual, parte, !escolhido);
            if (escolhido) {
                if (!achado && !textoDoPrograma(parte))
                    return QStringLiteral("\"%1\" is neither on %2 nor a text of the program").arg(parte, atual->nomeTela());
                continue;
            }
            if (!achado) return QStringLiteral("\"%1\" is not on %2").arg(parte, atual->nomeTela());
            if (std::exchange(doMenuDeContexto, false) && (achado->tipo != Achado::ItemDeMenu || !achado->topo))
                return QStringLiteral("\"%1\" is no item of the right-click menu of %2").arg(parte, atual->nomeTela());
            // a process of the catalogue is picked from the screen's list of processes: it must be
            // an entry of a list the screen shows, not a caption elsewhere on it
            if (achado->tipo == Achado::Outro && processoDoCatalogo(parte))
                return QStringLiteral("the option lists of %1 do not offer \"%2\" as the screen opens").arg(atual->nomeTela(), parte);
            QString seguinte;
            for (qsizetype j = i + 1; j < partes.size() && seguinte.isEmpty(); ++j)
                if (!marcador(partes[j]) && partes[j] != CLIQUE_DIREITO) seguinte = partes[j];
            if (achado->tipo == Achado::Item && achado->controle->objectName() == QLatin1String("CMBSEL")) {
                suporte::escolherTexto(*atual, QStringLiteral("CMBSEL"), parte);  // the process chosen
                continue;
            }
            const bool abre = achado->tipo == Achado::Botao || achado->tipo == Achado::ItemDeMenu;
            if (!abre || (!seguinte.isEmpty() && achar(*atual, seguinte, true)) ||
                (seguinte.isEmpty() && c.tela.isEmpty()))
                continue;
            const size_t antes = telas.aberturas().size();
            if (achado->tipo == Achado::ItemDeMenu && achado->topo) {
                menus.escolher(achado->topo->objectName(), achado->controle->objectName());
                suporte::clicarFundo(*atual, 2);
            } else {
                suporte::clicar(*atual, achado->controle->objectName());
            }
            plataforma::ui::relancarPendente();
            if (telas.aberturas().size() > antes) atual = &Registro::telaPorNome(telas.aberturas().back().tela);
        }
        // a screen a button of a picked unit opens is reached by that button (found above)
        if (!c.tela.isEmpty() && !escolhido && atual->nomeTela() != c.tela)
            return QStringLiteral("it ends on %1, not on %2").arg(atual->nomeTela(), c.tela);
        return {};
    }

    layout::RespostasCautelosas cautela_;
};

TEST_F(CaminhosMenu, EveryCaptionOfEveryPathTheDocsGiveIsOnTheScreenItStandsOn)
{
    const Tabela t = tabelaDoProjeto();
    std::vector<Caminho> caminhos;
    for (const Abertura& a : t.aberturas)
        caminhos.push_back({a.caminho, QStringLiteral("docs/status.md line %1").arg(a.numero), a.tela});
    for (const tabela::Estrada& e : t.estradas)
        for (const PassoEstrada& p : e.passos)
            if (!marcador(p.caminho))
                caminhos.push_back({p.caminho, QStringLiteral("docs/status.md line %1").arg(p.numero), {}});
    for (const Caminho& c : caminhosDasFiguras())
        if (!marcador(c.texto)) caminhos.push_back(c);
    ASSERT_GT(caminhos.size(), 50u);

    QStringList erros;
    std::set<std::pair<QString, QString>> vistos;
    for (const Caminho& c : caminhos) {
        if (!vistos.insert({c.texto, c.tela}).second) continue;
        QString erro;
        try {
            erro = percorrer(c);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        if (!erro.isEmpty()) erros << c.onde + ": " + c.texto + ": " + erro;
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

}  // namespace
