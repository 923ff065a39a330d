#pragma once
// The parts documents of the service orders and of the technicians' parts requests:
// - the temporary parts order (ZXTEMP_OSVDA) a screen opens while parts are picked into it;
// - the service order's parts sale (OSVDA, items OSVDA_ARQPEDIDO) and the technician's parts
//   request (OSVDA_STP, items OSVDA_STP_ARQPEDIDO), both copied from a temporary order;
// - the central-stock journal of the parts that leave the stock (ESTOQUE_CENTRAL, exit link
//   ESTOQUE_CENTRAL_SAIDA);
// - the settlement of the request items a sale consumes: the item's balance, its link row to the
//   sale item (OSVDA_STP_ARQPEDIDO_RELDADOS), the close of the item and of its request;
// - the urgent purchase request for the parts a unit waits for (ESTOQUE_SCPRA).
//
// Each writer opens the "MERIDANO" connection and closes and releases it before it returns, and
// joins the unit of work its caller holds open (a step writes all of its rows or none). Values
// arrive as the screens hold them: an empty text is stored as Null, a code that is no whole number
// as Null (and matches no row). New keys are those of their own inserts; dates are today (the main
// window's date, the clock's while it has none), times the clock's, the user the session's.

#include "service/codigos.h"

#include "platform/decimal.h"
#include "platform/valor.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace service {

// --- temporary parts order

// A new temporary order for the service order NR_OS (Null when empty) of sale type IDtVDA (under
// both its columns, IDtVDA and CVDA), opened by CUS, at 129; answers its number (PedServ).
long long GRAVAR_ZXTEMP_OSVDA(const QString& NR_OS, long long IDtVDA, const QString& CUS);

// The order and its items closed (999); the central-stock movement IDestq of the close named
// after the sale it became (CTRL "OSVDA" for a sale picked through the bench's stock button, kind
// cVDA "9", otherwise "STP"; NR_CTRL and the exit link's nOSVDA the sale, each left as it was
// when OSVDA is empty).
void ENCERRAR_ZXTEMP_OSVDA(long long PedServ, const QString& IDestq, const QString& cVDA, const QString& OSVDA);
// The order's live items closed (999), its header left open as it stands: a parts request's
// conclusion, once its items are the request's, so that the stock's rebuild no longer counts them
// as the temporary order's picks.
void ENCERRAR_ITENS_ZXTEMP_OSVDA(long long PedServ);

// The parts picked into a temporary order, as its rows hold them.
struct ItemPedidoTemp {
    long long IDpPedServ = 0;
    plataforma::Valor ITEM, CODPROD, QTDE;
    plataforma::Valor NR_STP, IDpSTP;  // the request item a part was withdrawn against
};
// Every item of the order (whatever its SIT_REG), in item order.
std::vector<ItemPedidoTemp> ITENS_ZXTEMP_OSVDA(long long PedServ);
// The items in force (SIT_REG 'E'), in item order.
std::vector<ItemPedidoTemp> ITENS_VIGENTES_ZXTEMP_OSVDA(long long PedServ);

// The temporary order PedServ, while open (129), and its open items are deleted (every item in
// force, whatever its status, when `todosOsItens`); the unit's other temporary orders, another
// workstation's, stay.
void EXCLUIR_ZXTEMP_OSVDA(long long PedServ, bool todosOsItens);

// Inside a guarded step (core::PASSO_GUARDADO), the first check of a close or an abort of the
// withdrawal PedServ of the service order NR_OS: its temporary order locked and still open, and a
// withdrawal from the technician's requests still holding their units (639). Another
// workstation's close or abort of the same withdrawal throws core::StatusAlterado saying which
// (MSG_RETIRADA_ENCERRADA, MSG_RETIRADA_ABORTADA): nothing is written here.
void EXIGIR_RETIRADA_ABERTA(long long PedServ, const QString& NR_OS);

