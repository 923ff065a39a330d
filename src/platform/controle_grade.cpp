#include "controle_grade.h"

#include "cores.h"
#include "ui.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStyleOptionViewItem>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace plataforma::ui {

namespace {

Qt::Alignment alinhamentoQt(int codigo)
{
    Qt::Alignment horizontal = codigo <= 2 ? Qt::AlignLeft : codigo <= 5 ? Qt::AlignHCenter : Qt::AlignRight;
    const int v = codigo % 3;
    Qt::Alignment vertical = v == 0 ? Qt::AlignTop : v == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
    return horizontal | vertical;
}

// A scroll bar of the grid that moves while the grid is disabled: a locked grid takes no click on
// its cells, but the rows it holds stay in reach (a disabled widget of Qt takes no mouse input, and
// neither do the scroll bars inside it). Drawn as a bar that moves.
class BarraDeLeitura : public QScrollBar {
public:
    BarraDeLeitura(Qt::Orientation orientacao, QWidget* pai) : QScrollBar(orientacao, pai) {}

protected:
    bool event(QEvent* e) override
    {
        if (!isEnabled()) {
            switch (e->type()) {
                case QEvent::MouseButtonPress:
                case QEvent::MouseButtonDblClick:
                    mousePressEvent(static_cast<QMouseEvent*>(e));
                    return true;
                case QEvent::MouseMove:
                    mouseMoveEvent(static_cast<QMouseEvent*>(e));
                    return true;
                case QEvent::MouseButtonRelease:
                    mouseReleaseEvent(static_cast<QMouseEvent*>(e));
                    return true;
                case QEvent::Wheel:
                    wheelEvent(static_cast<QWheelEvent*>(e));
                    return true;
                default:
                    break;
            }
        }
        return QScrollBar::event(e);
    }

    void initStyleOption(QStyleOptionSlider* opcao) const override
    {
        QScrollBar::initStyleOption(opcao);
        if (isEnabled()) return;
        opcao->state |= QStyle::State_Enabled;
        opcao->palette.setCurrentColorGroup(QPalette::Active);
    }
};

}  // namespace

// The table model the view reads: the grid's cells as they are shown. It answers the rows and
// columns the view has been told of: within a block of writes the grid has its new size before
// the view is told (at the block's end).
class Grade::Adaptador : public QAbstractTableModel {
public:
    Adaptador(Grade* grade)
        : QAbstractTableModel(grade), grade_(grade), linhas_(grade->Rows()), colunas_(grade->Cols())
    {
    }

    int rowCount(const QModelIndex& pai) const override { return pai.isValid() ? 0 : linhas_; }
    int columnCount(const QModelIndex& pai) const override { return pai.isValid() ? 0 : colunas_; }
    Qt::ItemFlags flags(const QModelIndex& i) const override { return i.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags; }

    QVariant data(const QModelIndex& i, int papel) const override
    {
        if (!i.isValid()) return {};
        const int l = i.row();
        const int c = i.column();
        // a cell the grid dropped within a block the view is not told of yet
        if (l >= grade_->Rows() || c >= grade_->Cols()) return {};
        switch (papel) {
            case Qt::DisplayRole:
                return grade_->TextMatrix(l, c);
            case Qt::BackgroundRole:
                // the cells in the grid's own colour are filled at once before they are drawn
                if (!grade_->fundoDistinto(l, c)) return {};
                return QBrush(cor(grade_->fundoEfetivo(l, c)));
            case Qt::ForegroundRole: {
                // the view's own text colour needs no brush of the cell's
                const QColor frente = cor(grade_->frenteEfetiva(l, c));
                if (frente == grade_->palette().color(QPalette::Text)) return {};
                return QBrush(frente);
            }
            case Qt::TextAlignmentRole:
                return static_cast<int>(alinhamentoQt(grade_->alinhamentoEfetivo(l, c)));
            default:
                return {};
        }
    }

