/*
 * Holds the texts, formats, column settings, cursor and colours of a grid and tells the view what
 * changed. Texts live in one row object per line, while cell formats sit in a map that has entries
 * just for cells given one. Setters check their arguments first, throwing runtime errors 30009,
 * 30010 or 380, then change the state, then report through the avisar methods. Those call the
 * view's hooks at once or, between abrirBloco and fecharBloco, gather the changes in pendencias_
 * for one report at the end. The row and column counts must stay in step with textos_ and
 * infoColunas_.
 */
#include "grade.h"

#include "erro.h"
#include "texto.h"

#include <algorithm>
#include <utility>
#include <iterator>

namespace plataforma::ui {

namespace {

[[noreturn]] void linhaInvalida()
{
    throw ErroExecucao(30009, QStringLiteral("Invalid Row value"));
}

[[noreturn]] void colunaInvalida()
{
    throw ErroExecucao(30010, QStringLiteral("Invalid Col value"));
}

[[noreturn]] void valorInvalido()
{
    throw ErroExecucao(380, QStringLiteral("Invalid property value"));
}

}  // namespace

ModeloGrade::ModeloGrade()
{
    linhas_ = 2;
    colunas_ = 2;
    textos_.resize(2);
    infoColunas_.assign(2, Coluna());
}

void ModeloGrade::exigirLinha(int linha) const
{
    if (linha < 0 || linha >= linhas_) linhaInvalida();
}

void ModeloGrade::exigirColuna(int coluna) const
{
    if (coluna < 0 || coluna >= colunas_) colunaInvalida();
}

void ModeloGrade::exigirAlinhamento(int alinhamento)
{
    if (alinhamento < 0 || alinhamento > 9) valorInvalido();
}

void ModeloGrade::setRows(int linhas)
{
    mudarLinhas(linhas, nullptr);
}

// After a cut from 5 rows to 2 the result still has 5 entries: the first 2 are moved-from, their
// contents back in the grid, and entries 2 to 4 are the removed rows. With an equal or larger
// count it comes back empty, though the grid still grows.
std::vector<LinhaGrade> ModeloGrade::retirarLinhas(int linhas)
{
    std::vector<LinhaGrade> fora;
    mudarLinhas(linhas, &fora);
    return fora;
}

void ModeloGrade::mudarLinhas(int linhas, std::vector<LinhaGrade>* fora)
{
    if (linhas < 0) linhaInvalida();
    if (linhas == linhas_) return;
    const int antes = linhas_;
    // Outside a block the view hears of the change before the rows move and again after linhas_ is
    // set; inside one, fecharBloco makes both calls.
    if (!blocos_) linhasMudando(antes, linhas);
    if (fora && linhas < antes) {
        // the rows handed over whole, the ones that stay taken back: what this costs is the rows
        // that stay, not those that go
        fora->swap(textos_);
        textos_.reserve(static_cast<size_t>(linhas));
        std::move(fora->begin(), fora->begin() + linhas, std::back_inserter(textos_));
    } else {
        // the new rows hold no cell until one of theirs is written
        textos_.resize(static_cast<size_t>(linhas));
    }
    // Formats are keyed by position, so those of removed rows must go or rows added later would
    // show them.
    if (linhas < antes) soltarFormatos(linhas, colunas_);
    linhas_ = linhas;
    fixasLinhas_ = std::min(fixasLinhas_, linhas);
    const bool cursor = linha_ >= linhas;
    // With no rows left the cursor rests at 0, which exigirLinha still rejects, so the Cell
    // properties throw on an empty grid.
    if (cursor) linha_ = std::max(linhas - 1, 0);
    // The lowest count reached tells fecharBloco which rows were dropped and made again, even when
    // the final count equals the first.
    if (blocos_) pendencias_.menosLinhas = std::min(pendencias_.menosLinhas, linhas);
    else linhasMudaram();
    if (cursor) avisarCursor();
}

void ModeloGrade::setCols(int colunas)
{
    if (colunas < 0) colunaInvalida();
    if (colunas == colunas_) return;
    const int antes = colunas_;
    if (!blocos_) colunasMudando(antes, colunas);
    // the texts past the last column go (a column added again comes back empty)
    if (colunas < antes)
        for (LinhaGrade& linha : textos_) linha.cortar(colunas);
    if (colunas < antes) soltarFormatos(linhas_, colunas);
    infoColunas_.resize(static_cast<size_t>(colunas));
    colunas_ = colunas;
    fixasColunas_ = std::min(fixasColunas_, colunas);
    const bool cursor = coluna_ >= colunas;
    if (cursor) coluna_ = std::max(colunas - 1, 0);
    if (blocos_) pendencias_.menosColunas = std::min(pendencias_.menosColunas, colunas);
    else colunasMudaram();
    if (cursor) avisarCursor();
}

void ModeloGrade::setFixedRows(int n)
{
    if (n < 0 || n > linhas_) linhaInvalida();
    fixasLinhas_ = n;
    avisarCelulas(0, 0, linhas_ - 1, colunas_ - 1);
}

void ModeloGrade::setFixedCols(int n)
{
    if (n < 0 || n > colunas_) colunaInvalida();
    fixasColunas_ = n;
    avisarCelulas(0, 0, linhas_ - 1, colunas_ - 1);
}

void ModeloGrade::setRow(int linha)
{
    exigirLinha(linha);
    if (linha == linha_) return;
    linha_ = linha;
    avisarCursor();
}

void ModeloGrade::setCol(int coluna)
{
    exigirColuna(coluna);
    if (coluna == coluna_) return;
    coluna_ = coluna;
    avisarCursor();
}

QString ModeloGrade::TextMatrix(int linha, int coluna) const
{
    exigirLinha(linha);
    exigirColuna(coluna);
    return textos_[static_cast<size_t>(linha)].texto(coluna);
}

int ModeloGrade::ColunaDoTitulo(const QString& titulo) const
{
    if (linhas_ < 1) return -1;
    for (int c = 0; c < colunas_; ++c)
        if (textos_[0].texto(c) == titulo) return c;
    return -1;
}

QString ModeloGrade::TextMatrixDoTitulo(int linha, const QString& titulo) const
{
    const int coluna = ColunaDoTitulo(titulo);
    // A missing title gives an empty text before the row is checked, so a bad row throws only when
    // the title exists.
    return coluna < 0 ? QString() : TextMatrix(linha, coluna);
}

void ModeloGrade::setTextMatrix(int linha, int coluna, const QString& texto)
{
    exigirLinha(linha);
    exigirColuna(coluna);
    textos_[static_cast<size_t>(linha)].definir(coluna, texto);
    avisarCelulas(linha, coluna, linha, coluna);
}

void ModeloGrade::escreverLinhas(int primeira, const std::vector<QStringList>& linhas)
{
    if (primeira < 0 || primeira > linhas_) linhaInvalida();
    std::vector<LinhaGrade> r;
    r.reserve(linhas.size());
    MontagemLinha m;
    for (const QStringList& textos : linhas) {
        const int n = std::min(static_cast<int>(textos.size()), colunas_);
        for (int c = 0; c < n; ++c) m << textos[c];
        r.push_back(m.tirar());
    }
    tomarLinhas(primeira, std::move(r));
}

void ModeloGrade::escreverLinhas(int primeira, std::vector<QStringList>&& linhas)
{
    escreverLinhas(primeira, std::as_const(linhas));
}

void ModeloGrade::tomarLinhas(int primeira, std::vector<LinhaGrade>&& linhas)
{
    if (primeira < 0 || primeira > linhas_) linhaInvalida();
    if (linhas.empty()) return;
    // linhas_ is raised below without a notice, so this block is what tells the view: on closing,
    // fecharBloco finds the count changed. With 10 rows, primeira 8 and 5 new rows, rows 8 and 9
    // are overlaid, 10 to 12 appended, and rows 8 to 12 reported.
    const Bloco bloco(*this);
    const int fim = primeira + static_cast<int>(linhas.size());
    int maisLarga = 0;
    // the rows the grid holds: the cells the rows give, the others kept
    const int existentes = std::min(fim, linhas_);
    for (int l = primeira; l < existentes; ++l) {
        LinhaGrade& nova = linhas[static_cast<size_t>(l - primeira)];
        nova.cortar(colunas_);
        maisLarga = std::max(maisLarga, nova.size());
        textos_[static_cast<size_t>(l)].sobrepor(nova);
    }
    // the rows past them: each becomes the grid's row, cut to the width (the view is told of them
    // with the block, as setRows would tell it)
    if (fim > linhas_) {
        // grown by half again at least: a long search hands over thousands of batches, and a room
        // made to the batch's end moved every row of the grid at each one
        if (textos_.capacity() < static_cast<size_t>(fim))
            textos_.reserve(std::max(static_cast<size_t>(fim), textos_.capacity() + textos_.capacity() / 2));
        for (int l = linhas_; l < fim; ++l) {
            LinhaGrade& nova = linhas[static_cast<size_t>(l - primeira)];
            nova.cortar(colunas_);
            maisLarga = std::max(maisLarga, nova.size());
            textos_.push_back(std::move(nova));
        }
        linhas_ = fim;
    }
    // maisLarga limits the report to the columns the rows reached; if every row was empty it is 0
    // and incluir ignores the rectangle.
    avisarCelulas(primeira, 0, fim - 1, maisLarga - 1);
}

size_t ModeloGrade::bytesTextos() const
{
    size_t n = textos_.capacity() * sizeof(LinhaGrade);
    for (const LinhaGrade& l : textos_) n += l.bytes();
    return n;
}

int ModeloGrade::ColWidth(int coluna) const
{
    exigirColuna(coluna);
    return infoColunas_[static_cast<size_t>(coluna)].largura;
}

void ModeloGrade::setColWidth(int coluna, int twips)
{
    exigirColuna(coluna);
    if (twips < -1) valorInvalido();
    infoColunas_[static_cast<size_t>(coluna)].largura = twips == -1 ? LARGURA_PADRAO : twips;
    avisarColuna(coluna);
}

int ModeloGrade::ColAlignment(int coluna) const
{
    exigirColuna(coluna);
    return infoColunas_[static_cast<size_t>(coluna)].alinhamento;
}

void ModeloGrade::setColAlignment(int coluna, int alinhamento)
{
    exigirColuna(coluna);
    exigirAlinhamento(alinhamento);
    infoColunas_[static_cast<size_t>(coluna)].alinhamento = alinhamento;
    avisarColuna(coluna);
    if (linhas_ > 0) avisarCelulas(0, coluna, linhas_ - 1, coluna);
}

const ModeloGrade::Formato& ModeloGrade::formato(int linha, int coluna) const
{
    // Cells without a format share this one object, so reading never adds to formatos_.
    static const Formato nenhum;
    const auto f = formatos_.find(chave(linha, coluna));
    return f == formatos_.end() ? nenhum : f->second;
}

void ModeloGrade::soltarFormatos(int linhas, int colunas)
{
    for (auto f = formatos_.begin(); f != formatos_.end();) {
        // The key holds the row in its upper 32 bits and the column in its lower 32: (3 << 32) + 2
        // is row 3, column 2. erase returns the next entry, which keeps the loop's iterator valid.
        const int l = static_cast<int>(f->first >> 32), c = static_cast<int>(f->first & 0xFFFFFFFFu);
        f = l >= linhas || c >= colunas ? formatos_.erase(f) : std::next(f);
    }
}

const ModeloGrade::Formato& ModeloGrade::formatoAtual() const
{
    exigirLinha(linha_);
    exigirColuna(coluna_);
    return formato(linha_, coluna_);
}

// The writing counterpart of formatoAtual: operator[] creates the entry when the cell has none, so
// callers check their value first, or a refused one would leave an entry behind.
ModeloGrade::Formato& ModeloGrade::formatoAtualProprio()
{
    exigirLinha(linha_);
    exigirColuna(coluna_);
    return formatos_[chave(linha_, coluna_)];
}

int ModeloGrade::CellAlignment() const
{
    const int proprio = formatoAtual().alinhamento;
    return proprio >= 0 ? proprio : infoColunas_[static_cast<size_t>(coluna_)].alinhamento;
}

void ModeloGrade::setCellAlignment(int alinhamento)
{
    exigirAlinhamento(alinhamento);
    formatoAtualProprio().alinhamento = static_cast<signed char>(alinhamento);
    avisarCelulas(linha_, coluna_, linha_, coluna_);
}

// cor selects which colour field of the format is written. COR_PADRAO is accepted and hands the
// cell back to the grid's colours; anything below it throws error 380.
void ModeloGrade::mudarCorDaCelula(long long Formato::*cor, long long valor)
{
    if (valor < COR_PADRAO) valorInvalido();
    formatoAtualProprio().*cor = valor;
    avisarCelulas(linha_, coluna_, linha_, coluna_);
}

long long ModeloGrade::CellBackColor() const
{
    return formatoAtual().fundo;
}
void ModeloGrade::setCellBackColor(long long cor)
{
    mudarCorDaCelula(&Formato::fundo, cor);
}
long long ModeloGrade::CellForeColor() const
{
    return formatoAtual().frente;
}
void ModeloGrade::setCellForeColor(long long cor)
{
    mudarCorDaCelula(&Formato::frente, cor);
}

void ModeloGrade::mudarCor(long long& destino, long long cor)
{
    if (cor < 0) valorInvalido();
    destino = cor;
    avisarAparencia();
}

void ModeloGrade::setBackColor(long long cor)
{
    mudarCor(fundo_, cor);
}
void ModeloGrade::setForeColor(long long cor)
{
    mudarCor(frente_, cor);
}
void ModeloGrade::setBackColorFixed(long long cor)
{
    mudarCor(fundoFixo_, cor);
}
void ModeloGrade::setForeColorFixed(long long cor)
{
    mudarCor(frenteFixo_, cor);
}
void ModeloGrade::setBackColorBkg(long long cor)
{
    mudarCor(fundoVazio_, cor);
}
void ModeloGrade::setGridColor(long long cor)
{
    mudarCor(corLinhas_, cor);
}

// Empties texts and cell formats; the size, column widths and alignments, fixed counts, colours
// and cursor stay.
void ModeloGrade::Clear()
{
    for (LinhaGrade& linha : textos_) linha = LinhaGrade();
    formatos_.clear();
    if (linhas_ > 0 && colunas_ > 0) avisarCelulas(0, 0, linhas_ - 1, colunas_ - 1);
}

void ModeloGrade::abrirBloco()
{
    // Blocks nest: only the outermost records the size the view last saw.
    if (blocos_++ > 0) return;
    pendencias_ = Pendencias();
    pendencias_.linhasVistas = pendencias_.menosLinhas = linhas_;
    pendencias_.colunasVistas = pendencias_.menosColunas = colunas_;
}

// Reports a block's changes when the outermost one closes: sizes, then one rectangle of cells,
// then columns, appearance and cursor. If the view knew 10 rows and the block went to 1 and back
// to 10, no count changed, but menosLinhas is 1 and rows 1 to 9 are reported as changed cells.
void ModeloGrade::fecharBloco()
{
    if (--blocos_ > 0) return;
    // Moved out before the hooks run: blocos_ is 0 by now, so a hook that changes the grid or
    // opens a block does not disturb these records.
    Pendencias p = std::move(pendencias_);
    pendencias_ = Pendencias();
    // the rows and columns first: the view then knows the grid's size
    if (linhas_ != p.linhasVistas) {
        linhasMudando(p.linhasVistas, linhas_);
        linhasMudaram();
    }
    if (colunas_ != p.colunasVistas) {
        colunasMudando(p.colunasVistas, colunas_);
        colunasMudaram();
    }
    // the cells written, and those of rows (columns) the view knew that were dropped and made
    // again: one change over all of them
    incluir(p, p.menosLinhas, 0, std::min(p.linhasVistas, linhas_) - 1, colunas_ - 1);
    incluir(p, 0, p.menosColunas, linhas_ - 1, std::min(p.colunasVistas, colunas_) - 1);
    // Rows written and then removed within the block are clipped off: a lone write to row 9
    // followed by a cut to 5 rows gives l2 = 4, below linha1, and no call.
    const int l2 = std::min(p.linha2, linhas_ - 1), c2 = std::min(p.coluna2, colunas_ - 1);
    if (p.linha1 <= l2 && p.coluna1 <= c2) celulasMudaram(p.linha1, p.coluna1, l2, c2);
    std::sort(p.colunas.begin(), p.colunas.end());
    p.colunas.erase(std::unique(p.colunas.begin(), p.colunas.end()), p.colunas.end());
    for (int c : p.colunas)
        if (c < colunas_) colunaMudou(c);
    if (p.aparencia) aparenciaMudou();
    if (p.cursor) cursorMudou();
}

// Grows the bounding rectangle; linha2 below linha1 marks it empty. Cells (1, 1) and (5, 3) become
// rows 1 to 5 and columns 1 to 3, including cells nobody wrote.
void ModeloGrade::incluir(Pendencias& p, int linha1, int coluna1, int linha2, int coluna2)
{
    if (linha2 < linha1 || coluna2 < coluna1) return;
    if (p.linha2 < p.linha1) {
        p.linha1 = linha1, p.coluna1 = coluna1, p.linha2 = linha2, p.coluna2 = coluna2;
        return;
    }
    p.linha1 = std::min(p.linha1, linha1), p.coluna1 = std::min(p.coluna1, coluna1);
    p.linha2 = std::max(p.linha2, linha2), p.coluna2 = std::max(p.coluna2, coluna2);
}

void ModeloGrade::avisarCelulas(int linha1, int coluna1, int linha2, int coluna2)
{
    if (blocos_) incluir(pendencias_, linha1, coluna1, linha2, coluna2);
    else celulasMudaram(linha1, coluna1, linha2, coluna2);
}

void ModeloGrade::avisarColuna(int coluna)
{
    if (!blocos_) colunaMudou(coluna);
    else if (pendencias_.colunas.empty() || pendencias_.colunas.back() != coluna) pendencias_.colunas.push_back(coluna);
}

void ModeloGrade::avisarAparencia()
{
    if (!blocos_) aparenciaMudou();
    else pendencias_.aparencia = true;
}

void ModeloGrade::avisarCursor()
{
    if (!blocos_) cursorMudou();
    else pendencias_.cursor = true;
}

// The cell's own alignment wins, then the column's; if that is ALINHAMENTO_GERAL the text decides,
// 7 when lerNumero reads a number and 1 otherwise. Row and column are not checked here, so the
// caller must pass valid ones.
int ModeloGrade::alinhamentoEfetivo(int linha, int coluna) const
{
    const int proprio = formato(linha, coluna).alinhamento;
    const int a = proprio >= 0 ? proprio : infoColunas_[static_cast<size_t>(coluna)].alinhamento;
    if (a != ALINHAMENTO_GERAL) return a;
    // general: numbers to the right, everything else to the left (both centred vertically)
    if (textos_[static_cast<size_t>(linha)].celulaVazia(coluna)) return 1;
    return texto::lerNumero(textos_[static_cast<size_t>(linha)].texto(coluna)) ? 7 : 1;
}

// The cell's own colour wins over the fixed area's, and that over the grid's.
long long ModeloGrade::fundoEfetivo(int linha, int coluna) const
{
    const long long proprio = formato(linha, coluna).fundo;
    if (proprio != COR_PADRAO) return proprio;
    return fixa(linha, coluna) ? fundoFixo_ : fundo_;
}

bool ModeloGrade::fundoDistinto(int linha, int coluna) const
{
    return fixa(linha, coluna) || formato(linha, coluna).fundo != COR_PADRAO;
}

long long ModeloGrade::frenteEfetiva(int linha, int coluna) const
{
    const long long propria = formato(linha, coluna).frente;
    if (propria != COR_PADRAO) return propria;
    return fixa(linha, coluna) ? frenteFixo_ : frente_;
}

}  // namespace plataforma::ui
