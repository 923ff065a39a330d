#include "percurso.h"

#include "areas.h"

#include "support/suporte.h"

#include "core/ABERTURA.h"
#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/erro.h"
#include "platform/globais.h"

#include <QApplication>

using namespace plataforma;
using namespace plataforma::ui;

namespace layout {

namespace {

// The screens whose reports are walked as well (each report lays out its own filters).
bool percorreRelatorios(const QString& nome)
{
    return nome == QLatin1String("KORVANTE_FRMCSTRELEST");
}

// The contexts that screens other than the main window open a screen with (the main window's
// are gathered from its menus).
std::set<QString> contextosDeOutrasTelas(const QString& nome)
{
    // the report centre's modes, as the manager's launcher, the service-call hub and the
    // technician's launcher open it
    if (nome == QLatin1String("KORVANTE_FRMCSTRELEST"))
        return {"RELATORIO SERVICO", "RELATORIO TECNICO", "RELATORIO PECA SERVICO", "CONSULTAR SERVICO",
                "ESTATISTICA",       "CSTA DO TECNICO",   "RELATORIO DO TECNICO"};
    return {};
}

}  // namespace

Form* Percurso::abrir(const QString& nome, const QString& contexto)
{
    Registro::descarregarTudo();
    resetarGlobais();
    suporte::janelaPrincipal(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("DEMO01"));
    G_CONTEXTO = contexto;
    Form* t = &Registro::telaPorNome(nome);
    ui::relancarPendente();
    if (!t->carregada()) return nullptr;
    t->show();
    QApplication::processEvents();
    return t;
}

// The state as it stands, then each tab page of every tab strip shown in turn (nested strips
// within the page brought forward too).
void Percurso::estados(Form& t, const QString& nome, const QString& estado)
{
    ver(t, nome, estado);
    std::set<QObject*> vistas;
    abas(t, nome, estado, vistas);
}

// The state a user reaches by picking the first record a grid lists (the unit the bench lists at
// its start, the order a search found): the first data row of the screen's GRIDDADOS, when it
// shows one.
void Percurso::registro(Form& t, const QString& nome, const QString& estado, const Reabrir& ate)
{
    if (!t.temControle(QStringLiteral("GRIDDADOS"))) return;
    auto* g = qobject_cast<Grade*>(t.objeto(QStringLiteral("GRIDDADOS")));
    if (!g || !g->isVisibleTo(&t) || !g->isEnabled() || g->Rows() <= g->FixedRows()) return;
    const QString aqui = estado + QStringLiteral(", GRIDDADOS linha ") + g->TextMatrix(g->FixedRows(), 0);
    const auto clicar = [](Form& f) {
        auto* grade = qobject_cast<Grade*>(f.objeto(QStringLiteral("GRIDDADOS")));
        suporte::clicarGrade(f, QStringLiteral("GRIDDADOS"), grade->FixedRows(), 0);
        if (!f.carregada()) return false;
        QApplication::processEvents();
        return true;
    };
    try {
        if (!clicar(t)) return;
        estados(t, nome, aqui);
        alcancados_.push_back({aqui, [ate, clicar]() -> Form* {
                                   Form* f = ate();
                                   return f && clicar(*f) ? f : nullptr;
                               }});
    } catch (const std::exception& e) {
        erro(nome, aqui, e);
        descartarPendente();
    }
}

void Percurso::abas(Form& t, const QString& nome, const QString& estado, std::set<QObject*>& vistas)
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
    percorrerAbas(t, estado, vistas, mostrar, restaurar, [&](const QString& aqui) { ver(t, nome, aqui); });
}

void Percurso::descartarPendente()
{
    try {
        ui::relancarPendente();
    } catch (...) {
    }
}

