#pragma once
// The steps every reversal of a shipment protocol (RMX) shares, whichever screen takes the
// protocol back (the shipment billing screen, the remittance maintenance): the reversal log of
// the protocol, its pre-invoice cancelled and the protocol's own rows deleted. Each runs on the
// caller's unit of work and opens none; every value is bound.

#include "platform/valor.h"

#include <QString>

namespace receiving {

// The error codes and names a caller's steps of the reversal log run under: the read of the
// protocol's service orders and the write of each detail row (a caller without them reports a
// failure under its own step's).
struct PassosRegistroEstorno {
    const char *codigoDetalhe = nullptr, *nomeDetalhe = nullptr;  // the read of the service orders
    const char *codigoLinha = nullptr, *nomeLinha = nullptr;      // one detail row written
};
// The reversal log row of the protocol ("RMX", the number; reason CES, justification, the
// session's user, today and now) with one detail row ("DEREC_RMX_RELDADOS", "NR_OS") per service
// order of its live unit rows, in unit order; answers the log row's key. Run before the unit
// rows go, so the detail lists what the protocol carried.
long long GRAVAR_REG_ESTORNO_RMX(const QString& PSE, const plataforma::Valor& RMX, const QString& CES,
                                 const QString& JUSTIFICATIVA, const PassosRegistroEstorno& passos = {});

// The live pre-invoice, and its live items, cancelled (status 900, 'X'); nothing without a
// number (0).
void ESTORNAR_PRENOTA_RMX(long long NR_FISCAL);
void ESTORNAR_ITENS_PRENOTA_RMX(long long NR_FISCAL);

// The protocol's header, unit rows and invoice item rows deleted, whatever their state.
void EXCLUIR_PROTOCOLO_RMX(long long RMX);
// The protocol's live position row (its send step) at 900 and its live service rows cancelled
// ('X'), and the live link of its pre-invoice cancelled: rows of the shipment that outlive neither
// the protocol nor the pre-invoice, which every reversal of a protocol cancels with them.
void ESTORNAR_REGISTROS_PROTOCOLO_RMX(long long RMX);

}  // namespace receiving
