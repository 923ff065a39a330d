#pragma once
// The printed sheets of a receipt protocol (RMR) and its stock relation. Every sheet follows one
// frame, described once as data (ModeloFolhaRmr): an opening (page header, or the sending
// sheet's receipt stub), a title block between rules of stars, the party block, the item table
// with its page breaks (by the line count, or earlier where the paper is full), the closing page
// rule, a closing block (on a page of its own when the paper cannot hold it) and the page
// footers. Each sheet prints one document on the program's current printer from what the screen
// shows (FolhaRmr: its texts and the typed rows its grid was filled with), runs no query and
// writes nothing; a sheet interrupted by an error still ends its document.
//
// Page and line counts are wide numbers: a long list never overflows them.

#include "itens_rmr.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace receiving {

// A row of the stock relation (LISTAR_RELACAO_ESTOQUE): the stock book's unit, its product's code
// and name, its control number and serial.
struct ItemRelacaoEstoque {
    QString IDPROD, CODIGO, NOME_PRODUTO, CTRL_INTERNO, SERIE_PECA;
    // the grid's five cells, in that order
    QStringList celulas() const;
};

// A protocol item as the item sheets print it: the user's mark, the item, the unit (service order
// or stock item) and its texts.
struct ItemFolhaRmr {
    bool marcado = false;
    QString ITEM;
    QString OS;
    QString NOME_PRODUTO, PN_CLIENTE, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, SIT_ITEM;
};

// What a sheet prints of the screen, as it stands.
struct FolhaRmr {
    QString EMPRESA;  // company name of the page header
    QString USUARIO;  // the logged-in user, the sender
    QString DESTINO;  // the destination list's text
    QString nENVIO, NR_FISCAL, RMR, SETOR;
    QString QTDEITENS_SEL;  // items marked for the sending
    QString QTDEITENS;      // items loaded
    QString EMITENTE, NR_NFE, DT_NFE, TIPO_RMR, TIPO_RMERC;
    QString EMITIDO;           // who registered the protocol, and when
    QString PSE;               // the option chosen: "9410" prints every row of the sending sheet
    QString ENVIADO;           // a reprint's sender line: who sent the sending, and when, as stored
    QString ITENSELECIONADOS;  // the count label ("Foram selecionados >> n Items")
    // The rows of the grid a sheet is printed from, each kind in its own list: the protocol's items
    // with the user's marks (the item sheets), the stock relation ("RMR - RELESTQ") and the entry
    // invoice's items (the stock products sheets).
    std::vector<ItemFolhaRmr> itens;
    std::vector<ItemRelacaoEstoque> relacao;
    std::vector<ItemNotaEntrada> notas;
};

// The rows a grid was filled with, added to the sheet's lists of their kind: the sending steps',
// inquiry's, maintenance's and release view's items to `itens` (an item list's mark "SIM" as the
// row's mark; the release view has no customer serial), the stock relation's rows to `relacao`,
// the entry invoice's items to `notas` and, by their item, name and part number, to `itens` too
// (the item sheets of a protocol whose grid lists its invoice).
void LINHAS_DA_FOLHA(FolhaRmr& folha, const std::vector<ItemRmr>& linhas);
void LINHAS_DA_FOLHA(FolhaRmr& folha, const std::vector<ItemLiberacaoRmr>& linhas);
void LINHAS_DA_FOLHA(FolhaRmr& folha, const std::vector<ItemRelacaoEstoque>& linhas);
void LINHAS_DA_FOLHA(FolhaRmr& folha, const std::vector<ItemNotaEntrada>& linhas);

// One column of an item table: where it stands, its title, and what a row prints there: a field of
// the row (cut to `corte` characters when not 0; service-order numbers with six digits at least),
// the row's running number, or the receiver's tick mark. `zona`: a move to the next print zone
// follows the value.
enum class ValorColunaRmr { Campo, Numero, Visto };
template <class Linha>
struct ColunaFolhaRmr {
    int coluna;
    const char* titulo;
    ValorColunaRmr valor = ValorColunaRmr::Campo;
    QString Linha::*campo = nullptr;
    int corte = 0;
    bool seisDigitos = false;
    bool zona = false;
};
// The columns of a table, all of the one kind of row the sheet prints (the list of FolhaRmr it
// takes its rows from).
using ColunasFolhaRmr =
    std::variant<std::vector<ColunaFolhaRmr<ItemFolhaRmr>>, std::vector<ColunaFolhaRmr<ItemRelacaoEstoque>>,
                 std::vector<ColunaFolhaRmr<ItemNotaEntrada>>>;

// The pieces a closing block is made of, in order.
enum class PassoFechamento {
    Notas,          // Arial 12: the three check notes and an empty line
    NotasEstoque,   // Arial 12: the two check notes of stock products and an empty line
    PrimeiraNota,   // Arial 12: the first check note and an empty line
    Remetente,      // Arial 10: the issuer and sender lines (the stored one of a reprint that keeps it)
    Recebedor,      // an empty line, the receiver's line and three empty lines
    Entrega,        // the delivery note, in the font that stands
    LinhaVazia,     // an empty line
    Fonte12,        // Arial 12
    DezessetLinhas  // seventeen empty lines
};

