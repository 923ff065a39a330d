#include "impressao.h"
#include "progresso.h"

#include "db.h"
#include "erro.h"
#include "fontes.h"
#include "mensagem.h"
#include "sistema.h"
#include "texto.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>
#include <QTextLayout>
#include <QTimer>
#include <QFile>

#include <zint.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>
#include <exception>
#include <iterator>
#include <map>
#include <optional>
#include <tuple>

namespace plataforma::impressao {

namespace {

constexpr double TWIPS_POR_POLEGADA = 1440;
// Positions computed from widths that are not whole twips compare with this slack.
constexpr double FOLGA = 1e-6;

[[noreturn]] void erroImpressora(const QString& detalhe)
{
    throw ErroExecucao(482, QStringLiteral("Printer error: ") + detalhe);
}

[[noreturn]] void valorInvalido()
{
    throw ErroExecucao(380, QStringLiteral("Invalid property value"));
}

// What the program does once it waits for the user again (the end of the user's action): run
// at the next turn of the event loop, which a printout never gives (a question between two
// documents does).
void alVoltarAoUsuario(void (*f)())
{
    // (not a turn the program makes while a statement waits for the server)
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [f] { db::depoisDaEspera(f); });
}

// The busy notice of the printouts, the one the reads raise (db::avisarEspera: the busy cursor).
// Up from a document's first statement until it ends or, inside a batch, until the outermost
// batch closes; a printout an error left unfinished, or one that stops on a question, lowers it
// as soon as the program waits for the user again.
bool g_ocupado = false;
int g_lotes = 0;

void baixarEspera()
{
    if (!g_ocupado) return;
    g_ocupado = false;
    db::avisarEspera(false);
}

// Lowered once the program waits for the user again: a long printout that lets the windows answer
// meanwhile (its progress, progresso.h) is still the user's action.
void baixarAoVoltar()
{
    if (progresso::servindo()) {
        alVoltarAoUsuario(&baixarAoVoltar);
        return;
    }
    Printer().acaoTerminada();
    baixarEspera();
}

void levantarEspera()
{
    if (g_ocupado) return;
    g_ocupado = true;
    db::avisarEspera(true);
    alVoltarAoUsuario(&baixarAoVoltar);
}

// The average character width of a font as the family's layouts count columns in it: the
// lower-case letters and the blank weighted by their frequency in text (the classic measure
// fonts record as their average width). Fonts newer than that measure record an average over
// all their characters instead, which would make every column wider than the layouts expect.
double mediaPonderada(const QFontMetricsF& m)
{
    static const int PESOS[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6, 35, 20,
                                  56, 56, 17, 4,  49,  56, 71, 31, 10, 18, 3, 18, 2};
    double soma = 166 * m.horizontalAdvance(QLatin1Char(' '));
    for (int i = 0; i < 26; ++i) soma += PESOS[i] * m.horizontalAdvance(QLatin1Char(static_cast<char>('a' + i)));
    return soma / 1000;
}

// ---------------------------------------------------------------------------------------------
// The barcode font

// A barcode-font text as its symbol: the bars fill the top of the line, the text as the symbol
// carries it (in upper case) stands centred under them.
constexpr double ALTURA_BARRAS = 0.72;        // of the line
constexpr double TAMANHO_TEXTO_BARRAS = 0.2;  // of the point size

double larguraCaractereBarras(const Fonte& f)
{
    return f.tamanho * 20 * LARGURA_CODIGO_BARRAS;
}

}  // namespace

bool fonteCodigoBarras(const QString& nome)
{
    const QStringView v = QStringView(nome).trimmed();
    return v.size() == FONTE_CODIGO_BARRAS.size() && v.compare(FONTE_CODIGO_BARRAS, Qt::CaseInsensitive) == 0;
}

std::optional<Codigo39> codigo39(const QString& texto)
{
    QString dados = texto.toUpper();
    if (dados.startsWith(QLatin1Char('*'))) dados.remove(0, 1);
    if (dados.endsWith(QLatin1Char('*'))) dados.chop(1);
    const QByteArray bytes = dados.toLatin1();
    if (dados.isEmpty() || QString::fromLatin1(bytes) != dados) return std::nullopt;
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> simbolo(ZBarcode_Create(), ZBarcode_Delete);
    if (!simbolo) return std::nullopt;
    simbolo->symbology = BARCODE_CODE39;
    simbolo->show_hrt = 0;
    const int r = ZBarcode_Encode_and_Buffer_Vector(
        simbolo.get(), reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<int>(bytes.size()), 0);
    if (r >= ZINT_ERROR || !simbolo->vector || !(simbolo->vector->width > 0)) return std::nullopt;
    Codigo39 c;
    c.dados = dados;
    const double largura = simbolo->vector->width;
    for (const zint_vector_rect* b = simbolo->vector->rectangles; b; b = b->next)
        c.barras.emplace_back(b->x / largura, b->width / largura);
    return c;
}

// ---------------------------------------------------------------------------------------------
// A document on a QPrinter: a printer of the system, or a PDF file.

bool documentoPdfInteiro(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 16) return false;
    if (!f.read(5).startsWith("%PDF-")) return false;
    // the trailer a whole PDF ends with
    const qint64 cauda = std::min<qint64>(f.size(), 1024);
    if (!f.seek(f.size() - cauda)) return false;
    return f.read(cauda).contains("%%EOF");
}

