#pragma once
// Service values and contract prices: the price source of a service by its statistical
// account, the contract value and term of a product for a supplier, and whether a supplier's
// active contract prices a product.
//
// Only BUSCAR_VALOR_CONTRATO_CLIENTE opens the shared connection ("MERIDANO") itself and closes
// it again; the others read on the connection the caller holds open and leave it open. None
// shows a message. Every row read is active (SIT_REG 'E'); where several match, the lowest
// contract number comes first.

#include "platform/decimal.h"
#include "platform/valor.h"

namespace services {

// The registered service value of a product for a party, chosen by the statistical account
// CCSP: 11 and 15 the general price table; 12 the contracts' price table (any contract); 17, 18
// and 19 the price table of the party's contract of that account (found by the headquarters
// code CMZ when it is not 0, else by the party code CRS); 13 the budget of the service order
// NR_OS. The answer is the stored value (a Decimal, or Null when the row holds none), or the
// whole number 0 when no price row applies (any other account included). Caller's connection.
plataforma::Valor BUSCAR_VALOR_SERVICO(long long CRS, long long CMZ, long long CCSP, long long CODPROD,
                                       long long NR_OS);

// The price of a product under the active contract of the supplier CRS (party type 4); 0 when
// the supplier has no contract or the contract no price for the product. A price row without a
// value is runtime error 94.
plataforma::Decimal BUSCAR_VALOR_CONTRATO_CLIENTE(long long CRS, long long CODPROD);
// The same on the connection the caller holds open, which stays open.
plataforma::Decimal BUSCAR_VALOR_CONTRATO_CLIENTE_CONEXAO(long long CRS, long long CODPROD);

// The term of a product under a contract (PRZe); 0 when there is no price row or no term.
// Caller's connection.
long long BUSCAR_PRAZO_CONTRATO(long long NR_CTRATO, long long CODPROD);

// The contract kind that covers a product for a supplier (headquarters code CMZ when it is not
// 0, else party code CRS): 1 when the supplier's active contract is of kind 1 (priced per
// product) and prices the product, 3 otherwise. Caller's connection.
int VERIFICAR_CONTRATO_PRODUTO(long long CODPROD, long long CRS, long long CMZ);

}  // namespace services
