#pragma once
// What the release of an internal transfer (RME) does outside the transfer: the status of its
// service orders' position (and external-repair) records, the availability flags of the orders,
// and the status of the stock items in the fiscal stock tables; and the abort of a transfer with
// its orders marked non-conforming.
//
// The effects read the item grid: only items that are service orders (their control kind "OS")
// are taken as orders, and an order number is never taken as a stock key. An empty next status
// changes no status. Each opens and closes the shared "MERIDANO" connection and joins the
// caller's unit of work.

#include "registros_rme.h"

#include <QString>

#include <optional>
#include <vector>

namespace receiving {

struct EfeitosRme {
    QString PRC, PSE, IDtRME;
    QString SPS_NEW;
    std::vector<ItemRme> itens;
    // the transfer the step wrote, and whether it stops at the status the step wrote it at (no
    // step lists it there): a unit's availability row naming a transfer that stops leaves it
    long long RME = 0;
    bool transferenciaParada = false;
};

// Whether a transfer written at status SPS stops there: no step lists it at that status (none
// given: it stops).
bool RME_PARADA(std::optional<long long> SPS);

// The working fields the effects leave on the screen: the order of the last row visited and the
// stock key last taken (quality control goes on with it under processes that take none).
struct TrabalhoRme {
    QString OS;
    QString IDPROD;
};

// Each order's position record takes the next status; for type "25" its external-repair record
// too. Its live availability row goes with it, at the same status, and leaves the transfer RME
// where that transfer stops here (RME 0; a row naming another transfer keeps it): no row says the
// unit still waits where the step took it from. Closed rows stay as they closed.
void GRAVAR_OS_ARQUIVO_POSICAO(const EfeitosRme& e, TrabalhoRme& trabalho);

// The availability flags of each order: 214 sets SEXP "R"; 212 with the position "OK-LIBERADO"
// sets SRE "F" and SEXP "E"; 213 with "OK-LIBERAR" sets SRE "F" and SEXP "F"; the expedition's
// receipt (217) and its receipt of a refused transfer (220) SRE "S" (the shipment billing lists it) and SEXP "E"; nothing otherwise.
void GRAVAR_OS_DISPONIVEL(const EfeitosRme& e, const QString& POSICAO, TrabalhoRme& trabalho);

// The stock items for sale (FISCAL_LFRELESTQVDA) and their links to the orders that used them
// (FISCAL_LFRELESTQVDA_OS) take the next status: by the stock key of each stock item, or for
// type "7" by the stock key linked to each order; under quality control by the key the process
// takes (column 7, or column 2 for the links) or the one left by an earlier run.
void GRAVAR_FISCAL_LFRELESTQVDA(const EfeitosRme& e, TrabalhoRme& trabalho);
void ATUALIZAR_FISCAL_LFRELESTQVDA_OS(const EfeitosRme& e, TrabalhoRme& trabalho);

// The items of a transfer where a way back puts them (a refused transfer taken back, a transfer
// reversed) or where a refusal sends them with their transfer: each service order's position at
// `unidades`, for an outsourcing (type "25") its live external-repair record with it, and its live
// availability row with it (out of the transfer, RME 0, where the transfer stops: no step lists it
// at `transferencia`), through GRAVAR_OS_ARQUIVO_POSICAO as the steps onward move them; each stock
// item's row (FISCAL_LFRELESTQVDA) at `estoque` and its live quality-control inspection row at
// `inspecao`. A status not given leaves those records as they are. The transfer's own live
// workflow row follows it to `transferencia`.
struct VoltaItensRme {
    QString IDtRME;
    std::optional<long long> unidades, estoque, inspecao;
    std::vector<ItemRme> itens;
    long long RME = 0;
    std::optional<long long> transferencia;
};
void VOLTAR_ITENS_RME(const VoltaItensRme& v);
// What a way back says it wrote beside the transfer: " - OS 9645 >> 301-AGUARDA CTRLP" for each
// service order, " - IDPROD 9621 >> 441-…" for each stock item, in the items' order.
QString MSG_ITENS_RME(const VoltaItensRme& v);

// The orders of the items of a type-1 transfer become non-conforming (360): their order, position,
// service and availability records (the first of each, live first), the availability released
// from the transfer (SRE "S", RME 0). Answers the transfer's type: the stored one, or IDtRME when
// the transfer is not stored.
QString ATUALIZAR_NAOCONFORME(long long RME, const QString& IDtRME);
// The marking, then the transfer's header and items deleted (its position row stays), all in
// one unit of work. Answers the type as the marking read it.
QString ABORTAR_RME(long long RME, const QString& IDtRME);

}  // namespace receiving