namespace {

// The printout could not be written (no temporary folder, a full disk, a folder that takes no
// file): what was written of it goes first (`arquivo`), then the user is told, nothing is handed
// over, and the action stops without an error report.
[[noreturn]] void documentoNaoGravado(const QString& detalhe, const QString& arquivo = {})
{
    std::fprintf(stderr, "TALVEXO18: printout not written: %s\n", detalhe.toLocal8Bit().constData());
    std::fflush(stderr);
    if (!arquivo.isEmpty()) QFile::remove(arquivo);
    ui::mensagem(MSG_DOCUMENTO_NAO_GRAVADO, ui::OK_SOMENTE | ui::EXCLAMACAO, TITULO_DOCUMENTO_NAO_GRAVADO);
    throw AcaoInterrompida("the printout could not be written");
}

}  // namespace

// One PDF or print job being drawn: its printer and painter. The PDF of a batch is shared by the
// batch's documents.
struct ImpressorasDoSistema::Folha {
    QPrinter printer{QPrinter::HighResolution};
    QPainter pintor;
    // A PDF is drawn into its part beside its name (no file bears the name meanwhile), and takes
    // that name only once it is whole: no file of the document's name holds part of it.
    sistema::ArquivoParcial pdf;
    bool entregue = false;
    int documentos = 0;  // documents drawn on it

    ~Folha()
    {
        if (pintor.isActive()) pintor.end();
        if (!pdf.parte.isEmpty() && !entregue) QFile::remove(pdf.parte);
    }

    // Ends the drawing and hands it over (a PDF is opened for the user); nothing drawn: nothing.
    void entregar()
    {
        if (!pintor.isActive()) return;
        const bool terminado = pintor.end();
        if (!pdf.parte.isEmpty() && (!terminado || !documentoPdfInteiro(pdf.parte) || !sistema::darNome(pdf)))
            documentoNaoGravado(QStringLiteral("%1 is not whole").arg(pdf.nome), pdf.parte);
        if (!terminado) erroImpressora(QStringLiteral("the document could not be sent"));
        if (!pdf.parte.isEmpty()) {
            entregue = true;
            sistema::entregarDocumento(pdf.nome);
        }
    }
};

namespace {

using Folha = ImpressorasDoSistema::Folha;

std::shared_ptr<Folha> novaFolha(const QString& impressora)
{
    auto f = std::make_shared<Folha>();
    if (impressora.isEmpty()) {
        try {
            f->pdf = sistema::novoArquivoParcial(QStringLiteral("pdf"));
        } catch (const ErroExecucao& e) {
            documentoNaoGravado(e.descricao());
        }
        f->printer.setOutputFormat(QPrinter::PdfFormat);
        f->printer.setOutputFileName(f->pdf.parte);
    } else {
        f->printer.setPrinterName(impressora);
    }
    return f;
}

class DispositivoQt : public Dispositivo {
public:
    // `lote`: the document is one of a batch's, drawn from a new page of the batch's PDF.
    DispositivoQt(std::shared_ptr<Folha> folha, const Formato& formato, bool lote)
        : folha_(std::move(folha)), lote_(lote), k_(TWIPS_POR_POLEGADA / folha_->printer.resolution())
    {
        definirFormato(formato);
    }

    void definirFormato(const Formato& f) override
    {
        // the pages of a batch's PDF keep the format of its first document
        if (folha_->pintor.isActive()) return;
        if (f.papel) printer().setPageSize(QPageSize(QPageSize::id(f.papel)));
        if (f.orientacao)
            printer().setPageOrientation(f.orientacao == PAISAGEM ? QPageLayout::Landscape : QPageLayout::Portrait);
    }

    double largura() const override { return areaUtil().width() * twipsPorPixel(); }
    double altura() const override { return areaUtil().height() * twipsPorPixel(); }

    double larguraTexto(const Fonte& f, const QString& t) const override
    {
        if (fonteCodigoBarras(f.nome)) return t.size() * larguraCaractereBarras(f);
        // measured once per document: a layout measures the same cell, and the same dash of a
        // rule, many times
        ChaveTexto chave{f, t};
        if (const auto it = larguras_.find(chave); it != larguras_.end()) return it->second;
        if (larguras_.size() >= GUARDADOS) larguras_.clear();
        const double largura = metricas(f).horizontalAdvance(t) * twipsPorPixel();
        larguras_.emplace(std::move(chave), largura);
        return largura;
    }
    double larguraTrecho(const Fonte& f, const QString& t) override
    {
        if (fonteCodigoBarras(f.nome) || !deUmaLinha(t)) return larguraTexto(f, t);
        return moldar(f, t) * twipsPorPixel();
    }
    // The sum of the characters' own widths: shaping a Latin-1 text in the fonts the layouts print
    // in (the Liberation fonts) only ever takes from it (their kerning pairs all close up;
    // tests/platform/test_impressao.cpp checks every pair), so the sum bounds it.
    std::optional<double> limiteTexto(const Fonte& f, const QString& t) const override
    {
        if (fonteCodigoBarras(f.nome)) return larguraTexto(f, t);
        const FonteQt& q = qt(f);
        double soma = 0;
        for (const QChar c : t) {
            const char16_t u = c.unicode();
            if (u < 0x20 || u > 0xFF || (u >= 0x7F && u < 0xA0)) return std::nullopt;
            double& a = q.avancos[u];
            if (a < 0) a = q.metricas.horizontalAdvance(c);
            soma += a;
        }
        return soma * twipsPorPixel() + LIMITE_FOLGA;
    }
    double larguraMedia(const Fonte& f) const override
    {
        if (fonteCodigoBarras(f.nome)) return larguraCaractereBarras(f);
        const FonteQt& q = qt(f);
        if (!q.media) q.media = mediaPonderada(q.metricas) * twipsPorPixel();
        return *q.media;
    }
    double alturaLinha(const Fonte& f) const override
    {
        if (fonteCodigoBarras(f.nome)) return f.tamanho * 20;
        return metricas(f).lineSpacing() * twipsPorPixel();
    }
    double ascendente(const Fonte& f) const override
    {
        // the symbol and the text under it stand on the baseline
        if (fonteCodigoBarras(f.nome)) return alturaLinha(f);
        return metricas(f).ascent() * twipsPorPixel();
    }

