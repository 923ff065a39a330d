#pragma once
// Windows colour values (red + 256 × green + 65536 × blue; 0x80000000 + n the system colour n)
// as Qt colours, the system colours taken from the application's palette.

#include <QColor>

namespace plataforma::ui {

QColor cor(long long valor);

}  // namespace plataforma::ui
