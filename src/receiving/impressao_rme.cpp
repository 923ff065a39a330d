/*
 * The sheets are written straight down the shared Printer(), so font and position carry over from
 * one helper to the next and the order of calls is the layout. A sheet function prints its title
 * block, lets Lista print and number the rows with their page breaks, and hands the page number
 * Lista answers to fechamento, which prints the closing block and ends the document. The label
 * function prints a document of its own and keeps no page count. IMPRESSAO_DO_PROCESSO_RME only
 * decides what is to be printed and touches no printer.
 */
#include "impressao_rme.h"

#include "comum.h"

#include "folhas_comum.h"

#include "services/interno.h"
#include "services/relatorio.h"

#include "platform/impressao.h"
#include "platform/regras.h"
#include "platform/sistema.h"
#include "platform/texto.h"

namespace receiving {

using plataforma::impressao::Fim;
using plataforma::impressao::Item;
using plataforma::impressao::Printer;
using plataforma::impressao::Tab;
using services::IMPRIMIR_LINHA_SEPARADORA;
using services::IMPRIMIR_RODAPE_REIMPRESSAO;

namespace {

using namespace folhas;

// The title block's frame: a row of stars, the title with the transfer's number, a row of stars.
void titulo(const QString& texto, const QString& rme)
{
    // Size 18 and bold are still set on return, so the type, origin and destination lines of the
    // dispatch sheet follow in them. Those lines use more paper than a line count shows, which is
    // why Lista also asks how full the paper is.
    auto& p = Printer();
    p.setFontSize(18);
    p.setFontBold(true);
    p.Print({Tab(0), services::ESTRELAS_NA_PAGINA()});
    services::IMPRIMIR_LINHA_NA_PAGINA(
        0, QStringLiteral("                         ") + texto + QStringLiteral(" -  >>>>>>  ") + rme);
    p.Print({Tab(0), services::ESTRELAS_NA_PAGINA()});
}

// The receivers' lines of the closing blocks (an empty text: an empty line).
const QStringList RECEBEDORES_ENVIO = {
    QStringLiteral("RME-Recebido Por .:______________________________________________ Data ____/____/____ "
                   "Hora .:___:___"),
    QString()};
// Empty texts count as entries, so alturaDoFechamento reserves paper for them as well; adding or
// removing one here changes the reserved height without a further edit.
const QStringList RECEBEDORES_ESTOQUE = {
    QStringLiteral("Embalagem-Recebido Por .:______________________________________________ Data "
                   "____/____/____ Hora .:___:___"),
    QString(), QString(),
    QStringLiteral("Estoque-Recebido Por .:______________________________________________ Data "
                   "____/____/____ Hora .:___:___"),
    QString()};

// The height of the closing block (fechamento) above its footer: four lines at 12 points, the
// issuer, an empty line and the receivers' lines at 10.
double alturaDoFechamento(const QStringList& recebedores)
{
    // This must mirror fechamento. The dispatch sheet's 2 entries give 4 lines at 12 points and 2
    // + 2 = 4 at 10; the stock sheet's 5 give 4 and 7. A line added to fechamento and not counted
    // here would let the block start on a page that cannot hold it.
    return services::ALTURA_LINHAS(12, 4) + services::ALTURA_LINHAS(10, 2 + static_cast<int>(recebedores.size()));
}

// The list of the items: its heading, one line per row with its page breaks, and what follows
// its last row. Answers the page number the closing block's footer shows.
class Lista {
public:
    // Keeps a reference to the sheet's data, so folha must outlive the object. The height has to
    // come from the same receivers' list that is later handed to fechamento.
    Lista(const FolhaRme& folha, bool estoque, double alturaFechamento)
        : folha_(folha), estoque_(estoque), alturaFechamento_(alturaFechamento)
    {
    }