    void escrever(const Trecho& t) override
    {
        iniciar();
        if (fonteCodigoBarras(t.fonte.nome)) {
            escreverCodigoBarras(t);
            return;
        }
        escreverTexto(t.fonte, t.x, t.base, t.texto);
    }

    void novaPagina() override
    {
        iniciar();
        if (!printer().newPage()) erroImpressora(QStringLiteral("cannot start a new page"));
    }

    void encerrar() override
    {
        if (!iniciado_) return;
        ++folha_->documentos;
        // a batch's PDF is handed over when the batch closes
        if (!lote_) folha_->entregar();
    }

private:
    QPrinter& printer() const { return folha_->printer; }

    void iniciar()
    {
        if (iniciado_) return;
        Folha& f = *folha_;
        // The PDF's part is made anew as the drawing begins: the empty file that held its name is
        // removed first. Opened over it, the file would be emptied (truncated), and the file
        // system then writes a file emptied and rewritten out to the disk when it is closed, on
        // the program's thread (0.03 s for a document of 9,000 pages, growing with its size).
        if (f.pintor.isActive()) {
            // the next document of a batch: from a new page
            if (!f.printer.newPage()) erroImpressora(QStringLiteral("cannot start a new page"));
        } else if ((!f.pdf.parte.isEmpty() && !QFile::remove(f.pdf.parte)) || !f.pintor.begin(&f.printer)) {
            if (!f.pdf.parte.isEmpty()) documentoNaoGravado(QStringLiteral("cannot write ") + f.pdf.parte, f.pdf.parte);
            erroImpressora(QStringLiteral("cannot print on ") + f.printer.printerName());
        }
        iniciado_ = true;
    }

    // The text with its baseline at `base`.
    void escreverTexto(const Fonte& fonte, double x, double base, const QString& texto)
    {
        const double k = twipsPorPixel();
        QPainter& p = folha_->pintor;
        // text is never wrapped: what passes the right edge of the printable area is cut there
        // (the cut and the font are set when they change, not for every text)
        if (!recortado_) {
            p.setClipRect(QRectF(0, 0, largura() / k, altura() / k));
            recortado_ = true;
        }
        // a text measured for its run is drawn as it was shaped then: the runs of a line are
        // drawn in the order they were measured, so it is the first one in hand (any before it
        // belonged to a line that was never drawn)
        for (auto it = pendentes_.begin(); it != pendentes_.end(); ++it) {
            const Moldado& m = **it;
            if (m.texto != texto || !(m.fonte == fonte)) continue;
            m.layout.draw(&p, QPointF(x / k, base / k - m.ascendente));
            pendentes_.erase(pendentes_.begin(), it + 1);
            return;
        }
        if (!fontePintor_ || !(*fontePintor_ == fonte)) {
            p.setFont(qt(fonte).fonte);
            fontePintor_ = fonte;
        }
        p.drawText(QPointF(x / k, base / k), texto);
    }

    // A text laid out as one line as drawText lays it out: no control characters and no
    // right-to-left script, whose order a layout of its own may settle differently.
    static bool deUmaLinha(const QString& t)
    {
        for (const QChar c : t)
            if (c.unicode() < 0x20 || c.unicode() >= 0x590 || c.isSurrogate()) return false;
        return true;
    }

    // A Code 39 symbol in the place of the text: its bars across the width the text takes in
    // the barcode font, the text under them; a text Code 39 cannot carry prints in Arial.
    void escreverCodigoBarras(const Trecho& t)
    {
        const auto simbolo = codigo39(t.texto);
        if (!simbolo) {
            std::fprintf(stderr, "TALVEXO18: \"%s\" cannot be printed as a Code 39 barcode; printed as text\n",
                         t.texto.toUtf8().constData());
            Fonte arial = t.fonte;
            arial.nome = QStringLiteral("Arial");
            escreverTexto(arial, t.x, t.base, t.texto);
            return;
        }
        const double k = twipsPorPixel();
        const double largura = larguraTexto(t.fonte, t.texto);
        const double linha = alturaLinha(t.fonte);
        const double barras = linha * ALTURA_BARRAS;
        QPainter& p = folha_->pintor;
        // the symbol is not cut at the printable area; its caption has a font of its own
        p.setClipping(false);
        recortado_ = false;
        fontePintor_.reset();
        for (const auto& [inicio, espessura] : simbolo->barras)
            p.fillRect(QRectF((t.x + inicio * largura) / k, t.y / k, espessura * largura / k, barras / k), Qt::black);
        Fonte legenda;
        legenda.tamanho = std::max(1.0, t.fonte.tamanho * TAMANHO_TEXTO_BARRAS);
        p.setFont(fonteQt(legenda));
        p.setPen(Qt::black);
        p.drawText(QRectF(t.x / k, (t.y + barras) / k, largura / k, (linha - barras) / k),
                   Qt::AlignHCenter | Qt::AlignTop, t.texto.toUpper());
    }