// Whether the temporary order still stands open (129, live) with no live item: a withdrawal in
// which nothing was taken (a write-off writes straight into the order's parts sale).
bool RETIRADA_SEM_PECAS(long long PedServ);
// What the bench's close says of a withdrawal with no part in it (a write-off is written straight
// into the order's parts sale): no sale written, the temporary order ended; and, only when the
// withdrawal wrote a part off (DESCARTE_GRAVADO), that the write-off was already written.
QString MSG_RETIRADA_SEM_PECAS(long long PedServ, bool DESCARTE_GRAVADO);
// What the bench's abort warns of such a withdrawal: the temporary order ends; and, only when the
// withdrawal wrote a part off, that the write-off stays written.
QString MSG_ABORTAR_SEM_PECAS(long long PedServ, bool DESCARTE_GRAVADO);
// The bench's help line while a withdrawal is open (action word "RETIRAR"), naming by their
// captions the buttons it shows: the picks (Estoque, STP), the write-off (DESCARTE), the close
// once a part was taken (Encerrar Pedido), and always ABORTAR.
struct BotoesRetirada {
    bool estoque = false, stp = false, descarte = false, encerrar = false;
};
QString AJUDA_RETIRADA(const BotoesRetirada& botoes);
QString MSG_RETIRADA_ENCERRADA(long long PedServ, const QString& NR_OS);
QString MSG_RETIRADA_ABORTADA(long long PedServ, const QString& NR_OS);

// The parts request screen's temporary order (kind 10, no service order) while the technician
// builds his request in it. Inside a guarded step, the first check of its conclusion and of its
// abort: its header locked and still open (129) and nothing of it concluded (a conclusion closes
// its items, 999, and leaves the header at 129). One another workstation concluded or aborted
// first throws core::StatusAlterado saying which (MSG_PEDIDO_STP_CONCLUIDO, MSG_PEDIDO_STP_ABORTADO).
void EXIGIR_PEDIDO_STP_EM_CONSTRUCAO(long long PedServ);
QString MSG_PEDIDO_STP_CONCLUIDO(long long PedServ);
QString MSG_PEDIDO_STP_ABORTADO(long long PedServ);
// The request screen holds the temporary order it builds, from its save to its conclusion or
// abort, by a named server lock on a connection of its own: the lock lives as long as the
// returned holder (or as the program's session: a program killed or ended lets it go). Taken
// outside a unit of work. Nothing when the connection file cannot be read.
std::shared_ptr<void> SEGURAR_PEDIDO_STP(long long PedServ);
// The technician's own request left being built in a temporary order (the program ended, the
// screen closed or a process chosen while picking: its picks still counted as ordered), the oldest
// first: its number, the day it was begun and its parts ("PC-501 PECA 501 (2 PCS) ; …"); nothing
// when none is. A temporary order a request screen holds (SEGURAR_PEDIDO_STP, on another
// workstation of the same technician) is being built there, not left, and is not offered.
struct PedidoStpDeixado {
    long long PedServ = 0;
    QString DT_EM, pecas;
};
std::optional<PedidoStpDeixado> PEDIDO_STP_DEIXADO(long long CUS);
// What the request screen's save says when it takes that request up again instead of beginning
// another.
QString MSG_PEDIDO_STP_RETOMADO(const PedidoStpDeixado& deixado);

// --- copying a temporary order into a document

enum class DocumentoPecas {
    VENDA_OS,    // OSVDA_ARQPEDIDO under OSVDA, with the item values
    PEDIDO_STP,  // OSVDA_STP_ARQPEDIDO under NR_STP
};
// An item of the temporary order and the document item written for it.
struct ItemCopiado {
    ItemPedidoTemp origem;
    long long chave = 0;  // IDpOSVDA or IDpSTP, the key of its own insert
};
// Copies every item of the temporary order (only those in force, SIT_REG 'E', when `soVigentes`)
// into the document DOCUMENTO (its item number, part and quantity, the values of a sale item;
// returned, separated, written off and balance 0) with status SPS; answers the items written, in
// item order.
std::vector<ItemCopiado> COPIAR_ITENS_ZXTEMP_OSVDA(long long PedServ, DocumentoPecas destino,
                                                   const plataforma::Valor& DOCUMENTO, const plataforma::Valor& SPS,
                                                   bool soVigentes = false);