    // Two counters run side by side: item numbers the rows through to the end, while linhas starts
    // again at a page break. The page number is not reset here, so one object serves one call.
    long long imprimir()
    {
        auto& p = Printer();
        fonte(8);
        IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-.-"));
        cabecalho();
        long long item = 0;
        long long linhas = LINHAS_ANTES_DA_LISTA;
        for (const LinhaMaterialRme& l : folha_.itens) {
            // Reads a field as the grid shows it, so a column beyond the grid's count gives an
            // empty text. The skip test below goes through it too: a row whose two tested columns
            // are both hidden counts as empty.
            const auto mostrado = [&](QString LinhaMaterialRme::*m) { return l.mostrado(m, folha_.colunas); };
            ++item;
            ++linhas;
            // the layout's line count, or the paper when the title block's larger fonts have
            // filled it first: room for the row and, should the list end with it, the empty
            // line after the list under the footer
            if (linhas > ULTIMA_LINHA || services::PAGINA_CHEIA(2)) {
                // The footer belongs to the page being left, so the number is raised and the
                // footer printed before NewPage; the first break prints page 1. The footer call
                // answers the count the new page starts from, which replaces the one that had run
                // over, and the present row then prints under the repeated headings.
                ++pagina_;
                p.Print();
                linhas = IMPRIMIR_RODAPE_REIMPRESSAO(QStringLiteral("RMX_ENVIO"), VERSAO, NORMAL, pagina_);
                p.NewPage();
                IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
                cabecalho();
            }
            // an empty row (neither its first data column nor a unit) takes its number and line, and
            // prints nothing; a unit whose invoice number the list does not hold prints all the same
            if (mostrado(estoque_ ? &LinhaMaterialRme::CODIGO : &LinhaMaterialRme::NFE).isEmpty() &&
                mostrado(&LinhaMaterialRme::NR_CTRL).isEmpty())
                continue;
            // These tab positions have to match those in cabecalho. The number was raised before
            // the skip test, so gaps can show: with row 2 empty the sheet prints 1 and 3.
            std::vector<Item> itens{Tab(0),  item,
                                    Tab(6),  mostrado(&LinhaMaterialRme::NR_CTRL),
                                    Tab(15), services::CORTAR_COM_MARCA(mostrado(&LinhaMaterialRme::NOME_PRODUTO), 40),
                                    Tab(65), services::CORTAR_COM_MARCA(mostrado(&LinhaMaterialRme::PN_CLIENTE), 25),
                                    Tab(85), mostrado(&LinhaMaterialRme::CTRLI),
                                    Tab(95), mostrado(&LinhaMaterialRme::SERIE)};
            if (!estoque_) itens.insert(itens.end(), {Tab(120), mostrado(&LinhaMaterialRme::SIT_ITEM)});
            itens.insert(itens.end(), {Tab(137), QStringLiteral("------")});
            p.Print(services::CELULAS_NA_PAGINA(std::move(itens)));
        }
        p.Print();
        // Breaks have counted only the pages already left, so the page the list ends on is added
        // here: two breaks leave 2, and the last page is 3.
        ++pagina_;
        // Either test is enough: the line count is past the limit for a page that also carries the
        // closing block, or the paper lacks its measured height. The list's page then gets its own
        // footer and the block moves on, so a list without breaks answers 2 instead of 1.
        if (linhas > ULTIMA_LINHA_COM_FECHAMENTO || services::PAGINA_CHEIA_PARA(alturaFechamento_)) {
            // Empty lines push the footer down the page. The paper test stops them early when
            // larger type has used up the room, so the filling itself cannot run over the page.
            for (long long l = linhas; l < ULTIMA_LINHA && !services::PAGINA_CHEIA(1); ++l) p.Print();
            p.Print();
            IMPRIMIR_RODAPE_REIMPRESSAO(QStringLiteral("RMX_RME_ESTOQUE"), VERSAO, NORMAL, pagina_);
            p.NewPage();
            ++pagina_;
        }
        return pagina_;
    }

private:
    // The column headings, between a rule above (left open) and the rule "-" below (left open).
    void cabecalho()
    {
        // NR_CTRL prints under IDPROD on the stock sheet and under OS on the dispatch sheet. SIT
        // ITEM is added under the same condition as its cell in imprimir; the two must change
        // together.
        std::vector<Item> itens{Tab(0),  "Item",
                                Tab(6),  estoque_ ? "IDPROD" : "OS",
                                Tab(15), "Nome do Produto",
                                Tab(65), "PN CLIENTE",
                                Tab(85), "CTRLI",
                                Tab(95), "NR SERIE"};
        if (!estoque_) itens.insert(itens.end(), {Tab(120), "SIT ITEM"});
        itens.insert(itens.end(), {Tab(137), "Visto"});
        Printer().Print(services::CELULAS_NA_PAGINA(std::move(itens)));
        IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
    }

