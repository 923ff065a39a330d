#pragma once
// The walk of the screens the layout checks share: every screen the forms registry can open, on
// the demo installation with the demo user's session, in its initial state, in the state of each
// action word its process list (CMBSEL) offers, after picking the first record its GRIDDADOS
// lists, each report of the report centre's processes, and with each tab page of every tab strip
// brought forward; every screen the main window's menus open, with the context the menu hands it.
// The test that walks (a suporte::Teste on the demo's rows) says what it checks in each state.

#include "verificacao.h"

#include "support/suporte.h"

#include "platform/ui.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace layout {

class Percurso {
public:
    // `telas`: the test's screen host, which records the screens the menus open
    explicit Percurso(suporte::AnfitriaoTeste& telas) : telas_(telas) {}
    virtual ~Percurso() = default;

    // Every screen of the area (areas.h), with each context the menus and other screens open it with.
    void percorrerArea(const QString& area);

    // The states a user reaches that raised an error instead of showing the screen (kind `erro`).
    const std::vector<Achado>& erros() const { return erros_; }
    // What was not walked, and why (a screen that closed itself, one opened by the menus with a
    // context only): printed, not findings.
    const QStringList& naoPercorridas() const { return naoPercorridas_; }

protected:
    // The screen as a user finds it: the main window standing with the demo user's session, the
    // screen loaded with the context given and shown (nullptr: it unloaded itself at its start).
    plataforma::ui::Form* abrir(const QString& nome, const QString& contexto);

    // What the walk checks in each state it shows (a tab page brought forward is a state of its own).
    virtual void ver(plataforma::ui::Form& t, const QString& nome, const QString& estado) = 0;

    // Each state the walk reaches (its tab pages aside), with the way to reach it again from a
    // fresh screen (nullptr: the screen unloaded itself on the way); called once the walk of the
    // screen with its context is over.
    using Reabrir = std::function<plataforma::ui::Form*()>;
    virtual void alcancado(const QString& nome, const QString& estado, const Reabrir& reabrir)
    {
        (void)nome, (void)estado, (void)reabrir;
    }

    // A state that raised an error: a finding of its own, or, for the screen's own way out or a
    // screen started without the context the menus give it, a line of what was not walked.
    void erro(const QString& nome, const QString& estado, const std::exception& e, bool semContexto = false);
    // The error a screen left pending, dropped.
    static void descartarPendente();

    QStringList naoPercorridas_;

private:
    void estados(plataforma::ui::Form& t, const QString& nome, const QString& estado);
    void registro(plataforma::ui::Form& t, const QString& nome, const QString& estado, const Reabrir& ate);
    void abas(plataforma::ui::Form& t, const QString& nome, const QString& estado, std::set<QObject*>& vistas);
    void percorrer(const QString& nome, const QString& contexto);
    void relatorios(const QString& nome, const QString& contexto, int processo, const QString& estadoProcesso);
    std::map<QString, std::set<QString>> contextosDosMenus();

    suporte::AnfitriaoTeste& telas_;
    std::map<QString, std::set<QString>> contextos_;
    std::vector<Achado> erros_;
    std::vector<std::pair<QString, Reabrir>> alcancados_;
};

}  // namespace layout
