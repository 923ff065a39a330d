#pragma once
// The other stock exits of the supervisor: parts taken from the repair stock against a service
// order whose unit is already closed. The exit is collected in a temporary parts order (picked in
// the stock access window) and closed as the order's parts sale: one central-stock movement with
// its exit link, the sale header OSVDA with the items of the temporary order, and the temporary
// order closed (999). Neither the sale nor the movement moves stock balances (the recount takes
// the sale items at 120).
//
// The exit orders of the internal request and the discard (ESTOQUE_OSPE, items
// ESTOQUE_OSPE_PEDIDO, one allocation row per unit in ESTOQUE_OSPE_PEDIDO_RELDADOS) have their
// writers and grid here; no step of the screen runs them yet.
//
// Each procedure opens the "MERIDANO" connection and closes and releases it before it returns;
// the steps that write several rows run in one unit of work; every value is bound.

#include "service/comum/cabecalho.h"
#include "grades_pecas.h"

#include "service/codigos.h"

#include "platform/db.h"
#include "platform/decimal.h"
#include "platform/valor.h"

#include <QDate>
#include <QString>

#include <optional>

namespace plataforma::ui {
class ModeloGrade;
}

namespace service {

// The exit kinds by the captions of the process list.
enum class TipoSaida { OSVDA, SIPG, DESCARTE, STP, OUTRO };
TipoSaida TIPO_SAIDA(const QString& legenda);

// Whether the screen offers the exit process PSE. The manager's internal request (1455) is not
// offered: it names no service order, its parts are picked into a temporary order the stock
// access never hands back, and nothing closes it, so it could only ever be thrown away.
bool SAIDA_OFERECIDA(long long PSE);

// --- the service order

// The check before parts are withdrawn for the service order NR_OS ("" when none): the live order
// must exist and its position must not stand at 201 or 211 (an order without position passes).
enum class RetiradaOs { LIBERADA, NAO_LOCALIZADA, PAGINA_TECNICO };
RetiradaOs VERIFICAR_RETIRADA_OS(const QString& NR_OS);

// The live service order as the other-exits screen shows it: each column's text as read (nothing
// for Null), the entry document's and the entry's dates and time as the grids write them.
struct OsSaida : CabecalhoOs {
    std::optional<QString> NR_DF, CCSP, USUARIO_OS, CF_TEC, SITPROD, SITOS, CTRLEPF, NR_CTRLEPF, ZUZIV, PN_DIVERGE,
        IDtRS;
    QString DT_DF, DT_EM, HR_EM;     // "dd/mm/yyyy", "dd/mm/yyyy", "hh:mm:ss"; "" for Null
    std::optional<long long> nCCSP;  // the account as a number
    QDate ENTRADA;                   // the entry date (invalid for Null)
};
// The live service order NR_OS with its entry document, position, party, account, product, sector,
// external repair, equipment, part numbers and receiving user; nothing when there is none. Where
// a joined table holds several rows, live rows come first, then the lowest key.
std::optional<OsSaida> DADOS_OS_SAIDA(long long NR_OS);

// --- the temporary order and its close

struct SaidaEncerrada {
    long long IDestq = 0;
    long long OSVDA = 0;
};
// The close of the temporary order PedServ with the sale code cVDA, all or nothing, while the order
// is still open (129): the movement of the technician's parts (the technician of the order's
// position, 0 without one; "OSVDA", the sale's number once the sale exists), its exit link with the
// sale code, the sale of the order (sale type 9, the movement, the technician, 120) with its live
// items at 120 and its totals taken from those items (TOTALIZAR_OSVDA: Σ quantity × unit cost and
// Σ quantity × unit sale value, at four places), and the order with its items closed (999).
// Nothing when the order was closed or thrown away meanwhile (the user is told so).
std::optional<SaidaEncerrada> ENCERRAR_PEDIDO_SAIDA(long long PedServ, const QString& cVDA);

// The abort, all or nothing, while the temporary order is still open (129): the stock counters its
// live items raised when they were picked are given back, then its header and every item of it,
// whatever their status, are deleted. False when it was closed or thrown away meanwhile (the user
// is told so).
bool ABORTAR_PEDIDO_SAIDA(long long PedServ);

// --- the exit orders

// A new exit order under the next number (taken under the numbering lock) of the kind the caption
// names ("SIPG", "DESCARTE"; none for another caption), today, now, issued by the session's user,
// at 120, live; answers its number.
long long GRAVAR_ESTOQUE_OSPE(const QString& legenda);
// The order's parts-cost total (Σ quantity × unit cost over its items with a cost) into its header;
// a discard is also closed ('F'). An order without header is left alone.
void ENCERRAR_ESTOQUE_OSPE(long long NR_OSPE, const QString& legenda);
// Rewrites the allocation rows of the order: every row deleted, then one row per item and whole
// unit (SUBITEM 1 … quantity, quantity 1, the part, the stamp "dd/mm/yyyy-HH:MM:SS"; for an
// internal request the item's status and 'E', for a discard 'F'). An order without items gets
// "NÃO FOI LOCALIZADO O ARQUIVO EM OSVDA_ARQPEDIDO" and false.
bool GRAVAR_ESTOQUE_OSPE_PEDIDO_RELDADOS(long long NR_OSPE, const QString& legenda);
// The items of the order that carry the part C_PECA are closed ('F').
void ENCERRAR_ESTOQUE_OSPE_PEDIDO(long long NR_OSPE, const QString& C_PECA);
// The next item number of the parts sale OSVDA.
long long GERAR_ITEM(long long OSVDA);

// The exit order grid: "PEDIDO", "ITEM", "CÓDIGO", "DESCRIÇÃO DA PEÇA", "QTDE", "Vl.UNITÁRIO",
// "Vl.TOTAL", "uCOM", "GARANTIA", "SITUAÇÃO", "STP" (11 columns).
void AJUSTAR_GRADE_PEDIDO_SAIDA(plataforma::ui::ModeloGrade& GRADE);
// Lays the grid out and lists the items of the order NUMERO by item: for the sale kinds (01, 04)
// the parts sale's items, for the exit order kinds (02, 03) the exit order's; the kind 04 leaves
// the number, status and request columns empty. Another kind lists nothing. Answers the lines.
long long CARREGAR_GRADE_PEDIDO_SAIDA(plataforma::ui::ModeloGrade& GRADE, const QString& legenda, long long NUMERO);

}  // namespace service
