#pragma once
// What the parts order maintenance screen reads and writes: the open parts orders issued for
// service work, one kind per table (parts sale of a service order, technician's parts request,
// direct sale, other stock exit), their items, the inputs of the item change check, the narrow
// item writers and the close stamp of a direct sale. Whole orders are deleted through the shared
// sale and order services (services/pedidos_venda.h).
//
// Every procedure opens the "MERIDANO" connection and closes and releases it before it returns;
// every value is bound.

#include "acesso_estoque.h"

#include "service/codigos.h"

#include "platform/db.h"
#include "platform/decimal.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace service {

// A kind of order: its code on the screen, its caption in the process list and its tables.
struct TipoPedidoServico {
    plataforma::Codigo codigo;  // TIPO_VENDA_DIRETA, TIPO_VENDA_OS, TIPO_PEDIDO_STP, TIPO_VENDA_OUTRAS_SAIDAS
    const char* selecao;   // "M09-VENDA REPARO" …
    const char* tabela;    // header
    const char* chave;     // the order number in the header and in the items
    const char* itens;     // item table
    bool comCodigoPeca;    // the items keep the part's code (C_PECA)
    const char* valor;     // unit value column of the items (nullptr: none, shown as "0")
    long long sps;         // status of the open orders
    bool doUsuario;        // a technician's order: the technician lists only his own
    const char* vendedor;  // the seller (SQL over the header H)
    const char* cliente;   // fixed customer text (nullptr: RAZAO_SOCIAL when TIPO_RS holds a value)
    const char* ligacoes;  // item link table that goes with a deleted item (nullptr: none)
    const char* tecnico;   // the technician of the order (SQL over H; nullptr: none)
    bool comEstoque;       // parts are added to it from the stock access window
    const char* tipoVenda;  // the kind of sale the header names (SQL over H; nullptr: none)
    bool comHora;           // the header keeps its issue time (HR_EM)
    const char* ordemServico;  // the service order the header keeps (SQL over H; nullptr: none)
};
// The kind of that code or caption; nullptr for any other.
const TipoPedidoServico* TIPO_PEDIDO_SERVICO(long long codigo);
const TipoPedidoServico* TIPO_PEDIDO_POR_SELECAO(const QString& selecao);

// One open order of the list: its number, issue date and texts as read.
struct PedidoAberto {
    std::optional<plataforma::Decimal> NUMERO;
    QString DT_EM, CLIENTE, VENDEDOR, STATUS;
};
// The open orders of the kind (of CUS's own when the kind is restricted and CUS is given; every
// user's without it; of service order NR_OS alone when given, for a kind whose header keeps its
// service order), by DT_EM, at most LIMITE rows; CLIENTE, VENDEDOR (the seller's name, "NÃO
// IDENTIFICADO" for a seller without a user row, empty without a seller), STATUS (the status text,
// empty when none). A service order's parts sale whose own party columns are empty (the stock
// access window, which writes it, names no party) shows the customer of its service order, from
// the order's inbound document.
std::vector<PedidoAberto> PEDIDOS_ABERTOS(const TipoPedidoServico& tipo, std::optional<long long> CUS,
                                          long long LIMITE, std::optional<long long> NR_OS = std::nullopt);
// An open order as the order list's line shows it: its place in the list, the number in nine
// digits (empty without one), the issue date, customer, seller and status.
struct LinhaPedidoAberto {
    long long ITEM = 0;
    PedidoAberto pedido;
    QString numero() const;
    QStringList celulas() const;
};

// An item as the item grid showed it, which its quantity change and its deletion hand to their
// writer: under the item's lock the writer compares it with the live row and, when another
// workstation wrote the item in between (a pick into it, a change, its delivery) or deleted it,
// refuses with nothing written and says what changed.
struct ItemMostrado {
    long long ITEM = 0, CODPROD = 0;
    plataforma::Valor QTDE, SPS, VALOR;  // as read (VALOR Null for a kind without a unit value)
};

