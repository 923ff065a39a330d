// The printer: print columns of the current font, open and ended lines, print zones, numbers
// with their blanks, automatic new pages, documents, the current printer and the printer
// dialog, the PDF that stands in for a printer on a workstation without one (one PDF for the
// documents of a batch), and text in the barcode font drawn as a Code 39 symbol.

#include "support/abridor_falso.h"
#include "support/caixas_gravadas.h"
#include "support/suporte.h"

#include "platform/db.h"
#include "platform/sistema.h"
#include "platform/ui.h"

#include "platform/impressao.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "platform/controles.h"

#include <csignal>
#include <optional>

#include <sys/resource.h>

#include <gtest/gtest.h>

using namespace plataforma;
using namespace plataforma::impressao;

namespace {

class Impressao : public suporte::Teste {
protected:
    void SetUp() override
    {
        Teste::SetUp();
        impressoras.instalar({"HP_RELATORIO", "ZEBRA_ETIQUETA"});
    }
    // The workstation without an installed printer, each printout a PDF for the user, and the
    // boxes shown to `caixas` when given; the fixture's printers and script of boxes come back at
    // voltar() or when the object goes (also when the test stops at a failure).
    class SemImpressora {
    public:
        explicit SemImpressora(Impressao& t, ui::ProvedorMensagens* caixas = nullptr) : t_(t)
        {
            definirProvedor(&sistema_);
            if (caixas) ui::definirProvedorMensagens(caixas);
        }
        ~SemImpressora() { voltar(); }
        SemImpressora(const SemImpressora&) = delete;
        SemImpressora& operator=(const SemImpressora&) = delete;
        void voltar()
        {
            ui::definirProvedorMensagens(&t_.mensagens);
            definirProvedor(&t_.impressoras);
        }

