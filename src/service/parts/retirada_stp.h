#pragma once
// What the parts withdrawal window reads and writes: a technician takes parts that stock has
// reserved for his approved parts request into the temporary parts order of the service order on
// the bench: the withdrawal itself (the temporary order's item and the request's reserved units,
// all or nothing). The detail of the part, of the service order and of the temporary order's header are the stock
// access window's (acesso_estoque.h).

#include "platform/db.h"
#include "platform/decimal.h"
#include "platform/valor.h"

#include <QString>

namespace service {

struct RetiradaStp {
    long long PedServ = 0;  // the bench's temporary order
    long long NR_STP = 0;   // the parts request
    long long IDpSTP = 0;   // the request item the units come from
    long long CODPROD = 0;
    plataforma::Decimal QTDE;  // whole units
    plataforma::Valor vCPECA;  // unit cost (Null without a price)
    plataforma::Valor vUnCom;  // unit sale value (Null without a price)
    long long SPS = 0;         // status of a new item
    QString TE;                // stock type of the units
    long long cVDA = 0;        // movement code
};
enum class ResultadoRetirada {
    GRAVADA,
    RECUSADA,          // the request item is no longer the technician's (DESTINO_ITEM_PECAS says why)
    ESTOQUE_RECUSADO,  // fewer units of the request stand reserved (112) than the quantity (`recusa` says so)
};
// One withdrawal, all or nothing, while the request item is still the technician's (else the
// refusal in `recusa`): the quantity added to the temporary order's live item of the
// same request item (its quantities that hold a value raised), or a new item numbered under the
// numbering lock; then the request's reserved units given to the order (112 → 639) and the part's
// committed quantity lowered. A refused stock move leaves nothing written, and `recusa` says what
// became of the units: taken meanwhile by another workstation's withdrawal (its order named), and
// how many of the part the request still has with the technician.
ResultadoRetirada GRAVAR_RETIRADA_STP(const RetiradaStp& retirada, QString* recusa = nullptr);

}  // namespace service
