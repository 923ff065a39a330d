#pragma once
// The printer as the reports use it: a line printer drawn on a page. Text is placed at print
// columns (the average character width of the current font), a print statement leaves its line
// open, ends it or moves to the next print zone, numbers print with a blank before and after,
// and a line that no longer fits on the page goes on at the top of a new one.
//
// One printer is current for the whole program (Printer()); it draws through a device that the
// printer provider gives for each document: a printer of the system, a PDF opened for the user
// when no printer is installed, or the tests' recording. Positions and widths are in twips
// (1/1440 inch) from the top-left corner of the printable area.
//
// Every printout shows the busy cursor: the reads' busy notice (db::avisarEspera) goes up with a
// document's first statement and down when it ends (EndDoc), when the outermost batch it is part
// of closes, or, for a printout that an error left unfinished or that stops on a question, as
// soon as the program waits for the user again.

#include "decimal.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <source_location>
#include <vector>

namespace plataforma::progresso {
class Trabalho;
}

namespace plataforma::impressao {

// What the user is told when a printout's file could not be written whole (no temporary folder,
// a full disk, a folder that takes no file): the action stops there, nothing was printed, and
// the program goes on (AcaoInterrompida, never the error report).
inline const QString MSG_DOCUMENTO_NAO_GRAVADO = QStringLiteral(
    "NÃO FOI POSSÍVEL GRAVAR O DOCUMENTO PARA IMPRESSÃO: VERIFIQUE O ESPAÇO EM DISCO E A PASTA TEMPORÁRIA. "
    "NADA FOI IMPRESSO.");
inline const QString TITULO_DOCUMENTO_NAO_GRAVADO = QStringLiteral("ATENÇÃO");
// A PDF file that is whole: its header and, at its end, its trailer.
bool documentoPdfInteiro(const QString& caminho);

// Orientation and paper size as the layouts give them (PaperSize uses the system's paper
// numbers: 9 is A4). 0: what the printer has by default.
constexpr int RETRATO = 1;
constexpr int PAISAGEM = 2;
constexpr int PAPEL_A4 = 9;

// The Code 39 barcode font of the labels ("*" + value + "*" at 34 to 38 points). Text printed in
// this font is drawn as a Code 39 symbol (zint): the "*" at its ends are the symbol's own start
// and stop characters, letters are taken in upper case, the bars fill the top of the line and
// the text in upper case stands under them in small print. Every character of the font, the "*"
// included, is LARGURA_CODIGO_BARRAS of the point size wide (print columns too) and a line is
// one point size high. A text Code 39 cannot carry prints in Arial of the same size at the same
// place, with a warning on standard error.
inline const QString FONTE_CODIGO_BARRAS = QStringLiteral("C39HrP24DhTt");
constexpr double LARGURA_CODIGO_BARRAS = 0.3;  // em: 228 twips at 38 points

// The font name is the barcode font (without regard to case).
bool fonteCodigoBarras(const QString& nome);

// The Code 39 symbol of a text printed in the barcode font: the data (without the "*" at its
// ends, in upper case) and its bars, each as its start and width in fractions of the symbol's
// width. Nothing when Code 39 cannot carry the text.
struct Codigo39 {
    QString dados;
    std::vector<std::pair<double, double>> barras;
};
std::optional<Codigo39> codigo39(const QString& texto);

struct Fonte {
    QString nome = QStringLiteral("Arial");
    double tamanho = 10;  // points
    bool negrito = false;
    bool operator==(const Fonte&) const = default;
};

struct Formato {
    int orientacao = 0;  // RETRATO, PAISAGEM; 0 the printer's own
    int papel = 0;       // paper number (PAPEL_A4); 0 the printer's own
    bool operator==(const Formato&) const = default;
};

// One piece of text as the printer places it. The runs of one line share their baseline: a line
// of several font sizes is as high as its tallest run, and each run stands on that line's
// baseline.
struct Trecho {
    double x = 0;       // twips from the left edge of the printable area
    double y = 0;       // twips from its top: the top of the run (of the line, for its tallest run)
    double base = 0;    // twips from its top: the baseline of the line
    int linha = 0;      // line of the page, 0 the first, counted by the line ends
    double coluna = 1;  // print column: the one a Tab asked for, else where the position stood
    QString texto;
    Fonte fonte;
};

// Draws one document. Created by the provider when the printer first needs it; a document
// begins with its first output.
class Dispositivo {
public:
    virtual ~Dispositivo() = default;
    // Orientation and paper of the pages still to come (before the first output: all of them).
    virtual void definirFormato(const Formato& formato) = 0;
    // The printable area, in twips.
    virtual double largura() const = 0;
    virtual double altura() const = 0;
    virtual double larguraTexto(const Fonte& fonte, const QString& texto) const = 0;
    // The width of a run that escrever() draws next (after the other runs of its line): a
    // device may keep what it worked out to measure it for drawing it.
    virtual double larguraTrecho(const Fonte& fonte, const QString& texto) { return larguraTexto(fonte, texto); }
    // A width the text surely stays within, when the device can tell it without measuring the
    // text (on paper a text is shaped to be measured; the sum of its characters' own widths bounds
    // it): nothing when it cannot. The printer measures a run only where a bound does not settle
    // what it needs (the next column already passed, the right edge), so a run drawn where its
    // column puts it is shaped once, as it is drawn.
    virtual std::optional<double> limiteTexto(const Fonte& fonte, const QString& texto) const
    {
        (void)fonte;
        (void)texto;
        return std::nullopt;
    }
    // The average character width of the font: the width of one print column.
    virtual double larguraMedia(const Fonte& fonte) const = 0;
    virtual double alturaLinha(const Fonte& fonte) const = 0;
    // The part of a line of the font above its baseline (the whole line by default).
    virtual double ascendente(const Fonte& fonte) const { return alturaLinha(fonte); }
    virtual void escrever(const Trecho& trecho) = 0;
    virtual void novaPagina() = 0;
    // A new page because a line no longer fitted on the page (no NewPage asked for it).
    virtual void continuarEmNovaPagina() { novaPagina(); }
    // Ends the document and hands it over (to the printer; a PDF is opened for the user).
    // A document that never printed anything is dropped.
    virtual void encerrar() = 0;
};

struct EscolhaImpressora {
    QString impressora;  // device name
    int copias = 1;
};

// The printers of the workstation.
class Provedor {
public:
    virtual ~Provedor() = default;
    // Device names of the installed printers, in the order the system lists them.
    virtual QStringList instaladas() const = 0;
    // The system's default printer; empty when none is installed.
    virtual QString padrao() const = 0;
    // A device for one document on that printer; an empty name (no printer installed) gives a
    // PDF opened for the user when the document ends.
    virtual std::unique_ptr<Dispositivo> abrir(const QString& impressora, const Formato& formato) = 0;
    // The printer dialog: device and number of copies; nothing when cancelled.
    virtual std::optional<EscolhaImpressora> dialogo(const QString& atual) = 0;
    // A print batch opens and closes (LoteImpressao); the closing hands over what the batch
    // gathered and may fail as a document's end does.
    virtual void abrirLote() {}
    virtual void fecharLote() {}
    // The batch closes because the user stopped the printout: what it gathered is dropped, nothing
    // handed over.
    virtual void descartarLote() { fecharLote(); }
    // The program is about to tell or ask the user something while a batch is open: what the
    // batch gathered from its documents ended so far is written, checked and handed over now (a
    // document still being drawn stays in hand), and the batch's next documents start afresh.
    // Fails as a document's end does.
    virtual void entregarLoteAntesDoUsuario() {}
};

// The system's printers: QPainter on a QPrinter, or a PDF in the temporary folder opened for the
// user (sistema::abrirDocumento) when no printer is installed. Texts in "Arial" are drawn in
// the metric-compatible "Liberation Sans" (and likewise for Times New Roman and Courier New).
// While a batch is open, the documents that become PDFs go into one PDF, each from a new page,
// opened once when the batch closes.
class ImpressorasDoSistema : public Provedor {
public:
    QStringList instaladas() const override;
    QString padrao() const override;
    std::unique_ptr<Dispositivo> abrir(const QString& impressora, const Formato& formato) override;
    std::optional<EscolhaImpressora> dialogo(const QString& atual) override;
    void abrirLote() override;
    void fecharLote() override;
    void descartarLote() override;
    void entregarLoteAntesDoUsuario() override;

