// Every screen closed by its close box, in every state the screen walk reaches (percurso.h: the
// screens the roads and the menus open, each process, the first record of its list), shown over
// the main window as the program shows a screen (modal): the close is sent to its window as the
// window server sends it, and then
// - the screen is gone (unloaded or hidden), or it stays having said why (a box: the close asked
//   and the careful user kept it);
// - once it is gone no window of the program is left modal over the others, and the main window
//   under it takes the user's click (the click sent through the window system, which a modal
//   window left behind blocks);
// - where the state shows the screen's "Sair" (or its "Voltar", "Fechar", "Retornar"; or only its
//   "Cancelar", and then the exit that shows), the close does what pressing it does: the same screens and boxes shown, the same rows written, the idle flag left
//   alike, the screen left alike (gone, or still shown), the program ended or not alike.
// Findings of the kind `fecho`, reported by area (tests/layout/README.md).

#include "achados.h"
#include "ajuda.h"
#include "areas.h"
#include "desfecho.h"
#include "percurso.h"
#include "respostas.h"

#include "support/suporte.h"

#include "core/ABERTURA.h"
#include "platform/controles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QWindow>

using namespace plataforma;
using namespace plataforma::ui;

namespace {

const QString FECHO = QStringLiteral("fecho");

// The button a user reads as the way out, by its caption: its "Sair" (or "Voltar", "Fechar",
// "Retornar"), else its "Cancelar".
Botao* botaoLegendado(Form& t, std::initializer_list<const char*> legendas)
{
    for (QWidget* w : t.findChildren<QWidget*>()) {
        auto* b = qobject_cast<Botao*>(w);
        if (!b || b->window() != &t || !b->Click || !b->isVisibleTo(&t) || !b->isEnabled()) continue;
        const QStringList palavras = layout::palavrasAjuda(b->text());
        for (const char* l : legendas)
            if (palavras == QStringList{QString::fromLatin1(l)}) return b;
    }
    return nullptr;
}
const std::initializer_list<const char*> SAIR{"SAIR", "VOLTAR", "FECHAR", "RETORNAR"};

// Clicks received by the main window's widgets (the user's, through the window system).
class Cliques : public QObject {
public:
    explicit Cliques(QWidget& janela) : janela_(janela) { QCoreApplication::instance()->installEventFilter(this); }
    ~Cliques() override { QCoreApplication::instance()->removeEventFilter(this); }
    int n = 0;

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress && alvo->isWidgetType() &&
            static_cast<QWidget*>(alvo)->window() == &janela_)
            ++n;
        return false;
    }

private:
    QWidget& janela_;
};

class PercursoFechos : public layout::Percurso {
public:
    PercursoFechos(suporte::AnfitriaoTeste& telas, layout::Observador& observador)
        : layout::Percurso(telas), observador_(observador)
    {
    }
    std::vector<layout::Achado> achados;
    int fechadas = 0;

protected:
    void ver(Form&, const QString&, const QString&) override {}

