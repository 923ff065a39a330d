/*
 * Stands in for the workstation's printers so that tests can read back what was printed, and reads
 * written PDFs for the same purpose. `abrir` hands out a recording device that adds a document to
 * its owner's list at the first write or new page; tests then go through its pages, lines and
 * runs. Printer dialogs are answered from a queue of scripted replies, and failure flags make
 * writing, page changes or the dialog raise a printer error. The recorder and its owner share the
 * document list, so a recorder must not be used after `limpar`. The PDF readers work from a file
 * path and need no recorder.
 */
#include "impressao_teste.h"

#include "platform/erro.h"

#include "suporte.h"

#include <QFile>
#include <QPageSize>
#include <QRegularExpression>

#include <zlib.h>

#include <cmath>

using namespace plataforma::impressao;

namespace suporte {

class ImpressorasTeste::Gravador : public Dispositivo {
public:
    Gravador(ImpressorasTeste& dono, QString impressora, const Formato& formato)
        : dono_(dono),
          impressora_(std::move(impressora)),
          formato_(formato),
          largura_(dono.largura_),
          altura_(dono.altura_)
    {
    }

    // Pages copy the format when they are created, so a change here leaves the current page alone
    // and shows from the next one, or on the first if nothing was written yet.
    void definirFormato(const Formato& f) override { formato_ = f; }

    // A size set by `definirPagina` wins over the paper; it was copied at construction, so later
    // changes there don't reach an open device.
    double largura() const override { return largura_ > 0 ? largura_ : papel().width(); }
    double altura() const override { return altura_ > 0 ? altura_ : papel().height(); }
    double larguraTexto(const Fonte& f, const QString& t) const override { return larguraMedia(f) * t.size(); }
    double larguraMedia(const Fonte& f) const override { return ImpressorasTeste::larguraMedia(f); }
    double alturaLinha(const Fonte& f) const override { return ImpressorasTeste::alturaLinha(f); }

    void escrever(const Trecho& t) override
    {
        // Raised before the document is started, so a first write that fails leaves no document
        // behind.
        if (dono_.falharEscrita_) throw plataforma::ErroExecucao(482, QStringLiteral("Printer error"));
        iniciar();
        auto& trechos = documento_->paginas.back().trechos;
        if (!trechos.empty()) {
            Trecho& anterior = trechos.back();
            const double fim = anterior.x + larguraTexto(anterior.fonte, anterior.texto);
            // A run that starts where the previous one ended, on the same line and with the same
            // font, is joined to it: with an average width of 100, "ABC" at 200 ends at 500, and a
            // run at 500 continues it. The tolerance absorbs floating-point rounding. The joined
            // run keeps the first one's column.
            if (anterior.linha == t.linha && anterior.y == t.y && anterior.fonte == t.fonte &&
                std::abs(fim - t.x) < 1e-6) {
                anterior.texto += t.texto;
                return;
            }
        }
        trechos.push_back(t);
    }

    void novaPagina() override
    {
        if (dono_.falharNovaPagina_) throw plataforma::ErroExecucao(482, QStringLiteral("Printer error"));
        // On an unused device this creates the first page too, so the document then has two pages,
        // the first one blank.
        iniciar();
        documento_->paginas.push_back({formato_, {}, false});
    }

    void continuarEmNovaPagina() override
    {
        novaPagina();
        documento_->paginas.back().continuacao = true;
    }

    void encerrar() override
    {
        // A device closed with nothing printed records no document.
        if (documento_) documento_->encerrado = true;
    }

private:
    void iniciar()
    {
        if (documento_) return;
        dono_.documentos_.push_back({impressora_, {{formato_, {}, false}}, false});
        documento_ = &dono_.documentos_.back();
    }

    // The whole sheet of the paper, in twips.
    QSizeF papel() const
    {
        // A format with no paper set counts as A4: 210 x 297 mm gives 11906 x 16838 twips, swapped
        // for landscape.
        const QPageSize tamanho(QPageSize::id(formato_.papel ? formato_.papel : PAPEL_A4));
        const QSizeF mm = tamanho.size(QPageSize::Millimeter);
        QSizeF s(qRound(mm.width() * 1440 / 25.4), qRound(mm.height() * 1440 / 25.4));
        if (formato_.orientacao == PAISAGEM) s.transpose();
        return s;
    }