    void linhas(int antes, int depois)
    {
        if (depois > antes) beginInsertRows({}, antes, depois - 1);
        else beginRemoveRows({}, depois, antes - 1);
    }
    void linhasFim(int antes, int depois)
    {
        linhas_ = depois;
        if (depois > antes) endInsertRows();
        else endRemoveRows();
    }
    void colunas(int antes, int depois)
    {
        if (depois > antes) beginInsertColumns({}, antes, depois - 1);
        else beginRemoveColumns({}, depois, antes - 1);
    }
    void colunasFim(int antes, int depois)
    {
        colunas_ = depois;
        if (depois > antes) endInsertColumns();
        else endRemoveColumns();
    }
    void mudou(int l1, int c1, int l2, int c2) { emit dataChanged(index(l1, c1), index(l2, c2)); }

private:
    Grade* grade_;
    int linhas_;
    int colunas_;
};

Grade::Grade(QWidget* pai) : QTableView(pai), adaptador_(new Adaptador(this))
{
    setModel(adaptador_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultSectionSize(px(LARGURA_PADRAO));
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(px(ALTURA_LINHA));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setVerticalScrollBar(new BarraDeLeitura(Qt::Vertical, this));
    setHorizontalScrollBar(new BarraDeLeitura(Qt::Horizontal, this));
    for (int c = 0; c < Cols(); ++c) aplicarColuna(c);
    aparenciaMudou();
    cursorMudou();
}

Grade::~Grade() = default;

void Grade::linhasMudando(int antes, int depois)
{
    // rows taken away from code under the cursor move it to a row that stays without scrolling the
    // grid, as every move of the cursor from code (the view would bring the cursor's column into
    // view: a grid laid out again came up scrolled to the last column of the layout before)
    rolavaAntes_ = hasAutoScroll();
    setAutoScroll(false);
    adaptador_->linhas(antes, depois);
    mudandoAntes_ = antes;
    mudandoDepois_ = depois;
}

void Grade::linhasMudaram()
{
    adaptador_->linhasFim(mudandoAntes_, mudandoDepois_);
    setAutoScroll(rolavaAntes_);
}

void Grade::colunasMudando(int antes, int depois)
{
    adaptador_->colunas(antes, depois);
    mudandoAntes_ = antes;
    mudandoDepois_ = depois;
}

void Grade::colunasMudaram()
{
    adaptador_->colunasFim(mudandoAntes_, mudandoDepois_);
    for (int c = mudandoAntes_; c < mudandoDepois_; ++c) aplicarColuna(c);
}

void Grade::celulasMudaram(int linha1, int coluna1, int linha2, int coluna2)
{
    if (linha2 < linha1 || coluna2 < coluna1) return;
    adaptador_->mudou(linha1, coluna1, linha2, coluna2);
    // the fixed rows or columns are others: what scrolls and how far
    if (FixedRows() != fixasLinhasVistas_ || FixedCols() != fixasColunasVistas_) {
        fixasLinhasVistas_ = FixedRows();
        fixasColunasVistas_ = FixedCols();
        updateGeometries();
        viewport()->update();
    }
    // a heading changed: its column may need to widen to hold it
    if (linha1 < FixedRows())
        for (int c = coluna1; c <= coluna2; ++c) aplicarColuna(c);
}

void Grade::colunaMudou(int coluna)
{
    aplicarColuna(coluna);
}

int Grade::larguraTextoCelula(int linha, int coluna) const
{
    // as the view paints the cell: its rectangle within the grid lines, the delegate's option
    // for that index, the style's text rectangle less its margin on either side
    QStyleOptionViewItem opcao;
    initViewItemOption(&opcao);
    const QModelIndex i = model()->index(linha, coluna);
    const int linhaGrade = showGrid() ? 1 : 0;
    opcao.rect = QRect(0, 0, columnWidth(coluna) - linhaGrade, rowHeight(linha) - linhaGrade);
    // what the delegate takes from the cells (a text; no icon, no check box)
    opcao.index = i;
    opcao.text = TextMatrix(linha, coluna);
    opcao.features |= QStyleOptionViewItem::HasDisplay;
    opcao.displayAlignment = alinhamentoQt(alinhamentoEfetivo(linha, coluna));
    const QRect texto = style()->subElementRect(QStyle::SE_ItemViewItemText, &opcao, this);
    const int margem = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return texto.width() - 2 * margem;
}

int Grade::larguraDosTitulos(int coluna) const
{
    const QFontMetricsF m(font());
    int maior = 0;
    for (int l = 0; l < FixedRows() && l < Rows(); ++l) {
        const QString t = TextMatrix(l, coluna);
        if (t.isEmpty()) continue;
        // the column less its text width is what the grid line and the margins take
        const int margens = columnWidth(coluna) - larguraTextoCelula(l, coluna);
        maior = std::max(maior, static_cast<int>(std::ceil(m.horizontalAdvance(t))) + margens);
    }
    return maior;
}

void Grade::aplicarColuna(int coluna)
{
    const int largura = ColWidth(coluna);
    setColumnHidden(coluna, largura == 0);
    // The layouts' widths were made for the family's screen font: a heading (a fixed row) that
    // the width cannot hold at the forms' font widens its column on the screen just enough, so
    // that it is never drawn cut short. ColWidth keeps the layout's width.
    if (largura > 0) setColumnWidth(coluna, std::max({px(largura), 1, larguraDosTitulos(coluna)}));
}

void Grade::changeEvent(QEvent* e)
{
    QTableView::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        for (int c = 0; c < Cols(); ++c) aplicarColuna(c);
}

bool Grade::viewportEvent(QEvent* e)
{
    // the wheel over a disabled grid scrolls it as over an enabled one (Qt drops it there)
    if (e->type() == QEvent::Wheel && !isEnabled()) {
        wheelEvent(static_cast<QWheelEvent*>(e));
        return true;
    }
    return QTableView::viewportEvent(e);
}

void Grade::paintEvent(QPaintEvent* e)
{
    // the cells that are neither fixed nor coloured of their own, in one fill of the grid's
    // colour under them (the grid lines and the cells with a colour are drawn over it)
    if (Rows() > FixedRows() && Cols() > FixedCols()) {
        const QHeaderView* v = verticalHeader();
        const QHeaderView* h = horizontalHeader();
        const QRect celulas(QPoint(h->sectionViewportPosition(FixedCols()), v->sectionViewportPosition(FixedRows())),
                            QPoint(h->length() - h->offset() - 1, v->length() - v->offset() - 1));
        QPainter p(viewport());
        p.fillRect(celulas.intersected(e->rect()), cor(BackColor()));
    }
    QTableView::paintEvent(e);
    QPainter p(viewport());
    desenharFixas(p, e->rect());
}

int Grade::larguraFixas() const
{
    int l = 0;
    for (int c = 0; c < FixedCols() && c < Cols(); ++c)
        if (!isColumnHidden(c)) l += columnWidth(c);
    return l;
}

int Grade::alturaFixas() const
{
    int a = 0;
    for (int r = 0; r < FixedRows() && r < Rows(); ++r) a += rowHeight(r);
    return a;
}

std::vector<int> Grade::colunasRolantes() const
{
    std::vector<int> r;
    for (int c = FixedCols(); c < model()->columnCount(); ++c)
        if (!isColumnHidden(c)) r.push_back(c);
    return r;
}

void Grade::updateGeometries()
{
    QTableView::updateGeometries();
    ajustarRolagemLateral();
}

void Grade::ajustarRolagemLateral()
{
    const int fixas = larguraFixas();
    if (fixas <= 0) return;
    const std::vector<int> rolantes = colunasRolantes();
    // the scrolling columns that stand whole beside the fixed ones at the end of the scroll
    const int cabe = viewport()->width() - fixas;
    int naVista = 0;
    for (int soma = 0, i = static_cast<int>(rolantes.size()) - 1; i >= 0; --i) {
        soma += columnWidth(rolantes[static_cast<size_t>(i)]);
        if (soma > cabe) break;
        ++naVista;
    }
    naVista = std::max(naVista, 1);
    QScrollBar* barra = horizontalScrollBar();
    const QSignalBlocker calado(barra);
    barra->setRange(0, std::max(0, static_cast<int>(rolantes.size()) - naVista));
    barra->setPageStep(naVista);
    barra->setSingleStep(1);
    aplicarDeslocamento();
}

void Grade::aplicarDeslocamento()
{
    if (larguraFixas() <= 0) return;
    const std::vector<int> rolantes = colunasRolantes();
    int deslocamento = 0;
    const QScrollBar* barra = horizontalScrollBar();
    QHeaderView* h = horizontalHeader();
    // a whole column beside the fixed ones at every value, the end of the scroll included (the
    // range ends where the last columns stand whole beside them): no column is seen half under them
    if (!rolantes.empty()) {
        const size_t v = std::min(static_cast<size_t>(std::max(barra->value(), 0)), rolantes.size() - 1);
        deslocamento = h->sectionPosition(rolantes[v]) - h->sectionPosition(rolantes.front());
    }
    if (horizontalHeader()->offset() == deslocamento) return;
    horizontalHeader()->setOffset(deslocamento);
    viewport()->update();
}

void Grade::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // the fixed cells moved with the rest: they are drawn again where they stay
    if (larguraFixas() > 0 || alturaFixas() > 0) {
        aplicarDeslocamento();
        viewport()->update();
    }
}

