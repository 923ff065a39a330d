// The layout check of the screens: every screen the forms registry can open, on the demo
// installation, in its initial state and in the state of each action word its process list
// (CMBSEL) offers, each tab page shown in turn; and every screen the main window's menus open,
// with the context the menu hands it. Findings are reported by area (tests/layout/README.md).

#include "achados.h"
#include "areas.h"
#include "respostas.h"
#include "verificacao.h"

#include "support/suporte.h"

#include "core/ABERTURA.h"
#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/erro.h"
#include "platform/globais.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>

#include <map>
#include <set>

using namespace plataforma;
using namespace plataforma::ui;

namespace {

using layout::RespostasCautelosas;

class Telas : public suporte::Teste, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        suporte::carregarDemo();
        ui::definirProvedorMensagens(&respostas_);
    }

    // The screen as a user finds it: the main window standing with the demo user's session,
    // the screen loaded with the context given and shown.
    Form* abrir(const QString& nome, const QString& contexto)
    {
        Registro::descarregarTudo();
        resetarGlobais();
        suporte::janelaPrincipal(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"),
                                 QStringLiteral("DEMO01"));
        G_CONTEXTO = contexto;
        Form* t = &Registro::telaPorNome(nome);
        ui::relancarPendente();
        if (!t->carregada()) return nullptr;
        t->show();
        QApplication::processEvents();
        return t;
    }

    void coletar(Form& t, const QString& nome, const QString& estado)
    {
        for (layout::Achado& a : layout::verificarJanela(t, nome, estado)) achados_.push_back(std::move(a));
        capturar(t, nome, estado);
    }

    // With TALVEXO_LAYOUT_CAPTURAS naming a folder, each state checked is also saved there as a
    // picture of the window (<screen> <state>.png), to be looked at as a user sees it.
    static void capturar(Form& t, const QString& nome, const QString& estado)
    {
        const QString pasta = qEnvironmentVariable("TALVEXO_LAYOUT_CAPTURAS");
        if (pasta.isEmpty()) return;
        QDir().mkpath(pasta);
        QString arquivo = nome + QLatin1Char(' ') + estado;
        arquivo.replace(QRegularExpression(QStringLiteral("[^\\w ,\\[\\]-]")), QStringLiteral("_"));
        t.grab().save(pasta + QLatin1Char('/') + arquivo.left(150) + QStringLiteral(".png"));
    }

    // The state as it stands, then each tab page of every tab strip shown in turn (nested
    // strips within the page brought forward too).
    void estados(Form& t, const QString& nome, const QString& estado)
    {
        coletar(t, nome, estado);
        std::set<QObject*> vistas;
        abas(t, nome, estado, vistas);
    }

    // The state a user reaches by picking the first record a grid lists (the unit the bench
    // lists at its start, the order a search found): the first data row of the screen's
    // GRIDDADOS, when it shows one.
    void registro(Form& t, const QString& nome, const QString& estado)
    {
        if (!t.temControle(QStringLiteral("GRIDDADOS"))) return;
        auto* g = qobject_cast<Grade*>(t.objeto(QStringLiteral("GRIDDADOS")));
        if (!g || !g->isVisibleTo(&t) || !g->isEnabled() || g->Rows() <= g->FixedRows()) return;
        const QString aqui = estado + QStringLiteral(", GRIDDADOS linha ") + g->TextMatrix(g->FixedRows(), 0);
        try {
            suporte::clicarGrade(t, QStringLiteral("GRIDDADOS"), g->FixedRows(), 0);
            if (!t.carregada()) return;
            QApplication::processEvents();
            estados(t, nome, aqui);
        } catch (const std::exception& e) {
            erro(nome, aqui, e);
            descartarPendente();
        }
    }

    void abas(Form& t, const QString& nome, const QString& estado, std::set<QObject*>& vistas)
    {
        const auto mostrar = [&](QWidget& abas, int pagina, const QString& aqui) {
            auto& a = static_cast<Abas&>(abas);
            if (!fronteira([&] { a.setTab(pagina); }) || ui::temPendente()) {
                try {
                    ui::relancarPendente();
                } catch (const Escape&) {
                    // the page closed the screen, as a user may see it do
                } catch (const std::exception& e) {
                    erro(nome, aqui, e);
                }
                return false;
            }
            QApplication::processEvents();
            return true;
        };
        const auto restaurar = [&](QWidget& abas, int pagina) {
            fronteira([&] { static_cast<Abas&>(abas).setTab(pagina); });
            descartarPendente();
        };
        layout::percorrerAbas(t, estado, vistas, mostrar, restaurar,
                              [&](const QString& aqui) { coletar(t, nome, aqui); });
    }

    void descartarPendente()
    {
        try {
            ui::relancarPendente();
        } catch (...) {
        }
    }

    // One screen with one context: its initial state and each action word of its process list.
    void percorrer(const QString& nome, const QString& contexto)
    {
        const QString base = contexto.isEmpty() ? QStringLiteral("inicial") : QStringLiteral("contexto ") + contexto;
        int processos = 0;
        try {
            Form* t = abrir(nome, contexto);
            if (!t) {
                naoPercorridas_ << nome + QStringLiteral(" (") + base + QStringLiteral("): unloaded at its start");
                return;
            }
            estados(*t, nome, base);
            registro(*t, nome, base);
            if (t->temControle(QStringLiteral("CMBSEL")))
                if (auto* sel = qobject_cast<Combo*>(t->objeto(QStringLiteral("CMBSEL")))) processos = sel->count();
        } catch (const std::exception& e) {
            erro(nome, base, e, contexto.isEmpty());
            descartarPendente();
            return;
        }
        for (int i = 0; i < processos; ++i) {
            QString estado = base;
            try {
                Form* t = abrir(nome, contexto);
                if (!t) continue;
                auto* sel = t->controleComo<Combo>(QStringLiteral("CMBSEL"));
                if (i >= sel->count() || sel->isHidden() || !sel->isEnabled()) continue;
                estado += QStringLiteral(", CMBSEL ") + sel->itemText(i);
                suporte::escolher(*t, QStringLiteral("CMBSEL"), i);
                if (!t->carregada()) continue;
                QApplication::processEvents();
                estados(*t, nome, estado);
                registro(*t, nome, estado);
                relatorios(nome, contexto, i, estado);
            } catch (const std::exception& e) {
                erro(nome, estado, e);
                descartarPendente();
            }
        }
    }

    // A screen whose process offers its reports (CMBOPCAO) in its report's state too: each report
    // of the process chosen, in turn.
    void relatorios(const QString& nome, const QString& contexto, int processo, const QString& estadoProcesso)
    {
        Form* t = Registro::porNome(nome);
        auto* opcoes = t && t->temControle(QStringLiteral("CMBOPCAO"))
                           ? t->controleComo<Combo>(QStringLiteral("CMBOPCAO"))
                           : nullptr;
        if (!opcoes || !opcoes->isVisibleTo(t) || !opcoes->isEnabled() || !percorreRelatorios(nome)) return;
        const int relatoriosDoProcesso = opcoes->count();
        for (int r = 0; r < relatoriosDoProcesso; ++r) {
            QString estado = estadoProcesso;
            try {
                t = abrir(nome, contexto);
                if (!t) continue;
                suporte::escolher(*t, QStringLiteral("CMBSEL"), processo);
                opcoes = t->controleComo<Combo>(QStringLiteral("CMBOPCAO"));
                if (r >= opcoes->count() || !opcoes->isVisibleTo(t) || !opcoes->isEnabled()) continue;
                estado += QStringLiteral(", CMBOPCAO ") + opcoes->itemText(r);
                suporte::escolher(*t, QStringLiteral("CMBOPCAO"), r);
                if (!t->carregada()) continue;
                QApplication::processEvents();
                estados(*t, nome, estado);
            } catch (const std::exception& e) {
                erro(nome, estado, e);
                descartarPendente();
            }
        }
    }

    // The screens whose reports are walked as well (each report lays out its own filters).
    static bool percorreRelatorios(const QString& nome) { return nome == QLatin1String("KORVANTE_FRMCSTRELEST"); }

    // The contexts that screens other than the main window open a screen with (the main window's
    // are gathered from its menus).
    static std::set<QString> contextosDeOutrasTelas(const QString& nome)
    {
        // the report centre's modes, as the manager's launcher, the service-call hub and the
        // technician's launcher open it
        if (nome == QLatin1String("KORVANTE_FRMCSTRELEST"))
            return {"RELATORIO SERVICO", "RELATORIO TECNICO", "RELATORIO PECA SERVICO", "CONSULTAR SERVICO",
                    "ESTATISTICA",       "CSTA DO TECNICO",   "RELATORIO DO TECNICO"};
        return {};
    }

    // The screens the main window's menus open, with the context each hands over.
    std::map<QString, std::set<QString>> contextosDosMenus()
    {
        std::map<QString, std::set<QString>> r;
        Registro::descarregarTudo();
        suporte::janelaPrincipal(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"),
                                 QStringLiteral("DEMO01"));
        auto& principal = tela<core::ABERTURA>();
        for (ItemMenu* item : principal.findChildren<ItemMenu*>()) {
            if (!item->Click) continue;
            telas.limpar();
            resetarGlobais();
            fronteira([&] { item->Click(); });
            descartarPendente();
            for (const auto& a : telas.aberturas())
                if (!a.contexto.isEmpty()) r[a.tela].insert(a.contexto);
        }
        Registro::descarregarTudo();
        return r;
    }

    // A state a user reaches that raised an error instead of showing the screen: a finding of
    // its own (the screen could not be checked there). A screen the menus open only with a
    // context of theirs is not started without one by a user: its start without a context is
    // left out (listed, not a finding).
    void erro(const QString& nome, const QString& estado, const std::exception& e, bool semContexto = false)
    {
        const QString texto = QString::fromUtf8(e.what());
        if (dynamic_cast<const Escape*>(&e)) {  // the screen's own way out (closing, ending)
            naoPercorridas_ << nome + QStringLiteral(" (") + estado + QStringLiteral("): ") + texto;
            return;
        }
        if (semContexto && estado == QLatin1String("inicial") && contextos_.count(nome)) {
            naoPercorridas_ << nome + QStringLiteral(" (inicial, opened by the menus with a context only): ") + texto;
            return;
        }
        achados_.push_back({layout::ERRO, nome, estado, texto, estado});
    }

    std::map<QString, std::set<QString>> contextos_;
    RespostasCautelosas respostas_;
    std::vector<layout::Achado> achados_;
    QStringList naoPercorridas_;
};

TEST_P(Telas, EveryScreenOfTheAreaFits)
{
    const QString area = QString::fromLatin1(GetParam());
    const QStringList nomes = layout::telasDaArea(area);
    ASSERT_FALSE(nomes.isEmpty());
    contextos_ = contextosDosMenus();
    for (const QString& nome : nomes)
        for (const QString& contexto : contextosDeOutrasTelas(nome)) contextos_[nome].insert(contexto);
    for (const QString& nome : nomes) {
        SCOPED_TRACE(nome.toStdString());
        percorrer(nome, {});
        const auto c = contextos_.find(nome);
        if (c != contextos_.end())
            for (const QString& contexto : c->second) percorrer(nome, contexto);
    }
    Registro::descarregarTudo();
    for (const QString& n : naoPercorridas_) std::printf("not walked: %s\n", n.toUtf8().constData());
    const auto novos = layout::relatar(QStringLiteral("telas"), area, achados_);
    EXPECT_TRUE(novos.empty()) << layout::mensagemFalha(QStringLiteral("telas"), area, novos);
}

INSTANTIATE_TEST_SUITE_P(Areas, Telas, ::testing::ValuesIn(layout::AREAS),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