    // the printer's resolution is fixed before its device is made
    double twipsPorPixel() const { return k_; }
    QRectF areaUtil() const
    {
        // the format is fixed once drawing began; before, it may still change
        if (!folha_->pintor.isActive()) return printer().pageRect(QPrinter::DevicePixel);
        if (!area_) area_ = printer().pageRect(QPrinter::DevicePixel);
        return *area_;
    }

    // A font of the printer with its measures, made once per name, size and weight.
    struct FonteQt {
        QFont fonte;
        QFontMetricsF metricas;
        mutable std::optional<double> media;  // twips: the width of a print column
        mutable std::array<double, 256> avancos = avancosPorMedir();  // pixels, each Latin-1 character's own
    };
    static std::array<double, 256> avancosPorMedir()
    {
        std::array<double, 256> a;
        a.fill(-1);
        return a;
    }
    // twips a bound is let exceed the sum of the widths by (rounding)
    static constexpr double LIMITE_FOLGA = 0.01;
    using ChaveFonte = std::tuple<QString, double, bool>;
    const FonteQt& qt(const Fonte& f) const
    {
        // a document prints run after run in the same font: the last one found is asked first
        if (ultimaFonte_) {
            const auto& [nome, tamanho, negrito] = ultimaFonte_->first;
            if (tamanho == f.tamanho && negrito == f.negrito && nome == f.nome) return ultimaFonte_->second;
        }
        const ChaveFonte chave{f.nome, f.tamanho, f.negrito};
        auto it = fontesQt_.find(chave);
        if (it == fontesQt_.end()) {
            QFont fonte(fontes::fonte(f.nome, f.tamanho, f.negrito), &printer());
            it = fontesQt_.emplace(chave, FonteQt{fonte, QFontMetricsF(fonte, &printer()), {}}).first;
        }
        ultimaFonte_ = &*it;
        return it->second;
    }
    QFont fonteQt(const Fonte& f) const { return qt(f).fonte; }
    const QFontMetricsF& metricas(const Fonte& f) const { return qt(f).metricas; }

    std::shared_ptr<Folha> folha_;
    bool lote_;
    bool iniciado_ = false;
    bool recortado_ = false;            // the painter cuts at the printable area
    std::optional<Fonte> fontePintor_;  // the painter's font
    mutable std::optional<QRectF> area_;
    const double k_;  // twips per pixel of the printer
    mutable std::map<ChaveFonte, FonteQt> fontesQt_;
    mutable const std::pair<const ChaveFonte, FonteQt>* ultimaFonte_ = nullptr;
    // The texts of the document measured, each in its font, and their widths (a layout measures
    // the same cell, and the same dash of a rule, many times). Past GUARDADOS texts they are
    // measured afresh.
    struct ChaveTexto {
        Fonte fonte;
        QString texto;
        bool operator==(const ChaveTexto&) const = default;
    };
    struct HashTexto {
        size_t operator()(const ChaveTexto& c) const noexcept
        {
            return qHashMulti(0, c.texto, c.fonte.nome, c.fonte.tamanho, c.fonte.negrito);
        }
    };
    static constexpr size_t GUARDADOS = 4096;
    mutable std::unordered_map<ChaveTexto, double, HashTexto> larguras_;
    // A run's text shaped once, for its width and for drawing it.
    struct Moldado {
        Moldado(const Fonte& f, const QString& t, const QFont& fonte, QPaintDevice* dispositivo)
            : fonte(f), texto(t), layout(t, fonte, dispositivo)
        {
        }
        Fonte fonte;
        QString texto;
        QTextLayout layout;
        double ascendente = 0;  // pixels: from the layout's top to its baseline
        double largura = 0;     // pixels
    };
    // The runs measured and not drawn yet, in the order they were measured. A run's shaping is
    // kept past its drawing only for a text the document printed before (the rule under each
    // heading, a label of every block), up to GUARDADOS of them: a document of thousands of
    // texts printed once each, all kept to its end, cost more in memory than shaping again.
    static constexpr size_t PENDENTES = 256;
    std::vector<std::shared_ptr<const Moldado>> pendentes_;
    std::unordered_set<size_t> vistos_;  // the texts shaped, by their key's hash
    std::unordered_map<ChaveTexto, std::shared_ptr<const Moldado>, HashTexto> repetidos_;