    const FolhaRme& folha_;
    bool estoque_;
    double alturaFechamento_;
    // The last page number given out, 0 until the first break or the end of the list.
    long long pagina_ = 0;
};

// The closing block: the checks, the total, the issuer, the receivers' lines and the footer;
// then the document ends.
void fechamento(const FolhaRme& folha, const QStringList& recebedores, const QString& rodape, long long pagina)
{
    // The sizes follow the sum in alturaDoFechamento: three checks and the total at 12, the rest
    // of the block at 10. The total is the screen's text, not a count of the rows printed. EndDoc
    // comes last because it closes the document.
    auto& p = Printer();
    fonte(12);
    services::IMPRIMIR_LINHA_NA_PAGINA(
        1, QStringLiteral("Conferir o PN CLIENTE Com o Ctrl Interno - Certifique que o numero e o mesmo da Etiqueta"));
    services::IMPRIMIR_LINHA_NA_PAGINA(1, QStringLiteral("Certifique se o PN CLIENTE Corresponde ao PRODUTO"));
    services::IMPRIMIR_LINHA_NA_PAGINA(1, QStringLiteral("Certifique A SITUAÇÃO DO PRODUTO"));
    services::IMPRIMIR_LINHA_NA_PAGINA(20, QStringLiteral("Total De Items >> ") + folha.QTDE_ITEMS);
    fonte(10);
    services::IMPRIMIR_LINHA_NA_PAGINA(1, QStringLiteral("Emitido Por .:") + folha.EMITIDO);
    p.Print();
    for (const QString& linha : recebedores) services::IMPRIMIR_LINHA_NA_PAGINA(1, linha);
    fonte(8);
    IMPRIMIR_RODAPE_REIMPRESSAO(rodape, VERSAO, NORMAL, pagina);
    p.EndDoc();
}

// Leaves the barcode font set on the shared printer, so the caller has to choose a text font
// before it prints readable text again. Bold is turned off because heavier strokes would change
// the widths of the bars.
void codigoDeBarras()
{
    auto& p = Printer();
    p.setFontName(plataforma::impressao::FONTE_CODIGO_BARRAS);
    p.setFontSize(38);
    p.setFontBold(false);
}

}  // namespace

void RELATORIO_REL_RME_ENVIO(const FolhaRme& f)
{
    // Taken once, so the date and the time on the receipt line belong to the same instant even if
    // printing runs past midnight.
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    auto& p = Printer();
    // the receipt block, in the document's font at 10 points
    p.setFontSize(10);
    services::IMPRIMIR_CABECALHO_DATA_ESTREITO(f.EMPRESA);
    p.Print();
    IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("---"));
    p.Print();
    if (!f.DESTINO.isEmpty()) services::IMPRIMIR_LINHA_NA_PAGINA(1, QStringLiteral("Destino .: ") + f.DESTINO);
    p.Print();
    services::IMPRIMIR_LINHA_NA_PAGINA(1, RECEBIDO_POR);
    p.Print();
    services::IMPRIMIR_LINHA_NA_PAGINA(1, QStringLiteral("RME .:") + f.RME + QStringLiteral("    Setor .: ") + f.SETOR +
                                              QStringLiteral("    Qtde Items .: ") + QString::number(f.CONTADOR_ITENS) +
                                              QStringLiteral(" Data .: ") + momento.dataTexto() +
                                              QStringLiteral(" Hora .: ") + momento.horaTexto());
    p.Print();
    IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("---"));
    p.Print();
    p.Print();
    p.Print();

    fonte(10);
    p.Print();
    titulo(QStringLiteral("RME - RELATORIO DE ENVIO"), f.RME);
    services::IMPRIMIR_LINHA_NA_PAGINA(0, QStringLiteral("TIPO RME .: ") + f.TIPO_RME);
    services::IMPRIMIR_LINHA_NA_PAGINA(0, QStringLiteral("ORIGEM .: ") + f.EMISSOR);
    services::IMPRIMIR_LINHA_NA_PAGINA(0, QStringLiteral("DESTINO .: ") + f.DESTINO);
    // Department and sector take a line only when they hold text, so the title block's height
    // varies by up to two lines. The paper test in Lista allows for that; its starting line count
    // is fixed.
    if (!f.DEPARTAMENTO.isEmpty())
        services::IMPRIMIR_LINHA_NA_PAGINA(0, QStringLiteral("DEPARTAMENTO .: ") + f.DEPARTAMENTO);
    if (!f.SETOR.isEmpty()) services::IMPRIMIR_LINHA_NA_PAGINA(0, QStringLiteral("SETOR .: ") + f.SETOR);

    const long long pagina = Lista(f, false, alturaDoFechamento(RECEBEDORES_ENVIO)).imprimir();
    fechamento(f, RECEBEDORES_ENVIO, QStringLiteral("REL_RME_ENVIO"), pagina);
}

