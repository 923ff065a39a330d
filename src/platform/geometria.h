#pragma once
// A control's place in its container, in twips, read and changed while a screen runs (a layout
// that moves a grid down and makes it taller). Twips are whole pixels of 15.

#include "ui.h"

#include <QWidget>

namespace plataforma::ui {

// A control whose inside is its own (a text box, a grid, a combo, a button) rather than other
// controls: what the waiting bar may not cover and the layout check measures.
bool controleFolha(const QWidget& w);

// The top of a screen's inside: under its menu bar.
inline int origemY(const QWidget& controle)
{
    const auto* tela = qobject_cast<const Form*>(controle.parentWidget());
    return tela ? tela->alturaBarraMenus() : 0;
}

inline int Left(const QWidget& controle)
{
    return controle.x() * TWIPS_POR_PIXEL;
}
inline int Top(const QWidget& controle)
{
    return (controle.y() - origemY(controle)) * TWIPS_POR_PIXEL;
}
inline int Width(const QWidget& controle)
{
    return controle.width() * TWIPS_POR_PIXEL;
}
inline int Height(const QWidget& controle)
{
    return controle.height() * TWIPS_POR_PIXEL;
}
inline void setTop(QWidget& controle, int twips)
{
    controle.move(controle.x(), px(twips) + origemY(controle));
}
inline void setHeight(QWidget& controle, int twips)
{
    controle.resize(controle.width(), px(twips));
}

}  // namespace plataforma::ui