    private:
        Impressao& t_;
        suporte::SistemaSemImpressoras sistema_;
    };
    // The lines of the last document's page as "column:text" runs.
    QStringList linhas(int pagina = 0)
    {
        const auto& p = impressoras.ultimo().paginas.at(static_cast<size_t>(pagina));
        QStringList r;
        for (int i = 0; i < p.linhas(); ++i) r << p.texto(i);
        return r;
    }
};

// A statement at a column, then the statement at another column, with the endings of the model.
TEST_F(Impressao, ColumnsOpenAndEndedLinesAndZones)
{
    struct Caso {
        const char* nome;
        std::function<void(Impressora&)> imprimir;
        QStringList esperado;
    };
    const std::vector<Caso> casos = {
        {"open line continues at the next column",
         [](Impressora& p) {
             p.Print({Tab(0), "AB"}, Fim::Aberta);
             p.Print({Tab(10), "CD"}, Fim::Aberta);
             p.Print({"EF"});
         },
         {"0:AB | 10:CDEF"}},
        {"a column already passed goes to the next line",
         [](Impressora& p) {
             p.Print({Tab(5), "ABCDEFGH"}, Fim::Aberta);
             p.Print({Tab(8), "X"});
         },
         {"5:ABCDEFGH", "8:X"}},
        {"column 0 is column 1: a new line only when the line holds text",
         [](Impressora& p) {
             p.Print({Tab(1), "A"}, Fim::Aberta);
             p.Print({Tab(0), "B"});
             p.Print({Tab(0), "C"});
         },
         {"1:A", "0:B", "0:C"}},
        {"the position right at a column stays on the line",
         [](Impressora& p) {
             p.Print({Tab(1), "ABCD"}, Fim::Aberta);
             p.Print({Tab(5), "E"});
         },
         {"1:ABCDE"}},
        {"empty statements end the line, then give empty lines",
         [](Impressora& p) {
             p.Print({"A"}, Fim::Aberta);
             p.Print();
             p.Print();
             p.Print({"B"});
         },
         {"1:A", "", "1:B"}},
        {"print zones of 14 columns, as an item and as an ending",
         [](Impressora& p) {
             p.Print({"A", Zona(), "B"}, Fim::Zona);
             p.Print({"C"});
             p.Print({Tab(14), "D"}, Fim::Zona);
             p.Print({"E"});
         },
         {"1:A | 15:B | 29:C", "14:D | 29:E"}},
        {"numbers with a blank in place of the sign and one after",
         [](Impressora& p) {
             p.Print({Tab(195), "Pág .:", 3});
             p.Print({"Total", -12, Decimal::dePonto("2.50"), 0});
         },
         {"195:Pág .: 3 ", "1:Total-12  2,5  0 "}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        impressoras.limpar();
        Printer().reiniciar();
        c.imprimir(Printer());
        Printer().EndDoc();
        EXPECT_EQ(linhas(), c.esperado);
    }
}

TEST_F(Impressao, ColumnsAreTheAverageWidthOfTheFontCurrentWhenPrinted)
{
    auto& p = Printer();
    p.setFontName("Arial");
    p.setFontSize(8);
    p.Print({Tab(11), "A"});
    p.setFontSize(10);
    p.setFontBold(true);
    p.Print({Tab(11), "B"});
    p.EndDoc();

    const auto& pag = impressoras.ultimo().paginas.at(0);
    ASSERT_EQ(pag.trechos.size(), 2u);
    EXPECT_EQ(pag.trechos[0].x, 10 * 80);   // ten columns of Arial 8
    EXPECT_EQ(pag.trechos[1].x, 10 * 100);  // ten columns of Arial 10
    EXPECT_EQ(pag.trechos[0].fonte, (Fonte{"Arial", 8, false}));
    EXPECT_EQ(pag.trechos[1].fonte, (Fonte{"Arial", 10, true}));
    EXPECT_EQ(pag.trechos[1].y, 8 * 24);  // the first line was as high as Arial 8
}

TEST_F(Impressao, PositionAndWidthsInTwips)
{
    auto& p = Printer();
    p.setPaperSize(PAPEL_A4);
    p.setOrientation(PAISAGEM);
    EXPECT_EQ(p.ScaleWidth(), 16838);  // 297 mm
    EXPECT_EQ(p.ScaleHeight(), 11906);
    p.setFontSize(10);
    EXPECT_EQ(p.TextWidth("-.-"), 300);
    p.Print({Tab(3), "AB"}, Fim::Aberta);
    EXPECT_EQ(p.CurrentX(), 400);
    EXPECT_EQ(p.CurrentY(), 0);
    p.Print();
    EXPECT_EQ(p.CurrentX(), 0);
    EXPECT_EQ(p.CurrentY(), 240);
    p.setCurrentX(1000);
    p.Print({"C"}, Fim::Aberta);
    p.setCurrentY(0);
    p.setCurrentX(0);
    p.Print({"D"});
    p.EndDoc();
    EXPECT_EQ(linhas(), (QStringList{"1:D | 3:AB", "11:C"}));
    EXPECT_EQ(impressoras.ultimo().paginas[0].formato, (Formato{PAISAGEM, PAPEL_A4}));
}

TEST_F(Impressao, LineThatDoesNotFitGoesOnAtTheTopOfANewPage)
{
    impressoras.definirPagina(10000, 3 * 240 + 100);  // three lines of Arial 10 and a bit
    auto& p = Printer();
    for (const char* t : {"1", "2", "3", "4"}) p.Print({t});
    p.Print({"5"}, Fim::Aberta);
    p.NewPage();
    p.Print({"6"});
    p.EndDoc();
    const auto& doc = impressoras.ultimo();
    ASSERT_EQ(doc.paginas.size(), 3u);
    EXPECT_EQ(linhas(0), (QStringList{"1:1", "1:2", "1:3"}));
    EXPECT_EQ(linhas(1), (QStringList{"1:4", "1:5"}));
    EXPECT_EQ(linhas(2), (QStringList{"1:6"}));
    EXPECT_TRUE(doc.encerrado);
}

// A layout that runs past its page is told: a text past the right edge, and a line that had to be
// carried to a new page (it would have stood past the foot); what fits is not.
TEST_F(Impressao, TextPastTheRightEdgeOrTheFootOfThePageIsReported)
{
    impressoras.definirPagina(1000, 3 * 240 + 100);  // ten columns and three lines of Arial 10
    std::vector<TextoForaDaArea> fora;
    definirRelatorForaDaArea([&](const TextoForaDaArea& t) { fora.push_back(t); });
    auto& p = Printer();
    EXPECT_EQ(p.PosicaoColuna(0), 0);
    EXPECT_EQ(p.PosicaoColuna(3), 200);
    EXPECT_EQ(p.TextHeight(), 240);
    p.Print({"1234567890   "});  // blanks past the edge do not count
    p.Print({Tab(9), "AB"});     // ends on the edge
    p.Print({Tab(9), "ABC"});    // one column past it
    p.Print({"4"});              // the fourth line: carried to a new page
    p.Print({"5"});
    p.Print({Tab(9), "ABC  "});  // past the edge: what shows of it counts, its blanks do not
    p.EndDoc();
    definirRelatorForaDaArea(nullptr);
    ASSERT_EQ(fora.size(), 3u);
    EXPECT_EQ(fora[0].texto, "ABC");
    EXPECT_EQ(fora[0].x + fora[0].largura, 1100);
    EXPECT_EQ(fora[1].texto, "4");
    EXPECT_EQ(fora[1].pagina, 0);
    EXPECT_EQ(fora[1].linha, 3);
    EXPECT_GT(fora[1].y + fora[1].altura, fora[1].alturaArea);
    EXPECT_EQ(fora[2].texto, "ABC  ");
    EXPECT_EQ(fora[2].x + fora[2].largura, 1100);
    EXPECT_EQ(impressoras.ultimo().paginas.size(), 2u);
}

TEST_F(Impressao, EachEndDocIsOneDocumentAndNothingPrintedIsNoDocument)
{
    auto& p = Printer();
    EXPECT_GT(p.ScaleWidth(), 0);
    p.EndDoc();
    EXPECT_TRUE(impressoras.documentos().empty());
    p.Print({"ETIQUETA 1"});
    p.EndDoc();
    p.Print({"ETIQUETA 2"});
    p.EndDoc();
    ASSERT_EQ(impressoras.documentos().size(), 2u);
    EXPECT_EQ(impressoras.documentos()[1].paginas[0].texto(0), "1:ETIQUETA 2");
    EXPECT_TRUE(impressoras.documentos()[0].encerrado);
}

// The busy notice the reads raise is up while a printout runs: from a document's first statement
// to its end, across the documents of a batch until the batch closes, to the end of a printout
// an error left (its document ended by the print job's scope), and, for one left unfinished,
// until the program waits for the user again. The screens see it as the busy cursor.
TEST_F(Impressao, APrintoutRaisesTheBusyNoticeAndLowersItWhenItEnds)
{
    std::vector<bool> avisos;
    db::definirAvisoEspera([&](bool ocupado) { avisos.push_back(ocupado); });
    const auto restaurar = qScopeGuard([] {
        db::definirAvisoEspera(nullptr);
        Printer().reiniciar();
    });
    using Avisos = std::vector<bool>;
    auto& p = Printer();

    p.Print({"A"});
    EXPECT_EQ(avisos, Avisos{true}) << "up with the first statement";
    p.Print({"B"});
    p.EndDoc();
    EXPECT_EQ(avisos, (Avisos{true, false})) << "down when the document ends";

    avisos.clear();
    {
        LoteImpressao lote;
        for (const char* etiqueta : {"C", "D"}) {
            p.Print({etiqueta});
            p.EndDoc();
            EXPECT_EQ(avisos, Avisos{true}) << "a batch's documents keep it up";
        }
    }
    EXPECT_EQ(avisos, (Avisos{true, false})) << "down when the batch closes";

    // a question between two documents of a batch (the program waits for the user): down while
    // it is asked, up again for the next document and for the batch's hand-over
    avisos.clear();
    {
        LoteImpressao lote;
        p.Print({"C"});
        p.EndDoc();
        QCoreApplication::processEvents();
        EXPECT_EQ(avisos, (Avisos{true, false}));
        avisos.clear();
    }
    EXPECT_EQ(avisos, (Avisos{true, false})) << "the batch's hand-over is busy too";

    avisos.clear();
    impressoras.falharNovaPagina();
    EXPECT_THROW(
        {
            TrabalhoImpressao trabalho;
            p.Print({"E"});
            p.NewPage();
        },
        ErroExecucao);
    impressoras.falharNovaPagina(false);
    EXPECT_EQ(avisos, (Avisos{true, false})) << "down when an error ends the printout";

    avisos.clear();
    p.Print({"F"}, Fim::Aberta);
    QCoreApplication::processEvents();
    EXPECT_EQ(avisos, (Avisos{true, false})) << "a printout left unfinished: down once the user is waited on";
    p.reiniciar();

    // the busy cursor of the screens' layer
    avisos.clear();
    ui::mostrarEsperaNasLeituras();
    const auto semCursor = qScopeGuard([] {
        ui::mostrarEsperaNasLeituras(false);
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    });
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    p.Print({"G"});
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    p.EndDoc();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(Impressao, BadSettingsAreRuntimeErrors)
{
    auto& p = Printer();
    for (const auto& mudar : std::vector<std::function<void()>>{[&] { p.setOrientation(3); }, [&] { p.setFontSize(0); },
                                                                [&] { p.setPaperSize(-1); }}) {
        try {
            mudar();
            ADD_FAILURE() << "accepted";
        } catch (const ErroExecucao& e) {
            EXPECT_EQ(e.numero(), 380);
        }
    }
}

TEST_F(Impressao, CurrentPrinterIsTheDefaultUntilOneIsChosen)
{
    impressoras.instalar({"HP_RELATORIO", "ZEBRA_ETIQUETA"}, "ZEBRA_ETIQUETA");
    EXPECT_EQ(impressorasInstaladas(), (QStringList{"HP_RELATORIO", "ZEBRA_ETIQUETA"}));
    EXPECT_EQ(impressoraAtual(), "ZEBRA_ETIQUETA");
    Printer().Print({"A"});
    Printer().EndDoc();
    definirImpressoraAtual("HP_RELATORIO");
    EXPECT_EQ(Printer().DeviceName(), "HP_RELATORIO");
    Printer().Print({"B"});
    Printer().EndDoc();
    ASSERT_EQ(impressoras.documentos().size(), 2u);
    EXPECT_EQ(impressoras.documentos()[0].impressora, "ZEBRA_ETIQUETA");
    EXPECT_EQ(impressoras.documentos()[1].impressora, "HP_RELATORIO");
}

TEST_F(Impressao, PrinterDialogChoosesPrinterAndCopiesAndCancelIsQuiet)
{
    impressoras.responderDialogo("ZEBRA_ETIQUETA", 3);
    impressoras.cancelarDialogo();
    auto escolha = dialogoImpressora();
    ASSERT_TRUE(escolha);
    EXPECT_EQ(escolha->copias, 3);
    EXPECT_EQ(impressoraAtual(), "ZEBRA_ETIQUETA");
    EXPECT_FALSE(dialogoImpressora());
    EXPECT_EQ(impressoraAtual(), "ZEBRA_ETIQUETA");
    EXPECT_EQ(impressoras.dialogosMostrados(), 2);
}

TEST_F(Impressao, WithoutAnInstalledPrinterTheDocumentIsAPdfOpenedForTheUser)
{
    SemImpressora semImpressora(*this);
    QTemporaryDir pasta;
    const QByteArray tmpAntes = qgetenv("TMPDIR");
    qputenv("TMPDIR", pasta.path().toUtf8());
    const auto voltar = qScopeGuard([&] { qputenv("TMPDIR", tmpAntes); });
    const auto arquivos = [&] { return QDir(pasta.path()).entryList(QDir::Files | QDir::NoDotAndDotDot); };
    auto& p = Printer();
    p.setOrientation(PAISAGEM);
    p.setPaperSize(PAPEL_A4);
    EXPECT_GT(p.ScaleWidth(), p.ScaleHeight());
    p.setFontName("Arial");
    p.setFontSize(10);
    // columns of Arial's own average width (904 of 2048 units to the em): the layouts' 210
    // columns of Arial 8 fit an A4 landscape page
    p.Print({Tab(11)}, Fim::Aberta);
    EXPECT_NEAR(p.CurrentX(), 10 * 904.46 / 2048 * 10 * 20, 4);
    p.setFontSize(8);
    p.Print({Tab(195), "Pág .: 3 "}, Fim::Aberta);
    EXPECT_LT(p.CurrentX(), p.ScaleWidth());
    p.setFontSize(10);
    p.setCurrentX(0);
    p.Print({Tab(0), "PRIMEIRA PÁGINA"});
    p.NewPage();
    p.Print({Tab(10), "SEGUNDA PÁGINA"});
    EXPECT_TRUE(documentosAbertos.empty());
    // while it is drawn only its part is in the folder: no empty file bears the document's name
    const QStringList desenhando = arquivos();
    ASSERT_EQ(desenhando.size(), 1) << desenhando.join(", ").toStdString();
    EXPECT_TRUE(desenhando[0].endsWith(".pdf.part")) << desenhando[0].toStdString();
    p.EndDoc();
    semImpressora.voltar();

    ASSERT_EQ(documentosAbertos.size(), 1u);
    EXPECT_EQ(arquivos(), QStringList{desenhando[0].chopped(5)});
    EXPECT_EQ(suporte::paginasPdf(documentosAbertos[0]), 2);
    QFile::remove(documentosAbertos[0]);
}

// A printout whose file cannot be written whole is no success: the user is told, nothing is
// opened, the action stops without the error report, and the next printout works.
TEST_F(Impressao, APrintoutWhoseFileIsNotWholeIsTheUsersMessageNeverASuccess)
{
    SemImpressora semImpressora(*this);
    QTemporaryDir pasta;
    const QString arquivoComum = pasta.filePath("arquivo");
    {
        QFile f(arquivoComum);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QByteArray tmpAntes = qgetenv("TMPDIR");
    struct Caso {
        const char* nome;
        QString tmpdir;
    };
    const Caso casos[] = {{"missing folder", pasta.filePath("nao_existe")}, {"a file, no folder", arquivoComum}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        qputenv("TMPDIR", c.tmpdir.toUtf8());
        mensagens.esperar(MSG_DOCUMENTO_NAO_GRAVADO, ui::OK_SOMENTE | ui::EXCLAMACAO, TITULO_DOCUMENTO_NAO_GRAVADO);
        bool depois = false;  // what the handler does after the print: "printed successfully"
        const bool concluido = ui::fronteira([&] {
            Printer().Print({"RELATORIO"});
            Printer().EndDoc();
            depois = true;
        });
        ui::relancarPendente();  // nothing pending: not the program's end
        EXPECT_FALSE(concluido);
        EXPECT_FALSE(depois);
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_TRUE(documentosAbertos.empty());
    }
    qputenv("TMPDIR", tmpAntes);
    Printer().Print({"DE NOVO"});
    Printer().EndDoc();
    semImpressora.voltar();
    ASSERT_EQ(documentosAbertos.size(), 1u);
    QFile::remove(documentosAbertos[0]);

    // what tells a whole file from one a full disk cut short
    QFile inteiro(pasta.filePath("inteiro.pdf"));
    {
        SemImpressora outro(*this);
        documentosAbertos.clear();
        Printer().Print({"INTEIRO"});
        Printer().EndDoc();
        outro.voltar();
        ASSERT_EQ(documentosAbertos.size(), 1u);
        QFile::copy(documentosAbertos[0], inteiro.fileName());
        QFile::remove(documentosAbertos[0]);
    }
    ASSERT_TRUE(inteiro.open(QIODevice::ReadOnly));
    const QByteArray conteudo = inteiro.readAll();
    auto gravar = [&](const char* nome, const QByteArray& dados) {
        QFile f(pasta.filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dados);
        return f.fileName();
    };
    const std::pair<QString, bool> arquivos[] = {
        {inteiro.fileName(), true},
        {gravar("cortado.pdf", conteudo.left(conteudo.size() / 2)), false},
        {gravar("vazio.pdf", {}), false},
        {gravar("texto.pdf", "nao e um pdf %%EOF"), false},
        {pasta.filePath("ausente.pdf"), false},
    };
    for (const auto& [arquivo, esperado] : arquivos)
        EXPECT_EQ(documentoPdfInteiro(arquivo), esperado) << arquivo.toStdString();
}

// A reprint on a full disk: what was written of its file is gone by the time the user reads the
// box (no half document left in the folder), and the reprint button that hid itself as the
// print began is there again for a retry; the retry on a disk with room prints.
TEST_F(Impressao, AReprintOnAFullDiskLeavesNoHalfFileAndItsButtonForTheRetry)
{
    SemImpressora semImpressora(*this);
    QTemporaryDir pasta;
    const QByteArray tmpAntes = qgetenv("TMPDIR");
    qputenv("TMPDIR", pasta.path().toUtf8());
    const auto voltar = qScopeGuard([&] { qputenv("TMPDIR", tmpAntes); });

    struct CaixaQueOlhaAPasta : ui::ProvedorMensagens {
        QString pasta;
        QStringList vistas, arquivos;
        int mostrar(const ui::CaixaMensagem& c) override
        {
            vistas << c.texto;
            arquivos << QDir(pasta).entryList(QDir::Files).join(',');
            return ui::RESP_OK;
        }
    } caixas;
    caixas.pasta = pasta.path();
    ui::definirProvedorMensagens(&caixas);

    QWidget tela;
    auto* reimprimir = new ui::Botao(&tela);
    bool impresso = false;
    reimprimir->Click = [&] {
        reimprimir->hide();
        Printer().Print({"PROTOCOLO 123"});
        Printer().EndDoc();
        impresso = true;
        ui::mensagem(QStringLiteral("DOCUMENTO REIMPRESSO COM SUCESSO!!!"));
    };

    {
        // a disk that takes a few hundred bytes of a file and no more
        const auto sinal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit antes{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
        const rlimit cheio{600, antes.rlim_max};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &cheio), 0);
        reimprimir->click();
        setrlimit(RLIMIT_FSIZE, &antes);
        std::signal(SIGXFSZ, sinal);
    }
    ui::relancarPendente();
    EXPECT_FALSE(impresso);
    EXPECT_EQ(caixas.vistas, QStringList{MSG_DOCUMENTO_NAO_GRAVADO});
    EXPECT_EQ(caixas.arquivos, QStringList{QString()}) << "a half document in the folder while the box is read";
    EXPECT_TRUE(documentosAbertos.empty());
    EXPECT_FALSE(reimprimir->isHidden()) << "no button left for the retry";

    reimprimir->click();
    EXPECT_TRUE(impresso);
    EXPECT_EQ(caixas.vistas.size(), 2);
    ASSERT_EQ(documentosAbertos.size(), 1u);
    EXPECT_TRUE(documentoPdfInteiro(documentosAbertos[0]));
    EXPECT_TRUE(reimprimir->isHidden()) << "the reprint done hides it as before";
    ui::definirProvedorMensagens(&mensagens);
}

// Each run is drawn once, where the printer placed it, with every character: runs in two fonts,
// kerned pairs and accents, one text twice on a line, a run right behind another, a text
// measured and never printed, and a line of very many runs.
TEST_F(Impressao, ThePdfHoldsEachRunOnceAtItsPlace)
{
    SemImpressora semImpressora(*this);
    auto& p = Printer();
    p.setFontName("Arial");
    p.setFontSize(10);
    struct Esperado {
        QString texto;
        double x;
        int linha;
    };
    std::vector<Esperado> esperados;
    const auto imprimir = [&](int coluna, const QString& texto, int linha, Fim fim = Fim::Aberta) {
        p.Print({Tab(coluna)}, Fim::Aberta);
        esperados.push_back({texto, p.CurrentX(), linha});
        p.Print({texto}, fim);
    };
    imprimir(1, QStringLiteral("AVALIAÇÃO To Wa"), 0);
    imprimir(40, QStringLiteral("0"), 0);
    imprimir(50, QStringLiteral("0"), 0, Fim::Linha);
    p.setFontName("Courier New");
    p.setFontSize(12);
    p.setFontBold(true);
    EXPECT_GT(p.TextWidth(QStringLiteral("NUNCA IMPRESSO")), 0);
    imprimir(5, QStringLiteral("Yoü WAVE "), 1);
    esperados.push_back({QStringLiteral("FIM"), p.CurrentX(), 1});
    p.Print({QStringLiteral("FIM")});
    p.setFontBold(false);
    p.setFontName("Arial");
    p.setFontSize(8);
    imprimir(1, QStringLiteral("ANTES"), 2);
    for (int i = 0; i < 100; ++i)
        imprimir(10 + i, i % 2 ? QStringLiteral("l") : QStringLiteral("i"), 2);  // narrower than a column
    imprimir(112, QStringLiteral("DEPOIS"), 2, Fim::Linha);
    p.EndDoc();
    semImpressora.voltar();

    ASSERT_EQ(documentosAbertos.size(), 1u);
    const std::vector<suporte::TextoPdf> textos = suporte::textosPdf(documentosAbertos[0]);
    QFile::remove(documentosAbertos[0]);
    ASSERT_EQ(textos.size(), esperados.size());
    std::vector<double> bases;
    for (size_t i = 0; i < textos.size(); ++i) {
        SCOPED_TRACE(esperados[i].texto.toStdString());
        EXPECT_EQ(textos[i].pagina, 0);
        EXPECT_NEAR(textos[i].x, esperados[i].x, 0.5);
        EXPECT_EQ(textos[i].glifos, esperados[i].texto.size());
        const size_t linha = static_cast<size_t>(esperados[i].linha);
        if (bases.size() <= linha) bases.push_back(textos[i].base);
        EXPECT_NEAR(textos[i].base, bases[linha], 0.5) << "the runs of a line share its baseline";
    }
    ASSERT_EQ(bases.size(), 3u);
    EXPECT_LT(bases[0], bases[1]);
    EXPECT_LT(bases[1], bases[2]);
}

TEST_F(Impressao, APdfThatCannotBeOpenedIsKeptAndTheUserToldWhereItIs)
{
    abrirDocumentos = false;
    // the box names the file, so its text is known only once the file is written
    suporte::CaixasGravadas caixas;
    SemImpressora semImpressora(*this, &caixas);
    Printer().Print({"A"});
    Printer().EndDoc();
    semImpressora.voltar();
    ASSERT_EQ(documentosAbertos.size(), 1u);
    ASSERT_EQ(caixas.vistas.size(), 1u);
    EXPECT_EQ(caixas.vistas[0].texto, sistema::avisoDocumentoNaoAberto(documentosAbertos[0]));
    EXPECT_EQ(sistema::avisoDocumentoNaoAberto(QStringLiteral("/tmp/TALVEXO18-AB12CD.pdf")),
              QStringLiteral("O ARQUIVO FOI GRAVADO EM /tmp/TALVEXO18-AB12CD.pdf , MAS NENHUM PROGRAMA DESTA ESTAÇÃO "
                             "PÔDE ABRI-LO. ABRA O ARQUIVO POR OUTRO PROGRAMA."));
    EXPECT_EQ(caixas.vistas[0].estilo, ui::OK_SOMENTE + ui::EXCLAMACAO);
    EXPECT_EQ(suporte::paginasPdf(documentosAbertos[0]), 1) << "the file is kept";
    QFile::remove(documentosAbertos[0]);
    Printer().Print({"B"});  // the next document starts afresh
    Printer().EndDoc();
    EXPECT_EQ(impressoras.ultimo().paginas[0].texto(0), "1:B");
}

using suporte::AbridorFalso;
using suporte::esperarAte;

// The desktop's opener of a plain desktop runs the viewer itself for as long as the document is
// open: the printout goes on without waiting for it, and an opener that ends in failure later
// still has the user told where the PDF is kept.
TEST_F(Impressao, ThePdfGoesToTheOpenerWithoutWaitingForItAndALaterFailureIsTold)
{
    QTemporaryDir marcas;
    const QString fim = marcas.filePath(QStringLiteral("fim"));
    AbridorFalso abridor("while [ ! -e '" + fim.toUtf8() + "' ]; do sleep 0.02; done\nexit 4\n");
    suporte::CaixasGravadas caixas;
    SemImpressora semImpressora(*this, &caixas);
    const auto terminar = qScopeGuard([&] { QFile(fim).open(QIODevice::WriteOnly); });

    Printer().Print({"A"});
    Printer().EndDoc();
    const QStringList pdfs = abridor.pdfs();
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_TRUE(caixas.vistas.empty()) << "handed over, the opener still running";

    // the opener ends in failure: the user is told once the program hears of it
    QFile(fim).open(QIODevice::WriteOnly);
    ASSERT_TRUE(esperarAte([&] { return !caixas.vistas.empty(); }));
    ASSERT_EQ(caixas.vistas.size(), 1u);
    EXPECT_EQ(caixas.vistas[0].texto, sistema::avisoDocumentoNaoAberto(abridor.arquivo(pdfs[0])));
    EXPECT_TRUE(QFile::exists(abridor.arquivo(pdfs[0]))) << "the file is kept";
}

// A printout that becomes a PDF, and then the action's boxes: the viewer's window would come up
// over a box the user is to read and answer (on a display without a window manager it hid the
// printout's success whole, and the program waited for an OK no one saw), so it waits while one is
// shown, the success that tells of the printout as much as a question, and starts once the action
// has shown its boxes and the program waits for the user again. Each box waits for its answer as a
// real box does, with the program's events running.
TEST_F(Impressao, TheViewerComesUpOnceTheActionsBoxesAreAnsweredNeverOverOne)
{
    struct Caixa {
        const char* texto;
        int estilo;
    };
    struct Caso {
        const char* nome;
        bool lote;  // the labels of a reprint: a print batch, whose PDF the box's showing writes
        std::vector<Caixa> caixas;
        std::vector<bool> viewerNaCaixa;  // the viewer up when each box is shown
    };
    const Caixa PERGUNTA{"DESEJA IMPRIMIR AS ETIQUETAS ?", ui::SIM_NAO};
    const Caixa SUCESSO{"ETIQUETAS REIMPRESSO COM SUCESSO", ui::OK_SOMENTE};
    const Caso casos[] = {{"the success box alone", false, {SUCESSO}, {false}},
                          {"a batch's labels, then the success box", true, {SUCESSO}, {false}},
                          {"a question, then the success box", false, {PERGUNTA, SUCESSO}, {false, false}},
                          {"a question alone", false, {PERGUNTA}, {false}},
                          {"no box", false, {}, {}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir marcas;
        const QString aberto = marcas.filePath(QStringLiteral("aberto"));
        AbridorFalso abridor("echo \"$1\" > '" + aberto.toUtf8() + "'\n");
        struct CaixasQueEsperam : ui::ProvedorMensagens {
            QString aberto;
            std::vector<bool> viewerNaCaixa;
            int mostrar(const ui::CaixaMensagem&) override
            {
                QDeadlineTimer leitura(400);  // the user reads the box
                while (!leitura.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                viewerNaCaixa.push_back(QFile::exists(aberto));
                return ui::RESP_SIM;
            }
        } caixas;
        caixas.aberto = aberto;
        SemImpressora semImpressora(*this, &caixas);

        {
            std::optional<LoteImpressao> lote;
            if (c.lote) lote.emplace();
            Printer().Print({"A"});
            Printer().EndDoc();
            for (const Caixa& x : c.caixas) ui::mensagem(QString::fromUtf8(x.texto), x.estilo);
        }
        EXPECT_EQ(caixas.viewerNaCaixa, c.viewerNaCaixa);

        // back waiting for the user: the viewer is up, with the document
        ASSERT_TRUE(esperarAte([&] { return QFile::exists(aberto) && QFileInfo(aberto).size() > 0; }));
        QFile lido(aberto);
        ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
        const QStringList pdfs = abridor.pdfs();
        ASSERT_EQ(pdfs.size(), 1);
        EXPECT_EQ(QString::fromLocal8Bit(lido.readAll()).trimmed(), abridor.arquivo(pdfs[0]));
    }
}

TEST_F(Impressao, EachNewDocumentStartsInArialTenNotBold)
{
    auto& p = Printer();
    p.setFontName("Courier New");
    p.setFontSize(14);
    p.setFontBold(true);
    p.Print({"A"});
    p.EndDoc();
    EXPECT_EQ(p.fonte(), Fonte());
    p.Print({"B"});
    p.EndDoc();
    EXPECT_EQ(impressoras.ultimo().paginas[0].trechos[0].fonte, (Fonte{"Arial", 10, false}));
}

TEST_F(Impressao, Code39TakesTheDataBetweenTheStarsInUpperCase)
{
    const struct {
        const char *texto, *dados;
    } casos[] = {{"*IDPROD77*", "IDPROD77"}, {"*sn-77b*", "SN-77B"}, {"PN 1.5/A", "PN 1.5/A"}, {"*A#B*", nullptr},
                 {"*AÇÃO*", nullptr},        {"**", nullptr},        {"*A*B*", nullptr}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const auto simbolo = codigo39(QString::fromUtf8(c.texto));
        if (!c.dados) {
            EXPECT_FALSE(simbolo);
            continue;
        }
        ASSERT_TRUE(simbolo);
        EXPECT_EQ(simbolo->dados, QLatin1String(c.dados));
        // five bars per character, the start and stop characters included, across the symbol
        ASSERT_EQ(simbolo->barras.size(), 5 * (simbolo->dados.size() + 2));
        EXPECT_DOUBLE_EQ(simbolo->barras.front().first, 0);
        EXPECT_DOUBLE_EQ(simbolo->barras.back().first + simbolo->barras.back().second, 1);
    }
}

TEST_F(Impressao, BarcodeTextIsDrawnAsCode39AndTextItCannotCarryAsArial)
{
    SemImpressora semImpressora(*this);
    auto& p = Printer();
    p.setFontName(FONTE_CODIGO_BARRAS);
    p.setFontSize(38);
    // one column of the barcode font is 0.3 em, whatever the character
    p.Print({Tab(14)}, Fim::Aberta);
    EXPECT_DOUBLE_EQ(p.CurrentX(), 13 * 0.3 * 38 * 20);
    EXPECT_DOUBLE_EQ(p.TextWidth("*IDPROD77*"), 10 * 0.3 * 38 * 20);
    testing::internal::CaptureStderr();
    p.Print({Tab(2), "*IDPROD77*"});
    p.Print({Tab(2), "*sn-77b*"});
    p.Print({Tab(2), "*SÉRIE#1*"});
    p.EndDoc();
    const std::string avisos = testing::internal::GetCapturedStderr();
    semImpressora.voltar();
    EXPECT_EQ(avisos, "TALVEXO18: \"*SÉRIE#1*\" cannot be printed as a Code 39 barcode; printed as text\n");
    ASSERT_EQ(documentosAbertos.size(), 1u);
    EXPECT_EQ(suporte::paginasPdf(documentosAbertos[0]), 1);
    QFile::remove(documentosAbertos[0]);
}

TEST_F(Impressao, WithoutAPrinterTheDocumentsOfABatchAreOnePdfOpenedOnce)
{
    SemImpressora semImpressora(*this);
    auto& p = Printer();
    {
        LoteImpressao lote;
        for (const char* etiqueta : {"A", "B", "C"}) {
            p.Print({etiqueta});
            p.EndDoc();
        }
        LoteImpressao dentro;  // batches nest: the outer one hands the PDF over
        p.Print({"D"});
        p.NewPage();
        p.Print({"E"});
        p.EndDoc();
        EXPECT_TRUE(documentosAbertos.empty());
    }
    ASSERT_EQ(documentosAbertos.size(), 1u);
    EXPECT_EQ(suporte::paginasPdf(documentosAbertos[0]), 5);
    QFile::remove(documentosAbertos[0]);

    // outside a batch each document is its own PDF; a batch that printed nothing opens nothing
    {
        LoteImpressao vazio;
    }
    p.Print({"F"});
    p.EndDoc();
    p.Print({"G"});
    p.EndDoc();
    semImpressora.voltar();
    ASSERT_EQ(documentosAbertos.size(), 3u);
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(suporte::paginasPdf(documentosAbertos[i]), 1);
        QFile::remove(documentosAbertos[i]);
    }
}

// What a box says of a printout stands on its whole file: a box shown while a batch is open (a
// reprint's "REIMPRESSO COM SUCESSO") comes once the batch's ended documents are written, checked
// and handed over, and the batch's later documents go into a file of their own; a document still
// being drawn stays in hand.
TEST_F(Impressao, ABoxShownInsideABatchComesOnceItsEndedDocumentsAreWrittenWhole)
{
    struct Visto {
        size_t abertos;  // documents handed to the user when the box shows
        bool inteiro;    // the last of them a whole PDF
    };
    std::vector<Visto> vistos;
    struct Caixas : ui::ProvedorMensagens {
        std::function<void()> aoMostrar;
        int mostrar(const ui::CaixaMensagem&) override
        {
            aoMostrar();
            return ui::RESP_OK;
        }
    } caixas;
    caixas.aoMostrar = [&] {
        vistos.push_back(
            {documentosAbertos.size(), !documentosAbertos.empty() && documentoPdfInteiro(documentosAbertos.back())});
    };
    SemImpressora semImpressora(*this, &caixas);
    const auto remover = qScopeGuard([&] {
        for (const QString& d : documentosAbertos) QFile::remove(d);
    });
    auto& p = Printer();
    {
        LoteImpressao lote;
        for (const char* etiqueta : {"ETIQUETA 1", "ETIQUETA 2"}) {
            p.Print({etiqueta});
            p.EndDoc();
        }
        ui::mensagem(QStringLiteral("ETIQUETAS REIMPRESSO COM SUCESSO"));
        p.Print({"RELATORIO"}, Fim::Aberta);
        ui::mensagem(QStringLiteral("PREPARE A IMPRESSORA"));  // asked while a document is drawn
        p.EndDoc();
    }
    ASSERT_EQ(vistos.size(), 2u);
    EXPECT_EQ(vistos[0].abertos, 1u);
    EXPECT_TRUE(vistos[0].inteiro);
    EXPECT_EQ(vistos[1].abertos, 1u) << "the document in hand is not handed over";
    ASSERT_EQ(documentosAbertos.size(), 2u);
    EXPECT_EQ(suporte::paginasPdf(documentosAbertos[0]), 2);
    EXPECT_EQ(suporte::paginasPdf(documentosAbertos[1]), 1);
}

TEST_F(Impressao, OnAPrinterTheDocumentsOfABatchStayApart)
{
    {
        LoteImpressao lote;
        Printer().Print({"A"});
        Printer().EndDoc();
        Printer().Print({"B"});
        Printer().EndDoc();
    }
    ASSERT_EQ(impressoras.documentos().size(), 2u);
    EXPECT_TRUE(impressoras.documentos()[0].encerrado);
}

// A line of runs in several sizes: one baseline, the tallest run's height; an empty line keeps
// the current font's height, also after a taller line; a line left for another position keeps
// its runs where they were printed.
TEST_F(Impressao, RunsOfSeveralSizesShareTheirLinesBaselineAndTheTallestSetsItsHeight)
{
    auto& p = Printer();
    p.setFontSize(12);
    p.Print({Tab(2), "NFe.:1234"}, Fim::Aberta);
    p.setFontSize(30);
    p.Print({Tab(12), "002/003"}, Fim::Aberta);
    p.setFontSize(10);
    p.Print();  // ends the line of 12 and 30 points
    p.Print();  // an empty line of 10 points
    p.Print({"X"});
    p.setFontSize(8);
    p.Print({Tab(5), "Y"}, Fim::Aberta);
    p.setCurrentY(0);
    p.EndDoc();

    const auto& pag = impressoras.ultimo().paginas.at(0);
    const auto linha0 = pag.linha(0);
    ASSERT_EQ(linha0.size(), 2u);
    EXPECT_EQ(linha0[0].base, 30 * 24);  // the tallest run's line
    EXPECT_EQ(linha0[1].base, 30 * 24);
    EXPECT_EQ(linha0[0].y, 30 * 24 - 12 * 24);  // the small run stands on the same baseline
    EXPECT_EQ(linha0[1].y, 0);
    EXPECT_EQ(pag.linha(2).at(0).y, 30 * 24 + 10 * 24);  // after one empty line of 10 points
    const auto y = pag.linha(3).at(0);
    EXPECT_EQ(y.texto, "Y");
    EXPECT_EQ(y.y, 30 * 24 + 10 * 24 + 10 * 24);
    EXPECT_EQ(y.coluna, 5);
}

TEST_F(Impressao, TheReportEngineIsOnlyThereWhenOneIsInstalled)
{
    EXPECT_EQ(motorModelos(), nullptr);
    suporte::MotorModelosTeste motor;
    definirMotorModelos(&motor);
    motorModelos()->executar({"C:\\KALDO\\X.RPT", "", 1});
    definirMotorModelos(nullptr);
    ASSERT_EQ(motor.pedidos.size(), 1u);
    EXPECT_EQ(motor.pedidos[0].ReportFileName, "C:\\KALDO\\X.RPT");
    EXPECT_EQ(motor.pedidos[0].Action, 1);
}

}  // namespace