void RELATORIO_REL_RME_ENVIO_ESTOQUE(const FolhaRme& f)
{
    // There is no receipt block here. The flag true given to Lista selects the stock columns and
    // the skip test by CODIGO.
    auto& p = Printer();
    fonte(10);
    services::IMPRIMIR_CABECALHO_DATA_ESTREITO(f.EMPRESA);
    p.Print();
    titulo(QStringLiteral("RME - ESTOQUE"), f.RME);

    const long long pagina = Lista(f, true, alturaDoFechamento(RECEBEDORES_ESTOQUE)).imprimir();
    fechamento(f, RECEBEDORES_ESTOQUE, QStringLiteral("REL_RME_ESTOQUE"), pagina);
}

void IMPRIMIR_ETIQUETA_ESTOQUE(const LinhaMaterialRme& item, int colunas)
{
    auto& p = Printer();
    const auto mostrado = [&](QString LinhaMaterialRme::*m) { return item.mostrado(m, colunas); };
    const QString codigo = mostrado(&LinhaMaterialRme::CODIGO);
    const QString serie = mostrado(&LinhaMaterialRme::SERIE);
    const QString informacao = QStringLiteral("CODIGO.: ") + codigo + QStringLiteral("      CTRLI.: ") +
                               mostrado(&LinhaMaterialRme::CTRLI) + QStringLiteral("     SERIE.: ") + serie;
    fonte(8);
    p.Print({Tab(4), codigo});
    codigoDeBarras();
    // The asterisks are Code 39's start and stop characters, without which a reader does not
    // recognise the code. A control number 123 gives IDPROD123 between them.
    p.Print({Tab(2), QStringLiteral("*IDPROD") + mostrado(&LinhaMaterialRme::NR_CTRL) + QStringLiteral("*")});
    fonte(6);
    p.Print();
    p.setFontSize(8);
    services::IMPRIMIR_LINHA_NA_PAGINA(4, informacao);
    fonte(8);
    p.Print();
    services::IMPRIMIR_LINHA_NA_PAGINA(4, mostrado(&LinhaMaterialRme::NOME_PRODUTO));
    p.setFontSize(30);
    // The line is left open so that the serial's barcode, in another font, lands beside the large
    // product code instead of below it.
    p.Print({Tab(2), codigo}, Fim::Aberta);
    codigoDeBarras();
    p.Print({Tab(14), QStringLiteral("*") + serie + QStringLiteral("*")});
    fonte(6);
    p.Print();
    p.setFontSize(8);
    services::IMPRIMIR_LINHA_NA_PAGINA(4, informacao);
    // One label is one document, so printing several items means one call for each.
    p.EndDoc();
}

// The texts are compared exactly and at most one context applies. Without a match folha stays
// NENHUMA while perguntar is still true, so the caller has to look at folha before asking. For
// 97605 with 5952 and type 6 the answer is labels and the stock sheet; with a process outside the
// four and type 3 it is the dispatch sheet alone.
ImpressaoRme IMPRESSAO_DO_PROCESSO_RME(const QString& PRC, const QString& PSE, const QString& IDtRME)
{
    using plataforma::texto::umDe;
    ImpressaoRme r;
    if ((PRC == QLatin1String("97601") && PSE == QLatin1String("209")) ||
        (PRC == QLatin1String("97606") && umDe(PSE, {"226", "227", "228", "229"}))) {
        r.folha = FolhaRmeImpressa::ENVIO;
    } else if (PRC == QLatin1String("97605")) {
        r.etiquetas = umDe(PSE, {"5950", "5952", "5954", "5955"});
        r.folha = umDe(IDtRME, {"2", "6"}) ? FolhaRmeImpressa::ESTOQUE : FolhaRmeImpressa::ENVIO;
    } else if (PRC == QLatin1String("97699")) {
        r.folha = FolhaRmeImpressa::ENVIO;
        r.perguntar = false;
        r.reimpressao = true;
    }
    return r;
}

QString MSG_RME_GRAVADO_SEM_IMPRESSAO(const QString& RME)
{
    // The single arg fills both places, since QString::arg replaces every occurrence of the
    // lowest-numbered marker.
    return QStringLiteral(
               "O RME NR %1 FOI GRAVADO, MAS A SUA IMPRESSÃO NÃO FOI CONCLUÍDA. PARA IMPRIMI-LO, CLIQUE COM O "
               "BOTÃO DIREITO NA TELA DO RME, ESCOLHA REIMPRIMIR, O PROCESSO RI01-REIMPRIMIR RME E INFORME O "
               "NÚMERO %1.")
        .arg(RME);
}

}  // namespace receiving
