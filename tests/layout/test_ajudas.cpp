// The help lines of every screen one step beyond the states the screen walk checks (percurso.h):
// from each state, each button, option and check box the user can press there pressed, the first
// row of each grid listing rows clicked, and the first entries of each list chosen, one at a time on
// a fresh screen; in the state each leaves, every control a help line names can be pressed, and a
// help line is not silent where the screen waits (ajuda.h). A press a help line puts after a choice
// of the user's must be offered by some state of the same process the walk reaches. The walk's own states are
// checked for help by the layout check itself (verificacao.h). Findings are reported by area, as
// the layout check's (tests/layout/README.md, "The help lines").

#include "achados.h"
#include "ajuda.h"
#include "areas.h"
#include "percurso.h"
#include "respostas.h"

#include "support/suporte.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"

#include <QAbstractButton>
#include <QApplication>

#include <algorithm>
#include <optional>
#include <map>
#include <set>

using namespace plataforma;
using namespace plataforma::ui;

namespace {

class PercursoAjudas : public layout::Percurso {
public:
    PercursoAjudas(suporte::AnfitriaoTeste& telas, suporte::ImpressorasTeste& impressoras)
        : layout::Percurso(telas), impressoras_(impressoras)
    {
    }
    std::vector<layout::Achado> achados;
    int passos = 0;

protected:
    // the walk's own states: what the layout check finds there it reports itself
    void ver(Form& t, const QString& nome, const QString& estado) override
    {
        for (const layout::Achado& a : layout::verificarAjuda(t, nome, estado, &depois_)) daPercurso_.insert(a.chave());
        anotarPressionaveis(t, nome, estado);
    }

    // What the user can do in a state: press a named button, option or check box, click the first
    // row of a grid that lists rows (the screen's record list aside: the walk picks its first
    // record itself; a grid on a page not in front once that page is brought forward), or choose
    // an entry of a list, its first few (the process list aside: the walk chooses each of its
    // entries itself).
    enum class Tipo { BOTAO, GRADE, LISTA };
    static constexpr int ENTRADAS_POR_LISTA = 4;
    struct Passo {
        QString controle;
        Tipo tipo = Tipo::BOTAO;
        int entrada = 0;
        QString abas;  // a grid on a page not in front: its tab strip and page, brought forward first
        int pagina = -1;
    };
    // The tab strip and page a grid stands on when only that page's not being in front keeps it out
    // of sight (the page's tab shown and enabled, the grid and what holds it on the page shown).
    static std::optional<std::pair<QString, int>> paginaAtras(Form& t, QWidget& g)
    {
        for (QWidget* p = g.parentWidget(); p && p != &t; p = p->parentWidget()) {
            auto* abas = qobject_cast<Abas*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr);
            if (!abas) continue;
            const int pagina = abas->indexOf(p);
            if (pagina < 0 || pagina == abas->currentIndex() || !abas->isTabVisible(pagina) || !abas->isTabEnabled(pagina) ||
                !abas->isVisibleTo(&t) || abas->objectName().isEmpty())
                return std::nullopt;
            for (QWidget* q = &g; q != p; q = q->parentWidget())
                if (q->isHidden()) return std::nullopt;
            return std::make_pair(abas->objectName(), pagina);
        }
        return std::nullopt;
    }

    static std::vector<Passo> passosDe(Form& t)
    {
        std::vector<Passo> r;
        for (QWidget* w : t.findChildren<QWidget*>()) {
            if (w->window() != &t || w->objectName().isEmpty() || !w->isEnabled()) continue;
            if (!w->isVisibleTo(&t) && !qobject_cast<Grade*>(w)) continue;
            if (!w->isVisibleTo(&t)) {
                auto* g = static_cast<Grade*>(w);
                if (g->Rows() <= g->FixedRows()) continue;
                if (const auto a = paginaAtras(t, *g)) r.push_back({g->objectName(), Tipo::GRADE, 0, a->first, a->second});
                continue;
            }
            if (qobject_cast<QAbstractButton*>(w) && dynamic_cast<Eventos*>(w)) {
                r.push_back({w->objectName()});
            } else if (auto* g = qobject_cast<Grade*>(w);
                       g && g->objectName() != QLatin1String("GRIDDADOS") && g->Rows() > g->FixedRows()) {
                r.push_back({g->objectName(), Tipo::GRADE});
            } else if (auto* c = qobject_cast<Combo*>(w); c && c->objectName() != QLatin1String("CMBSEL")) {
                // its entries, the first few (a situation, a kind: what the help's step chooses)
                int entradas = 0;
                for (int i = 0; i < c->count() && entradas < ENTRADAS_POR_LISTA; ++i)
                    if (!c->itemText(i).trimmed().isEmpty() && i != c->currentIndex()) {
                        r.push_back({c->objectName(), Tipo::LISTA, i});
                        ++entradas;
                    }
            }
        }
        return r;
    }

