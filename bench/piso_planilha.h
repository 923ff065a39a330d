#pragma once
// The floor of a grid's export: bare libxlsxwriter writing the cells services::EXPORTAR_GRADE_EXCEL
// writes, in the same formats and widths and into the same sheets, from cells made UTF-8 texts
// and numbers beforehand (off the clock), in the writer's constant-memory mode, ending with the
// file closed.

#include "platform/grade.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace bench {

struct CelulaPiso {
    enum Tipo : unsigned char { Texto, Numero, Branco } tipo;
    unsigned char formato;  // index into the floor's formats
    size_t texto = 0;       // where its text (ended by a zero) starts in FolhaPiso::textos
    double numero = 0;
};

struct FolhaPiso {
    std::vector<std::vector<CelulaPiso>> linhas;  // the grid's rows, from its heading row
    std::string textos;
    std::vector<double> larguras;
    std::vector<QString> formatosNumero;  // the formats: 0 bold and bordered, 1 bordered, then one per number format
    std::string titulo;
};

// The grid's visible columns as EXPORTAR_GRADE_EXCEL writes them: the headings bold, every cell
// bordered, a column of numbers (or of dates) of the Brazilian form as number cells with its
// decimals, the rest as text; the widths fitted to the longest text.
FolhaPiso folhaPiso(const plataforma::ui::ModeloGrade& g, const QString& titulo);

// The workbook: the title at B1 and the rows from row 3 of the first sheet on, as many as it
// holds (1,048,576 rows), the rest on further sheets named after the first ("… (2)"), each under
// the heading row.
void escreverPiso(const FolhaPiso& f, const QByteArray& caminho);

// The rows of an exported workbook, read back from its file sheet by sheet: whether it holds every
// row of a grid of `linhas` rows (its heading row included) once, with none missing: the first
// sheet's from its row 3 under the title, each further sheet's under the heading row, every sheet
// but the last full. Prints what it read ("`quem`: 1,500,263 rows of the grid in 2 sheets read
// back: 1,048,575 + 451,689 rows"), and what is wrong when something is.
bool linhasDaExportacao(const QString& caminho, long long linhas, const char* quem);

}  // namespace bench
