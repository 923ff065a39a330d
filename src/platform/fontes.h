#pragma once
// The fonts the family's screens and layouts name, and the installed fonts drawn in their place.
// The forms were laid out in "MS Sans Serif" at 8.25 points (the family's default where a form
// names no font), the printouts in "Arial", "Times New Roman" and "Courier New": each is drawn in
// the metric-compatible font the install script brings (the Liberation fonts), at the size the
// layout gives, so captions and print columns keep the widths the layouts were made for. Screens
// and paper use the same map.

#include <QFont>
#include <QString>

namespace plataforma::fontes {

// The forms' font as the layouts give it.
inline const QString FONTE_FORMULARIOS = QStringLiteral("MS Sans Serif");
constexpr double TAMANHO_FORMULARIOS = 8.25;

// The installed family drawn for a font name of the layouts (without regard to case or blanks
// around it); a name outside the map is its own family.
QString familiaReal(const QString& nome);

// The font of that name and size (points) as it is drawn: the real family.
QFont fonte(const QString& nome, double pontos, bool negrito = false);

// The forms' font: the family's default at its size.
QFont fonteFormularios();

// Puts the map into the font substitutions of the application, so that a screen naming a
// family of the layouts gets its metric-compatible font too.
void instalarSubstituicoes();

}  // namespace plataforma::fontes
