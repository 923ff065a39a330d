#pragma once
// The grid of the screens' lists, as the family's screens drive it: a table of text cells whose
// first rows and columns are fixed (headers), with a current cell (Row, Col) that code moves
// like a cursor, column widths in twips (0 hides the column), alignment codes, per-cell
// colours set through the current cell, and Clear (texts and cell formats).
//
// ModeloGrade is the grid without a widget (procedures read it, tests drive it); the screen
// control `Grade` (controle_grade.h) shows one.
//
// Colours are Windows colour values: red + 256 × green + 65536 × blue; 0x80000000 + n is the
// system colour n (0x8000000F the face of buttons).
//
// Alignment codes: 0 left-top, 1 left-centre, 2 left-bottom, 3 centre-top, 4 centre-centre,
// 5 centre-bottom, 6 right-top, 7 right-centre, 8 right-bottom, 9 general (texts to the left,
// numbers to the right).
//
// Errors as runtime errors: a row out of range 30009 ("Invalid Row value"), a column 30010
// ("Invalid Col value"), a bad property value 380.

#include "linha_grade.h"

#include <QString>
#include <QStringList>

#include <unordered_map>
#include <vector>

namespace plataforma::ui {

class ModeloGrade {
public:
    static constexpr long long COR_PADRAO = -1;  // a cell without a colour of its own
    static constexpr int LARGURA_PADRAO = 960;   // twips
    static constexpr int ALTURA_LINHA = 240;     // twips
    static constexpr int ALINHAMENTO_GERAL = 9;

    ModeloGrade();  // 2 rows, 2 columns, one fixed row (the captions) and no fixed column
    virtual ~ModeloGrade() = default;
    ModeloGrade(const ModeloGrade&) = delete;
    ModeloGrade& operator=(const ModeloGrade&) = delete;

    // Rows and columns, the fixed ones included. Fewer rows (columns) than fixed ones makes
    // the fixed ones fewer. The current cell stays unless its row (column) is gone.
    int Rows() const { return linhas_; }
    void setRows(int linhas);
    int Cols() const { return colunas_; }
    void setCols(int colunas);
    int FixedRows() const { return fixasLinhas_; }
    void setFixedRows(int n);
    int FixedCols() const { return fixasColunas_; }
    void setFixedCols(int n);

    // The current cell: the cursor that Text, CellAlignment and the cell colours work on.
    int Row() const { return linha_; }
    void setRow(int linha);
    int Col() const { return coluna_; }
    void setCol(int coluna);

    QString TextMatrix(int linha, int coluna) const;
    void setTextMatrix(int linha, int coluna, const QString& texto);
    // The texts of a row as the grid keeps them (a whole grid read without a copy of each cell).
    const LinhaGrade& textosDaLinha(int linha) const
    {
        exigirLinha(linha);
        return textos_[static_cast<size_t>(linha)];
    }
    // Rows written whole, in one block: the texts of each list into the row from column 0 on
    // (texts past the last column left out, cells past the list's end kept), the lists into
    // the rows from `primeira` on, the grid growing to hold them (never shrinking); the current
    // cell stays. `primeira` past the last row is a row out of range.
    void escreverLinhas(int primeira, const std::vector<QStringList>& linhas);
    void escreverLinhas(int primeira, std::vector<QStringList>&& linhas);
    // The same with rows made as the grid keeps them, taken over (a long list made row by row).
    void tomarLinhas(int primeira, std::vector<LinhaGrade>&& linhas);
    // The bytes the cells' texts take (the rows' blocks and their handles).
    size_t bytesTextos() const;

    // A block of writes (a list loaded, a grid laid out): while one is open a view is not told
    // of each change; at the end of the outermost one it is told once: the rows and columns
    // added or dropped, one change over every cell written (or dropped and made again), then
    // the columns' looks, the grid's colours and the current cell where they changed. What
    // the model answers is the same with or without it.
    class Bloco {
    public:
        explicit Bloco(ModeloGrade& g) : g_(g) { g_.abrirBloco(); }
        ~Bloco() { g_.fecharBloco(); }
        Bloco(const Bloco&) = delete;
        Bloco& operator=(const Bloco&) = delete;

    private:
        ModeloGrade& g_;
    };
    // The first column whose heading (row 0) is `titulo`; -1 when the grid has none.
    int ColunaDoTitulo(const QString& titulo) const;
    // The cell of that row under the heading `titulo`; "" when the grid has no such column (a
    // printout reading a grid of another layout prints the cell empty).
    QString TextMatrixDoTitulo(int linha, const QString& titulo) const;
    QString text() const { return TextMatrix(linha_, coluna_); }
    void setText(const QString& texto) { setTextMatrix(linha_, coluna_, texto); }

    // Width in twips; 0 hides the column; -1 gives back the default width.
    int ColWidth(int coluna) const;
    void setColWidth(int coluna, int twips);
    int ColAlignment(int coluna) const;
    void setColAlignment(int coluna, int alinhamento);

    // The current cell's alignment (its column's unless set) and colours.
    int CellAlignment() const;
    void setCellAlignment(int alinhamento);
    long long CellBackColor() const;  // COR_PADRAO: none of its own
    void setCellBackColor(long long cor);
    long long CellForeColor() const;
    void setCellForeColor(long long cor);

