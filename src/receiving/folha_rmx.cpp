/*
 * Prints the protocol sheet on the current printer in one pass from top to bottom, driven by a
 * model (titles, columns, footers, switches) and the data of one protocol. The header and party
 * block come first, then the item list, then the closing block with its signature lines. A line
 * counter and a page counter run through the list and decide where footers and new pages fall.
 * Font size and bold are printer state, so the order of the calls matters.
 */
#include "folha_rmx.h"

#include "core/sessao.h"
#include "services/relatorio.h"

#include "platform/impressao.h"

namespace receiving {

using plataforma::impressao::Fim;
using plataforma::impressao::Item;
using plataforma::impressao::Printer;
using plataforma::impressao::Tab;

namespace {

void tamanho(double pontos)
{
    Printer().setFontSize(pontos);
}

// A line of pieces, each at its column; the last one ends the line. A line of one piece (the
// party's name among them) prints whole.
void imprimirPartes(const std::vector<std::pair<int, QString>>& partes)
{
    // With several pieces, all but the last leave the line open: of three, the first two use
    // Fim::Aberta and the third Fim::Linha. An empty list prints nothing.
    if (partes.size() == 1) {
        services::IMPRIMIR_LINHA_INTEIRA_NA_PAGINA(partes.front().first, partes.front().second);
        return;
    }
    for (std::size_t i = 0; i < partes.size(); ++i)
        services::IMPRIMIR_LINHA_NA_PAGINA(partes[i].first, partes[i].second,
                                           i + 1 == partes.size() ? Fim::Linha : Fim::Aberta);
}

// Flattens the headings into alternating tab and title, so the whole row goes out in one Print. It
// is called again after every page break in the list.
void cabecalhoColunas(const ModeloFolhaRmx& m)
{
    std::vector<Item> itens;
    for (const auto& [coluna, titulo] : m.cabecalho) {
        itens.push_back(Tab(coluna));
        itens.push_back(titulo);
    }
    Printer().Print(services::CELULAS_NA_PAGINA(itens));
}

}  // namespace

void IMPRIMIR_FOLHA_RMX(const ModeloFolhaRmx& m, const FolhaRmx& d)
{
    plataforma::impressao::TrabalhoImpressao trabalho;
    auto& p = Printer();
    long long pagina = 0;
    // The font is set in full here because this function itself ends with bold on and size 8.
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    p.setFontBold(false);
    services::IMPRIMIR_CABECALHO_DATA_ESTREITO(core::SESSAO().EMPRESA);
    p.Print();
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("---"));
    p.Print();
    services::IMPRIMIR_LINHA_NA_PAGINA(1, QStringLiteral("Destino .:Embalagem/Expedição "));
    p.Print();
    services::IMPRIMIR_LINHA_NA_PAGINA(
        1, QStringLiteral("Recebido Por .:___________________________________________________ "
                          "Data ____/____/____ Hora .:___:___"));
    p.Print();
    // the customer's name whole, over further lines where the page needs them
    services::IMPRIMIR_LINHA_INTEIRA_NA_PAGINA(1, QStringLiteral("RMX .:") + d.RMX + QStringLiteral("  Cliente .:") +
                                                      d.DESTINATARIO + QStringLiteral("    Qtde Items .: ") +
                                                      d.QTD_IPRNF);
    p.Print();
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("---"));
    p.Print();
    p.Print();
    // the title block, bold from here to the end
    tamanho(18);
    p.setFontBold(true);
    p.Print({services::ESTRELAS_NA_PAGINA()});
    services::IMPRIMIR_LINHA_NA_PAGINA(1, m.titulo + d.RMX);
    p.Print({services::ESTRELAS_NA_PAGINA()});
    tamanho(14);
    for (const auto& linha : d.partes) imprimirPartes(linha);

    // the item list
    tamanho(8);
    if (m.linhaAntesDaLista) p.Print();
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-.-"));
    p.Print();
    cabecalhoColunas(m);
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
    // The counter starts at 12 for what already stands above the list. Rows 1 to 66 take it from
    // 13 to 78, and row 67 makes 79 and breaks the page, unless the paper fills earlier.
    long long linhas = 12;
    long long item = 0;
    for (const LinhaFolhaRmx& l : d.linhas) {
        ++item;
        if (++linhas > 78 || services::PAGINA_CHEIA()) {
            ++pagina;
            p.Print();
            // The footer call's return value restarts the counter. The row that caused the break
            // is printed on the new page without being counted again.
            linhas = services::IMPRIMIR_RODAPE_REIMPRESSAO(m.rodapeQuebra, QStringLiteral("1.01"), d.MODO, pagina);
            p.NewPage();
            services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
            cabecalhoColunas(m);
            services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
        }
        // This test comes after the numbering and the page break, so a skipped row uses up its
        // number and can itself start a page: with the second of three rows skipped, the list
        // shows 1 and 3.
        if (!l.impressa) continue;
        std::vector<Item> itens{Tab(1), item};
        for (const auto& [coluna, texto] : l.celulas) {
            itens.push_back(Tab(coluna));
            itens.push_back(texto);
        }
        p.Print(services::CELULAS_NA_PAGINA(itens), m.linhaFechada ? Fim::Linha : Fim::Aberta);
    }
    p.Print();

    // the closing block: on the next page past 68 lines, or where this one cannot hold it
    if (linhas > 68 || services::PAGINA_CHEIA(m.linhasFechamento)) {
        // Without an earlier break, 56 rows leave the counter at 68 and the closing block stays
        // here; 57 rows make 69 and move it to the next page.
        ++pagina;
        for (long long i = linhas; i < 78 && !services::PAGINA_CHEIA(1); ++i) p.Print();
        p.Print();
        services::IMPRIMIR_RODAPE_REIMPRESSAO(m.rodapeFechamento, QStringLiteral("1.01"), d.MODO, pagina);
        p.NewPage();
    }
    // Counts the page the closing block stands on: 1 when nothing broke, 3 when the list broke
    // once and the closing block moved as well.
    ++pagina;
    tamanho(12);
    for (const QString& v : m.verificacoes) services::IMPRIMIR_LINHA_NA_PAGINA(1, v);
    if (m.totalItens) services::IMPRIMIR_LINHA_NA_PAGINA(20, QStringLiteral("Total De Items >> ") + d.QTD_IPRNF);
    if (m.linhasAntesDoEmitente) p.Print();
    // Both conditions are needed: the model must allow the packing block and the protocol's
    // packing code must be "2".
    if (m.embalagem && d.IDtEMB == QLatin1String("2")) {
        services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
        tamanho(14);
        p.Print();
        services::IMPRIMIR_LINHA_NA_PAGINA(1, QStringLiteral("Embalagem-ATENÇÃO ") + QString(34, QLatin1Char('!')));
        services::IMPRIMIR_LINHA_NA_PAGINA(1, QStringLiteral("Tipo de Embalagem >>.:") + d.TIPO_EMB);
        services::IMPRIMIR_LINHA_NA_PAGINA(1, QStringLiteral("Qtde de Volume Total >> ") + d.QTD_IPRNF);
        services::IMPRIMIR_LINHA_NA_PAGINA(1, QStringLiteral("Qtde de Volume Agrupado>> ") + d.QTD_VOL);
        tamanho(10);
        services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
    }
    tamanho(10);
    if (m.linhasAntesDoEmitente) p.Print();
    services::IMPRIMIR_LINHA_NA_PAGINA(1, QStringLiteral("Emitido Por .:") + d.FC_DT_HR_EM_RMX);
    p.Print();
    p.Print(
        {"Embalagem-Recebido Por .:______________________________________________ Data ____/____/____ Hora .:___:___"});
    p.Print();
    p.Print();
    p.Print(
        {"Expedição-Recebido Por .:______________________________________________ Data ____/____/____ Hora .:___:___"});
    p.Print();
    p.Print();
    services::IMPRIMIR_LINHA_NA_PAGINA(1, QStringLiteral("Expedição-NOTA FISCAL SAIDA Nr.:_______________ Data "
                                                         "____/____/____ Hora .:___:___"));
    p.Print();
    p.Print();
    // Back to 8 points, the size in force when the earlier pages' footers were printed.
    tamanho(8);
    services::IMPRIMIR_RODAPE_REIMPRESSAO(m.rodapeFinal, QStringLiteral("1.01"), d.MODO, pagina);
    p.EndDoc();
}