// One item of an order: its texts as read and its numbers (0 for Null).
struct ItemPedidoServico {
    QString ITEM, NUMERO, CODIGO, CODPROD, QTDE, STATUS;
    long long nITEM = 0, nCODPROD = 0;
    plataforma::Decimal VALOR, QUANTIDADE;  // unit value (0 when the kind has none) and quantity
    QString NOME;                           // the part's name (NOME_PRODUTO; empty when the product is missing)
    ItemMostrado mostrado;                  // the item as read, for its writers
};
// The items of the order by ITEM: CODIGO is C_PECA, else the product's CODIGO; NOME the product's
// name; STATUS the item's status text.
std::vector<ItemPedidoServico> ITENS_PEDIDO_SERVICO(const TipoPedidoServico& tipo, long long NUMERO);
// The refusal of an item's rise that the free balance does not cover, with its three figures: the
// quantity typed, the pieces it adds to the item, and the free balance (below 0 told as 0). The
// check of the change and its writer under the counter's lock say it alike.
QString MSG_AUMENTO_SEM_SALDO(const plataforma::Decimal& QTDE, const plataforma::Decimal& AUMENTO,
                              const plataforma::Decimal& SALDO);
// Whether the items differ between two readings of an order (an item added, taken out, or of
// another part, quantity or status): what a maintenance changed between them.
bool ITENS_ALTERADOS(const std::vector<ItemPedidoServico>& antes, const std::vector<ItemPedidoServico>& depois);
// What the close of a maintenance says, by whether it changed the order's items.
QString MSG_MANUTENCAO_ENCERRADA(long long NUMERO, bool alterado);
// An item as the item grid's line shows it: item, order, code, the part's name, quantity, the unit
// value and total in the money mask ("0" and "0" for a kind without values) and the status.
struct LinhaItemPedido {
    ItemPedidoServico item;
    bool comValor = true;
    QStringList celulas() const;
};

// The stored direct-sale item (VENDA_PEDIDO) of a part, as read (vQTDE: its quantity's value).
struct ItemVendaDireta {
    QString ITEM, C_PECA, NOME_PECA, QTDE;
    plataforma::Valor vQTDE;
};
// The direct-sale item of that part and item number; nothing when it is gone.
std::optional<ItemVendaDireta> ITEM_VENDA_DIRETA(long long nVDA, long long CODPROD, long long ITEM);

// The order's header as the maintenance shows and hands it on: its service order (0: none; a parts
// sale's only) with the unit's serial and internal control, the technician whose order it is (0:
// none) with his name, the issue time ("HH:mm:ss") and the kind of sale (an exit order's kind);
// each text empty where the kind keeps none.
struct CabecalhoPedidoServico {
    long long NR_OS = 0;
    long long tecnico = 0;
    QString HR_EM, TIPO_VENDA, SERIE_PECA, CTRL_INTERNO, TECNICO;
};
CabecalhoPedidoServico CABECALHO_PEDIDO_SERVICO(const TipoPedidoServico& tipo, long long NUMERO);

// A part picked in the stock access window into the order under maintenance (a kind that takes
// parts from the stock: the escolha's PedServ is the order's number, its cVDA the kind's code),
// all or nothing: with the order's header locked and still open (live, at its kind's status), the
// quantity added to a parts sale's live item of the part still waiting for its parts (120), or a
// new item numbered under the numbering lock at 120 (a parts sale's with the unit cost and sale
// value, a request's waiting for the central stock's delivery); then the part's counters record it
// as ordered ("INCLUIR", the kind's movement code), as a pick into a temporary order does before
// the close hands its items on, and a parts sale's header totals are summed again from its items
// (TOTALIZAR_OSVDA). Before any of it the part's free balance is read under its counter row's
// lock: a quantity above it is refused with nothing written (SALDO_COBRE_ESCOLHA: *SALDO what is left).
ResultadoEscolha GRAVAR_ESCOLHA_PEDIDO_SERVICO(const EscolhaPeca& escolha, plataforma::Decimal* SALDO = nullptr);

