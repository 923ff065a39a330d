// The help lines of every screen one step beyond the states the screen walk checks (percurso.h):
// from each state, each button, option and check box the user can press there pressed, and the
// first row of each grid listing rows clicked, one at a time on a fresh screen; in the state each
// leaves, every control a help line names can be pressed (ajuda.h). The walk's own states are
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
        for (const layout::Achado& a : layout::verificarAjuda(t, nome, estado)) daPercurso_.insert(a.chave());
    }

    // What the user can do in a state: press a named button, option or check box, or click the
    // first row of a grid that lists rows (the screen's record list aside: the walk picks its
    // first record itself).
    struct Passo {
        QString controle;
        bool grade = false;
    };
    static std::vector<Passo> passosDe(Form& t)
    {
        std::vector<Passo> r;
        for (QWidget* w : t.findChildren<QWidget*>()) {
            if (w->window() != &t || w->objectName().isEmpty() || !w->isVisibleTo(&t) || !w->isEnabled()) continue;
            if (qobject_cast<QAbstractButton*>(w) && dynamic_cast<Eventos*>(w)) r.push_back({w->objectName()});
            else if (auto* g = qobject_cast<Grade*>(w);
                     g && g->objectName() != QLatin1String("GRIDDADOS") && g->Rows() > g->FixedRows())
                r.push_back({g->objectName(), true});
        }
        return r;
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
                                 (p.grade ? QStringLiteral(" linha 1") : QStringLiteral(" pressionado"));
            try {
                Form* t = reabrir();
                if (!t || !t->temControle(p.controle)) continue;
                auto* w = qobject_cast<QWidget*>(t->objeto(p.controle));
                if (!w || !w->isVisibleTo(t) || !w->isEnabled()) continue;
                ++this->passos;
                // a printer dialog the press opens is cancelled, as a careful user does
                impressoras_.limpar();
                for (int i = 0; i < 3; ++i) impressoras_.cancelarDialogo();
                if (p.grade) suporte::clicarGrade(*t, p.controle, static_cast<Grade*>(w)->FixedRows(), 0);
                else suporte::clicar(*t, p.controle);
                t = Registro::porNome(nome);
                if (!t || !t->carregada() || !t->isVisible()) continue;
                QApplication::processEvents();
                for (layout::Achado& a : layout::verificarAjuda(*t, nome, aqui))
                    if (!daPercurso_.count(a.chave())) achados.push_back(std::move(a));
            } catch (const std::exception& e) {
                // the press closed the screen or ended the program, as a user may see it do
                naoPercorridas_ << nome + QStringLiteral(" (") + aqui + QStringLiteral("): ") +
                                       QString::fromUtf8(e.what());
                descartarPendente();
            }
        }
    }

private:
    suporte::ImpressorasTeste& impressoras_;
    std::set<QString> daPercurso_;
};

class Ajudas : public layout::TesteCauteloso, public ::testing::WithParamInterface<const char*> {};

TEST_P(Ajudas, EveryHelpLineNamesOnlyWhatTheUserCanPress)
{
    const QString area = QString::fromLatin1(GetParam());
    ASSERT_FALSE(layout::telasDaArea(area).isEmpty());
    PercursoAjudas percurso(telas, impressoras);
    percurso.percorrerArea(area);
    std::printf("%d steps taken\n", percurso.passos);
    const auto novos = layout::relatar(QStringLiteral("ajudas"), area, percurso.achados);
    EXPECT_TRUE(novos.empty()) << layout::mensagemFalha(QStringLiteral("ajudas"), area, novos);
}

INSTANTIATE_TEST_SUITE_P(Areas, Ajudas, ::testing::ValuesIn(layout::AREAS),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