QModelIndex Grade::indexAt(const QPoint& ponto) const
{
    QModelIndex i = QTableView::indexAt(ponto);
    const int fixasX = horizontalHeader()->offset() > 0 ? larguraFixas() : 0;
    const int fixasY = verticalHeader()->offset() > 0 ? alturaFixas() : 0;
    if ((fixasX <= 0 || ponto.x() >= fixasX) && (fixasY <= 0 || ponto.y() >= fixasY)) return i;
    int linha = i.isValid() ? i.row() : rowAt(ponto.y());
    int coluna = i.isValid() ? i.column() : columnAt(ponto.x());
    if (fixasY > 0 && ponto.y() >= 0 && ponto.y() < fixasY)
        for (int r = 0; r < FixedRows(); ++r) {
            const int y = verticalHeader()->sectionPosition(r);
            if (ponto.y() >= y && ponto.y() < y + rowHeight(r)) linha = r;
        }
    if (fixasX > 0 && ponto.x() >= 0 && ponto.x() < fixasX)
        for (int c = 0; c < FixedCols(); ++c) {
            if (isColumnHidden(c)) continue;
            const int x = horizontalHeader()->sectionPosition(c);
            if (ponto.x() >= x && ponto.x() < x + columnWidth(c)) coluna = c;
        }
    if (linha < 0 || coluna < 0) return {};
    return model()->index(linha, coluna);
}

