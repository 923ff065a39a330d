#pragma once
// What the parts write-off window reads and writes: the parts sale of the service order on the
// bench, the request item chosen, and the write-off of a quantity of it against the sale (a
// consumed sale item, the request item's balance, their link and the closings), with the units of
// the request leaving the repair stock. The detail of the part and of the service order are the
// stock access window's (acesso_estoque.h).

#include "platform/db.h"
#include "platform/decimal.h"
#include "platform/valor.h"

#include <QString>

#include <optional>

namespace service {

// The live parts sale of a service order (the newest when it has several); nothing when it has none.
std::optional<long long> VENDA_PECAS_OS(long long NR_OS);
// The live items of parts sale OSVDA: what a write-off adds one to.
long long ITENS_VIVOS_DA_VENDA(long long OSVDA);

// The live request item as the write-off window shows it.
struct ItemStpDescarte {
    QString NR_STP;                                // "" for Null
    std::optional<QString> CODPROD;                // nothing for Null
    std::optional<plataforma::Decimal> QTD_SALDO;  // nothing for Null
};
// The live request item; nothing when there is none.
std::optional<ItemStpDescarte> ITEM_STP_DESCARTE(long long IDpSTP);

struct Descarte {
    long long OSVDA = 0;   // the parts sale
    long long IDpSTP = 0;  // the request item written off
    plataforma::Decimal QTDE;
    plataforma::Valor vCPECA;  // unit value of the part (Null without a price)
    long long SPS = 0;         // status of the rows the write-off creates
    QString TE;                // stock type of the units
    long long cVDA = 0;        // movement code
};
enum class ResultadoDescarte {
    GRAVADO,
    RECUSADO,          // the item is no longer the technician's (DESTINO_ITEM_PECAS says why)
    SEM_SALDO,         // its balance is less than the quantity
    ESTOQUE_RECUSADO,  // fewer units of the request stand at 112 than the quantity
};
// One write-off, all or nothing: with the request item locked, still the technician's and its
// balance enough (else the refusal in `recusa`), the sale
// item (numbered under the numbering lock, consumed: separated and written off as its quantity),
// the units of the request moved to the sale (112 → 639), the item's balance lowered, the link of
// the two, the item and its request closed when spent. Answers the new sale item's key in
// `IDpOSVDA` when written.
ResultadoDescarte GRAVAR_DESCARTE(const Descarte& descarte, long long* IDpOSVDA = nullptr, QString* recusa = nullptr);

// What a write-off wrote, as the window says it once it is committed: the sale item IDpOSVDA (its
// sale, service order, item number, part, quantity and status with its text) and the request item
// IDpSTP it came from (its request and that request's status, its item number, the pieces still
// with the technician and its status).
QString DESCREVER_DESCARTE(long long IDpOSVDA, long long IDpSTP);

}  // namespace service
