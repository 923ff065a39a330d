/*
 * Puts an index check in front of QTabWidget's calls: the methods that take an index go through
 * exigir first, so a bad one throws error 380 where Qt would quietly ignore it.
 */
#include "controle_abas.h"

#include "erro.h"

#include <QTabBar>

namespace plataforma::ui {

Abas::Abas(QWidget* pai) : QTabWidget(pai) {}

void Abas::criarAbas(const QStringList& legendas)
{
    for (const QString& legenda : legendas) {
        auto* pagina = new QWidget(this);
        // count() is read before addTab, so it equals the new page's index: a control named X gets
        // X_ABA0 first. The control must already have its name.
        pagina->setObjectName(objectName() + QStringLiteral("_ABA") + QString::number(count()));
        addTab(pagina, legenda);
    }
}

void Abas::exigir(int indice) const
{
    // as the original: an index outside the tabs is an invalid property value
    if (indice < 0 || indice >= count()) throw ErroExecucao(380, QStringLiteral("Invalid property value"));
}

QWidget* Abas::pagina(int indice) const
{
    exigir(indice);
    return widget(indice);
}

void Abas::setTab(int indice)
{
    exigir(indice);
    setCurrentIndex(indice);
}

bool Abas::TabVisible(int indice) const
{
    exigir(indice);
    return isTabVisible(indice);
}

void Abas::setTabVisible(int indice, bool visivel)
{
    exigir(indice);
    // Qualified, as the bare name would call this method again without end.
    QTabWidget::setTabVisible(indice, visivel);
}

QString Abas::TabCaption(int indice) const
{
    exigir(indice);
    return tabText(indice);
}

void Abas::setTabCaption(int indice, const QString& legenda)
{
    exigir(indice);
    setTabText(indice, legenda);
}

}  // namespace plataforma::ui