    struct Folha;  // one PDF or print job being drawn

private:
    int lotes_ = 0;
    std::shared_ptr<Folha> folhaDoLote_;
};

// nullptr: the system's printers. Tests install a recording provider.
void definirProvedor(Provedor* provedor);
Provedor& provedor();

// Device names of the installed printers, in the system's order.
QStringList impressorasInstaladas();
// The program's current printer: the one chosen last, else the system's default (empty when
// no printer is installed: documents become PDFs).
QString impressoraAtual();
// Makes that device the current printer of the program (from the next document on).
void definirImpressoraAtual(const QString& nome);
// The printer dialog on the current printer; OK makes the chosen printer current and gives the
// number of copies (the caller prints the document once per copy). Cancel: nothing, quietly.
std::optional<EscolhaImpressora> dialogoImpressora();

// ---------------------------------------------------------------------------------------------
// Print statements

// One item of a print statement: a move to a column (Tab), a text, a number (printed with a
// blank in place of its sign before it and a blank after it) or a move to the next print zone.
class Item {
public:
    enum class Tipo { Tab, Texto, Numero, Zona };
    Item(const QString& texto) : tipo_(Tipo::Texto), texto_(texto) {}
    Item(const char* texto) : tipo_(Tipo::Texto), texto_(QString::fromUtf8(texto)) {}
    Item(int numero) : Item(Decimal(numero)) {}
    Item(long numero) : Item(Decimal(static_cast<long long>(numero))) {}
    Item(long long numero) : Item(Decimal(numero)) {}
    Item(const Decimal& numero);
    static Item tab(int coluna);
    static Item zona();

