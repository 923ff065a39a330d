// The purchase order sheet "ROCFD".

#include "ocf_ctrlepf.h"

#include "core/sessao.h"
#include "platform/impressao.h"
#include "platform/texto.h"
#include "services/relatorio.h"

using namespace plataforma::impressao;

namespace external_repair {

namespace {

// The three texts go to every footer call of the sheet, together with the number of the page being
// closed.
const QString RODAPE = QStringLiteral("ROCFD");
const QString VERSAO = QStringLiteral("1.01");
const QString MODO = QStringLiteral("NORMAL");

// Lines of a page: the first page's unit lines start after 15, every page ends past 56.
constexpr int LINHAS_CABECALHO = 15;
// The count is tested before a unit is printed. Starting from 15, the 41st unit makes it 56 and
// still fits; the 42nd makes it 57 and opens a new page.
constexpr int LINHAS_PAGINA = 56;

void regua()
{
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
}

// The tab stops are the same ten as in linhaUnidade; move a column in both or the captions no
// longer stand over their values.
void cabecalhoColunas()
{
    Printer().Print(services::CELULAS_NA_PAGINA(
        {Tab(0),       "Ctrlepf", Tab(9),         "NR CTRL",  Tab(20),  "Nome do Produto", Tab(70),
         "PN Cliente", Tab(100),  "Razao Social", Tab(150),   "OS",     Tab(160),          "CTRLI",
         Tab(170),     "SERIE",   Tab(190),       "SubTotal", Tab(200), "Prazo Entrega"}));
}

// Prints one unit and leaves the line open (Fim::Aberta), so a plain Print() has to follow the
// last unit before a footer or the closing blocks. The record number is padded to six digits (123
// prints as 000123). Units from SELECAO_ENVIO carry no value or term, and those two cells then
// print blank.
void linhaUnidade(const UnidadeDetalheEnvio& u)
{
    Printer().Print(
        services::CELULAS_NA_PAGINA({Tab(0),   u.CTRLEPF,
                                     Tab(9),   plataforma::texto::formatarTexto(u.NR_CTRLEPF, QStringLiteral("000000")),
                                     Tab(20),  services::CORTAR_COM_MARCA(u.NOME_PRODUTO, 40),
                                     Tab(70),  services::CORTAR_COM_MARCA(u.PN_CLIENTE, 40),
                                     Tab(100), u.RAZAO_SOCIAL,
                                     Tab(150), u.NR_OS,
                                     Tab(160), u.CTRL_INTERNO,
                                     Tab(170), u.SERIE_PECA,
                                     Tab(190), u.VALOR.value_or(QString()),
                                     Tab(200), u.PRAZO.value_or(QString())}),
        Fim::Aberta);
}

// Leaves the printer in bold, rule included; each caller switches bold off again before its own
// text.
void titulo(const char* texto)
{
    Impressora& p = Printer();
    p.setFontBold(true);
    p.Print({Tab(70), texto});
    regua();
}

}  // namespace

// Prints straight through the one shared printer, which the helpers here reach through Printer()
// too. Font, size and bold stay as last set, so the order of the setter calls decides how the
// following lines look. Nothing is read from the database for the units or totals: they come ready
// in the sheet, and an empty unit list still gives the headings, the total and the closing blocks.
void RELATORIO_ROCFD(const FolhaOcf& f)
{
    const QString impressora =
        services::BUSCAR_IMPRESSORA_COMPUTADOR(QStringLiteral("RELATORIO"), core::SESSAO().ccumrd());
    // Without a report printer for this workstation the current one stays selected. The choice
    // comes before paper, orientation and font are set, so that those settings go to the printer
    // that prints.
    if (impressora != QLatin1String("INDISPONIVEL")) services::SELECIONAR_IMPRESSORA(impressora);

    Impressora& p = Printer();
    p.setPaperSize(9);
    p.setOrientation(2);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    long long pagina = 0;

    services::IMPRIMIR_CABECALHO_DATA(core::SESSAO().EMPRESA);
    p.Print();

    p.setFontSize(18);
    p.setFontBold(true);
    regua();
    p.Print({Tab(35), "OCF-ORDEM DE COMPRA ", Tab(75), f.LBLOCF});
    regua();
    p.Print();
    p.setFontSize(14);
    services::IMPRIMIR_LINHA_INTEIRA_NA_PAGINA(1, "Fornecedor .:" + f.FORNECEDOR);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(8);
    p.Print();
    regua();
    cabecalhoColunas();
    regua();

    pagina = 1;
    int linhas = LINHAS_CABECALHO;
    for (const UnidadeDetalheEnvio& u : f.UNIDADES) {
        // The increment stands first so that it runs for every unit, whatever the second test
        // says. The page breaks on whichever comes first, the line count or the printer reporting
        // a full page.
        if (++linhas > LINHAS_PAGINA || services::PAGINA_CHEIA()) {
            // Ends the line the last unit left open, so the footer does not run on behind it.
            p.Print();
            // The footer gets the page number before it is raised, as it closes the old page, and
            // its result restarts the line count. The unit that caused the break is then printed
            // below the repeated column captions.
            linhas = services::IMPRIMIR_RODAPE(RODAPE, VERSAO, MODO, pagina);
            p.NewPage();
            regua();
            cabecalhoColunas();
            regua();
            ++pagina;
        }
        // A row without a type prints nothing, though it has already taken a line in the count.
        if (!u.CTRLEPF.isEmpty()) linhaUnidade(u);
    }
    p.Print();
    // the closing blocks (total, payment, transport, the purchase policy) go on a new page when
    // the list left no room for them
    constexpr int LINHAS_DO_FECHAMENTO = 30;
    // The footer's result is not needed here, as no more units are counted. The column captions
    // are not repeated either, since only the closing blocks follow.
    if (services::PAGINA_CHEIA(LINHAS_DO_FECHAMENTO)) {
        services::IMPRIMIR_RODAPE(RODAPE, VERSAO, MODO, pagina);
        p.NewPage();
        ++pagina;
    }

    p.setFontSize(14);
    p.setFontBold(true);
    regua();
    p.Print({Tab(85), "TOTAL .: ", Tab(95), f.LBLvOCF});
    p.setFontSize(8);
    p.setFontBold(false);
    p.Print({Tab(0), "Total de Items .: " + f.LBLITEMS, Tab(20), "Qtde Total de Produtos .: " + f.LBLQTD_IPRNF});
    p.Print({Tab(0), "Comprador .: " + core::SESSAO().USUARIO});

    p.setFontSize(10);
    p.Print();
    regua();
    titulo("PAGAMENTO");
    p.Print();
    p.setFontBold(false);
    // the values stop before the next caption; the last shrinks to the page
    p.Print(services::CELULAS_NA_PAGINA({Tab(0), "TIPO DE PAGAMENTO .: ", Tab(28), f.LBLTIPO_OPFI, Tab(50),
                                         "FORMA DE PAGAMENTO .: ", Tab(80), f.LBLFORMA_OPFI, Tab(110),
                                         "PAGAMENTO .: ", Tab(127)}),
            Fim::Aberta);
    services::IMPRIMIR_LINHA_NA_PAGINA(127, f.LBLOPERACAO_FINANCEIRA + QStringLiteral("   ") + f.LBLPRAZO_OPFI);
    regua();
    titulo("TRANSPORTE");
    p.Print();
    p.setFontBold(false);
    services::IMPRIMIR_LINHA_NA_PAGINA(0, "ModFrete.: " + f.MODALIDADE_FRETE + "    Frete .: " + f.NOME_FRETE,
                                       Fim::Aberta);
    // The freight line above is still open, and so is this one when there is a carrier; the Print
    // after it closes either.
    if (!f.LBLTRANSPORTADORA.isEmpty()) p.Print({Tab(0), " Transportadora.:  " + f.LBLTRANSPORTADORA}, Fim::Aberta);
    p.Print({Tab(20)});
    regua();
    titulo("POLITICA DE COMPRA");
    p.setFontBold(false);
    p.Print({Tab(0),
             "Item 1.1- A OCF somente sera aceita ,com o vencimento da fatura a partir da data de entrega,conforme "
             "condiçoes de pagamento,caso contrário, OCF sera rejeitada."});
    p.Print();
    p.Print({Tab(0), "Item 2.1- Notas Fiscal com dados diferentes da oc ,sera recusada."});
    p.Print();
    p.Print({Tab(0),
             "Item 3.1- Por Favor mencionar o numero desta OCF ,nos dados adicionais da nota fiscal,no campo xPed "
             ",#407 ID ZB03 - Manual Orientação NFe -v6.0."});

    // the last footer in the list's font, as the others: at 10 points its page number stood past
    // the landscape page's edge
    p.setFontSize(8);
    p.setFontBold(false);
    services::IMPRIMIR_RODAPE(RODAPE, VERSAO, MODO, pagina);
    p.EndDoc();
}

}  // namespace external_repair
