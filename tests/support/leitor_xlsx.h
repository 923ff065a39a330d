#pragma once
// Reads back what a written .xlsx holds: the cells of its first worksheet with their text and
// font, and the widths set for columns. Enough to check a workbook the program wrote.

#include <QString>

#include <map>

namespace suporte {

struct CelulaXlsx {
    QString texto;
    QString fonte;
    bool negrito = false;
    bool borda = false;
};

struct FolhaXlsx {
    std::map<QString, CelulaXlsx> celulas;   // by reference ("B1")
    std::map<int, double> larguras;          // by column number from 1
    // The text of a cell ("" when the cell is absent).
    QString texto(const QString& referencia) const;
};

// Throws std::runtime_error when the file is not a readable workbook.
FolhaXlsx lerXlsx(const QString& caminho);

}  // namespace suporte