    Tipo tipo() const { return tipo_; }
    int coluna() const { return coluna_; }
    // The text printed (a number already with its blanks).
    const QString& texto() const { return texto_; }

private:
    Item() = default;
    Tipo tipo_ = Tipo::Texto;
    int coluna_ = 0;
    QString texto_;
};

// Tab(n): column n of the current font, counted from 1 at the left margin (0 counts as 1); when
// the position is already past it, column n of the next line.
inline Item Tab(int coluna)
{
    return Item::tab(coluna);
}
// The start of the next print zone (zones are 14 columns wide).
inline Item Zona()
{
    return Item::zona();
}

// How a print statement ends: the line ends, the line stays open right after the last item,
// or the position moves to the next print zone of the line.
enum class Fim { Linha, Aberta, Zona };

constexpr int COLUNAS_POR_ZONA = 14;

class Impressora {
public:
    QString FontName() const { return fonte_.nome; }
    void setFontName(const QString& nome);
    double FontSize() const { return fonte_.tamanho; }
    void setFontSize(double pontos);
    bool FontBold() const { return fonte_.negrito; }
    void setFontBold(bool negrito) { fonte_.negrito = negrito; }
    const Fonte& fonte() const { return fonte_; }

    // 1 portrait, 2 landscape (the printer's own when never set: portrait).
    int Orientation() const { return formato_.orientacao ? formato_.orientacao : RETRATO; }
    void setOrientation(int orientacao);
    int PaperSize() const { return formato_.papel; }
    void setPaperSize(int papel);

    double CurrentX()
    {
        acertarPosicao();
        return x_;
    }
    void setCurrentX(double twips)
    {
        x_ = twips;
        posicaoLimite_ = false;
    }
    double CurrentY() const { return y_; }
    void setCurrentY(double twips);
    // The printable area and the width of a text in the current font, in twips.
    double ScaleWidth();
    double ScaleHeight();
    double TextWidth(const QString& texto);
    // Whether the text in the current font is at most `largura` twips wide (measured only where a
    // bound the device knows without measuring does not tell).
    bool TextoCabe(const QString& texto, double largura);
    // Where print column `coluna` (counted as Tab counts it) starts in the current font, in twips
    // from the left margin.
    double PosicaoColuna(int coluna);
    // The height of a line in the current font, in twips.
    double TextHeight();