// Fields not set here keep their defaults: each row closes its line, the closing block is reckoned
// at 24 lines, and the separate total line stays off, so below the list the quantity appears only
// in the packing block.
ModeloFolhaRmx MODELO_FOLHA_REMESSA_FORNECEDOR()
{
    ModeloFolhaRmx m;
    m.titulo = QStringLiteral("                         RMX - REMESSA P/FORNECEDOR -  >>>>>>  ");
    m.linhaAntesDaLista = true;
    m.cabecalho = {
        {1, QStringLiteral("Item")},        {6, QStringLiteral("OS")},     {15, QStringLiteral("Nome do Produto")},
        {73, QStringLiteral("PN CLIENTE")}, {93, QStringLiteral("CTRLI")}, {103, QStringLiteral("NR SERIE")},
        {137, QStringLiteral("Visto")}};
    m.rodapeQuebra = m.rodapeFechamento = m.rodapeFinal = QStringLiteral("DIP-0010-RMX_RMT");
    m.verificacoes = {
        QStringLiteral("Conferir o PN CLIENTE Com o Ctrl Interno - Certifique que o numero e o mesmo da Etiqueta"),
        QStringLiteral("Certifique se o PN CLIENTE Corresponde ao PRODUTO"),
        QStringLiteral("Certifique se o Produto esta Correto, o Ctrl Intermo ,confere com a Relação Dos Produtos")};
    m.linhasAntesDoEmitente = true;
    m.embalagem = true;
    return m;
}

}  // namespace receiving