    // The process a state stands in: its context and its process list's entry ("contexto X",
    // "CMBSEL Y" of the state's name).
    static QString processoDe(const QString& nome, const QString& estado)
    {
        QStringList partes{nome};
        for (const QString& p : estado.split(QStringLiteral(", ")))
            if (p.startsWith(QLatin1String("contexto ")) || p.startsWith(QLatin1String("CMBSEL "))) partes << p;
        return partes.join(QStringLiteral(", "));
    }

    void anotarPressionaveis(Form& t, const QString& nome, const QString& estado)
    {
        const QStringList p = layout::pressionaveis(t);
        pressionaveis_[processoDe(nome, estado)].insert(p.begin(), p.end());
    }

    void alcancado(const QString& nome, const QString& estado, const Reabrir& reabrir) override
    {
        std::vector<Passo> passos;
        try {
            Form* t = reabrir();
            if (!t) return;
            passos = passosDe(*t);
        } catch (const std::exception&) {
            descartarPendente();
            return;
        }
        for (const Passo& p : passos) {
            const QString aqui = estado + QStringLiteral(", ") + p.controle +
                                 (p.tipo == Tipo::GRADE   ? QStringLiteral(" linha 1")
                                  : p.tipo == Tipo::LISTA ? QStringLiteral(" entrada %1").arg(p.entrada + 1)
                                                          : QStringLiteral(" pressionado"));
            try {
                Form* t = reabrir();
                if (!t || !t->temControle(p.controle)) continue;
                auto* w = qobject_cast<QWidget*>(t->objeto(p.controle));
                if (!w || (p.pagina < 0 && !w->isVisibleTo(t)) || !w->isEnabled()) continue;
                ++this->passos;
                // a printer dialog the press opens is cancelled, as a careful user does
                impressoras_.limpar();
                for (int i = 0; i < 3; ++i) impressoras_.cancelarDialogo();
                if (p.pagina >= 0) suporte::escolherAba(*t, p.abas, p.pagina);
                if (p.tipo == Tipo::GRADE) suporte::clicarGrade(*t, p.controle, static_cast<Grade*>(w)->FixedRows(), 0);
                else if (p.tipo == Tipo::LISTA) suporte::escolher(*t, p.controle, p.entrada);
                else suporte::clicar(*t, p.controle);
                t = Registro::porNome(nome);
                if (!t || !t->carregada() || !t->isVisible()) continue;
                QApplication::processEvents();
                for (layout::Achado& a : layout::verificarAjuda(*t, nome, aqui, &depois_))
                    if (!daPercurso_.count(a.chave())) achados.push_back(std::move(a));
                anotarPressionaveis(*t, nome, aqui);
            } catch (const std::exception& e) {
                // the press closed the screen or ended the program, as a user may see it do
                naoPercorridas_ << nome + QStringLiteral(" (") + aqui + QStringLiteral("): ") +
                                       QString::fromUtf8(e.what());
                descartarPendente();
            }
        }
    }

public:
    // The presses the help puts after a step of the user's that no state of the step's process
    // offers: the help names a control the process never shows.
    std::vector<layout::Achado> depoisNuncaOferecidos() const
    {
        std::vector<layout::Achado> r;
        for (const layout::Achado& a : depois_) {
            const QString nome = a.controle.section(QStringLiteral(" > "), 1);
            const auto p = pressionaveis_.find(processoDe(a.tela, a.estado));
            const bool oferecido =
                p != pressionaveis_.end() && std::any_of(p->second.begin(), p->second.end(), [&](const QString& c) {
                    return c == nome || c.startsWith(nome + QLatin1Char(' '));
                });
            if (oferecido) continue;
            layout::Achado f = a;
            f.detalhe += QStringLiteral(" -- named after a step, and no state of this process offers it");
            r.push_back(std::move(f));
        }
        return r;
    }

private:
    suporte::ImpressorasTeste& impressoras_;
    std::set<QString> daPercurso_;
    std::vector<layout::Achado> depois_;
    std::map<QString, std::set<QString>> pressionaveis_;  // per process: what the user could press in a state of it
};

class Ajudas : public layout::TesteCauteloso, public ::testing::WithParamInterface<const char*> {};

TEST_P(Ajudas, EveryHelpLineNamesOnlyWhatTheUserCanPress)
{
    const QString area = QString::fromLatin1(GetParam());
    ASSERT_FALSE(layout::telasDaArea(area).isEmpty());
    PercursoAjudas percurso(telas, impressoras);
    percurso.percorrerArea(area);
    std::printf("%d steps taken\n", percurso.passos);
    std::vector<layout::Achado> achados = percurso.achados;
    for (layout::Achado& a : percurso.depoisNuncaOferecidos()) achados.push_back(std::move(a));
    const auto novos = layout::relatar(QStringLiteral("ajudas"), area, achados);
    EXPECT_TRUE(novos.empty()) << layout::mensagemFalha(QStringLiteral("ajudas"), area, novos);
}

INSTANTIATE_TEST_SUITE_P(Areas, Ajudas, ::testing::ValuesIn(layout::AREAS),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