    // Colours of the whole grid.
    long long BackColor() const { return fundo_; }
    void setBackColor(long long cor);
    long long ForeColor() const { return frente_; }
    void setForeColor(long long cor);
    long long BackColorFixed() const { return fundoFixo_; }
    void setBackColorFixed(long long cor);
    long long ForeColorFixed() const { return frenteFixo_; }
    void setForeColorFixed(long long cor);
    long long BackColorBkg() const { return fundoVazio_; }
    void setBackColorBkg(long long cor);
    long long GridColor() const { return corLinhas_; }
    void setGridColor(long long cor);

    // The grid's own Visible flag (on a screen, the control's). A grid is visible until hidden.
    virtual bool Visible() const { return visivel_; }
    virtual void setVisible(bool visivel) { visivel_ = visivel; }

    // Empties the text of every cell (fixed ones too) and drops the cells' own alignments and
    // colours; rows, columns, widths, column alignments and the current cell stay.
    void Clear();

    // What a cell shows: its alignment (the general one resolved by its text) and colours.
    bool fixa(int linha, int coluna) const { return linha < fixasLinhas_ || coluna < fixasColunas_; }
    int alinhamentoEfetivo(int linha, int coluna) const;
    long long fundoEfetivo(int linha, int coluna) const;
    long long frenteEfetiva(int linha, int coluna) const;
    // Whether the cell's background is its own or the fixed cells' (not the grid's BackColor).
    bool fundoDistinto(int linha, int coluna) const;

protected:
    // Hooks of a view: before and after a change of the rows or columns, after cells, a column's
    // look, the grid's colours or the current cell changed.
    virtual void linhasMudando(int antes, int depois) { (void)antes, (void)depois; }
    virtual void linhasMudaram() {}
    virtual void colunasMudando(int antes, int depois) { (void)antes, (void)depois; }
    virtual void colunasMudaram() {}
    virtual void celulasMudaram(int linha1, int coluna1, int linha2, int coluna2)
    {
        (void)linha1, (void)coluna1, (void)linha2, (void)coluna2;
    }
    virtual void colunaMudou(int coluna) { (void)coluna; }
    virtual void aparenciaMudou() {}
    virtual void cursorMudou() {}

private:
    // A cell's own format (most cells have none: they are kept apart from the texts).
    struct Formato {
        long long fundo = COR_PADRAO;
        long long frente = COR_PADRAO;
        signed char alinhamento = -1;  // -1: the column's
    };
    struct Coluna {
        int largura = LARGURA_PADRAO;
        int alinhamento = ALINHAMENTO_GERAL;
    };

    void exigirLinha(int linha) const;
    void exigirColuna(int coluna) const;
    static void exigirAlinhamento(int alinhamento);
    static unsigned long long chave(int linha, int coluna)
    {
        return (static_cast<unsigned long long>(linha) << 32) | static_cast<unsigned int>(coluna);
    }
    // The cell's own format, or the format of a cell without one.
    const Formato& formato(int linha, int coluna) const;
    // The formats of the cells past these rows and columns dropped (they come back without).
    void soltarFormatos(int linhas, int colunas);
    void mudarCor(long long& destino, long long cor);
    // The current cell's format (row and column checked); the writable one is made for it.
    const Formato& formatoAtual() const;
    Formato& formatoAtualProprio();
    void mudarCorDaCelula(long long Formato::*cor, long long valor);

    // The hooks, or within a block what the view is to be told at its end.
    void abrirBloco();
    void fecharBloco();
    void avisarCelulas(int linha1, int coluna1, int linha2, int coluna2);
    void avisarColuna(int coluna);
    void avisarAparencia();
    void avisarCursor();
    // What a block owes the view: the rows and columns it knew, the fewest there were since
    // (those past them were dropped and made again), the cells written, the columns whose look
    // changed, and whether the colours or the current cell did.
    struct Pendencias {
        int linhasVistas = 0, colunasVistas = 0;
        int menosLinhas = 0, menosColunas = 0;
        int linha1 = 0, coluna1 = 0, linha2 = -1, coluna2 = -1;  // none while linha2 < linha1
        std::vector<int> colunas;
        bool aparencia = false, cursor = false;
    };
    // The cells from (linha1, coluna1) to (linha2, coluna2) among those owed (none when empty).
    static void incluir(Pendencias& p, int linha1, int coluna1, int linha2, int coluna2);
    int blocos_ = 0;
    Pendencias pendencias_;

    int linhas_ = 0;
    int colunas_ = 0;
    int fixasLinhas_ = 1;
    int fixasColunas_ = 0;
    int linha_ = 1;
    int coluna_ = 1;
    bool visivel_ = true;
    // the texts row by row, each row one block (linha_grade.h) of at most Cols cells (the cells
    // past a row's own are empty)
    std::vector<LinhaGrade> textos_;
    std::unordered_map<unsigned long long, Formato> formatos_;
    std::vector<Coluna> infoColunas_;
    long long fundo_ = 0x80000005;       // window
    long long frente_ = 0x80000008;      // window text
    long long fundoFixo_ = 0x8000000F;   // button face
    long long frenteFixo_ = 0x80000012;  // button text
    long long fundoVazio_ = 0x8000000C;  // application workspace
    long long corLinhas_ = 0xC0C0C0;
};

}  // namespace plataforma::ui