QRect Grade::visualRect(const QModelIndex& indice) const
{
    QRect r = QTableView::visualRect(indice);
    if (!indice.isValid() || r.isEmpty()) return r;
    if (indice.column() < FixedCols() && horizontalHeader()->offset() > 0)
        r.moveLeft(horizontalHeader()->sectionPosition(indice.column()));
    if (indice.row() < FixedRows() && verticalHeader()->offset() > 0)
        r.moveTop(verticalHeader()->sectionPosition(indice.row()));
    return r;
}

void Grade::scrollTo(const QModelIndex& indice, ScrollHint dica)
{
    const int lateral = horizontalScrollBar()->value();
    QTableView::scrollTo(indice, dica);
    if (!indice.isValid()) return;
    // a row that would stand under the fixed rows comes right below them
    const int fixasY = alturaFixas();
    if (indice.row() >= FixedRows() && fixasY > 0 && rowViewportPosition(indice.row()) < fixasY)
        verticalScrollBar()->setValue(std::max(0, indice.row() - FixedRows()));
    // sideways the scroll counts the columns beside the fixed ones
    if (larguraFixas() <= 0 || indice.column() < FixedCols()) return;
    horizontalScrollBar()->setValue(lateral);
    const std::vector<int> rolantes = colunasRolantes();
    const auto onde = std::find(rolantes.begin(), rolantes.end(), indice.column());
    if (onde == rolantes.end()) return;
    const int n = static_cast<int>(onde - rolantes.begin());
    QScrollBar* barra = horizontalScrollBar();
    if (n < barra->value()) {
        barra->setValue(n);
        return;
    }
    // the first value that shows the column whole (or starts with it, when it is wider than the room)
    const int cabe = viewport()->width() - larguraFixas();
    int v = barra->value();
    auto largura = [&](int de, int ate) {
        int s = 0;
        for (int k = de; k <= ate; ++k) s += columnWidth(rolantes[static_cast<size_t>(k)]);
        return s;
    };
    while (v < n && largura(v, n) > cabe) ++v;
    barra->setValue(std::min(v, barra->maximum()));
}

