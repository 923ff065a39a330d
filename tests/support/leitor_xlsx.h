#pragma once
// Reads back what a written .xlsx holds: the cells of a worksheet (the first unless told) with
// their text (a number cell's value as stored), kind, number format and font, the worksheets'
// names and the widths set for columns. Enough to check a workbook the program wrote.

#include <QString>
#include <QStringList>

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
    QString nome;                           // the worksheet's name
    QStringList nomes;                      // every worksheet's, in order
    // The text of a cell ("" when the cell is absent).
    QString texto(const QString& referencia) const;
};

// The workbook's worksheet `numero` (from 1), its cells from the row `desdeLinha` on. Throws
// std::runtime_error when the file is not a readable workbook or has no such worksheet.
FolhaXlsx lerXlsx(const QString& caminho, int numero = 1, int desdeLinha = 1);

}  // namespace suporte