    // A print statement. With no items: ends the line (on a line where nothing was printed,
    // an empty line as high as the current font's line). A line holding runs of several fonts
    // is as high as its tallest run, and its runs share one baseline: a line's runs are placed
    // when it ends (or the position moves off it, a page or the document ends).
    void Print(std::initializer_list<Item> itens = {}, Fim fim = Fim::Linha);
    void Print(const std::vector<Item>& itens, Fim fim = Fim::Linha);
    void NewPage();
    // Ends the document and sends it (a document with nothing printed is dropped). The next
    // document starts in Arial 10, not bold. `onde` is the call that ends it (see
    // definirRelatorFimDocumento).
    void EndDoc(std::source_location onde = std::source_location::current());

    // The device name of the printer this printer's documents go to.
    QString DeviceName() const { return impressoraAtual(); }

    // Drops an unfinished document and returns to the start values (tests).
    void reiniciar();
    // Drops the document in hand without ending it: nothing is handed over (a PDF being written is
    // removed). The printout the user stopped (progresso::Cancelado) goes so.
    void descartar();

    // The program waits for the user again: a document an error left unfinished stops serving the
    // windows under its own work (it is ended, or dropped, by the next printout or EndDoc).
    void acaoTerminada();

    Impressora();
    ~Impressora();
    Impressora(const Impressora&) = delete;
    Impressora& operator=(const Impressora&) = delete;

private:
    Dispositivo& dispositivo();
    void imprimir(const Item* inicio, const Item* fim, Fim final);
    void texto(const QString& t);
    void novaLinha();
    // Places the runs of the line in hand on the device; answers the line's height (0: none).
    double descarregarLinha();
    // Reports a run placed past the printable area (what shows of it: its text without its
    // trailing blanks). `largura`: the width of the whole run, or a bound of it (`exata` false).
    void verificarArea(const Trecho& t, double alturaLinha, double largura, bool exata = true);
    // The position right behind the last run, measured when only its bound was known.
    void acertarPosicao();
    // Reports the last run of the line as having passed column `coluna` (at `alvo` twips).
    void relatarLinhaEmpurrada(int coluna, double alvo);
    // The document in hand and its device dropped, the position, font and counters at their start.
    void soltarDocumento();
    void proximaZona();
    double larguraColuna();
    // The windows answer while a document is drawn (progresso.h): under the action's own work when
    // it has one, else under the document's, open from its first output to its end.
    void servirJanelas();

