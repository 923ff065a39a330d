#include "impressao.h"

#include "erro.h"
#include "sistema.h"
#include "texto.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QFile>

#include <cmath>
#include <map>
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

// The family's layouts name Windows fonts; these are the metric-compatible fonts the install
// script brings, so print columns and rules keep their widths.
QString familiaReal(const QString& nome)
{
    const QString n = nome.trimmed().toUpper();
    if (n == QLatin1String("ARIAL")) return QStringLiteral("Liberation Sans");
    if (n == QLatin1String("TIMES NEW ROMAN")) return QStringLiteral("Liberation Serif");
    if (n == QLatin1String("COURIER NEW")) return QStringLiteral("Liberation Mono");
    return nome;
}

// The average character width of a font as the family's layouts count columns in it: the
// lower-case letters and the blank weighted by their frequency in text (the classic measure
// fonts record as their average width). Fonts newer than that measure record an average over
// all their characters instead, which would make every column wider than the layouts expect.
double mediaPonderada(const QFontMetricsF& m)
{
    static const int PESOS[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20,
                                  56, 56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2};
    double soma = 166 * m.horizontalAdvance(QLatin1Char(' '));
    for (int i = 0; i < 26; ++i) soma += PESOS[i] * m.horizontalAdvance(QLatin1Char(static_cast<char>('a' + i)));
    return soma / 1000;
}

// ---------------------------------------------------------------------------------------------
// A document on a QPrinter: a printer of the system, or a PDF file.

class DispositivoQt : public Dispositivo {
public:
    // An empty `impressora`: a PDF in the temporary folder, opened for the user at the end.
    DispositivoQt(const QString& impressora, const Formato& formato) : printer_(QPrinter::HighResolution)
    {
        if (impressora.isEmpty()) {
            pdf_ = sistema::novoArquivoTemporario(QStringLiteral("pdf"));
            printer_.setOutputFormat(QPrinter::PdfFormat);
            printer_.setOutputFileName(pdf_);
        } else {
            printer_.setPrinterName(impressora);
        }
        definirFormato(formato);
    }

    ~DispositivoQt() override
    {
        if (pintor_.isActive()) pintor_.end();
        if (!pdf_.isEmpty() && !entregue_) QFile::remove(pdf_);
    }

    void definirFormato(const Formato& f) override
    {
        if (f.papel) printer_.setPageSize(QPageSize(QPageSize::id(f.papel)));
        if (f.orientacao)
            printer_.setPageOrientation(f.orientacao == PAISAGEM ? QPageLayout::Landscape : QPageLayout::Portrait);
    }

    double largura() const override { return areaUtil().width() * twipsPorPixel(); }
    double altura() const override { return areaUtil().height() * twipsPorPixel(); }

    double larguraTexto(const Fonte& f, const QString& t) const override
    {
        return metricas(f).horizontalAdvance(t) * twipsPorPixel();
    }
    double larguraMedia(const Fonte& f) const override
    {
        const auto chave = std::make_tuple(f.nome, f.tamanho, f.negrito);
        auto it = medias_.find(chave);
        if (it == medias_.end()) it = medias_.emplace(chave, mediaPonderada(metricas(f)) * twipsPorPixel()).first;
        return it->second;
    }
    double alturaLinha(const Fonte& f) const override { return metricas(f).lineSpacing() * twipsPorPixel(); }

    void escrever(const Trecho& t) override
    {
        iniciar();
        pintor_.setFont(fonteQt(t.fonte));
        const QFontMetricsF m = metricas(t.fonte);
        const double k = twipsPorPixel();
        pintor_.drawText(QPointF(t.x / k, t.y / k + m.ascent()), t.texto);
    }

    void novaPagina() override
    {
        iniciar();
        if (!printer_.newPage()) erroImpressora(QStringLiteral("cannot start a new page"));
    }

    void encerrar() override
    {
        if (!pintor_.isActive()) return;
        if (!pintor_.end()) erroImpressora(QStringLiteral("the document could not be sent"));
        if (!pdf_.isEmpty()) {
            entregue_ = true;
            if (!sistema::abrirDocumento(pdf_)) erroImpressora(QStringLiteral("cannot open ") + pdf_);
        }
    }

private:
    void iniciar()
    {
        if (pintor_.isActive()) return;
        if (!pintor_.begin(&printer_))
            erroImpressora(pdf_.isEmpty() ? QStringLiteral("cannot print on ") + printer_.printerName()
                                          : QStringLiteral("cannot write ") + pdf_);
    }

    double twipsPorPixel() const { return TWIPS_POR_POLEGADA / printer_.resolution(); }
    QRectF areaUtil() const { return printer_.pageRect(QPrinter::DevicePixel); }

