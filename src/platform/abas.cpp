/*
 * Wraps Qt's tab widget so that a change of the current tab runs the screen's Click handler, and a
 * tab number outside the existing ones throws instead of being passed on to Qt. Methods that take
 * a tab number go through exigir first.
 */
#include "abas.h"

#include <QTabBar>

#include <stdexcept>
#include <string>

namespace plataforma::ui {

Abas::Abas(QWidget* pai) : QTabWidget(pai)
{
    // The signal comes only when the current tab really changes, so setting the tab already shown
    // does not run Click.
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (Click) fronteira(Click);
    });
}

QWidget* Abas::adicionarAba(const QString& legenda)
{
    auto* pagina = new QWidget;
    // count() is read before addTab, so it is the new page's own index: the third page of "X" is
    // named "X_2".
    pagina->setObjectName(objectName() + "_" + QString::number(count()));
    addTab(pagina, legenda);
    return pagina;
}

void Abas::exigir(int aba) const
{
    if (aba < 0 || aba >= count())
        throw std::logic_error("no tab " + std::to_string(aba) + " on " + objectName().toStdString());
}

QWidget* Abas::pagina(int aba) const
{
    exigir(aba);
    return widget(aba);
}

void Abas::setTab(int aba)
{
    exigir(aba);
    setCurrentIndex(aba);
}

QString Abas::TabCaption(int aba) const
{
    exigir(aba);
    return tabText(aba);
}

bool Abas::TabVisible(int aba) const
{
    exigir(aba);
    return isTabVisible(aba);
}

void Abas::setTabVisible(int aba, bool visivel)
{
    exigir(aba);
    QTabWidget::setTabVisible(aba, visivel);
}

bool Abas::TabEnabled(int aba) const
{
    exigir(aba);
    return isTabEnabled(aba);
}

void Abas::setTabEnabled(int aba, bool habilitada)
{
    exigir(aba);
    QTabWidget::setTabEnabled(aba, habilitada);
}

void Abas::clicarAba(int aba)
{
    exigir(aba);
    // setTab skips these tests, so code can move to a tab that a user could not click.
    if (!isTabVisible(aba) || !isTabEnabled(aba) || !isEnabled())
        throw std::logic_error("tab " + std::to_string(aba) + " of " + objectName().toStdString() +
                               " cannot be chosen");
    setCurrentIndex(aba);
}

}  // namespace plataforma::ui