    // The run's text shaped (or found shaped), waiting for its drawing; answers its width in
    // pixels.
    double moldar(const Fonte& f, const QString& t)
    {
        ChaveTexto chave{f, t};
        std::shared_ptr<const Moldado> m;
        if (const auto it = repetidos_.find(chave); it != repetidos_.end()) {
            m = it->second;
        } else {
            auto novo = std::make_shared<Moldado>(f, t, qt(f).fonte, &printer());
            static const QTextOption opcao = [] {
                QTextOption o(Qt::AlignLeft | Qt::AlignAbsolute);
                o.setWrapMode(QTextOption::NoWrap);
                o.setTextDirection(Qt::LeftToRight);
                return o;
            }();
            QTextLayout& layout = novo->layout;
            layout.setTextOption(opcao);
            layout.setCacheEnabled(true);
            layout.beginLayout();
            QTextLine linha = layout.createLine();
            linha.setLineWidth(1e6);  // pixels: one line whatever its length (it never wraps)
            layout.endLayout();
            novo->ascendente = linha.ascent();
            novo->largura = linha.horizontalAdvance();
            m = std::move(novo);
            if (vistos_.size() >= GUARDADOS) vistos_.clear();
            if (!vistos_.insert(HashTexto{}(chave)).second) {
                if (repetidos_.size() >= GUARDADOS) repetidos_.clear();
                repetidos_.emplace(std::move(chave), m);
            }
        }
        if (pendentes_.size() >= PENDENTES) pendentes_.erase(pendentes_.begin());
        pendentes_.push_back(m);
        return m->largura;
    }
};

ImpressorasDoSistema g_sistema;
Provedor* g_provedor = nullptr;
QString g_atual;
MotorModelos* g_motor = nullptr;

}  // namespace

// ---------------------------------------------------------------------------------------------
// The system's printers

namespace {

// The workstation's printers as the print system lists them, asked once per user action: each
// question is a round trip to the print system (every printer's state), and a printout asks
// for them at every document and every role's printer it selects.
struct ListaImpressoras {
    QStringList instaladas;
    QString padrao;
};
std::optional<ListaImpressoras> g_lista;

const ListaImpressoras& listaImpressoras()
{
    if (!g_lista) {
        ListaImpressoras l;
        l.instaladas = QPrinterInfo::availablePrinterNames();
        l.padrao = QPrinterInfo::defaultPrinterName();
        if (l.padrao.isEmpty() && !l.instaladas.isEmpty()) l.padrao = l.instaladas.first();
        g_lista = std::move(l);
        alVoltarAoUsuario([] { g_lista.reset(); });
    }
    return *g_lista;
}

}  // namespace

QStringList ImpressorasDoSistema::instaladas() const
{
    return listaImpressoras().instaladas;
}

QString ImpressorasDoSistema::padrao() const
{
    return listaImpressoras().padrao;
}

std::unique_ptr<Dispositivo> ImpressorasDoSistema::abrir(const QString& impressora, const Formato& formato)
{
    const QStringList todas = instaladas();
    QString nome = impressora;
    if (todas.isEmpty()) nome.clear();
    else if (!todas.contains(nome)) nome = padrao();
    if (nome.isEmpty() && lotes_ > 0) {
        if (!folhaDoLote_) folhaDoLote_ = novaFolha({});
        return std::make_unique<DispositivoQt>(folhaDoLote_, formato, true);
    }
    return std::make_unique<DispositivoQt>(novaFolha(nome), formato, false);
}

void ImpressorasDoSistema::abrirLote()
{
    ++lotes_;
}

void ImpressorasDoSistema::fecharLote()
{
    if (lotes_ == 0 || --lotes_ > 0) return;
    // the devices of the batch's documents may still hold the sheet: it is handed over here
    auto folha = std::move(folhaDoLote_);
    if (folha) folha->entregar();
}

void ImpressorasDoSistema::descartarLote()
{
    if (lotes_ == 0 || --lotes_ > 0) return;
    folhaDoLote_.reset();  // its devices are gone with their documents: the sheet and its file go
}

void ImpressorasDoSistema::entregarLoteAntesDoUsuario()
{
    // a sheet a document is still being drawn on (its device holds it too) is no printout yet
    if (lotes_ == 0 || !folhaDoLote_ || folhaDoLote_.use_count() > 1 || folhaDoLote_->documentos == 0) return;
    auto folha = std::move(folhaDoLote_);  // taken first: the failure's own box finds none
    folha->entregar();
}

std::optional<EscolhaImpressora> ImpressorasDoSistema::dialogo(const QString& atual)
{
    // with no printer installed the document becomes a PDF opened for the user: nothing to choose
    if (instaladas().isEmpty()) return EscolhaImpressora{QString(), 1};
    QPrinter p;
    if (!atual.isEmpty()) p.setPrinterName(atual);
    QPrintDialog d(&p);
    d.setOption(QAbstractPrintDialog::PrintToFile, false);
    d.setOption(QAbstractPrintDialog::PrintSelection, false);
    d.setOption(QAbstractPrintDialog::PrintPageRange, false);
    d.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // the current printer (the workstation's printer of the report's role) comes chosen
    if (auto* lista = d.findChild<QComboBox*>(QStringLiteral("printers")); lista && !atual.isEmpty()) {
        const int i = lista->findText(atual);
        if (i >= 0) lista->setCurrentIndex(i);
    }
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return EscolhaImpressora{p.printerName(), std::max(1, p.copyCount())};
}

void definirProvedor(Provedor* p)
{
    g_provedor = p;
}

Provedor& provedor()
{
    return g_provedor ? *g_provedor : g_sistema;
}

QStringList impressorasInstaladas()
{
    return provedor().instaladas();
}

QString impressoraAtual()
{
    return g_atual.isEmpty() ? provedor().padrao() : g_atual;
}

