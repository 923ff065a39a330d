#pragma once
// The grid control of the screens: a ModeloGrade shown in a table view. Its objectName is the
// control's name; it is created on a Form like the other controls (criar<Grade>("GRIDDADOS",
// …)). Fixed rows and columns are ordinary cells drawn with the fixed colours (no header
// sections); a width of 0 hides a column. A click on a cell that is not fixed makes it the
// current cell (Row is the row clicked) and then runs Click; a click on a fixed cell runs Click
// with the current cell unchanged; a click on no cell (the empty area under the last row or past
// the last column) runs nothing. A double click runs Click once (its first click) and then
// DblClick, both on the cell under the pointer; on no cell it runs neither. Cells are not edited
// in place.

#include "eventos.h"
#include "grade.h"

#include <QTableView>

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
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    class Adaptador;
    void moverCursorPara(int linha, int coluna);
    void aplicarColuna(int coluna);
    Adaptador* adaptador_;
    int linhaMouse_ = -1;
    int colunaMouse_ = -1;
    int mudandoAntes_ = 0;
    int mudandoDepois_ = 0;
    bool duplo_ = false;  // a double click whose closing release runs no Click
};

}  // namespace plataforma::ui
