#pragma once
// Reads back what a written .xlsx holds: the cells of a worksheet (the first unless told) with
// their text (a number cell's value as stored), kind, number format and font, the worksheets'
// names and the widths set for columns; and the rows every worksheet holds, counted in the file.
// Enough to check a workbook the program wrote (the tests, and the benchmarks of the export).

#include <QString>
#include <QStringList>

#include <map>
#include <utility>
#include <vector>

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

// The workbook's worksheet `numero` (from 1), its cells from the row `desdeLinha` on (to the row
// `ateLinha`; 0: to the last). Throws std::runtime_error when the file is not a readable workbook or
// has no such worksheet.
FolhaXlsx lerXlsx(const QString& caminho, int numero = 1, int desdeLinha = 1, int ateLinha = 0);

// The rows one worksheet holds, as the file holds them: how many, and their numbers as runs of
// consecutive rows ({{1, 1}, {3, 1048576}}: row 1, then rows 3 to 1,048,576).
struct LinhasFolhaXlsx {
    QString nome;
    long long linhas = 0;
    std::vector<std::pair<long long, long long>> trechos;
};

// Every worksheet's rows, in the workbook's order, read as the file is inflated (a sheet of a
// million rows is never held whole). Throws std::runtime_error as lerXlsx does.
std::vector<LinhasFolhaXlsx> contarLinhasXlsx(const QString& caminho);

}  // namespace suporte