// One screen with one context: its initial state and each action word of its process list.
void Percurso::percorrer(const QString& nome, const QString& contexto)
{
    const QString base = contexto.isEmpty() ? QStringLiteral("inicial") : QStringLiteral("contexto ") + contexto;
    const Reabrir inicio = [this, nome, contexto] { return abrir(nome, contexto); };
    int processos = 0;
    try {
        Form* t = abrir(nome, contexto);
        if (!t) {
            naoPercorridas_ << nome + QStringLiteral(" (") + base + QStringLiteral("): unloaded at its start");
            return;
        }
        estados(*t, nome, base);
        alcancados_.push_back({base, inicio});
        registro(*t, nome, base, inicio);
        if (t->temControle(QStringLiteral("CMBSEL")))
            if (auto* sel = qobject_cast<Combo*>(t->objeto(QStringLiteral("CMBSEL")))) processos = sel->count();
    } catch (const std::exception& e) {
        erro(nome, base, e, contexto.isEmpty());
        descartarPendente();
        alcancados_.clear();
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
            const Reabrir processo = [this, nome, contexto, i]() -> Form* {
                Form* f = abrir(nome, contexto);
                if (!f) return nullptr;
                suporte::escolher(*f, QStringLiteral("CMBSEL"), i);
                if (!f->carregada()) return nullptr;
                QApplication::processEvents();
                return f;
            };
            suporte::escolher(*t, QStringLiteral("CMBSEL"), i);
            if (!t->carregada()) continue;
            QApplication::processEvents();
            estados(*t, nome, estado);
            alcancados_.push_back({estado, processo});
            registro(*t, nome, estado, processo);
            relatorios(nome, contexto, i, estado);
        } catch (const std::exception& e) {
            erro(nome, estado, e);
            descartarPendente();
        }
    }
    // each state again from a fresh screen, once the walk of this one is over
    std::vector<std::pair<QString, Reabrir>> alcancados;
    alcancados.swap(alcancados_);
    for (const auto& [estado, reabrir] : alcancados) alcancado(nome, estado, reabrir);
}

// A screen whose process offers its reports (CMBOPCAO) in its report's state too: each report of
// the process chosen, in turn.
void Percurso::relatorios(const QString& nome, const QString& contexto, int processo, const QString& estadoProcesso)
{
    Form* t = Registro::porNome(nome);
    auto* opcoes =
        t && t->temControle(QStringLiteral("CMBOPCAO")) ? t->controleComo<Combo>(QStringLiteral("CMBOPCAO")) : nullptr;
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
            alcancados_.push_back({estado, [this, nome, contexto, processo, r]() -> Form* {
                                       Form* f = abrir(nome, contexto);
                                       if (!f) return nullptr;
                                       suporte::escolher(*f, QStringLiteral("CMBSEL"), processo);
                                       suporte::escolher(*f, QStringLiteral("CMBOPCAO"), r);
                                       if (!f->carregada()) return nullptr;
                                       QApplication::processEvents();
                                       return f;
                                   }});
        } catch (const std::exception& e) {
            erro(nome, estado, e);
            descartarPendente();
        }
    }
}

// The screens the main window's menus open, with the context each hands over.
std::map<QString, std::set<QString>> Percurso::contextosDosMenus()
{
    std::map<QString, std::set<QString>> r;
    Registro::descarregarTudo();
    suporte::janelaPrincipal(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("DEMO01"));
    auto& principal = tela<core::ABERTURA>();
    for (ItemMenu* item : principal.findChildren<ItemMenu*>()) {
        if (!item->Click) continue;
        telas_.limpar();
        resetarGlobais();
        fronteira([&] { item->Click(); });
        descartarPendente();
        for (const auto& a : telas_.aberturas())
            if (!a.contexto.isEmpty()) r[a.tela].insert(a.contexto);
    }
    Registro::descarregarTudo();
    return r;
}

void Percurso::erro(const QString& nome, const QString& estado, const std::exception& e, bool semContexto)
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
    erros_.push_back({ERRO, nome, estado, texto, estado});
}

void Percurso::percorrerArea(const QString& area)
{
    const QStringList nomes = telasDaArea(area);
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
}

}  // namespace layout
