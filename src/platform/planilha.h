#pragma once
// A spreadsheet workbook of one worksheet, kept in memory and written as a real .xlsx file
// (libxlsxwriter), which is then opened for the user with the desktop's spreadsheet program.
// Cells are counted from 1 (row, column), as the spreadsheet program counts them; every cell
// holds text. The cells are kept row by row, each row a run of columns, and written out in that
// order as they stand: no sorting, no lookup per cell.

#include <QString>

#include <vector>

namespace plataforma::planilha {

struct Celula {
    QString texto;
    QString fonte;         // empty: the workbook's default font
    bool negrito = false;
    bool borda = false;    // a thin border on every side
};

class Planilha {
public:
    void escrever(int linha, int coluna, const QString& texto);
    void definirFonte(int linha, int coluna, const QString& nome, bool negrito);
    // The block's first row bold, a thin border around every cell of it (empty ones too), and
    // its columns as wide as their longest text in the block.
    void formatarTabela(int primeiraLinha, int primeiraColuna, int ultimaLinha, int ultimaColuna);
    // Column width in characters of the default font.
    void definirLargura(int coluna, double caracteres);

    // The cell as written (an empty one when never written).
    Celula celula(int linha, int coluna) const;
    double largura(int coluna) const;  // 0: the default width

    // Writes the workbook into a new file of the temporary folder and returns its path.
    // Runtime error 75 when the file cannot be written (nothing is left behind).
    QString salvar() const;
    // Writes it and opens it for the user; runtime error 75 when either fails.
    QString abrirParaUsuario() const;

private:
    Celula& em(int linha, int coluna);
    std::vector<std::vector<Celula>> linhas_;  // [row - 1][column - 1]
    std::vector<double> larguras_;             // [column - 1]; 0: the default width
};

}  // namespace plataforma::planilha
