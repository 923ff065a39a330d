#pragma once
// A screen's grid copied into a new spreadsheet workbook that opens for the user.

#include <QString>

namespace plataforma::ui {
class ModeloGrade;
}

namespace services {

// The grid (header row included) goes to the sheet from row 3 (grid row r to sheet row 3 + r),
// its visible columns side by side from column A (hidden columns, width 0, are left out); the
// table gets the automatic format (bold header, borders, fitted widths); `LEGENDA`, when
// given, goes to column A of the row after the empty one below the table (row R + 4 for R grid
// rows); `TITULO` to B1 in Verdana bold, and it names the sheet and the file. Below the headings
// a column of numbers goes as number cells with the decimal places the grid shows, one of dates
// as date cells "dd/mm/yyyy", any other as text (a code with leading zeros stays text); a cell
// that holds just "ü" (252 in the family's code page) shows "Sim", just "ý" (253) "Cancelado". A grid with fewer
// than 2 rows exports nothing. The workbook is written into the temporary folder and opened
// with the desktop's spreadsheet program; when it cannot be written or opened, the export
// stops and warns "NÃO FOI POSSÍVEL EXPORTAR A GRADE PARA A PLANILHA" (never the error
// report).
void EXPORTAR_GRADE_EXCEL(const plataforma::ui::ModeloGrade& GRADE, const QString& TITULO, const QString& LEGENDA);

}  // namespace services
