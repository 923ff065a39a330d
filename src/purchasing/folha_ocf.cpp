/*
 * Draws a direct purchase order as an A4 portrait sheet. REIMPRIMIR_ORDEM_COMPRA reads the order,
 * the items of its supplier order and the payment forecast, then hands them to IMPRIMIR_FOLHA_OCF,
 * which prints from top to bottom. Everything goes through the one Printer() object, so font size
 * and bold are state the helpers share: a helper sets the bold it needs, and the header and footer
 * put the body size back. The rows of the two tables pass a page check before they are printed,
 * which closes a full page and repeats the headings on the next.
 */
#include "folha_ocf.h"

#include "core/sessao.h"
#include "platform/impressao.h"
#include "platform/regras.h"
#include "platform/texto.h"
#include "services/relatorio.h"

#include <iterator>

namespace purchasing {

using plataforma::impressao::Fim;
using plataforma::impressao::Item;
using plataforma::impressao::Printer;
using plataforma::impressao::Tab;

namespace {

// The version and mode are passed to the footer on each page, next to the document code. CORPO is
// the body size that the page header and the footer return to after their own sizes.
const QString VERSAO = QStringLiteral("1.01");
const QString MODO = QStringLiteral("REIMPRIMIR");
constexpr double CORPO = 9;

// A code and its name as the screen shows them side by side ("42-BOLETO BANCARIO"); the one of
// them that is there when the other is not.
QString codigoENome(const QString& codigo, const QString& nome)
{
    // With both texts empty the answer is empty too, so a field without code and name prints as
    // its caption alone.
    if (codigo.isEmpty()) return nome;
    if (nome.isEmpty()) return codigo;
    return codigo + QStringLiteral("-") + nome;
}

void regua()
{
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
    Printer().Print();
}

// One line of captions and values at their columns, each caption followed by its value: a value
// is cut (marked) where it would reach the next one, and the last one is kept on the page (a
// smaller size, cut at the page's edge only past the smallest).
void campos(std::initializer_list<std::pair<QString, QString>> pares, std::initializer_list<int> colunas)
{
    // The last pair is held back from the cells. The others are printed first with the line left
    // open, then IMPRIMIR_LINHA_NA_PAGINA finishes that line with the last text at its own column.
    // With a single pair the first call carries just a Tab and an empty text, and the second
    // prints the whole content.
    auto& p = Printer();
    p.setFontBold(false);
    std::vector<Item> itens;
    auto coluna = colunas.begin();
    int ultimaColuna = 0;
    QString ultimo;
    for (auto par = pares.begin(); par != pares.end(); ++par) {
        // Pairs and columns are matched by position. A pair beyond the end of the column list
        // falls back to column 0, so each call should pass as many columns as pairs.
        const int c = coluna == colunas.end() ? 0 : *coluna++;
        const QString texto = par->first + QStringLiteral(" .: ") + par->second;
        itens.push_back(Tab(c));
        if (std::next(par) == pares.end()) {
            ultimaColuna = c;
            ultimo = texto;
            // The last Tab stays in the list with an empty text, which keeps the column where the
            // value before it has to end.
            itens.push_back(QString());
        } else {
            itens.push_back(texto);
        }
    }
    p.Print(services::CELULAS_NA_PAGINA(itens), Fim::Aberta);
    services::IMPRIMIR_LINHA_NA_PAGINA(ultimaColuna, ultimo);
}

// The item table's heading and one item per line (the last column, the total, is the widest
// number the order may hold, and stays within the page).
const int COLUNAS_ITEM[] = {0, 10, 27, 40, 75, 85, 102};

void cabecalhoItens()
{
    auto& p = Printer();
    p.setFontBold(true);
    p.Print(services::CELULAS_NA_PAGINA({Tab(COLUNAS_ITEM[0]), "ITEM", Tab(COLUNAS_ITEM[1]), "PARTNUMBER",
                                         Tab(COLUNAS_ITEM[2]), "CODIGO", Tab(COLUNAS_ITEM[3]),
                                         QStringLiteral("DESCRIÇÃO DO ITEM"), Tab(COLUNAS_ITEM[4]), "QTDE",
                                         Tab(COLUNAS_ITEM[5]), "VL.UNITARIO", Tab(COLUNAS_ITEM[6]), "VL.TOTAL"}));
    p.setFontBold(false);
}

// Prints one item under cabecalhoItens, at the same COLUNAS_ITEM positions. Cell 1, the supplier
// order's number, is left out because the sheet shows it once above the table, so the cells taken
// are 0 and 2 to 7. A row with fewer cells prints blanks for the missing ones.
void linhaItem(const ItemPcfor& item)
{
    // the item's cells as the screen's grid has them: ITEM, NR PCFOR, PARTNUMBER, CODIGO,
    // DESCRIÇÃO DO ITEM, QTDE, VL.UNITARIO, VL.TOTAL …
    const auto celula = [&item](int i) { return i < item.celulas.size() ? item.celulas[i] : QString(); };
    Printer().Print(services::CELULAS_NA_PAGINA(
        {Tab(COLUNAS_ITEM[0]), celula(0), Tab(COLUNAS_ITEM[1]), celula(2), Tab(COLUNAS_ITEM[2]), celula(3),
         Tab(COLUNAS_ITEM[3]), celula(4), Tab(COLUNAS_ITEM[4]), celula(5), Tab(COLUNAS_ITEM[5]), celula(6),
         Tab(COLUNAS_ITEM[6]), celula(7)}));
}

const int COLUNAS_PARCELA[] = {0, 11, 29, 47, 80};

void cabecalhoParcelas()
{
    auto& p = Printer();
    p.setFontBold(true);
    p.Print(services::CELULAS_NA_PAGINA({Tab(COLUNAS_PARCELA[0]), "PARCELA", Tab(COLUNAS_PARCELA[1]), "DATA PREVISAO",
                                         Tab(COLUNAS_PARCELA[2]), "VALOR PREVISTO", Tab(COLUNAS_PARCELA[3]),
                                         QStringLiteral("OPERAÇÃO FINANCEIRA"), Tab(COLUNAS_PARCELA[4]),
                                         QStringLiteral("SITUAÇÃO")}));
    p.setFontBold(false);
}

// Prints one instalment under cabecalhoParcelas. Cell 0 holds the running number and is skipped,
// so sheet column 0 takes cell 1, column 1 takes cell 2, and so on up to cell 5.
void linhaParcela(const ParcelaOcf& parcela)
{
    // PARCELA, DATA PREVISAO, VALOR PREVISTO, OPERAÇÃO FINANCEIRA, SITUAÇÃO (after the running number)
    const auto celula = [&parcela](int i) { return i < parcela.celulas.size() ? parcela.celulas[i] : QString(); };
    Printer().Print(services::CELULAS_NA_PAGINA({Tab(COLUNAS_PARCELA[0]), celula(1), Tab(COLUNAS_PARCELA[1]),
                                                 celula(2), Tab(COLUNAS_PARCELA[2]), celula(3),
                                                 Tab(COLUNAS_PARCELA[3]), celula(4), Tab(COLUNAS_PARCELA[4]),
                                                 celula(5)}));
}

}  // namespace

void IMPRIMIR_FOLHA_OCF(const OrdemCompra& o, const ItensPcfor& itens, const PrevisaoOcf& previsao)
{
    // Declared before the first use of Printer() here, so it lives through all the printing and is
    // destroyed when the function returns, after EndDoc.
    plataforma::impressao::TrabalhoImpressao trabalho;
    const QString impressora =
        services::BUSCAR_IMPRESSORA_COMPUTADOR(QStringLiteral("RELATORIO"), core::SESSAO().ccumrd());
    // When the workstation has no report printer registered the selection is skipped, and the
    // sheet goes to the printer already in force.
    if (impressora != QLatin1String("INDISPONIVEL")) services::SELECIONAR_IMPRESSORA(impressora);

    auto& p = Printer();
    p.setPaperSize(plataforma::impressao::PAPEL_A4);
    p.setOrientation(plataforma::impressao::RETRATO);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(CORPO);
    p.setFontBold(false);
    long long pagina = 1;

    const QString titulo = QStringLiteral("ORDEM DE COMPRA - OCF NR >> ") + o.NR_OCF;
    // Used for the first page and for each page that linhaDeTabela opens. It ends in body size
    // without bold, so printing can go on after it in the same state on any page.
    const auto cabecalho = [&] {
        services::IMPRIMIR_CABECALHO_DATA_ESTREITO(core::SESSAO().EMPRESA);
        p.Print();
        p.setFontSize(14);
        p.setFontBold(true);
        services::IMPRIMIR_LINHA_NA_PAGINA(0, titulo);
        p.setFontSize(CORPO);
        p.setFontBold(false);
        regua();
    };
    // the footer in the portrait sheets' small print, its page number within the page
    const auto rodape = [&] {
        // Reads pagina by reference at the moment of the call, so it has to run before the counter
        // moves on.
        p.setFontBold(false);
        p.setFontSize(8);
        services::IMPRIMIR_RODAPE_REIMPRESSAO(DOCUMENTO_FOLHA_OCF, VERSAO, MODO, pagina);
        p.Print();
        p.setFontSize(CORPO);
    };
    // a table row starts a new page (with its heading again) where the page holds no more
    const auto linhaDeTabela = [&](const std::function<void()>& cabecalhoTabela) {
        // Called before a row, not after it, so a page is opened when there is a row to put on it.
        // On a full page 1 the footer prints with number 1, the new page starts, pagina becomes 2,
        // and the page header and table heading follow before the row.
        if (!services::PAGINA_CHEIA(3)) return;
        rodape();
        p.NewPage();
        ++pagina;
        cabecalho();
        cabecalhoTabela();
    };

    cabecalho();
    campos({{QStringLiteral("OCF"), o.OCF}, {QStringLiteral("STATUS"), o.STATUS}}, {0, 30});
    campos({{QStringLiteral("EMITIDO POR"), o.EMITIDO_POR}}, {0});
    regua();

    // Bold is switched on for the section title alone; the campos call after it switches it off
    // again.
    p.setFontBold(true);
    p.Print({Tab(0), QStringLiteral("FORNECEDOR")});
    campos({{QStringLiteral("RAZÃO SOCIAL"), o.RAZAO_SOCIAL}}, {0});
    campos({{QStringLiteral("CNPJ/CPF"), o.CNPJ_CPF}, {QStringLiteral("IE/RG"), o.IE_RG}}, {0, 50});
    campos({{QStringLiteral("ENDEREÇO"), o.ENDERECO}}, {0});
    campos({{QStringLiteral("BAIRRO"), o.BAIRRO}, {QStringLiteral("CIDADE"), o.CIDADE}, {QStringLiteral("UF"), o.UF},
            {QStringLiteral("CEP"), o.CEP}},
           {0, 40, 80, 92});
    campos({{QStringLiteral("TELEFONE"), o.TELEFONE}, {QStringLiteral("E-MAIL"), o.EMAIL}}, {0, 40});
    regua();

    p.setFontBold(true);
    p.Print({Tab(0), QStringLiteral("PCFOR-PEDIDO AO FORNECEDOR")});
    campos({{QStringLiteral("NR PCFOR"), o.NR_PCFOR},
            {QStringLiteral("TIPO DE COMPRA"), o.TIPO_CPRA},
            {QStringLiteral("TIPO DE ESTOQUE"), codigoENome(o.TE, o.NOME_ESTOQUE)}},
           {0, 32, 72});
    campos({{QStringLiteral("VENDEDOR"), o.NOME_VENDEDORFOR},
            {QStringLiteral("PEDIDO FORNECEDOR"), o.PEDIDO_FOR},
            {QStringLiteral("DATA PEDIDO"), o.DT_PEDFOR}},
           {0, 40, 80});
    campos({{QStringLiteral("PRAZO DE ENTREGA"), o.PRAZO_ENTREGA}, {QStringLiteral("DATA ENTREGA"), o.DT_PRZ}},
           {0, 40});
    // Without an observation the caption is left out as well. The text may be long, so it is
    // wrapped over several lines from column 0.
    if (!o.OBSERVACAO.isEmpty()) {
        p.setFontBold(true);
        p.Print({Tab(0), QStringLiteral("OBSERVAÇÃO .:")});
        p.setFontBold(false);
        services::IMPRIMIR_QUEBRANDO_LINHAS(0, o.OBSERVACAO);
    }
    regua();

    // The heading and the totals line are printed even when there are no items. The totals come
    // from itens as read; nothing is added up here.
    cabecalhoItens();
    for (const ItemPcfor& item : itens.linhas) {
        linhaDeTabela(cabecalhoItens);
        linhaItem(item);
    }
    regua();
    campos({{QStringLiteral("ITEMS"), QString::number(itens.ITEMS)},
            {QStringLiteral("QTDE TOTAL"), plataforma::texto::textoNumero(itens.QTDE)},
            {QStringLiteral("VALOR TOTAL DOS ITEMS"), plataforma::texto::formatar(itens.VALOR, QStringLiteral("#,###,##0.00"))}},
           {0, 20, 48});
    regua();

    p.setFontBold(true);
    p.Print({Tab(0), QStringLiteral("PAGAMENTO")});
    campos({{QStringLiteral("VALOR OC"), o.vOCF}, {QStringLiteral("DATA DE VALIDADE"), o.DT_VALOC}}, {0, 40});
    campos({{QStringLiteral("TIPO PAGAMENTO"), o.TIPO_OPFI},
            {QStringLiteral("FORMA PAGAMENTO"), o.FORMA_OPFI},
            {QStringLiteral("PAGAMENTO"), codigoENome(o.OPFI, o.OPERACAO_FINANCEIRA)}},
           {0, 36, 72});
    if (o.PARCELADO)
        campos({{QStringLiteral("PRAZO OPFI"), o.PRAZO_OPFI}, {QStringLiteral("PARCELAS"), o.TPAR}}, {0, 40});
    campos({{QStringLiteral("GRUPO DESPESA"), codigoENome(o.GRD, o.GRUPO_DESPESA)},
            {QStringLiteral("GASTO"), codigoENome(o.cGD, o.NOME_GASTO)}},
           {0, 56});
    campos({{QStringLiteral("TIPO DESPESA"), codigoENome(o.TPD, o.NOME_DESPCOD)},
            {QStringLiteral("CENTRO CUSTO"), codigoENome(o.CCC, o.CENTRO_CUSTO)}},
           {0, 56});
    // Without forecast lines the heading and the total are left out too. All lines are printed
    // whatever their situation, while the caption of the total excludes the cancelled ones, so the
    // printed values may add up to more than the total shown.
    if (!previsao.linhas.empty()) {
        p.Print();
        cabecalhoParcelas();
        for (const ParcelaOcf& parcela : previsao.linhas) {
            linhaDeTabela(cabecalhoParcelas);
            linhaParcela(parcela);
        }
        campos({{QStringLiteral("TOTAL PREVISTO (PARCELAS NÃO CANCELADAS)"),
                 plataforma::texto::formatar(previsao.TOTAL, QStringLiteral("#,###,##0.00"))}},
               {0});
    }
    p.Print();
    // Closes the last page; the footers of the earlier pages were printed by linhaDeTabela.
    rodape();
    p.EndDoc();
}

bool REIMPRIMIR_ORDEM_COMPRA(long long NR_OCF)
{
    const std::optional<OrdemCompra> ordem = BUSCAR_ORDEM_COMPRA(NR_OCF);
    if (!ordem) return false;
    // The supplier order's number is stored as text on the order. When it is no whole number the
    // items stay empty and the sheet is still printed.
    const std::optional<long long> pcfor = plataforma::regras::inteiro(ordem->NR_PCFOR);
    const ItensPcfor itens = pcfor ? BUSCAR_ITENS_PCFOR(*pcfor) : ItensPcfor{};
    IMPRIMIR_FOLHA_OCF(*ordem, itens, BUSCAR_PREVISAO_OCF(NR_OCF));
    return true;
}

}  // namespace purchasing