// What the change check of an item weighs, read when the item is picked.
struct DadosAlteracaoItem {
    long long TE = 3;                          // stock kind of the stock rule: 3, 1 for a direct sale
    std::optional<plataforma::Decimal> saldo;  // the repair stock's balance after the recalculation
    QString BSTP;                              // request-block flag of the part ("SIM", "NAO", …)
    QString CPPN;                              // part-access flag ("S": only for listed products)
    plataforma::Decimal permitida;             // quantity permitted per service order (1 without a row)
    plataforma::Decimal solicitada;            // already ordered for the service order
    long long NR_OS = 0;                       // the order's service order (0: none)
    long long produtoUnidade = 0;              // the product of the unit under repair (0: none)
    long long tecnico = 0;                     // the technician whose pending requests count
};
DadosAlteracaoItem DADOS_ALTERACAO_ITEM(const TipoPedidoServico& tipo, long long NUMERO, long long CODPROD);

// The item's new quantity (the row of that order, part and item number), first compared under the
// item's lock with the item as the screen showed it (ItemMostrado): an item another workstation
// wrote or deleted meanwhile is refused with nothing written, naming what changed. Of a parts sale
// or a request, whose items still waiting (120) count as ordered from the repair stock, the change
// moves the part's counters by the difference as a pick does (a rise ordered, "INCLUIR"; a fall
// given back, "ESTORNAR_PEDIDO"), and a rise is a new take: the part's free balance is read under
// its lock (services::SALDO_LIVRE_TRAVADO) and a rise above it is refused with nothing written,
// naming the quantity typed and the balance. A parts sale's header totals are summed again
// (TOTALIZAR_OSVDA). Answers the refusal, empty when written.
QString ALTERAR_QTDE_ITEM_PEDIDO(const TipoPedidoServico& tipo, long long NUMERO, const ItemMostrado& ITEM,
                                 const plataforma::Decimal& QTDE);
// Deletes the item (the row of that order, part and item number) with its links, first compared as
// the change compares it. A parts sale's item still waiting for its parts (120) gives back what its
// pick counted (the repair stock's order, QTD_PEDIDO) and the sale's header totals follow its
// items; a technician's request's item goes by the request's rule (EXCLUIR_ITEM_STP). Answers the
// refusal, empty when deleted.
QString EXCLUIR_ITEM_PEDIDO_SERVICO(const TipoPedidoServico& tipo, long long NUMERO, const ItemMostrado& ITEM);
// Deletes the whole order: a technician's request by its rule (EXCLUIR_PEDIDO_STP), the other
// kinds through the sale services (services::EXCLUIR_PEDIDO_VENDA), a parts sale's items still
// waiting for their parts first giving back what their picks counted. Answers the refusal, empty
// when deleted.
QString EXCLUIR_PEDIDO_SERVICO(const TipoPedidoServico& tipo, long long NUMERO);

// A technician's parts request (kind 10) and the parts its items delivered. A part the central
// stock delivered (item at 112) is with the technician until he gives it back (DEVOLVER PEÇA STP)
// or withdraws it for a service order: a request or an item that still leaves parts with him is
// not deleted, whoever deletes it.
//
// The refusal of the request's deletion (ITEM: of that item's) while parts its live items
// delivered are still with the technician, naming each part (code, name) and the balance he holds;
// empty when none is.
QString RECUSA_EXCLUSAO_STP(long long NR_STP, std::optional<long long> ITEM = std::nullopt);
// Deletes the request when nothing it delivered is left with the technician: its items waiting for
// delivery go, and what their pick counted is taken off the part's counters (the repair stock's
// order, QTD_PEDIDO, QTD_STP); an item given back or settled stays as it closed, and the request
// then closes; a request of waiting items alone goes whole. Otherwise writes nothing and returns
// the refusal (empty when deleted).
QString EXCLUIR_PEDIDO_STP(long long NR_STP);
// The same for one item of the request (that part and item number): one waiting for delivery goes
// with its pick taken back; one whose parts are with the technician, or one closed, is refused; one
// that no longer stands as the screen showed it (MOSTRADO) is refused naming what changed.
QString EXCLUIR_ITEM_STP(long long NR_STP, long long CODPROD, long long ITEM,
                         const std::optional<ItemMostrado>& MOSTRADO = std::nullopt);

// The close stamp of a direct sale: SIT_REG 'E', DT_AR today, CF_AR the user, DIR the date-time
// text; a sale that is gone is skipped.
void GRAVAR_ENCERRAMENTO_VENDA(long long nVDA, long long CUS, const QString& HOJE_ISO, const QString& DIR);

}  // namespace service