    ImpressorasTeste& dono_;
    QString impressora_;
    Formato formato_;
    double largura_;
    double altura_;
    Documento* documento_ = nullptr;
};

std::vector<ImpressorasTeste::Trecho> ImpressorasTeste::Pagina::linha(int n) const
{
    std::vector<Trecho> r;
    for (const Trecho& t : trechos)
        if (t.linha == n) r.push_back(t);
    // Stable, so runs at the same position stay in the order they were written.
    std::stable_sort(r.begin(), r.end(), [](const Trecho& a, const Trecho& b) { return a.x < b.x; });
    return r;
}

int ImpressorasTeste::Pagina::linhas() const
{
    int n = 0;
    for (const Trecho& t : trechos) n = std::max(n, t.linha + 1);
    return n;
}

// Checks a cut cell in a line built by `Pagina::texto`; an empty answer means it is right,
// otherwise it says what differs. For "1:ABC… | 2:X", column 1, value "ABCDEF" and cut 3, the mark
// is dropped, "ABC" starts the value and its 3 characters fit. The cut is an upper limit, so a
// shorter start passes too.
QString corteSemMarca(const QString& linha, int coluna, const QString& valor, int corte)
{
    static const QString marca = QStringLiteral("\u2026");
    // The colon keeps column 1 from matching a cell of column 12.
    const QString inicio = QString::number(coluna) + QLatin1Char(':');
    for (const QString& celula : linha.split(QStringLiteral(" | "))) {
        if (!celula.startsWith(inicio)) continue;
        const QString texto = celula.mid(inicio.size());
        if (!texto.endsWith(marca)) return QStringLiteral("column %1 cut without the mark: \"%2\"").arg(coluna).arg(texto);
        const QString parte = texto.chopped(marca.size());
        if (!valor.startsWith(parte))
            return QStringLiteral("column %1 holds \"%2\", no start of \"%3\"").arg(coluna).arg(texto, valor);
        if (parte.size() > corte)
            return QStringLiteral("column %1 keeps %2 characters, past its cut of %3").arg(coluna).arg(parte.size()).arg(corte);
        return {};
    }
    return QStringLiteral("column %1 not printed in \"%2\"").arg(coluna).arg(linha);
}

QString ImpressorasTeste::Pagina::texto(int n) const
{
    QStringList partes;
    for (const Trecho& t : linha(n)) partes << QStringLiteral("%1:%2").arg(t.coluna).arg(t.texto);
    return partes.join(QStringLiteral(" | "));
}

void ImpressorasTeste::instalar(const QStringList& impressoras, const QString& padrao)
{
    instaladas_ = impressoras;
    padrao_ = padrao;
}

QString ImpressorasTeste::padrao() const
{
    // Without a named default, the first installed printer serves; with none installed the name is
    // empty.
    if (!padrao_.isEmpty()) return padrao_;
    return instaladas_.isEmpty() ? QString() : instaladas_.first();
}

void ImpressorasTeste::definirPagina(double largura, double altura)
{
    // Zero returns to the paper's own size.
    largura_ = largura;
    altura_ = altura;
}

void ImpressorasTeste::responderDialogo(const QString& impressora, int copias)
{
    respostas_.push_back(EscolhaImpressora{impressora, copias});
}

void ImpressorasTeste::cancelarDialogo()
{
    // An empty reply in the queue stands for a cancelled dialog.
    respostas_.push_back(std::nullopt);
}

const ImpressorasTeste::Documento& ImpressorasTeste::ultimo() const
{
    if (documentos_.empty()) throw FalhaTeste("nothing was printed");
    return documentos_.back();
}

void ImpressorasTeste::limpar()
{
    instaladas_.clear();
    padrao_.clear();
    largura_ = altura_ = 0;
    falharNovaPagina_ = false;
    falharDialogo_ = false;
    falharEscrita_ = false;
    respostas_.clear();
    dialogos_ = 0;
    documentos_.clear();
}

std::unique_ptr<Dispositivo> ImpressorasTeste::abrir(const QString& impressora, const Formato& formato)
{
    return std::make_unique<Gravador>(*this, impressora, formato);
}

std::optional<EscolhaImpressora> ImpressorasTeste::dialogo(const QString& atual)
{
    (void)atual;
    // Counted first, so dialogs that fail or have no script are included.
    ++dialogos_;
    if (falharDialogo_) {
        // The failure happens once and uses up no scripted reply, unlike the write and page flags,
        // which stay set.
        falharDialogo_ = false;
        throw plataforma::ErroExecucao(482, QStringLiteral("Printer error"));
    }
    if (respostas_.empty()) {
        // Recorded besides the throw, so the test still fails if the code being tested catches the
        // exception.
        ADD_FAILURE() << "unscripted printer dialog";
        throw FalhaTeste("unscripted printer dialog");
    }
    auto r = respostas_.front();
    respostas_.pop_front();
    return r;
}

int paginasPdf(const QString& caminho)
{
    QFile pdf(caminho);
    if (!pdf.open(QIODevice::ReadOnly)) return -1;
    const QByteArray conteudo = pdf.readAll();
    if (!conteudo.startsWith("%PDF")) return -1;
    // "/Type /Page" also matches inside "/Type /Pages", so the page tree's nodes are taken off: 3
    // pages under one node count 4 - 1 = 3. A file that can't be opened or isn't a PDF gives -1.
    return static_cast<int>(conteudo.count("/Type /Page") - conteudo.count("/Type /Pages"));
}

namespace {

// A stream's data inflated (empty when it is not deflated data).
QByteArray inflar(const QByteArray& dados)
{
    QByteArray saida;
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return {};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    z.avail_in = static_cast<uInt>(dados.size());
    char bloco[65536];
    int e = Z_OK;
    while (e == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(bloco);
        z.avail_out = sizeof bloco;
        e = inflate(&z, Z_NO_FLUSH);
        saida.append(bloco, static_cast<qsizetype>(sizeof bloco - z.avail_out));
    }
    inflateEnd(&z);
    // Data that is cut short or damaged ends the loop with another code, and the partial output is
    // dropped.
    return e == Z_STREAM_END ? saida : QByteArray();
}

}  // namespace

// Pages are numbered from zero in the order their content streams appear in the file. Runs carry
// position and glyph count, not their text.
std::vector<TextoPdf> textosPdf(const QString& caminho)
{
    QFile pdf(caminho);
    if (!pdf.open(QIODevice::ReadOnly)) return {};
    const QByteArray conteudo = pdf.readAll();
    // a page's content: the printable area's pixels to points ("a 0 0 -a e f cm"), then each
    // run as "BT … Tm", its start "x y Td" with the glyph after it, one "dx dy Td <glyph> Tj"
    // for each further glyph, "ET"
    static const QRegularExpression escala(R"(^([\d.]+) 0 0 -[\d.]+ [-\d.]+ [-\d.]+ cm$)",
                                           QRegularExpression::MultilineOption);
    static const QRegularExpression trecho(R"(BT\n.*? Tm\n([-\d.]+) ([-\d.]+) Td (.*?)\nET)",
                                           QRegularExpression::DotMatchesEverythingOption);
    std::vector<TextoPdf> r;
    int pagina = -1;
    for (qsizetype i = conteudo.indexOf("stream"); i >= 0; i = conteudo.indexOf("stream", i)) {
        qsizetype inicio = i + 6;
        if (conteudo.mid(inicio, 2) == "\r\n") inicio += 2;
        else if (conteudo.mid(inicio, 1) == "\n") inicio += 1;
        else {
            i = inicio;  // "endstream"
            continue;
        }
        const qsizetype fim = conteudo.indexOf("endstream", inicio);
        if (fim < 0) break;
        // Skips the closing word, which itself contains "stream" and would otherwise be taken for
        // the start of another one.
        i = fim + 9;
        const QString texto = QString::fromLatin1(inflar(conteudo.mid(inicio, fim - inicio)));
        const auto e = escala.match(texto);
        if (!e.hasMatch()) continue;  // a font, an image
        ++pagina;
        // A point is 20 twips: a scale of 0.24 makes a pixel 4.8 twips, so a start at x 100 lies
        // at 480.
        const double twips = e.captured(1).toDouble() * 20;  // of one pixel
        for (auto it = trecho.globalMatch(texto); it.hasNext();) {
            const auto m = it.next();
            TextoPdf t;
            t.pagina = pagina;
            t.x = m.captured(1).toDouble() * twips;
            t.base = -m.captured(2).toDouble() * twips;
            t.glifos = static_cast<int>(m.captured(3).count(QLatin1String(" Tj")));
            r.push_back(t);
        }
    }
    return r;
}

}  // namespace suporte
