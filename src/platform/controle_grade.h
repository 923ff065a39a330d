#pragma once
// The grid control of the screens: a ModeloGrade shown in a table view. Its objectName is the
// control's name; it is created on a Form like the other controls (criar<Grade>("GRIDDADOS",
// …)). Fixed rows and columns are ordinary cells drawn with the fixed colours (no header
// sections) that stay in view: the fixed rows at the top while the grid scrolls down, the fixed
// columns at the left while it scrolls sideways, the other rows and columns passing under them
// (scrolled one by one: the first row or column after the fixed ones is the one right beside
// them); a width of 0 hides a column. A click on a cell that is not fixed makes it the current
// cell (Row is the row clicked) and then runs Click; a click on a fixed column of a data row makes
// that row current (Col the first column after the fixed ones), as a click on the row's heading
// picks the row; a click on a fixed row runs Click with the current cell unchanged; a click on no
// cell (the empty area under the last row or past the last column) runs nothing. A double click runs Click once (its first click) and then
// DblClick, both on the cell under the pointer; on no cell it runs neither. Cells are not edited
// in place. A disabled grid (or one inside a disabled frame) is locked, not hidden: its cells take
// no click, but its scroll bars and the wheel still move it, so every row and column it holds can
// be read.

#include "eventos.h"
#include "grade.h"

#include <QTableView>

#include <vector>

class QPainter;

namespace plataforma::ui {

class Grade : public QTableView, public Eventos, public ModeloGrade {
    Q_OBJECT
public:
    explicit Grade(QWidget* pai = nullptr);
    ~Grade() override;

    // What a user's click on that cell does (tests press a row with it).
    void clicarCelula(int linha, int coluna);
    // What a user's double click on that cell does: the click, then DblClick.
    void duploCliqueCelula(int linha, int coluna);
    // The cell under the mouse at the last press (-1 when it was outside the cells): a click on
    // a fixed row leaves Row as it was, MouseRow tells it was the header.
    int MouseRow() const { return linhaMouse_; }
    int MouseCol() const { return colunaMouse_; }

    // The width that cell's text is drawn in: the column less the grid line and the style's
    // text margins. A text wider than it is drawn cut short with an ellipsis.
    int larguraTextoCelula(int linha, int coluna) const;
    // The width (pixels) the column's headings (its fixed rows) need to be drawn whole.
    int larguraDosTitulos(int coluna) const;

    // Visible is the widget's own flag (hidden or shown, whatever its parent is); procedures
    // that take the grid as a ModeloGrade hide and show the control itself.
    bool Visible() const override { return !isHidden(); }
    void setVisible(bool visivel) override { QTableView::setVisible(visivel); }

    // The cell drawn at that point of the viewport: a fixed one where the fixed rows and columns
    // stand over the others.
    QModelIndex indexAt(const QPoint& ponto) const override;
    QRect visualRect(const QModelIndex& indice) const override;
    void scrollTo(const QModelIndex& indice, ScrollHint dica = EnsureVisible) override;
    // What the fixed columns (rows) take of the viewport's width (height), in pixels.
    int larguraFixas() const;
    int alturaFixas() const;

protected:
    void linhasMudando(int antes, int depois) override;
    void linhasMudaram() override;
    void colunasMudando(int antes, int depois) override;
    void colunasMudaram() override;
    void celulasMudaram(int linha1, int coluna1, int linha2, int coluna2) override;
    void colunaMudou(int coluna) override;
    void aparenciaMudou() override;
    void cursorMudou() override;

    void changeEvent(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

private:
    class Adaptador;
    void moverCursorPara(int linha, int coluna);
    void aplicarColuna(int coluna);
    // The columns that scroll (neither fixed nor hidden), in order.
    std::vector<int> colunasRolantes() const;
    // The sideways scroll as the fixed columns want it: the scroll bar's value v puts the v-th
    // scrolling column right beside the fixed ones, and its range ends where the last column
    // stands whole beside them.
    void ajustarRolagemLateral();
    void aplicarDeslocamento();
    // The fixed rows and columns drawn again over the cells scrolled under them.
    void desenharFixas(QPainter& p, const QRect& area);
    void desenharCelula(QPainter& p, const QRect& r, int linha, int coluna);
    int fixasLinhasVistas_ = -1;
    int fixasColunasVistas_ = -1;
    Adaptador* adaptador_;
    int linhaMouse_ = -1;
    int colunaMouse_ = -1;
    int mudandoAntes_ = 0;
    int mudandoDepois_ = 0;
    bool rolavaAntes_ = true;  // the view's own scrolling while rows change from code
    bool duplo_ = false;  // a double click whose closing release runs no Click
};

}  // namespace plataforma::ui