    std::unique_ptr<Dispositivo> dispositivo_;
    QString impressoraDoDocumento_;
    bool impresso_ = false;
    Fonte fonte_;
    Formato formato_;
    double x_ = 0;
    double y_ = 0;
    int linha_ = 0;
    int pagina_ = 0;
    int tabPedido_ = -1;                  // the Tab column the next text starts at (-1: none)
    std::vector<Trecho> linhaAtual_;      // the runs of the line in hand, not placed yet
    std::vector<double> largurasAtuais_;  // the width of each one, or a bound of it
    std::vector<char> exatas_;            // whether it is the width
    bool posicaoLimite_ = false;          // x_ stands at the bound of the last run's end
    std::unique_ptr<progresso::Trabalho> trabalho_;  // the document's own work, when the action has none
};

// The program's printer.
Impressora& Printer();

// Called before every message box (ui::mensagem): the open batches' ended documents are handed
// over first (Provedor::entregarLoteAntesDoUsuario). Outside a batch nothing is pending: every
// document was written, checked and handed over by its EndDoc.
void antesDoUsuario();

// A text that a document drew past the printable area of its page (beyond its right or bottom
// edge, or before its left or top one): on paper it is cut there. The printer reports every
// such run when its line is placed; by default as a warning on standard error, tests gather them.
struct TextoForaDaArea {
    QString texto;
    Fonte fonte;
    int pagina = 0;          // the page of the document, 0 the first
    int linha = 0;           // the line of the page, 0 the first
    double x = 0;            // twips from the left edge of the printable area
    double y = 0;            // twips from its top
    double largura = 0;      // the text's width (blanks at its end left out)
    double altura = 0;       // its line's height
    double larguraArea = 0;  // the printable area
    double alturaArea = 0;
};
using RelatorForaDaArea = std::function<void(const TextoForaDaArea&)>;
// nullptr: the warning on standard error.
void definirRelatorForaDaArea(RelatorForaDaArea relator);

// A run that passed the column a Tab after it asked for, on its own line: the run started before
// that column and ended past it, so the printer went on on a new line and the rest of the line
// (a table row's next cells) printed there. A Tab to a column the run started after (the next row's
// Tab(0)) is the layout's own new line, not reported. nullptr: none reported.
struct LinhaEmpurrada {
    QString texto;   // the run that passed the column
    Fonte fonte;
    int pagina = 0;  // the page of the document, 0 the first
    int linha = 0;   // the line of the page the run stands on, 0 the first
    int coluna = 0;  // the column the Tab asked for
    double fim = 0;  // twips: where the run ended
    double alvo = 0; // twips: where the column starts
};
using RelatorLinhaEmpurrada = std::function<void(const LinhaEmpurrada&)>;
void definirRelatorLinhaEmpurrada(RelatorLinhaEmpurrada relator);

// Where documents end: the file and line of each EndDoc call, reported as it is made (the
// layout check finds the printed layouts of the program it never printed). nullptr: none.
using RelatorFimDocumento = std::function<void(const std::source_location&)>;
void definirRelatorFimDocumento(RelatorFimDocumento relator);

// A print batch, for the documents of one action (the labels of a transfer): on a workstation
// without printers they become one PDF, opened for the user once, when the batch closes (at the
// end of the scope); on a printer each document is its own job, as always. Batches nest: the
// outermost one hands the PDF over. A failure to open it is runtime error 482, except while an
// exception is already leaving the scope. A message box shown while the batch is open (the
// screen's "IMPRESSO COM SUCESSO", a question between two documents) first hands over what the
// batch's ended documents make (antesDoUsuario): nothing is said of a printout whose file is not
// whole, and a file that cannot be written stops the action there as a document's end does. A batch
// the user stopped (Cancelar on its progress) is dropped whole.
class LoteImpressao {
public:
    LoteImpressao();
    ~LoteImpressao() noexcept(false);
    LoteImpressao(const LoteImpressao&) = delete;
    LoteImpressao& operator=(const LoteImpressao&) = delete;

private:
    Provedor* provedor_;
    int excecoes_;
};

// ---------------------------------------------------------------------------------------------
// The report engine: prints a report template file of the family (".RPT") given by its path,
// driven as the layouts drive it: the template's full path (ReportFileName), the destination
// (Destination; empty: the engine's default) and Action 1, which starts the printout. It lies
// outside the program: an installation without one has none (motorModelos() answers nullptr),
// and the screen that wants it tells the user so.

struct PedidoModelo {
    QString ReportFileName;
    QString Destination;
    int Action = 0;
};

class MotorModelos {
public:
    virtual ~MotorModelos() = default;
    virtual void executar(const PedidoModelo& pedido) = 0;
};

// The engine installed (nullptr: none; the program brings none of its own). Tests install a
// recording one.
void definirMotorModelos(MotorModelos* motor);
MotorModelos* motorModelos();

// One printed document of a procedure: when an error leaves the procedure before its EndDoc,
// the document is ended there, so that what was printed is handed over and the next document
// starts afresh (a failure while ending it gives way to the error already on its way); when the
// user stopped it (Cancelar on its progress, progresso.h) it is dropped, nothing handed over.
class TrabalhoImpressao {
public:
    TrabalhoImpressao();
    ~TrabalhoImpressao();
    TrabalhoImpressao(const TrabalhoImpressao&) = delete;
    TrabalhoImpressao& operator=(const TrabalhoImpressao&) = delete;

private:
    int excecoes_;
};

}  // namespace plataforma::impressao