void definirImpressoraAtual(const QString& nome)
{
    g_atual = nome;
}

std::optional<EscolhaImpressora> dialogoImpressora()
{
    auto escolha = provedor().dialogo(impressoraAtual());
    if (escolha) definirImpressoraAtual(escolha->impressora);
    return escolha;
}

// ---------------------------------------------------------------------------------------------
// Items

Item::Item(const Decimal& numero) : tipo_(Tipo::Numero)
{
    const QString digitos = texto::textoNumero(numero.negativo() ? -numero : numero);
    texto_ = (numero.negativo() ? QStringLiteral("-") : QStringLiteral(" ")) + digitos + QLatin1Char(' ');
}

Item Item::tab(int coluna)
{
    Item i;
    i.tipo_ = Tipo::Tab;
    i.coluna_ = coluna;
    return i;
}

Item Item::zona()
{
    Item i;
    i.tipo_ = Tipo::Zona;
    return i;
}

// ---------------------------------------------------------------------------------------------
// The printer

void Impressora::setFontName(const QString& nome)
{
    fonte_.nome = nome;
}

void Impressora::setFontSize(double pontos)
{
    if (!(pontos > 0) || pontos > 2160) valorInvalido();
    fonte_.tamanho = pontos;
}

void Impressora::setOrientation(int orientacao)
{
    if (orientacao != RETRATO && orientacao != PAISAGEM) valorInvalido();
    formato_.orientacao = orientacao;
    if (dispositivo_) dispositivo_->definirFormato(formato_);
}

void Impressora::setPaperSize(int papel)
{
    if (papel <= 0 || QPageSize::id(papel) == QPageSize::Custom) valorInvalido();
    formato_.papel = papel;
    if (dispositivo_) dispositivo_->definirFormato(formato_);
}

void Impressora::setCurrentY(double twips)
{
    // the runs of the line left behind stay where they were printed; the position goes on from
    // right behind the last one
    acertarPosicao();
    descarregarLinha();
    y_ = twips;
    const double h = dispositivo().alturaLinha(fonte_);
    linha_ = h > 0 ? static_cast<int>(std::floor(twips / h + FOLGA)) : 0;
}

double Impressora::ScaleWidth()
{
    return dispositivo().largura();
}

double Impressora::ScaleHeight()
{
    return dispositivo().altura();
}

double Impressora::TextWidth(const QString& t)
{
    return dispositivo().larguraTexto(fonte_, t);
}

bool Impressora::TextoCabe(const QString& t, double largura)
{
    Dispositivo& d = dispositivo();
    if (const auto limite = d.limiteTexto(fonte_, t); limite && *limite <= largura) return true;
    return d.larguraTexto(fonte_, t) <= largura;
}

void Impressora::acertarPosicao()
{
    if (!posicaoLimite_) return;
    posicaoLimite_ = false;
    const size_t i = linhaAtual_.size() - 1;
    const Trecho& t = linhaAtual_[i];
    largurasAtuais_[i] = dispositivo().larguraTrecho(t.fonte, t.texto);
    exatas_[i] = true;
    x_ = t.x + largurasAtuais_[i];
}

Dispositivo& Impressora::dispositivo()
{
    levantarEspera();
    // A document that has printed nothing yet follows a change of the current printer.
    if (dispositivo_ && !impresso_ && impressoraDoDocumento_ != impressoraAtual()) dispositivo_.reset();
    if (!dispositivo_) {
        impressoraDoDocumento_ = impressoraAtual();
        dispositivo_ = provedor().abrir(impressoraDoDocumento_, formato_);
        impresso_ = false;
    }
    return *dispositivo_;
}

double Impressora::larguraColuna()
{
    return dispositivo().larguraMedia(fonte_);
}

double Impressora::TextHeight()
{
    return dispositivo().alturaLinha(fonte_);
}

double Impressora::PosicaoColuna(int coluna)
{
    return std::max(coluna - 1, 0) * larguraColuna();
}

void Impressora::Print(std::initializer_list<Item> itens, Fim fim)
{
    imprimir(itens.begin(), itens.end(), fim);
}

void Impressora::Print(const std::vector<Item>& itens, Fim fim)
{
    imprimir(itens.data(), itens.data() + itens.size(), fim);
}

Impressora::Impressora() = default;
Impressora::~Impressora() = default;

void Impressora::servirJanelas()
{
    if (!progresso::atual()) trabalho_ = std::make_unique<progresso::Trabalho>(QStringLiteral("IMPRIMINDO O DOCUMENTO"));
    try {
        progresso::pulsar();
    } catch (const progresso::Cancelado&) {
        descartar();
        throw;
    }
}

void Impressora::imprimir(const Item* inicio, const Item* fim, Fim final)
{
    servirJanelas();
    for (const Item* i = inicio; i != fim; ++i) {
        switch (i->tipo()) {
            case Item::Tipo::Tab: {
                const int coluna = std::max(i->coluna(), 0);
                const double alvo = PosicaoColuna(coluna);
                // a run whose bound ends before the column ends before it: it needs no measuring
                if (x_ > alvo + FOLGA) acertarPosicao();
                if (x_ > alvo + FOLGA) {
                    relatarLinhaEmpurrada(coluna, alvo);
                    novaLinha();
                }
                x_ = alvo;
                posicaoLimite_ = false;
                tabPedido_ = coluna;
                break;
            }
            case Item::Tipo::Zona:
                proximaZona();
                break;
            case Item::Tipo::Texto:
            case Item::Tipo::Numero:
                texto(i->texto());
                break;
        }
    }
    switch (final) {
        case Fim::Linha:
            novaLinha();
            break;
        case Fim::Zona:
            proximaZona();
            break;
        case Fim::Aberta:
            break;
    }
}