void Grade::desenharCelula(QPainter& p, const QRect& r, int linha, int coluna)
{
    // as the table view draws a cell: its option within the grid lines, the row's panel, the
    // delegate, then the lines at its right and bottom edges
    const QModelIndex i = model()->index(linha, coluna);
    const int linhaGrade = showGrid() ? 1 : 0;
    QStyleOptionViewItem opcao;
    initViewItemOption(&opcao);
    opcao.rect = QRect(r.x(), r.y(), r.width() - linhaGrade, r.height() - linhaGrade);
    opcao.palette.setCurrentColorGroup(isEnabled() ? QPalette::Normal : QPalette::Disabled);
    if (!isEnabled()) opcao.state &= ~QStyle::State_Enabled;
    style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &opcao, &p, this);
    itemDelegateForIndex(i)->paint(&p, opcao, i);
    if (!showGrid()) return;
    const QColor linhas = static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &opcao, this));
    p.save();
    p.setPen(QPen(linhas, 1, gridStyle()));
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.restore();
}

void Grade::desenharFixas(QPainter& p, const QRect& area)
{
    const bool colunas = FixedCols() > 0 && horizontalHeader()->offset() > 0 && larguraFixas() > 0;
    const bool linhas = FixedRows() > 0 && verticalHeader()->offset() > 0 && alturaFixas() > 0;
    if (!colunas && !linhas) return;
    QHeaderView* h = horizontalHeader();
    QHeaderView* v = verticalHeader();
    const int largura = viewport()->width(), altura = viewport()->height();
    // where each drawn row and column stands: a fixed one at its own place, the others scrolled
    auto xDe = [&](int c) { return c < FixedCols() && colunas ? h->sectionPosition(c) : columnViewportPosition(c); };
    auto yDe = [&](int r) { return r < FixedRows() && linhas ? v->sectionPosition(r) : rowViewportPosition(r); };
    auto fundo = [&](const QRect& faixa) { p.fillRect(faixa, cor(BackColorBkg())); };
    p.setClipRect(area);
    if (colunas) {
        // the fixed columns, down every row in view
        const QRect faixa(0, 0, larguraFixas(), altura);
        fundo(faixa);
        // the rows in view: the fixed ones and those scrolled past them
        const int ultima = v->logicalIndexAt(altura - 1) < 0 ? model()->rowCount() - 1 : v->logicalIndexAt(altura - 1);
        for (int r = 0; r <= ultima; ++r) {
            if (r == FixedRows()) r = std::max(r, v->logicalIndexAt(0));
            if (r < 0 || r > ultima) break;
            const int y = yDe(r);
            if (y + rowHeight(r) <= 0 || y >= altura) continue;
            for (int c = 0; c < FixedCols(); ++c)
                if (!isColumnHidden(c)) desenharCelula(p, QRect(xDe(c), y, columnWidth(c), rowHeight(r)), r, c);
        }
    }
    if (linhas) {
        // the fixed rows, across every column in view (the fixed columns' corner last)
        fundo(QRect(0, 0, largura, alturaFixas()));
        for (int r = 0; r < FixedRows(); ++r)
            for (int c = model()->columnCount() - 1; c >= 0; --c) {
                if (isColumnHidden(c)) continue;
                const int x = xDe(c);
                if (x + columnWidth(c) <= 0 || x >= largura) continue;
                desenharCelula(p, QRect(x, yDe(r), columnWidth(c), rowHeight(r)), r, c);
            }
    }
}