    QFont fonteQt(const Fonte& f) const
    {
        QFont q(familiaReal(f.nome));
        q.setPointSizeF(f.tamanho);
        q.setBold(f.negrito);
        return QFont(q, &printer_);
    }
    QFontMetricsF metricas(const Fonte& f) const { return QFontMetricsF(fonteQt(f), &printer_); }

    mutable QPrinter printer_;
    mutable std::map<std::tuple<QString, double, bool>, double> medias_;
    QPainter pintor_;
    QString pdf_;
    bool entregue_ = false;
};

ImpressorasDoSistema g_sistema;
Provedor* g_provedor = nullptr;
QString g_atual;

}  // namespace

// ---------------------------------------------------------------------------------------------
// The system's printers

QStringList ImpressorasDoSistema::instaladas() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString ImpressorasDoSistema::padrao() const
{
    QString p = QPrinterInfo::defaultPrinterName();
    if (p.isEmpty()) {
        const QStringList todas = instaladas();
        if (!todas.isEmpty()) p = todas.first();
    }
    return p;
}

std::unique_ptr<Dispositivo> ImpressorasDoSistema::abrir(const QString& impressora, const Formato& formato)
{
    const QStringList todas = instaladas();
    QString nome = impressora;
    if (todas.isEmpty()) nome.clear();
    else if (!todas.contains(nome)) nome = padrao();
    return std::make_unique<DispositivoQt>(nome, formato);
}

std::optional<EscolhaImpressora> ImpressorasDoSistema::dialogo(const QString& atual)
{
    QPrinter p;
    if (!atual.isEmpty()) p.setPrinterName(atual);
    QPrintDialog d(&p);
    d.setOption(QAbstractPrintDialog::PrintToFile, false);
    d.setOption(QAbstractPrintDialog::PrintSelection, false);
    d.setOption(QAbstractPrintDialog::PrintPageRange, false);
    d.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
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

Dispositivo& Impressora::dispositivo()
{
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

void Impressora::Print(std::initializer_list<Item> itens, Fim fim)
{
    imprimir(itens.begin(), itens.end(), fim);
}

void Impressora::Print(const std::vector<Item>& itens, Fim fim)
{
    imprimir(itens.data(), itens.data() + itens.size(), fim);
}

void Impressora::imprimir(const Item* inicio, const Item* fim, Fim final)
{
    for (const Item* i = inicio; i != fim; ++i) {
        switch (i->tipo()) {
        case Item::Tipo::Tab: {
            const int coluna = std::max(i->coluna(), 0);
            const double alvo = std::max(coluna - 1, 0) * larguraColuna();
            if (x_ > alvo + FOLGA) novaLinha();
            x_ = alvo;
            tabPedido_ = coluna;
            break;
        }
        case Item::Tipo::Zona: proximaZona(); break;
        case Item::Tipo::Texto:
        case Item::Tipo::Numero: texto(i->texto()); break;
        }
    }
    switch (final) {
    case Fim::Linha: novaLinha(); break;
    case Fim::Zona: proximaZona(); break;
    case Fim::Aberta: break;
    }
}

void Impressora::texto(const QString& t)
{
    if (t.isEmpty()) return;
    Dispositivo& d = dispositivo();
    // A line that does not fit goes on at the top of a new page.
    if (y_ > 0 && y_ + d.alturaLinha(fonte_) > d.altura() + FOLGA) {
        d.novaPagina();
        y_ = 0;
        linha_ = 0;
    }
    Trecho trecho;
    trecho.x = x_;
    trecho.y = y_;
    trecho.linha = linha_;
    trecho.coluna = tabPedido_ >= 0 ? tabPedido_ : 1 + x_ / d.larguraMedia(fonte_);
    trecho.texto = t;
    trecho.fonte = fonte_;
    d.escrever(trecho);
    impresso_ = true;
    tabPedido_ = -1;
    x_ += d.larguraTexto(fonte_, t);
}

void Impressora::novaLinha()
{
    x_ = 0;
    y_ += dispositivo().alturaLinha(fonte_);
    ++linha_;
    tabPedido_ = -1;
}

void Impressora::proximaZona()
{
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
    dispositivo().novaPagina();
    impresso_ = true;
    x_ = 0;
    y_ = 0;
    linha_ = 0;
    tabPedido_ = -1;
}

void Impressora::EndDoc()
{
    // the document is handed over once; the next one starts afresh, also when this one failed
    auto d = std::move(dispositivo_);
    const bool impresso = impresso_;
    impresso_ = false;
    x_ = 0;
    y_ = 0;
    linha_ = 0;
    tabPedido_ = -1;
    if (d && impresso) d->encerrar();
}

void Impressora::reiniciar()
{
    dispositivo_.reset();
    impresso_ = false;
    fonte_ = Fonte();
    formato_ = Formato();
    x_ = y_ = 0;
    linha_ = 0;
    tabPedido_ = -1;
}

Impressora& Printer()
{
    static Impressora impressora;
    return impressora;
}

}  // namespace plataforma::impressao