void Impressora::texto(const QString& t)
{
    if (t.isEmpty()) return;
    acertarPosicao();
    Dispositivo& d = dispositivo();
    Trecho trecho;
    trecho.x = x_;
    trecho.coluna = tabPedido_ >= 0 ? tabPedido_ : 1 + x_ / d.larguraMedia(fonte_);
    trecho.texto = t;
    trecho.fonte = fonte_;
    // measured once: the width moves the position and tells whether the run stays within the
    // printable area; where the device bounds it without measuring, the bound stands until
    // something needs the width itself
    const auto limite = d.limiteTexto(fonte_, t);
    const double largura = limite ? *limite : d.larguraTrecho(fonte_, t);
    posicaoLimite_ = limite.has_value();
    linhaAtual_.push_back(trecho);
    largurasAtuais_.push_back(largura);
    exatas_.push_back(!limite);
    impresso_ = true;
    tabPedido_ = -1;
    x_ += largura;
}

double Impressora::descarregarLinha()
{
    if (linhaAtual_.empty()) return 0;
    Dispositivo& d = dispositivo();
    double subida = 0, descida = 0;
    for (const Trecho& t : linhaAtual_) {
        const double a = d.ascendente(t.fonte);
        subida = std::max(subida, a);
        descida = std::max(descida, d.alturaLinha(t.fonte) - a);
    }
    const double altura = subida + descida;
    // A line that does not fit goes on at the top of a new page; the layout ran past the foot of
    // its page there, which is reported as a text drawn outside the printable area.
    if (y_ > 0 && y_ + altura > d.altura() + FOLGA) {
        for (size_t i = 0; i < linhaAtual_.size(); ++i) {
            linhaAtual_[i].linha = linha_;
            verificarArea(linhaAtual_[i], altura, largurasAtuais_[i], exatas_[i]);
        }
        d.continuarEmNovaPagina();
        ++pagina_;
        y_ = 0;
        linha_ = 0;
    }
    std::vector<Trecho> trechos;
    trechos.swap(linhaAtual_);
    std::vector<double> larguras;
    larguras.swap(largurasAtuais_);
    std::vector<char> exatas;
    exatas.swap(exatas_);
    posicaoLimite_ = false;
    for (size_t i = 0; i < trechos.size(); ++i) {
        Trecho& t = trechos[i];
        t.base = y_ + subida;
        t.y = t.base - d.ascendente(t.fonte);
        t.linha = linha_;
        verificarArea(t, altura, larguras[i], exatas[i]);
        d.escrever(t);
    }
    return altura;
}

namespace {
RelatorForaDaArea g_relatorForaDaArea;
RelatorFimDocumento g_relatorFimDocumento;
RelatorLinhaEmpurrada g_relatorLinhaEmpurrada;
}  // namespace

void definirRelatorLinhaEmpurrada(RelatorLinhaEmpurrada relator)
{
    g_relatorLinhaEmpurrada = std::move(relator);
}

void Impressora::relatarLinhaEmpurrada(int coluna, double alvo)
{
    if (!g_relatorLinhaEmpurrada || linhaAtual_.empty()) return;
    const Trecho& t = linhaAtual_.back();
    // a run that starts at or after the column is followed by the layout's own new line; one that
    // ends before it was moved past it by a zone, not by its own width
    const double fim = t.x + largurasAtuais_.back();
    if (t.x >= alvo - FOLGA || fim <= alvo + FOLGA) return;
    LinhaEmpurrada l;
    l.texto = t.texto;
    l.fonte = t.fonte;
    l.pagina = pagina_;
    l.linha = linha_;
    l.coluna = coluna;
    l.fim = fim;
    l.alvo = alvo;
    g_relatorLinhaEmpurrada(l);
}

void definirRelatorFimDocumento(RelatorFimDocumento relator)
{
    g_relatorFimDocumento = std::move(relator);
}

void definirRelatorForaDaArea(RelatorForaDaArea relator)
{
    g_relatorForaDaArea = std::move(relator);
}

