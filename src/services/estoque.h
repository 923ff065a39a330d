#pragma once
// Stock of a product: the five stock books (one row per physical unit), the counter row
// SIS_PRODUTO_ESTOQUE_QTDE, its rebuild from the books and the open order items, and the one
// procedure through which stock leaves and comes back.
//
// Quantities are exact decimals; the book step moves one unit per whole unit of the quantity.

#include "platform/decimal.h"

#include <QString>

#include <optional>

namespace services {

// Stock kinds (the product's TE, passed as TIPO_ESTOQUE).
enum TipoEstoque : int {
    ESTOQUE_VENDA = 1,
    ESTOQUE_CONSUMO = 2,
    ESTOQUE_SERVICO = 3,  // parts for repair
    ESTOQUE_ATIVO = 4,    // fixed assets
    ESTOQUE_MATERIA_PRIMA = 5,
};

// Unit statuses (SPS of a book row) that this system sets and tests.
enum StatusUnidade : int {
    UNIDADE_LIVRE = 105,      // on the shelf and free
    UNIDADE_STP = 112,        // service book: held by a technician's parts request (NR_STP)
    UNIDADE_ENTREGUE = 639,   // service book: delivered from the request to a document (NR_CTRLS)
    UNIDADE_CONSUMIDA = 640,  // service book: consumed by a parts sale ('OSVDA') or another exit ('OSPE')
    UNIDADE_BAIXADA = 999,    // gone (sold or consumed); also the status of a return link
};

// What each kind has: its flag in SIS_PRODUTO_ESTOQUE, its book, its on-shelf and on-order
// counters. Kinds outside 1 to 5 have none (nullptr).
struct Estoque {
    int tipo;
    const char* flag;        // EV, EC, ER, EA, EP
    const char* livro;       // FISCAL_LFRELESTQ…
    const char* prateleira;  // QTD_EV … QTD_EP
    const char* pedido;      // QPEV … QPEP
};
const Estoque* ESTOQUE_DO_TIPO(long long TIPO_ESTOQUE);

// Rebuilds the product's active counter row from the books and the open order and reservation
// items (inserting it when the product has none), then sets the stock-covered quantity of each
// of its pending sale reservation items. Nothing is written for a product without active stock
// attributes, or for a code that is empty or no number. Works on the "MERIDANO" connection the
// caller holds open; counters and reservation items are written in one unit of work.
//
// Of the repair stock, the technicians' parts requests count as the movements count them: what a
// concluded request still waits to be delivered (items at 120) is on order (QPER, QTD_PEDIDO) and
// held by technicians (QTD_STP); the units reserved to a request (112, its NR_STP) are held by
// technicians. A part picked from the stock into a temporary order still open (its header at
// 129; an item of no request, not closed) is on order from the pick until the order closes into
// its sale or request or is aborted, as the pick's movement counted it, and a request screen's
// pick is held by the technician too (a request's conclusion closes its temporary order's
// items). QTD_PEDIDO_ER is left as the movements wrote it; QPEC, QTD_DEV, QTD_MTGE and the
// QTD_BKP counters are set to 0.
void RECALCULAR_SALDO_ESTOQUE(const QString& CODPROD);

// The part of QTDE that the free stock (QTD_ATUAL − QTD_PEDIDO, reservations not subtracted)
// covers: QTDE, the free figure when it is less, or 0. On the caller's connection; 0 without a
// counter row or for a code that is no number.
plataforma::Decimal BUSCAR_QTDE_ESTOQUE(const QString& CODPROD, const plataforma::Decimal& QTDE);

// Rebuilds the product's counters and answers the shelf of the kind (kinds 1 and 3; 0 for any
// other kind); nothing without a counter row. Opens and closes the connection.
std::optional<plataforma::Decimal> SALDO_ESTOQUE_RECALCULADO(long long TIPO_ESTOQUE, const QString& CODPROD);

// Rebuilds the product's counters and answers whether the shelf of the kind covers QTDE (kinds 1
// and 3; any other kind only a quantity of 0 or less). Opens and closes the connection; no
// message. A screen's check as it reads: the writer that takes the quantity compares it with the
// free balance under the counter row's lock (SALDO_LIVRE_TRAVADO).
bool VERIFICAR_SALDO_ESTOQUE_SUFICIENTE(long long TIPO_ESTOQUE, const QString& CODPROD,
                                        const plataforma::Decimal& QTDE);

// The product's free balance (QTD_ATUAL − (QTD_PEDIDO + QTD_RSVA), as QTD_SALDO is worked out)
// read with its counter row locked until the caller's unit of work ends: a second workstation's
// step over the same product waits here and then reads what the first took, since every step that
// takes or gives back stock moves these counters (MOVIMENTAR_ESTOQUE_PRODUTO) in the same unit of
// work. On the "MERIDANO" connection the caller holds open; 0 without a counter row (nothing to
// take).
plataforma::Decimal SALDO_LIVRE_TRAVADO(long long CODPROD);

// The refusal of a quantity above the free balance, naming both: "NÃO HA SALDO SUFICIENTE EM
// ESTOQUE PARA PODER ATENDER O SEU PEDIDO , A QTDE INFORMADA >> q E MAIOR QUE O SALDO DISPONIVEL
// >>s POR FAVOR SOLICITE A QTDE CORRETA !!!!" (a balance below 0 is told as 0).
QString MSG_SALDO_INSUFICIENTE(const plataforma::Decimal& QTDE, const plataforma::Decimal& SALDO);

// The named lock (platform bloquear) of the purchase requests raised from service
// (ESTOQUE_SCPRA_PEDIDO): the bench's urgent request writes its parts under it, and a purchase
// request's item looks for the part's open request again under it before it is written.
inline const QString TRAVA_SOLICITACAO_SERVICO = QStringLiteral("estoque_scpra_pedido.peca");

// The refusal of a quantity above what a technician still holds of a request item: "A QTDE
// INFORMADA >> q E MAIOR QUE O SALDO DISPONIVEL >>s POR FAVOR SOLICITE A QTDE CORRETA !!!!" (a
// balance below 0 is told as 0).
QString MSG_SALDO_ITEM_INSUFICIENTE(const plataforma::Decimal& QTDE, const plataforma::Decimal& SALDO);

// Applies a stock operation to a product: changes its counters (each from its stored value),
// moves the matching units of its book from status to status, and recomputes its free balance;
// all of it or nothing, in one unit of work (joining the caller's).
//
// OPERACAO (compared exactly): PEDIDO, INCLUIR, RSVDA, ESTORNAR_PEDRSVDA, ESTORNAR_RSVDA,
// BAIXAR, RETIRAR, ESTORNAR_PEDIDO, EXCLUIR_ITEM_PEDIDOVDA, DEMO, VDA, ESTORNAR_VDA, FATRSVDA,
// BAIXAR_STP, ESTORNAR_BXSTP, DEVOLVER, BAIXAR_OSVDASTP, "ESTORNAR BAIXA" (with its blank); any
// other word only marks the counter row active and recomputes the balance. TIPO_ESTOQUE is the
// kind as text ("1" … "5"; one that is no number is runtime error 13 for the operations that
// look at it). CODIGO_MOVIMENTO: 1 sale, 2 reservation, 9 service-order document, 10 parts
// request, 50 parts sale, 51 parts request write-off, 99 other exit.
//
// BAIXAR_STP hands units the request NR_ORIGEM holds (112) to the withdrawal NR_DOCUMENTO (the
// bench's temporary order: 639, NR_CTRLS); ESTORNAR_BXSTP gives them back to the request and
// BAIXAR_OSVDASTP hands them on to the parts sale NR_DOCUMENTO. Given a RETIRADA, these two take
// only the units that withdrawal holds: another workstation's withdrawal of the same request keeps
// its own.
//
// DEVOLVER puts the units back on the shelf free (105, of no request and no document, one return
// link each): code 10 those the request NR_ORIGEM holds (112), code 9 those the document CTRLS
// NR_ORIGEM consumed (640 live, or 999 written off).
//
// False when a book step (BAIXAR, BAIXAR_STP, BAIXAR_OSVDASTP, ESTORNAR_BXSTP, DEVOLVER) finds
// fewer units than the whole quantity, or none: then nothing changes. "ESTORNAR BAIXA" finding
// no unit, and a product without a counter row, answer true. A book step the operation does not
// define for the kind and code is a runtime error, and nothing changes.
bool MOVIMENTAR_ESTOQUE_PRODUTO(const QString& OPERACAO, const QString& TIPO_ESTOQUE, long long CODPROD,
                                const plataforma::Decimal& QTDE, long long CODIGO_MOVIMENTO, long long IDLESTQ,
                                const QString& SERIE_PECA, const QString& CTRL_INTERNO, long long NR_DOCUMENTO,
                                const QString& CTRLS, long long NR_ORIGEM, long long RETIRADA = 0);

// How many service units the operation DEVOLVER would find for the product: those the parts
// request NR_ORIGEM holds (code 10), those the document CTRLS NR_ORIGEM consumed (code 9). Opens
// and closes the connection.
long long UNIDADES_PARA_DEVOLVER(long long CODPROD, long long CODIGO_MOVIMENTO, const QString& CTRLS,
                                 long long NR_ORIGEM);

}  // namespace services