// --- the service order's parts sale

struct VendaPecasOs {
    QString NR_OS;
    QString IDestq;  // the central-stock movement of the close ("" when none)
    QString CUS;     // the technician
    QString SPS;     // 120 parts from stock, 131 parts withdrawn against requests
};
// The sale header (sale type 9 under both its columns) with its parts-cost and sale totals (Null:
// not kept); answers its number.
long long GRAVAR_OSVDA(const VendaPecasOs& venda, const plataforma::Valor& vTotCPECA = {},
                       const plataforma::Valor& vTotPROD = {});
// The sale's totals taken from the items written with it: Σ quantity × unit cost and Σ quantity ×
// unit sale value over its live items (an item without a quantity or a value adds nothing), at
// four places, into its header.
void TOTALIZAR_OSVDA(long long OSVDA);
// The finish of the service order: its live sale items and live sale headers take 999; the items
// given back (121) and what was closed before stay as they closed.
void ENCERRAR_OSVDA_OS(const QString& NR_OS);
// What the close of a withdrawal wrote, as the bench says it: the sale, its service order, the
// status it stands at (with its text) and each of its parts (code, name, quantity).
QString DESCREVER_VENDA_PECAS(long long OSVDA);
// A part as the bench names it in what it says: its code, its name and the pieces
// ("PC-501 PECA 501 (2 PCS)").
QString DESCREVER_PECA(long long CODPROD, const plataforma::Decimal& QTDE);
// The part's code and name alone ("PC-501 PECA 501").
QString NOMEAR_PECA(long long CODPROD);

// --- the technician's parts request

// The request header of the session's user (sale type 10) with the note (Null when empty) and
// status SPS; answers its number.
long long GRAVAR_OSVDA_STP(const QString& OBSERVACAO, const QString& SPS);
// The central-stock movement of the request.
void GRAVAR_IDESTQ_OSVDA_STP(long long NR_STP, const QString& IDestq);
// What the conclusion of a request tells once it is written: the number it is stored under, its
// status with the status text, and what comes next (the central stock delivers it).
QString MSG_STP_GRAVADO(long long NR_STP, long long SPS);

// --- what becomes of a part a technician holds

// The steps that move the parts a technician holds, by their process (PSE): the return of a part of
// a service order's sale (1570) or of one of his parts requests (1571), the withdrawal of a
// request's parts for the unit on the bench (1641, settled when the bench closes its parts order)
// and their write-off against the unit's sale (1642). Each moves one origin item: a sale item
// (OSVDA_ARQPEDIDO), which the technician holds at 131, or a request item (OSVDA_STP_ARQPEDIDO),
// which he holds at 112.
struct DestinoItemPecas {
    std::optional<long long> SPS;  // the status the item takes: it is closed
    bool emAberto = false;         // part of it stays with the technician: it keeps its status
    QString recusa;                // or why the step is refused and what the user does (nothing written)
};
// What becomes of the origin item a step moves. SPS: the status the item stands at (nothing: no
// live item); `esgota`: the step takes all the technician still holds of it; `baixado`: some of it
// went to a unit (written off).
DestinoItemPecas DESTINO_ITEM_PECAS(long long PSE, std::optional<long long> SPS, bool esgota, bool baixado);
// The status the origin items of a process stand at while the technician holds them; nothing for a
// process that moves none.
std::optional<long long> STATUS_EM_PODER_DO_TECNICO(long long PSE);
// A status with its text, as the messages name it ("121 PEÇA DEVOLVIDA").
QString STATUS_COM_TEXTO(long long SPS);

// --- settling request items (the bench's close, the withdrawal and discard windows)

// The request item IDpSTP, live and still with the technician (112), consumes QTDE: its balance
// falls and its written-off quantity rises by QTDE, each from its stored value (a Null balance stays
// Null).
void BAIXAR_ITEM_STP(const plataforma::Valor& IDpSTP, const plataforma::Decimal& QTDE);
// The link of a sale item to the request item its parts came from.
void GRAVAR_LIGACAO_STP_OSVDA(const plataforma::Valor& IDpSTP, const plataforma::Valor& QTDE,
                              const plataforma::Valor& IDpOSVDA, const plataforma::Valor& SPS);
