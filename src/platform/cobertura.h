#pragma once
// A control that lies under another one in the window's design.

#include <QWidget>

namespace plataforma::ui {

// `coberto` lies under `cobertura` in the window's design (a search over a detail, a box over
// another): while `cobertura` is shown `coberto` is hidden, and it comes back when `cobertura`
// hides.
void esconderSob(QWidget* coberto, QWidget* cobertura);

}  // namespace plataforma::ui