void Grade::aparenciaMudou()
{
    setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; background-color: %2; }")
                      .arg(cor(GridColor()).name(), cor(BackColorBkg()).name()));
    viewport()->update();
}

void Grade::cursorMudou()
{
    if (Rows() == 0 || Cols() == 0) return;
    // moving the cursor from code does not scroll the grid, now or when a hidden grid is shown
    // later (only the user's own moves do)
    const bool rolar = hasAutoScroll();
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(adaptador_->index(Row(), Col()), QItemSelectionModel::NoUpdate);
    setAutoScroll(rolar);
}

void Grade::moverCursorPara(int linha, int coluna)
{
    if (linha < FixedRows()) return;
    // a fixed column of a data row is that row's heading: the row is picked, from its first
    // column that is not fixed
    if (coluna < FixedCols()) coluna = std::min(FixedCols(), Cols() - 1);
    setRow(linha);
    setCol(coluna);
}

void Grade::clicarCelula(int linha, int coluna)
{
    if (linha < 0 || linha >= Rows() || coluna < 0 || coluna >= Cols())
        throw std::logic_error("no cell " + std::to_string(linha) + "," + std::to_string(coluna) + " on " +
                               objectName().toStdString());
    linhaMouse_ = linha;
    colunaMouse_ = coluna;
    moverCursorPara(linha, coluna);
    if (Click && !segurarDuranteLeitura(this, Click)) fronteira(Click);
}

void Grade::duploCliqueCelula(int linha, int coluna)
{
    clicarCelula(linha, coluna);
    if (DblClick && !segurarDuranteLeitura(this, DblClick)) fronteira(DblClick);
}

void Grade::mousePressEvent(QMouseEvent* e)
{
    QTableView::mousePressEvent(e);
    const QModelIndex i = indexAt(e->position().toPoint());
    linhaMouse_ = i.isValid() ? i.row() : -1;
    colunaMouse_ = i.isValid() ? i.column() : -1;
    if (e->button() == Qt::LeftButton && i.isValid()) moverCursorPara(i.row(), i.column());
    cursorMudou();
}

void Grade::mouseReleaseEvent(QMouseEvent* e)
{
    QTableView::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton) return;
    // the release that ends a double click: its first click ran Click, DblClick ran since
    if (duplo_) {
        duplo_ = false;
        return;
    }
    // a press that landed on no cell (the empty area under the last row or past the last column)
    // leaves the current row where it was and runs no Click: no screen takes that row for the one
    // clicked
    if (linhaMouse_ < 0) return;
    if (Click && !segurarDuranteLeitura(this, Click)) fronteira(Click);
}

void Grade::mouseDoubleClickEvent(QMouseEvent* e)
{
    QTableView::mouseDoubleClickEvent(e);
    if (e->button() != Qt::LeftButton) return;
    duplo_ = true;
    // the row under the pointer, whatever the first click's Click did to the grid (a reload
    // puts the cursor back on the first row)
    const QModelIndex i = indexAt(e->position().toPoint());
    linhaMouse_ = i.isValid() ? i.row() : -1;
    colunaMouse_ = i.isValid() ? i.column() : -1;
    if (!i.isValid()) return;  // on no cell: no DblClick either
    moverCursorPara(i.row(), i.column());
    cursorMudou();
    if (DblClick && !segurarDuranteLeitura(this, DblClick)) fronteira(DblClick);
}

}  // namespace plataforma::ui
