#pragma once
// The calendar's texts and its month grid: the month names of its list (the first spelled
// "JAMEIRO", as the screen has always shown it), its years, today's date as digit tiles and
// the days of a month in the six rows of the Monday-to-Sunday week grid.

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

namespace desk {

QStringList MESES_CALENDARIO();
// The years of the list: the ten before the given year (today's), that year and the ten after.
QStringList ANOS_CALENDARIO(int anoAtual);
// The month number (1 to 12) of a name of the list by its place; 0 for any other text.
int NUMERO_MES_CALENDARIO(const QString& nome);

// The eight date tiles of "dd/mm/yyyy" (characters 1, 2, 4, 5, 7, 8, 9, 10): a digit shows as
// itself, any other character, or a missing one, as "0".
std::array<QString, 8> TILES_DATA(const QString& data);

// The week grid: six rows of seven days, as many as a month that starts late in the week takes.
inline constexpr int SEMANAS_CALENDARIO = 6;
inline constexpr int CELULAS_CALENDARIO = 7 * SEMANAS_CALENDARIO;
// Today's cell is drawn light yellow (255, 255, 192).
inline constexpr long long COR_HOJE = 255 + 256 * 255 + 65536 * 192;

// The cells of the week grid, row by row (row 0 at the top), Monday to Sunday in each row: the
// day of the month a cell shows, 0 for an empty cell. Day 1 stands in row 0 under its weekday and
// the days go on row by row. All empty for a month outside 1 to 12 or a year that is no date's.
std::array<int, CELULAS_CALENDARIO> DIAS_CALENDARIO(int mes, int ano);

// The cell of the week grid that holds `hoje` while the grid shows its month and year; -1 when
// the grid shows another month (or `hoje` is no date).
int CELULA_HOJE(int mes, int ano, const QDate& hoje);

}  // namespace desk
