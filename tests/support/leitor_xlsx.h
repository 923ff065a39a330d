#pragma once
// Reads back what a written .xlsx holds: the cells of its first worksheet with their text (a
// number cell's value as stored), kind, number format and font, the worksheet's name and the
// widths set for columns. Enough to check a workbook the program wrote.

#include <QString>

#include <map>

namespace suporte {

struct CelulaXlsx {
    QString texto;
    QString fonte;
    bool negrito = false;
    bool borda = false;
    bool numero = false;  // a number cell (dates are numbers with a date format), else text
    QString formato;      // the number format code ("0.00", "dd/mm/yyyy"); "" General
};

struct FolhaXlsx {
    std::map<QString, CelulaXlsx> celulas;  // by reference ("B1")
    std::map<int, double> larguras;         // by column number from 1
    QString nome;                           // the first worksheet's name
    // The text of a cell ("" when the cell is absent).
    QString texto(const QString& referencia) const;
};

// Throws std::runtime_error when the file is not a readable workbook.
FolhaXlsx lerXlsx(const QString& caminho);

}  // namespace suporte
