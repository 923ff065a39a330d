#pragma once
// What the shared grid layouts and loaders have in common: the layout frame (hide, clear, show;
// Cols, Rows 1, Row 0, Col 0; then column by column the caption of row 0, the width and the
// alignment, advancing the grid's own Col), the texts a field takes in a cell, and the loaders'
// row bookkeeping. Grids are passed as the model (a screen's control is one).

#include "platform/grade.h"
#include "platform/pesquisa_tela.h"
#include "platform/valor.h"

#include <QString>
#include <QStringList>

#include <iterator>
#include <optional>
#include <span>
#include <vector>

namespace services::grade {

using plataforma::ui::ModeloGrade;

inline constexpr int ESQUERDA = 1;          // left, vertically centred
inline constexpr int CENTRO = 4;            // centred
inline constexpr int SEM_ALINHAMENTO = -1;  // the layout sets none: the column keeps its own

struct Coluna {
    const char* titulo;  // UTF-8, exactly as row 0 shows it (trailing blanks included)
    int largura;         // twips
    int alinhamento;
};

// The start of every layout: hides the grid, clears every cell and shows it again (when
// `ocultar`), sets Cols (when given), Rows 1, Row 0 and Col 0.
void iniciarLayout(ModeloGrade& g, std::optional<int> colunas, bool ocultar = true);

// Lays the columns one by one through the grid's Col: the first on the current column (or on
// the next one when `avancarAntes`), each further one after advancing Col by one. Col is left
// on the last column laid.
void disporColunas(ModeloGrade& g, std::span<const Coluna> colunas, bool avancarAntes);
// The columns' captions in row 0, widths and alignments by their place in the table (the first
// on column 0), the grid's Row and Col left as they are. The table is any list of Coluna or of a
// record that holds its three members among others.
template <class Colunas>
void escreverCabecalhos(ModeloGrade& g, const Colunas& colunas)
{
    int c = 0;
    for (const auto& coluna : colunas) {
        g.setTextMatrix(0, c, QString::fromUtf8(coluna.titulo));
        g.setColWidth(c, coluna.largura);
        if (coluna.alinhamento != SEM_ALINHAMENTO) g.setColAlignment(c, coluna.alinhamento);
        ++c;
    }
}

// A grid laid out afresh from its table: cleared, down to one column and the caption row, then
// widened to the table's columns, the current cell at row 0, column 0, and the headings written.
template <class Colunas>
void refazerCabecalhos(ModeloGrade& g, const Colunas& colunas)
{
    // the old rows first (freed beside the next long search's statement): clearing and cutting
    // what is left touches the caption row alone
    plataforma::ui::cortarLinhas(g, 1);
    g.Clear();
    g.setCols(1);
    g.setCols(static_cast<int>(std::size(colunas)));
    g.setRow(0);
    g.setCol(0);
    escreverCabecalhos(g, colunas);
}

// How a field is written into its cell. A Null field gives an empty cell in every form but
// SEM_GTIN. Masked numbers use the Brazilian separators ("1.234,50"); the *_PONTO forms then drop
// the dots and make the comma a point ("1234.50").
enum class Forma {
    LIDO,          // the value as read: "2,5", "12", the text, "dd/mm/yyyy"
    VALOR,         // "##,###,##0.00"
    VALOR4,        // "##,###,##0.0000"
    VALOR_PONTO,   // "##,###,##0.00", then CONVERTER_DECIMAL_PONTO
    VALOR4_PONTO,  // "##,###,##0.0000", then CONVERTER_DECIMAL_PONTO
    PAGAMENTO,     // "##,##0.00"
    DATA,          // "DD/MM/YYYY"
    HORA,          // "HH:MM:SS"
    SEM_GTIN,      // as read; a Null GTIN is "SEM GTIN"
};

struct Campo {
    const char* nome;  // the field, looked up without regard to case
    Forma forma;
};

QString texto(const plataforma::Valor& v, Forma forma);

// Writes a record's cells into the current row of the grid, the first into column `primeira`.
void escreverCelulas(ModeloGrade& g, const QStringList& celulas, int primeira = 0);

// The first column written down the rows from `primeira` on, one text a row (the marks of a
// marked list), the other cells kept; the grid grows to hold them, the current cell stays.
void escreverPrimeiraColuna(ModeloGrade& g, int primeira, const QStringList& textos);

// The rows from `primeira` on whose column `coluna` holds `marca` exactly (the rows the user
// ticked in a mark column), by their index in the grid: a mark is the view's state, so a screen
// reads it here and takes each marked row's key from the typed rows it keeps (row r is the
// kept row r - primeira).
std::vector<int> linhasMarcadas(const ModeloGrade& g, int coluna, const QString& marca, int primeira = 1);

// The user's click on a row's mark: the mark written when the cell holds any other text, taken
// off when it holds the mark; true when the row is marked now.
bool alternarMarca(ModeloGrade& g, int linha, int coluna, const QString& marca);

// Every row from `primeira` on marked (an empty cell takes the mark) or unmarked (the mark taken
// off); a cell holding another text keeps it. True when some row took the mark.
bool marcarTodas(ModeloGrade& g, int coluna, const QString& marca, bool marcar, int primeira = 1);

// Every row's mark from `primeira` on turned over, each as a click would turn it (alternarMarca);
// whether the last row is marked now, nothing when there are no rows.
std::optional<bool> inverterMarcas(ModeloGrade& g, int coluna, const QString& marca, int primeira = 1);

// The kept rows the marked grid rows stand for, in the grid's order: row r of the grid is
// linhas[r - primeira]; a marked row beyond the kept rows stands for none.
template <class Linha>
std::vector<Linha> marcadas(const std::vector<Linha>& linhas, const ModeloGrade& g, int coluna, const QString& marca,
                            int primeira = 1)
{
    std::vector<Linha> escolhidas;
    for (const int r : linhasMarcadas(g, coluna, marca, primeira)) {
        const auto i = static_cast<std::size_t>(r - primeira);
        if (i < linhas.size()) escolhidas.push_back(linhas[i]);
    }
    return escolhidas;
}

// The kept row a grid row stands for (row r is linhas[r - primeira]); none outside them.
template <class Linha>
const Linha* linhaMostrada(const std::vector<Linha>& linhas, int linhaDaGrade, int primeira = 1)
{
    if (linhaDaGrade < primeira) return nullptr;
    const auto i = static_cast<std::size_t>(linhaDaGrade - primeira);
    return i < linhas.size() ? &linhas[i] : nullptr;
}

// The texts of every cell of `origem`, the fixed ones too, into `destino` made of its size (a
// snapshot of a grid as it is shown).
void copiarTextos(const ModeloGrade& origem, ModeloGrade& destino);

// The texts of the rows from `primeira` on, each row's cells in its columns' order: what the grid
// shows, as a printout takes it.
std::vector<QStringList> textosDasLinhas(const ModeloGrade& g, int primeira = 1);

// The cells of typed rows, each row's own (its `QStringList celulas() const`, or the cells it
// holds as `QStringList celulas`) in the rows' order: the lists ModeloGrade::escreverLinhas
// writes, so a screen fills its grid from the rows it keeps.
template <class Linhas>
std::vector<QStringList> celulasDasLinhas(const Linhas& linhas)
{
    std::vector<QStringList> celulas;
    celulas.reserve(std::size(linhas));
    for (const auto& l : linhas) {
        if constexpr (requires { l.celulas(); }) celulas.push_back(l.celulas());
        else celulas.push_back(l.celulas);
    }
    return celulas;
}

// The first record makes room for itself: Rows at least 2, Row at least 1.
void prepararPrimeiraLinha(ModeloGrade& g);

// The row of the next record where each record adds its own: the first record takes row 1
// (Rows 2), each further one a new row (Rows + 1, Row + 1).
void acrescentarLinha(ModeloGrade& g);

// The statement's order of item numbers kept as text: by the number the item holds, then by its
// text ("1", "2" … "10", "11").
QString ordemDoItem(const QString& coluna);

}  // namespace services::grade
