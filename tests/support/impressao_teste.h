#pragma once
// The tests' printers: installed printers by device name, a scripted printer dialog, and a
// recording device whose documents are pages of text runs at print columns, with each run's
// font. A run that continues right behind the previous one on the same line in the same font
// is joined to it, so a line reads as the layout wrote it ("Pág .: 3 " at column 195).
//
// Metrics of the recording: every character is as wide as the font's average character width,
// a tenth of the point size in twips × 100 (Arial 10: 100 twips, Arial 8: 80 twips); a line is
// 24 twips per point high; the page is the paper's whole sheet (A4 unless the document sets
// another paper), or the size a test sets.

#include "platform/impressao.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

namespace suporte {

// What is wrong with the cell at `coluna` of a printed line (as Pagina::texto writes it) that
// printed `valor`, a value longer than the `corte` characters its column keeps: empty when the
// cell holds a start of the value of at most `corte` characters (fewer where the room before the
// next column ends first), followed by the cut's mark.
QString corteSemMarca(const QString& linha, int coluna, const QString& valor, int corte);

class ImpressorasTeste : public plataforma::impressao::Provedor {
public:
    using Trecho = plataforma::impressao::Trecho;
    using Fonte = plataforma::impressao::Fonte;

    struct Pagina {
        plataforma::impressao::Formato formato;
        std::vector<Trecho> trechos;
        // The page began because a line no longer fitted on the one before (not by NewPage).
        bool continuacao = false;
        // The runs of one line, left to right.
        std::vector<Trecho> linha(int n) const;
        int linhas() const;  // lines up to the last one printed on
        // One line as "column:text" runs separated by " | " ("0:EMPRESA | 135:MERIDANO18").
        QString texto(int n) const;
    };
    struct Documento {
        QString impressora;
        std::vector<Pagina> paginas;
        bool encerrado = false;
    };

    // The workstation's printers (the first one is the default unless `padrao` names another).
    void instalar(const QStringList& impressoras, const QString& padrao = {});
    // Page size in twips for the documents still to come (0: the paper's).
    void definirPagina(double largura, double altura = 0);
    // The next printer dialog answers with that printer and number of copies, or is cancelled.
    void responderDialogo(const QString& impressora, int copias = 1);
    void cancelarDialogo();
    int dialogosMostrados() const { return dialogos_; }
    // A new page asked for by the printout (NewPage) fails as a printer does: runtime error 482.
    void falharNovaPagina(bool falhar = true) { falharNovaPagina_ = falhar; }
    // The next printer dialog fails as a printer driver does: runtime error 482.
    void falharDialogo() { falharDialogo_ = true; }
    // Every text the printouts print fails as a printer does: runtime error 482.
    void falharEscrita(bool falhar = true) { falharEscrita_ = falhar; }

    const std::deque<Documento>& documentos() const { return documentos_; }
    const Documento& ultimo() const;
    void limpar();

    static double larguraMedia(const Fonte& f) { return f.tamanho * 10; }
    static double alturaLinha(const Fonte& f) { return f.tamanho * 24; }

    QStringList instaladas() const override { return instaladas_; }
    QString padrao() const override;
    std::unique_ptr<plataforma::impressao::Dispositivo> abrir(const QString& impressora,
                                                              const plataforma::impressao::Formato& formato) override;
    std::optional<plataforma::impressao::EscolhaImpressora> dialogo(const QString& atual) override;

private:
    class Gravador;
    QStringList instaladas_;
    QString padrao_;
    double largura_ = 0;
    double altura_ = 0;
    std::deque<std::optional<plataforma::impressao::EscolhaImpressora>> respostas_;
    int dialogos_ = 0;
    bool falharNovaPagina_ = false;
    bool falharDialogo_ = false;
    bool falharEscrita_ = false;
    // a device keeps a reference to its document while later ones are added
    std::deque<Documento> documentos_;
    friend class Gravador;
};

// The system's printers (the real devices) on a workstation with no printer installed: every
// document becomes a PDF opened for the user.
class SistemaSemImpressoras : public plataforma::impressao::ImpressorasDoSistema {
public:
    QStringList instaladas() const override { return {}; }
    QString padrao() const override { return {}; }
};

// The report engine of a workstation that has one: records what it was asked to print.
class MotorModelosTeste : public plataforma::impressao::MotorModelos {
public:
    void executar(const plataforma::impressao::PedidoModelo& pedido) override { pedidos.push_back(pedido); }
    std::vector<plataforma::impressao::PedidoModelo> pedidos;
};

// The pages of a PDF file; -1 when it is not a PDF.
int paginasPdf(const QString& caminho);

// The text runs drawn on the pages of a PDF this program wrote, in the order they were drawn:
// where each one starts (twips from the top-left corner of the printable area, its baseline)
// and how many glyphs it has. Read from the pages' content streams.
struct TextoPdf {
    int pagina = 0;
    double x = 0;
    double base = 0;
    int glifos = 0;
};
std::vector<TextoPdf> textosPdf(const QString& caminho);

}  // namespace suporte