    void alcancado(const QString& nome, const QString& estado, const Reabrir& reabrir) override
    {
        const auto achado = [&](const QString& controle, const QString& detalhe) {
            achados.push_back({FECHO, nome, controle, detalhe, estado});
        };
        // the screen as the program shows it over the main window: modal
        const auto mostrar = [&]() -> Form* {
            Form* t = reabrir();
            if (!t) return nullptr;
            QWidget& principal = tela<core::ABERTURA>();
            principal.show();
            t->hide();
            t->setWindowModality(Qt::ApplicationModal);
            t->show();
            t->raise();
            QApplication::processEvents();
            return t;
        };
        // what pressing the way out the user reads does (nothing to compare where it shows none)
        std::optional<layout::Desfecho> saida;
        QString botao;
        try {
            Form* t = mostrar();
            if (!t) return;
            Botao* b = botaoLegendado(*t, SAIR);
            const bool cancelar = !b;
            if (!b) b = botaoLegendado(*t, {"CANCELAR"});
            if (b) {
                botao = b->objectName();
                saida = observador_.observar(*t, [b, cancelar, nome](Form& f) {
                    suporte::clicar(f, b->objectName());
                    Form* depois = Registro::porNome(nome);
                    if (!cancelar || !depois || !depois->isVisible()) return;
                    if (Botao* s = botaoLegendado(*depois, SAIR)) suporte::clicar(*depois, s->objectName());
                });
            }
        } catch (const std::exception&) {
            descartarPendente();
            return;
        }
        // the close box
        try {
            Form* t = mostrar();
            if (!t) return;
            ++fechadas;
            const layout::Desfecho caixa = observador_.observar(*t, [](Form& f) {
                QCloseEvent fechar;
                QCoreApplication::sendEvent(f.windowHandle(), &fechar);  // as the window server's close
            });
            if (!caixa.fechou && caixa.caixas.isEmpty() && !caixa.encerrou)
                achado(QStringLiteral("caixa de fechar"), QStringLiteral("the screen stayed as it stood, with no word"));
            if (saida) {
                // the main window gone is the program's end: it is the program's last window (its
                // Sair ends the program at once, its close box through the application's end)
                const bool principal = nome == QLatin1String("ABERTURA");
                const bool fimSaida = saida->encerrou || (principal && saida->fechou);
                const bool fimCaixa = caixa.encerrou || (principal && caixa.fechou);
                QStringList difere;
                if (!fimSaida && saida->fechou != caixa.fechou) difere << QStringLiteral("the screen gone: %1 / %2").arg(saida->fechou).arg(caixa.fechou);
                if (!fimSaida && saida->carregada != caixa.carregada) difere << QStringLiteral("the screen kept loaded: %1 / %2").arg(saida->carregada).arg(caixa.carregada);
                if (fimSaida != fimCaixa) difere << QStringLiteral("the program ended: %1 / %2").arg(fimSaida).arg(fimCaixa);
                if (saida->caixas != caixa.caixas) difere << QStringLiteral("boxes \"%1\" / \"%2\"").arg(saida->caixas.join(" | "), caixa.caixas.join(" | "));
                if (saida->telas != caixa.telas) difere << QStringLiteral("screens shown %1 / %2").arg(saida->telas.join(", "), caixa.telas.join(", "));
                if ((saida->gravacoes > 0) != (caixa.gravacoes > 0)) difere << QStringLiteral("rows written %1 / %2").arg(saida->gravacoes).arg(caixa.gravacoes);
                if (saida->ocioso != caixa.ocioso) difere << QStringLiteral("idle flag %1 / %2").arg(saida->ocioso, caixa.ocioso);
                if (!difere.isEmpty())
                    achado(QStringLiteral("caixa de fechar <> ") + botao,
                           QStringLiteral("pressing it / its close box: ") + difere.join(QStringLiteral("; ")));
            }
            if (caixa.encerrou || !caixa.fechou) return;
            // gone: nothing left modal, and the main window takes the user's click
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->isModal() && w != QApplication::activePopupWidget())
                    achado(QStringLiteral("caixa de fechar"),
                           QStringLiteral("a window is left modal over the program: %1").arg(w->objectName()));
            if (!Registro::carregada<core::ABERTURA>()) return;
            auto& principal = tela<core::ABERTURA>();
            Cliques cliques(principal);
            QTest::mouseClick(principal.windowHandle(), Qt::LeftButton, {}, QPoint(principal.width() / 2, principal.height() - 8));
            QApplication::processEvents();
            if (cliques.n == 0) achado(QStringLiteral("caixa de fechar"), QStringLiteral("the main window under it took no click"));
        } catch (const std::exception& e) {
            achado(QStringLiteral("caixa de fechar"), QStringLiteral("the close raised an error: ") + QString::fromUtf8(e.what()));
            descartarPendente();
        }
    }

private:
    layout::Observador& observador_;
};

class Fechos : public layout::TesteCauteloso, public ::testing::WithParamInterface<const char*> {};

TEST_P(Fechos, EveryScreenClosedByItsCloseBoxEndsAsItsExitAndTheWindowUnderItTakesInput)
{
    const QString area = QString::fromLatin1(GetParam());
    ASSERT_FALSE(layout::telasDaArea(area).isEmpty());
    layout::Observador observador(telas, respostas_, impressoras);
    PercursoFechos percurso(telas, observador);
    percurso.percorrerArea(area);
    std::printf("%d closes\n", percurso.fechadas);
    const auto novos = layout::relatar(QStringLiteral("fechos"), area, percurso.achados);
    EXPECT_TRUE(novos.empty()) << layout::mensagemFalha(QStringLiteral("fechos"), area, novos);
}

INSTANTIATE_TEST_SUITE_P(Areas, Fechos, ::testing::ValuesIn(layout::AREAS),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
