#include "grade.h"

#include "erro.h"
#include "texto.h"

#include <algorithm>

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
    celulas_.assign(2, std::vector<Celula>(2));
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
    if (linhas < 0) linhaInvalida();
    if (linhas == linhas_) return;
    const int antes = linhas_;
    linhasMudando(antes, linhas);
    celulas_.resize(static_cast<size_t>(linhas), std::vector<Celula>(static_cast<size_t>(colunas_)));
    linhas_ = linhas;
    fixasLinhas_ = std::min(fixasLinhas_, linhas);
    const bool cursor = linha_ >= linhas;
    if (cursor) linha_ = std::max(linhas - 1, 0);
    linhasMudaram();
    if (cursor) cursorMudou();
}

void ModeloGrade::setCols(int colunas)
{
    if (colunas < 0) colunaInvalida();
    if (colunas == colunas_) return;
    const int antes = colunas_;
    colunasMudando(antes, colunas);
    for (auto& linha : celulas_) linha.resize(static_cast<size_t>(colunas));
    infoColunas_.resize(static_cast<size_t>(colunas));
    colunas_ = colunas;
    fixasColunas_ = std::min(fixasColunas_, colunas);
    const bool cursor = coluna_ >= colunas;
    if (cursor) coluna_ = std::max(colunas - 1, 0);
    colunasMudaram();
    if (cursor) cursorMudou();
}

void ModeloGrade::setFixedRows(int n)
{
    if (n < 0 || n > linhas_) linhaInvalida();
    fixasLinhas_ = n;
    celulasMudaram(0, 0, linhas_ - 1, colunas_ - 1);
}

void ModeloGrade::setFixedCols(int n)
{
    if (n < 0 || n > colunas_) colunaInvalida();
    fixasColunas_ = n;
    celulasMudaram(0, 0, linhas_ - 1, colunas_ - 1);
}

void ModeloGrade::setRow(int linha)
{
    exigirLinha(linha);
    if (linha == linha_) return;
    linha_ = linha;
    cursorMudou();
}

void ModeloGrade::setCol(int coluna)
{
    exigirColuna(coluna);
    if (coluna == coluna_) return;
    coluna_ = coluna;
    cursorMudou();
}

QString ModeloGrade::TextMatrix(int linha, int coluna) const
{
    exigirLinha(linha);
    exigirColuna(coluna);
    return celula(linha, coluna).texto;
}

int ModeloGrade::ColunaDoTitulo(const QString& titulo) const
{
    if (linhas_ < 1) return -1;
    for (int c = 0; c < colunas_; ++c)
        if (celula(0, c).texto == titulo) return c;
    return -1;
}

QString ModeloGrade::TextMatrixDoTitulo(int linha, const QString& titulo) const
{
    const int coluna = ColunaDoTitulo(titulo);
    return coluna < 0 ? QString() : TextMatrix(linha, coluna);
}

void ModeloGrade::setTextMatrix(int linha, int coluna, const QString& texto)
{
    exigirLinha(linha);
    exigirColuna(coluna);
    celula(linha, coluna).texto = texto;
    celulasMudaram(linha, coluna, linha, coluna);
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
    colunaMudou(coluna);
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
    colunaMudou(coluna);
    if (linhas_ > 0) celulasMudaram(0, coluna, linhas_ - 1, coluna);
}

const ModeloGrade::Celula& ModeloGrade::celulaAtual() const
{
    exigirLinha(linha_);
    exigirColuna(coluna_);
    return celula(linha_, coluna_);
}

ModeloGrade::Celula& ModeloGrade::celulaAtual()
{
    exigirLinha(linha_);
    exigirColuna(coluna_);
    return celula(linha_, coluna_);
}

int ModeloGrade::CellAlignment() const
{
    const int proprio = celulaAtual().alinhamento;
    return proprio >= 0 ? proprio : infoColunas_[static_cast<size_t>(coluna_)].alinhamento;
}

void ModeloGrade::setCellAlignment(int alinhamento)
{
    exigirAlinhamento(alinhamento);
    celulaAtual().alinhamento = static_cast<signed char>(alinhamento);
    celulasMudaram(linha_, coluna_, linha_, coluna_);
}

void ModeloGrade::mudarCorDaCelula(long long Celula::*cor, long long valor)
{
    if (valor < COR_PADRAO) valorInvalido();
    celulaAtual().*cor = valor;
    celulasMudaram(linha_, coluna_, linha_, coluna_);
}

long long ModeloGrade::CellBackColor() const
{
    return celulaAtual().fundo;
}
void ModeloGrade::setCellBackColor(long long cor)
{
    mudarCorDaCelula(&Celula::fundo, cor);
}
long long ModeloGrade::CellForeColor() const
{
    return celulaAtual().frente;
}
void ModeloGrade::setCellForeColor(long long cor)
{
    mudarCorDaCelula(&Celula::frente, cor);
}

void ModeloGrade::mudarCor(long long& destino, long long cor)
{
    if (cor < 0) valorInvalido();
    destino = cor;
    aparenciaMudou();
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

void ModeloGrade::Clear()
{
    for (auto& linha : celulas_)
        for (auto& c : linha) c = Celula();
    if (linhas_ > 0 && colunas_ > 0) celulasMudaram(0, 0, linhas_ - 1, colunas_ - 1);
}

int ModeloGrade::alinhamentoEfetivo(int linha, int coluna) const
{
    const Celula& c = celula(linha, coluna);
    const int a = c.alinhamento >= 0 ? c.alinhamento : infoColunas_[static_cast<size_t>(coluna)].alinhamento;
    if (a != ALINHAMENTO_GERAL) return a;
    // general: numbers to the right, everything else to the left (both centred vertically)
    return texto::lerNumero(c.texto) ? 7 : 1;
}

long long ModeloGrade::fundoEfetivo(int linha, int coluna) const
{
    const long long proprio = celula(linha, coluna).fundo;
    if (proprio != COR_PADRAO) return proprio;
    return fixa(linha, coluna) ? fundoFixo_ : fundo_;
}

long long ModeloGrade::frenteEfetiva(int linha, int coluna) const
{
    const long long propria = celula(linha, coluna).frente;
    if (propria != COR_PADRAO) return propria;
    return fixa(linha, coluna) ? frenteFixo_ : frente_;
}

}  // namespace plataforma::ui
