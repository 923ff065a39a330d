#pragma once
// The tab control of the screens: tabs that code shows, hides and enables one by one, the
// current tab as a number (Tab), and a page per tab that holds the tab's frames and controls
// (created with the page as their parent, geometry in twips). Tab controls nest: a page may
// hold another tab control. Setting Tab from code, like the user's click on a tab, runs Click.
// A control on a page other than the current one is not reachable until its tab is chosen.

#include "eventos.h"

#include <QTabWidget>

namespace plataforma::ui {

class Abas : public QTabWidget, public Eventos {
    Q_OBJECT
public:
    explicit Abas(QWidget* pai = nullptr);

    // Adds a tab with its caption; answers its page.
    QWidget* adicionarAba(const QString& legenda);
    QWidget* pagina(int aba) const;
    int Tabs() const { return count(); }

    int Tab() const { return currentIndex(); }
    void setTab(int aba);
    QString TabCaption(int aba) const;
    bool TabVisible(int aba) const;
    void setTabVisible(int aba, bool visivel);
    bool TabEnabled(int aba) const;
    void setTabEnabled(int aba, bool habilitada);

    // What a user's click on a tab does (tests choose a tab with it): a hidden or disabled tab
    // cannot be chosen (std::logic_error).
    void clicarAba(int aba);

private:
    void exigir(int aba) const;
};

}  // namespace plataforma::ui