// The live request item IDpSTP that the step of process PSE spent (its balance 0 or less; a Null
// balance never closes, nor an item a return under way gives back part of) takes the status
// DESTINO_ITEM_PECAS gives it; then its request closes.
void ENCERRAR_ITEM_STP(const plataforma::Valor& IDpSTP, long long PSE);
// Whether a return under way (live and not concluded, other than EXCETO_NR_DEV) gives back a quantity
// of the origin item CHAVE, whose key column is CTRL ("IDpSTP", "IDpOSVDA").
bool DEVOLUCAO_EM_ANDAMENTO(const QString& CTRL, const plataforma::Valor& CHAVE, long long EXCETO_NR_DEV = 0);
// The live request NR_STP takes 999 once none of its live items is still open (each given back,
// 121, or settled, 999); a request closed before stays as it closed.
void ENCERRAR_PEDIDO_STP(const plataforma::Valor& NR_STP);
// The settlement of a sale whose items were withdrawn against requests: for each copied item, its
// request item consumed, the link row (status SPS), the item and the request closed when spent.
void LIQUIDAR_ITENS_STP(const std::vector<ItemCopiado>& itens, const plataforma::Valor& SPS);
// The units the items of the withdrawal PedServ took from their requests (639, held by it) are
// consumed by the sale OSVDA (640), part by part; false at the first part whose units are not all
// there (the caller's unit of work then undoes the parts before it). Another withdrawal's units of
// the same request are not touched.
bool BAIXAR_ESTOQUE_ITENS_STP(long long PedServ, const std::vector<ItemPedidoTemp>& itens, long long OSVDA);

// --- the central-stock journal

enum class DocumentoEstoque {
    PEDIDO_STP,  // movement 51, "STP", exit link nSTP
    VENDA_OS,    // movement 50, "OSVDA", exit link nOSVDA
};
// A movement of stock type 3 by the own company (G_CRS_EMPRESA) to the employee CRS, for the
// document NR_CTRL, at 100; answers its number (IDestq).
long long GRAVAR_ESTOQUE_CENTRAL(DocumentoEstoque documento, const QString& CRS, const QString& NR_CTRL);
// The exit link of the movement IDestq to the document NR_CTRL.
void GRAVAR_ESTOQUE_CENTRAL_SAIDA(DocumentoEstoque documento, const QString& IDestq, const QString& NR_CTRL);
// A movement of a technician's parts that moves no units: party type 3, the technician CRS, the
// document kind CTRL and its number NR_CTRL (Null: not known yet), by the session's user today and
// now, live, at SPS, without movement kind, stock or company; answers its number (IDestq).
long long GRAVAR_MOVIMENTO_TECNICO(const QString& CTRL, const plataforma::Valor& CRS, const plataforma::Valor& NR_CTRL,
                                   long long SPS);

// --- the urgent purchase request for an awaited part

// The request header of the order NR_OS raised by CODTEC, under a new number; answers it. A number
// already taken (by a program that numbers without the lock) gets "ERRO AO GRAVAR SOLICITACAO DE
// COMPRA" and answers 0.
long long GRAVAR_ESTOQUE_SCPRA(const QString& NR_OS, const QString& CODTEC);
// The items of request NR_SCPRA for the parts of the sale OSVDA, with the part's code, name,
// warranty class, value and currency from the registers: one row per unit asking 1 (CT_VAL "S",
// or any part not of class 11), one row asking the whole quantity (class 11), numbered 1 … n; a
// part the request lists already takes the item's quantity in its first row. A sale without items
// gets "NÃO FOI LOCALIZADO O ARQUIVO EM OSVDA_ARQPEDIDO".
void GRAVAR_ESTOQUE_SCPRA_PEDIDO(long long NR_SCPRA, const QString& OSVDA);

}  // namespace service
