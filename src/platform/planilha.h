#pragma once
// A spreadsheet workbook of one worksheet (and the further ones a long grid's table goes on into),
// kept in memory and written as a real .xlsx file (libxlsxwriter), which is then opened for the
// user with the desktop's spreadsheet program.
// Cells are counted from 1 (row, column), as the spreadsheet program counts them; a cell holds
// text, unless its column was typed (tiparColunas): then numbers and dates are written as number
// and date cells. The cells are kept row by row, each row a run of columns, and written out in that
// order as they stand: no sorting, no lookup per cell.

#include <QString>

#include <utility>
#include <vector>

namespace plataforma::ui {
class ModeloGrade;
}

namespace plataforma::planilha {

enum class TipoCelula { Texto, Numero, Data };

struct Celula {
    QString texto;
    QString fonte;  // empty: the workbook's default font
    bool negrito = false;
    bool borda = false;  // a thin border on every side
    TipoCelula tipo = TipoCelula::Texto;
    QString formato;  // a number's or date's cell format ("#,##0.00", "dd/mm/yyyy")
};

// What a text shown in a grid is in a workbook: a number in the Brazilian form ("1.234,50",
// "-3", "0,5") or a date "dd/mm/yyyy"; anything else, a code with leading zeros ("00123") and a
// number of more than 15 digits (a key) included, is text.
TipoCelula tipoDoTexto(const QString& texto);

// A grid's rows as a table of the sheet: read from the grid as the workbook is written, never
// copied into it first (a list of a million rows costs its cells' texts once, in the grid). The
// rows the sheet cannot hold (it ends at row 1,048,576) go on into further sheets of the workbook,
// named after the first ("RELATORIO DEREC (2)"), each beginning with the table's heading rows.
struct TabelaDaGrade {
    const ui::ModeloGrade* grade = nullptr;
    std::vector<int> colunas;  // the grid's columns written, side by side from column 1
    int primeiraLinha = 1;     // the sheet's row of the grid's row 0
    int cabecalho = 1;         // the grid's rows of headings, never typed
    // A cell holding exactly the first text is written as the second.
    std::vector<std::pair<QString, QString>> trocas;
    // A text in column 1 a row apart under the table's last row, on the sheet where it ends.
    QString legenda;
};

class Planilha {
public:
    // The grid's rows from `t.primeiraLinha` on, its columns `t.colunas` from column 1, with the
    // automatic table format (formatarTabela over the whole block) and the rows under the headings
    // typed (tiparColunas); those past the sheet's end on further sheets. Runtime error 1004 when
    // its headings do not fit on the sheet. The grid must stand as it is until the workbook is
    // written.
    void escreverGrade(TabelaDaGrade t);
    void escrever(int linha, int coluna, const QString& texto);
    void definirFonte(int linha, int coluna, const QString& nome, bool negrito);
    // The block's first row bold, a thin border around every cell of it (empty ones too), and
    // its columns as wide as their longest text in the block.
    void formatarTabela(int primeiraLinha, int primeiraColuna, int ultimaLinha, int ultimaColuna);
    // Column width in characters of the default font.
    void definirLargura(int coluna, double caracteres);
    // Each column of the block whose filled cells are all numbers becomes number cells, formatted
    // with the most decimal places its texts show (and grouped when they are); one whose filled
    // cells are all dates becomes date cells "dd/mm/yyyy"; any other column stays text.
    void tiparColunas(int primeiraLinha, int primeiraColuna, int ultimaLinha, int ultimaColuna);
    // The report's name: the worksheet's (at most 31 characters, without []:*?/\) and the
    // start of the file's name ("RELATORIO DEREC-XXXXXX.xlsx"). None: "TALVEXO18".
    void definirNome(const QString& nome);

    // The cell as written (an empty one when never written; a grid's table is read from the grid
    // as the file is written, not here).
    Celula celula(int linha, int coluna) const;
    double largura(int coluna) const;  // 0: the default width

    // Writes the workbook into a new file of the temporary folder and returns its path.
    // Runtime error 75 when the file cannot be written (nothing is left behind). A long one shows
    // its progress and stops at Cancelar (progresso.h: progresso::Cancelado, nothing left behind);
    // the windows answer meanwhile, the workbook being written off the program's thread. The file
    // is written beside its name and takes it only once it is whole.
    QString salvar() const;
    // Writes it and opens it for the user; runtime error 75 when either fails.
    QString abrirParaUsuario() const;

private:
    Celula& em(int linha, int coluna);
    std::vector<std::vector<Celula>> linhas_;  // [row - 1][column - 1]
    std::vector<TabelaDaGrade> grades_;
    std::vector<double> larguras_;             // [column - 1]; 0: the default width
    QString nome_;
};

}  // namespace plataforma::planilha
