#include "planilha.h"

#include "erro.h"
#include "sistema.h"

#include <QFile>

#include <xlsxwriter.h>

#include <algorithm>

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
    if (linhas_.size() < static_cast<size_t>(linha)) linhas_.resize(static_cast<size_t>(linha));
    std::vector<Celula>& l = linhas_[static_cast<size_t>(linha - 1)];
    if (l.size() < static_cast<size_t>(coluna)) l.resize(static_cast<size_t>(coluna));
    return l[static_cast<size_t>(coluna - 1)];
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
    if (coluna < 1 || coluna > 16384)
        throw ErroExecucao(1004, QStringLiteral("Application-defined or object-defined error"));
    if (larguras_.size() < static_cast<size_t>(coluna)) larguras_.resize(static_cast<size_t>(coluna));
    larguras_[static_cast<size_t>(coluna - 1)] = caracteres;
}

Celula Planilha::celula(int linha, int coluna) const
{
    if (linha < 1 || coluna < 1 || static_cast<size_t>(linha) > linhas_.size()) return {};
    const std::vector<Celula>& l = linhas_[static_cast<size_t>(linha - 1)];
    return static_cast<size_t>(coluna) > l.size() ? Celula() : l[static_cast<size_t>(coluna - 1)];
}

double Planilha::largura(int coluna) const
{
    return coluna < 1 || static_cast<size_t>(coluna) > larguras_.size() ? 0 : larguras_[static_cast<size_t>(coluna - 1)];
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

    // one format for each combination in use; neighbouring cells mostly share theirs
    struct Estilo {
        QString fonte;
        bool negrito, borda;
        lxw_format* formato;
    };
    std::vector<Estilo> estilos;
    size_t ultimo = 0;  // the last one used (none while the list is empty)
    auto formato = [&](const Celula& c) -> lxw_format* {
        if (c.fonte.isEmpty() && !c.negrito && !c.borda) return nullptr;
        auto igual = [&c](const Estilo& e) { return e.negrito == c.negrito && e.borda == c.borda && e.fonte == c.fonte; };
        if (ultimo < estilos.size() && igual(estilos[ultimo])) return estilos[ultimo].formato;
        auto it = std::find_if(estilos.begin(), estilos.end(), igual);
        if (it == estilos.end()) {
            lxw_format* f = workbook_add_format(pasta);
            if (!c.fonte.isEmpty()) format_set_font_name(f, c.fonte.toUtf8().constData());
            if (c.negrito) format_set_bold(f);
            if (c.borda) format_set_border(f, LXW_BORDER_THIN);
            it = estilos.insert(estilos.end(), Estilo{c.fonte, c.negrito, c.borda, f});
        }
        ultimo = static_cast<size_t>(it - estilos.begin());
        return it->formato;
    };

    lxw_error erro = LXW_NO_ERROR;
    for (size_t coluna = 0; coluna < larguras_.size() && erro == LXW_NO_ERROR; ++coluna)
        if (larguras_[coluna] > 0)
            erro = worksheet_set_column(folha, static_cast<lxw_col_t>(coluna), static_cast<lxw_col_t>(coluna),
                                        larguras_[coluna], nullptr);
    QByteArray utf8;
    for (size_t linha = 0; linha < linhas_.size() && erro == LXW_NO_ERROR; ++linha) {
        const std::vector<Celula>& cels = linhas_[linha];
        for (size_t coluna = 0; coluna < cels.size() && erro == LXW_NO_ERROR; ++coluna) {
            const Celula& c = cels[coluna];
            lxw_format* f = formato(c);
            const auto l = static_cast<lxw_row_t>(linha);
            const auto k = static_cast<lxw_col_t>(coluna);
            if (c.texto.isEmpty()) {
                if (f) erro = worksheet_write_blank(folha, l, k, f);
            } else {
                utf8 = c.texto.toUtf8();
                erro = worksheet_write_string(folha, l, k, utf8.constData(), f);
            }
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
