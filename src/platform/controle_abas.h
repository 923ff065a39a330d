#pragma once
// The tab control of the screens, driven as the family's screens drive it: Tab (the index of
// the tab in front), TabVisible(i) (a tab shown or hidden by its index) and TabCaption(i). Each
// tab is a page (pagina(i)) on which the tab's frames are created; a control on a hidden tab,
// or on a tab that is not in front, is not visible. Hiding the tab in front brings the next
// visible tab forward; selecting a hidden tab shows none of it until the tab is shown.

#include "eventos.h"

#include <QTabWidget>

namespace plataforma::ui {

class Abas : public QTabWidget, public Eventos {
    Q_OBJECT
public:
    explicit Abas(QWidget* pai = nullptr);

    // Creates the tabs with their captions (once, after the control is created).
    void criarAbas(const QStringList& legendas);
    QWidget* pagina(int indice) const;

    int Tab() const { return currentIndex(); }
    void setTab(int indice);
    bool TabVisible(int indice) const;
    void setTabVisible(int indice, bool visivel);
    QString TabCaption(int indice) const;
    void setTabCaption(int indice, const QString& legenda);
    int Tabs() const { return count(); }

private:
    void exigir(int indice) const;
};

}  // namespace plataforma::ui
