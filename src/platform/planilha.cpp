#include "planilha.h"

#include "erro.h"
#include "sistema.h"

#include <QFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <tuple>

namespace plataforma::planilha {

namespace {

[[noreturn]] void erroArquivo(const QString& detalhe)
{
    throw ErroExecucao(75, QStringLiteral("Path/File access error: ") + detalhe);
}

// Fitted widths: the longest text of the column plus a little room, within sensible bounds.
constexpr double LARGURA_MINIMA = 4;
constexpr double LARGURA_MAXIMA = 80;
constexpr double FOLGA_LARGURA = 2;

}  // namespace

Celula& Planilha::em(int linha, int coluna)
{
    if (linha < 1 || coluna < 1 || linha > 1048576 || coluna > 16384)
        throw ErroExecucao(1004, QStringLiteral("Application-defined or object-defined error"));
    return celulas_[{linha, coluna}];
}

void Planilha::escrever(int linha, int coluna, const QString& texto)
{
    em(linha, coluna).texto = texto;
}

void Planilha::definirFonte(int linha, int coluna, const QString& nome, bool negrito)
{
    Celula& c = em(linha, coluna);
    c.fonte = nome;
    c.negrito = negrito;
}

void Planilha::formatarTabela(int primeiraLinha, int primeiraColuna, int ultimaLinha, int ultimaColuna)
{
    for (int c = primeiraColuna; c <= ultimaColuna; ++c) {
        double maior = 0;
        for (int l = primeiraLinha; l <= ultimaLinha; ++l) {
            Celula& cel = em(l, c);
            cel.borda = true;
            if (l == primeiraLinha) cel.negrito = true;
            maior = std::max(maior, static_cast<double>(cel.texto.size()));
        }
        definirLargura(c, std::clamp(maior + FOLGA_LARGURA, LARGURA_MINIMA, LARGURA_MAXIMA));
    }
}

void Planilha::definirLargura(int coluna, double caracteres)
{
    em(1, coluna);  // checks the column
    larguras_[coluna] = caracteres;
}

Celula Planilha::celula(int linha, int coluna) const
{
    auto it = celulas_.find({linha, coluna});
    return it == celulas_.end() ? Celula() : it->second;
}

double Planilha::largura(int coluna) const
{
    auto it = larguras_.find(coluna);
    return it == larguras_.end() ? 0 : it->second;
}

QString Planilha::salvar() const
{
    const QString caminho = sistema::novoArquivoTemporario(QStringLiteral("xlsx"));

    const QByteArray nomeArquivo = QFile::encodeName(caminho);
    lxw_workbook* pasta = workbook_new(nomeArquivo.constData());
    if (!pasta) {
        QFile::remove(caminho);
        erroArquivo(QStringLiteral("cannot write ") + caminho);
    }
    lxw_worksheet* folha = workbook_add_worksheet(pasta, nullptr);

    // one format for each combination in use
    std::map<std::tuple<QString, bool, bool>, lxw_format*> formatos;
    auto formato = [&](const Celula& c) -> lxw_format* {
        if (c.fonte.isEmpty() && !c.negrito && !c.borda) return nullptr;
        auto chave = std::make_tuple(c.fonte, c.negrito, c.borda);
        auto it = formatos.find(chave);
        if (it != formatos.end()) return it->second;
        lxw_format* f = workbook_add_format(pasta);
        if (!c.fonte.isEmpty()) format_set_font_name(f, c.fonte.toUtf8().constData());
        if (c.negrito) format_set_bold(f);
        if (c.borda) format_set_border(f, LXW_BORDER_THIN);
        formatos.emplace(chave, f);
        return f;
    };

    lxw_error erro = LXW_NO_ERROR;
    for (const auto& [coluna, caracteres] : larguras_)
        if (erro == LXW_NO_ERROR)
            erro = worksheet_set_column(folha, static_cast<lxw_col_t>(coluna - 1), static_cast<lxw_col_t>(coluna - 1),
                                        caracteres, nullptr);
    for (const auto& [posicao, c] : celulas_) {
        if (erro != LXW_NO_ERROR) break;
        const auto linha = static_cast<lxw_row_t>(posicao.first - 1);
        const auto coluna = static_cast<lxw_col_t>(posicao.second - 1);
        lxw_format* f = formato(c);
        if (c.texto.isEmpty()) {
            if (f) erro = worksheet_write_blank(folha, linha, coluna, f);
        } else {
            erro = worksheet_write_string(folha, linha, coluna, c.texto.toUtf8().constData(), f);
        }
    }
    const lxw_error fechamento = workbook_close(pasta);
    if (erro == LXW_NO_ERROR) erro = fechamento;
    if (erro != LXW_NO_ERROR) {
        QFile::remove(caminho);
        erroArquivo(QStringLiteral("cannot write %1 (%2)").arg(caminho, QString::fromUtf8(lxw_strerror(erro))));
    }
    return caminho;
}

QString Planilha::abrirParaUsuario() const
{
    const QString caminho = salvar();
    sistema::entregarDocumento(caminho);
    return caminho;
}

}  // namespace plataforma::planilha