struct ModeloFolhaRmr {
    bool canhoto = false;         // the receipt stub instead of the opening
    bool canhotoEmpresa = false;  // the dispatch maintenance's stub: no destination
                                  // line, then the company, protocol, sector and now
    QString (*titulo)(const FolhaRmr&) = nullptr;
    std::vector<QString> (*partes)(const FolhaRmr&) = nullptr;  // the party block, at 14 points
    bool contagem = false;                                      // the count label above the table's head
    ColunasFolhaRmr colunas;
    // Whether a row is counted, by its mark (none for a kind of row without one); a counted row
    // prints when it has its item (ITEM; the relation's product code CODIGO; the invoice item's
    // product CODPROD), else it takes its number and its line and prints nothing.
    bool (*contada)(const FolhaRmr&, bool marcada) = nullptr;
    std::vector<PassoFechamento> fechamento;
    QString rodapeContinuacao, rodapeFinal;
    // The footer of the page the closing block leaves (the continuation's when empty), and the
    // modes of the footers: "NORMAL", or a reprint's mark ("REIMPRIMIR", "REIMPRESSAO").
    QString rodapeFechamento;
    QString modoContinuacao = QStringLiteral("NORMAL"), modoFinal = QStringLiteral("NORMAL");
    bool enviadoGravado = false;  // the sender line is the sending's stored one (FolhaRmr::ENVIADO)
    // The empty lines before the footer when the closing block moves to a new page (the line
    // count at the end of the list given).
    long long (*enchimento)(long long linhas) = nullptr;
};

// The sheets of the receipt protocol screen.
const ModeloFolhaRmr& FOLHA_ENVIO_SERV();          // the sending protocol, with the receipt stub
const ModeloFolhaRmr& FOLHA_ENVIO_SERV_DESTINO();  // the sending with the receiver's line
const ModeloFolhaRmr& FOLHA_ROSTO();               // the cover sheet
const ModeloFolhaRmr& FOLHA_ENVIO_RMT();           // the return to production control
const ModeloFolhaRmr& FOLHA_ENVIO_RMT_ENTREGA();   // the same with the delivery note
const ModeloFolhaRmr& FOLHA_RELESTOQUE();          // "RMR - RELESTQ", the stock relation
const ModeloFolhaRmr& FOLHA_ENVIO_COM();           // "RMR - PRODUTOS - ESTOQUE", the invoice items sent
const ModeloFolhaRmr& FOLHA_ENVIO_COM_ENTREGA();   // the same, the delivery copy
const ModeloFolhaRmr& FOLHA_ENVIO_HOMOLOGACAO();   // "RMR - SERVIÇO HOMOLOGAÇÃO - CTRLP", the marked items
const ModeloFolhaRmr& FOLHA_ENVIO_HOMOLOGACAO_ENTREGA();  // the same, the delivery copy
// The dispatch maintenance's reprints: every row with an item, the stored sender line.
const ModeloFolhaRmr& FOLHA_REIMPRESSAO_ENVIO_SERV();         // the mark on the last page
const ModeloFolhaRmr& FOLHA_REIMPRESSAO_ENVIO_RMT();          // the mark on every page
const ModeloFolhaRmr& FOLHA_REIMPRESSAO_ENVIO_COM();          // the mark on every page
const ModeloFolhaRmr& FOLHA_REIMPRESSAO_ENVIO_HOMOLOGACAO();  // no mark, the sender of now
// The dispatch maintenance's sending protocol (types 1 to 3): its own stub, every row with an
// item, "NORMAL" footers, the sender of now.
const ModeloFolhaRmr& FOLHA_ENVIO_CMER();

// Which of the dispatch maintenance's sheets reprints a protocol's sending, by the protocol's type
// (its text as it stands): the sending protocol for 1 to 3, the invoice items for 5, 6, 8 and 12,
// the service sheet for 7, the homologation for 10; none for any other type.
enum class ReimpressaoEnvioRmr { Nenhuma, Envio, Produtos, Servico, Homologacao };
ReimpressaoEnvioRmr REIMPRESSAO_ENVIO_RMR(const QString& IDtRMR);

// Prints one sheet of the model and ends the document.
void IMPRIMIR_FOLHA_RMR(const ModeloFolhaRmr& modelo, const FolhaRmr& folha);

// The stock relation of a protocol: the live rows of the sales-stock book (purchase type "1")
// or of the service-stock book ("3") whose protocol is RMR, by item, with their product's code
// and name (a Null as an empty text). Nothing for another purchase type: it has no stock book.
// `somenteAtivas`: the rows marked active ('E') only (the dispatch maintenance's relation).
std::optional<std::vector<ItemRelacaoEstoque>> LISTAR_RELACAO_ESTOQUE(const QString& RMR, const QString& TE,
                                                                      bool somenteAtivas = false);

}  // namespace receiving
