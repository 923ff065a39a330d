#include "planilha.h"

#include "erro.h"
#include "sistema.h"
#include "texto.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>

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

// The numbers of the Brazilian form: "." groups of three, "," before the decimals.
const QRegularExpression& formaNumero()
{
    static const QRegularExpression r(QStringLiteral("^-?(\\d{1,3}(?:\\.\\d{3})+|\\d+)(?:,(\\d+))?$"));
    return r;
}

QDate dataDoTexto(const QString& t)
{
    static const QRegularExpression forma(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    if (!forma.match(t).hasMatch()) return {};
    return QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
}

constexpr int DIGITOS_EXATOS = 15;  // what a workbook's number keeps exactly

// The first day the workbook counts its dates from (its day 0).
const QDate INICIO_DATAS(1899, 12, 30);

QString nomeFolha(const QString& nome)
{
    QString r;
    for (QChar c : nome.trimmed())
        if (!QStringLiteral("[]:*?/\\").contains(c)) r += c;
    r = r.left(31).trimmed();
    return r.isEmpty() ? QStringLiteral("Planilha1") : r;
}

QString nomeArquivo(const QString& nome)
{
    QString r;
    for (QChar c : nome.trimmed()) r += QStringLiteral("\\/:*?\"<>|").contains(c) || c < QChar(32) ? QChar('_') : c;
    r = r.left(60).trimmed();
    return r.isEmpty() ? QStringLiteral("TALVEXO18") : r;
}

}  // namespace

TipoCelula tipoDoTexto(const QString& texto)
{
    const QString t = texto.trimmed();
    const auto m = formaNumero().match(t);
    if (m.hasMatch()) {
        QString inteiros = m.captured(1);
        inteiros.remove(QChar('.'));
        const bool codigo = inteiros.size() > 1 && inteiros.startsWith(QChar('0'));
        const qsizetype digitos = inteiros.size() + m.captured(2).size();
        return codigo || digitos > DIGITOS_EXATOS ? TipoCelula::Texto : TipoCelula::Numero;
    }
    return dataDoTexto(t).isValid() ? TipoCelula::Data : TipoCelula::Texto;
}

void Planilha::tiparColunas(int primeiraLinha, int primeiraColuna, int ultimaLinha, int ultimaColuna)
{
    for (int c = primeiraColuna; c <= ultimaColuna; ++c) {
        bool preenchida = false, numeros = true, datas = true, agrupada = false;
        qsizetype casas = 0;
        for (int l = primeiraLinha; l <= ultimaLinha; ++l) {
            const QString t = em(l, c).texto.trimmed();
            if (t.isEmpty()) continue;
            preenchida = true;
            const TipoCelula tipo = tipoDoTexto(t);
            numeros = numeros && tipo == TipoCelula::Numero;
            datas = datas && tipo == TipoCelula::Data;
            if (tipo == TipoCelula::Numero) {
                agrupada = agrupada || t.contains(QChar('.'));
                const qsizetype virgula = t.indexOf(QChar(','));
                if (virgula >= 0) casas = std::max(casas, t.size() - virgula - 1);
            }
        }
        if (!preenchida || !(numeros || datas)) continue;
        const QString formato = datas ? QStringLiteral("dd/mm/yyyy")
                                      : (agrupada ? QStringLiteral("#,##0") : QStringLiteral("0")) +
                                            (casas > 0 ? QStringLiteral(".") + QString(casas, QChar('0')) : QString());
        for (int l = primeiraLinha; l <= ultimaLinha; ++l) {
            Celula& cel = em(l, c);
            if (cel.texto.trimmed().isEmpty()) continue;
            cel.tipo = datas ? TipoCelula::Data : TipoCelula::Numero;
            cel.formato = formato;
        }
    }
}

void Planilha::definirNome(const QString& nome)
{
    nome_ = nome;
}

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
    return coluna < 1 || static_cast<size_t>(coluna) > larguras_.size() ? 0
                                                                        : larguras_[static_cast<size_t>(coluna - 1)];
}

QString Planilha::salvar() const
{
    const QString caminho = sistema::novoArquivoTemporario(QStringLiteral("xlsx"), nomeArquivo(nome_));

    const QByteArray nomeArquivo = QFile::encodeName(caminho);
    lxw_workbook* pasta = workbook_new(nomeArquivo.constData());
    if (!pasta) {
        QFile::remove(caminho);
        erroArquivo(QStringLiteral("cannot write ") + caminho);
    }
    const QByteArray folhaNome = nomeFolha(nome_).toUtf8();
    lxw_worksheet* folha = workbook_add_worksheet(pasta, nome_.isEmpty() ? nullptr : folhaNome.constData());
    if (!folha) folha = workbook_add_worksheet(pasta, nullptr);

    // one format for each combination in use; neighbouring cells mostly share theirs
    struct Estilo {
        QString fonte;
        bool negrito, borda;
        QString numero;
        lxw_format* formato;
    };
    std::vector<Estilo> estilos;
    size_t ultimo = 0;  // the last one used (none while the list is empty)
    auto formato = [&](const Celula& c) -> lxw_format* {
        if (c.fonte.isEmpty() && !c.negrito && !c.borda && c.formato.isEmpty()) return nullptr;
        auto igual = [&c](const Estilo& e) {
            return e.negrito == c.negrito && e.borda == c.borda && e.fonte == c.fonte && e.numero == c.formato;
        };
        if (ultimo < estilos.size() && igual(estilos[ultimo])) return estilos[ultimo].formato;
        auto it = std::find_if(estilos.begin(), estilos.end(), igual);
        if (it == estilos.end()) {
            lxw_format* f = workbook_add_format(pasta);
            if (!c.fonte.isEmpty()) format_set_font_name(f, c.fonte.toUtf8().constData());
            if (c.negrito) format_set_bold(f);
            if (c.borda) format_set_border(f, LXW_BORDER_THIN);
            if (!c.formato.isEmpty()) format_set_num_format(f, c.formato.toUtf8().constData());
            it = estilos.insert(estilos.end(), Estilo{c.fonte, c.negrito, c.borda, c.formato, f});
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
            } else if (c.tipo == TipoCelula::Numero) {
                const auto n = texto::lerNumero(c.texto);
                erro = worksheet_write_number(folha, l, k, n ? n->paraDouble() : 0, f);
            } else if (c.tipo == TipoCelula::Data) {
                const double dia = static_cast<double>(INICIO_DATAS.daysTo(dataDoTexto(c.texto.trimmed())));
                erro = worksheet_write_number(folha, l, k, dia, f);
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