void Impressora::verificarArea(const Trecho& t, double alturaLinha, double largura, bool exata)
{
    Dispositivo& d = dispositivo();
    const double larguraArea = d.largura();
    const double alturaArea = d.altura();
    const bool dentroNaAltura = y_ >= -FOLGA && y_ + alturaLinha <= alturaArea + FOLGA;
    // what shows of a run is never wider than the run with its trailing blanks: a run that fits
    // whole is not measured again (nor at all, when its bound fits)
    if (dentroNaAltura && t.x >= -FOLGA && t.x + largura <= larguraArea + FOLGA) return;
    if (!exata) {
        largura = d.larguraTexto(t.fonte, t.texto);
        if (dentroNaAltura && t.x >= -FOLGA && t.x + largura <= larguraArea + FOLGA) return;
    }
    qsizetype n = t.texto.size();
    while (n > 0 && t.texto[n - 1].isSpace()) --n;
    if (n == 0 || t.texto.left(n).trimmed().isEmpty()) return;
    TextoForaDaArea f;
    f.texto = t.texto;
    f.fonte = t.fonte;
    f.pagina = pagina_;
    f.linha = t.linha;
    f.x = t.x;
    f.y = y_;
    f.largura = n == t.texto.size() ? largura : d.larguraTexto(t.fonte, t.texto.left(n));
    f.altura = alturaLinha;
    f.larguraArea = larguraArea;
    f.alturaArea = alturaArea;
    const bool fora = !dentroNaAltura || f.x < -FOLGA || f.x + f.largura > f.larguraArea + FOLGA;
    if (!fora) return;
    if (g_relatorForaDaArea) {
        g_relatorForaDaArea(f);
        return;
    }
    std::fprintf(
        stderr, "TALVEXO18: text printed outside the printable area (page %d, line %d, %.0f..%.0f of %.0f twips): %s\n",
        f.pagina + 1, f.linha + 1, f.x, f.x + f.largura, f.larguraArea, t.texto.left(60).toUtf8().constData());
}

void Impressora::novaLinha()
{
    const double altura = descarregarLinha();
    x_ = 0;
    y_ += altura > 0 ? altura : dispositivo().alturaLinha(fonte_);
    ++linha_;
    tabPedido_ = -1;
}

void Impressora::proximaZona()
{
    acertarPosicao();
    const double zona = COLUNAS_POR_ZONA * larguraColuna();
    const double proxima = (std::floor(x_ / zona + FOLGA) + 1) * zona;
    if (proxima >= dispositivo().largura() - FOLGA) {
        novaLinha();
        return;
    }
    x_ = proxima;
    tabPedido_ = -1;
}

void Impressora::NewPage()
{
    servirJanelas();
    descarregarLinha();
    dispositivo().novaPagina();
    ++pagina_;
    impresso_ = true;
    x_ = 0;
    y_ = 0;
    linha_ = 0;
    tabPedido_ = -1;
}

void Impressora::EndDoc(std::source_location onde)
{
    // the printout is over once its document is handed over (or failed), unless a batch holds it
    const auto fim = qScopeGuard([this] {
        trabalho_.reset();
        if (g_lotes == 0) baixarEspera();
    });
    if (g_relatorFimDocumento) g_relatorFimDocumento(onde);
    // the document is handed over once; the next one starts afresh, also when this one failed
    std::exception_ptr falha;
    if (impresso_) {
        try {
            descarregarLinha();
        } catch (...) {
            falha = std::current_exception();
        }
    }
    linhaAtual_.clear();
    largurasAtuais_.clear();
    exatas_.clear();
    posicaoLimite_ = false;
    auto d = std::move(dispositivo_);
    const bool impresso = impresso_;
    impresso_ = false;
    fonte_ = Fonte();
    x_ = 0;
    y_ = 0;
    linha_ = 0;
    pagina_ = 0;
    tabPedido_ = -1;
    if (falha) std::rethrow_exception(falha);
    if (d && impresso) d->encerrar();
}

void Impressora::soltarDocumento()
{
    trabalho_.reset();
    linhaAtual_.clear();
    largurasAtuais_.clear();
    exatas_.clear();
    posicaoLimite_ = false;
    dispositivo_.reset();
    impresso_ = false;
    fonte_ = Fonte();
    x_ = y_ = 0;
    linha_ = 0;
    pagina_ = 0;
    tabPedido_ = -1;
}

void Impressora::reiniciar()
{
    baixarEspera();
    soltarDocumento();
    formato_ = Formato();
}

void Impressora::acaoTerminada()
{
    trabalho_.reset();
}

void Impressora::descartar()
{
    soltarDocumento();
    if (g_lotes == 0) baixarEspera();
}

void definirMotorModelos(MotorModelos* motor)
{
    g_motor = motor;
}

MotorModelos* motorModelos()
{
    return g_motor;
}

Impressora& Printer()
{
    static Impressora impressora;
    return impressora;
}

void antesDoUsuario()
{
    if (g_lotes > 0) provedor().entregarLoteAntesDoUsuario();
}

TrabalhoImpressao::TrabalhoImpressao() : excecoes_(std::uncaught_exceptions()) {}

TrabalhoImpressao::~TrabalhoImpressao()
{
    if (std::uncaught_exceptions() <= excecoes_) return;
    // the user stopped it: nothing of it is handed over
    if (progresso::cancelando()) {
        Printer().descartar();
        return;
    }
    try {
        Printer().EndDoc();
    } catch (...) {
        // the error already on its way is the one reported
    }
}

LoteImpressao::LoteImpressao() : provedor_(&provedor()), excecoes_(std::uncaught_exceptions())
{
    provedor_->abrirLote();
    ++g_lotes;
}

LoteImpressao::~LoteImpressao() noexcept(false)
{
    // the outermost batch hands over what it gathered (a PDF written and opened): busy too
    if (g_lotes == 1) levantarEspera();
    const auto fim = qScopeGuard([] {
        if (--g_lotes == 0) baixarEspera();
    });
    if (std::uncaught_exceptions() > excecoes_) {
        try {
            if (progresso::cancelando()) provedor_->descartarLote();
            else provedor_->fecharLote();
        } catch (...) {
            // the error already on its way is the one reported
        }
        return;
    }
    provedor_->fecharLote();
}

}  // namespace plataforma::impressao
