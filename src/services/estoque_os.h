#pragma once
// Checks of the technician bench and the stock windows of a service order before a part leaves
// stock, and the technicians' parts-request checks. Each opens the "MERIDANO" connection and
// closes and releases it before it returns; a refusal shows its message (information icon) and
// answers false. Only VERIFICAR_QTDE_STP_DISPONIVEL sets G_VER on a refusal.

#include "platform/decimal.h"

#include <QString>

#include <vector>

namespace services {

// Units of the part already ordered for the service order: the items of its live parts orders
// (whatever the items' own state), each quantity read through its text form.
plataforma::Decimal BUSCAR_QTDE_PEDIDO_OS(long long NR_OS, long long CODPROD);

// Whether the part may be used on the product under repair: a live repair sheet of the product
// (111) lists the part (112), the part has an input relation (113), a price row (114) with a
// purchase cost (115, 0 accepted). The first refusal shows its message.
bool VERIFICAR_FICHA_REPARO(long long CODPROD, long long CODPROD_SERV);

// The live service product whose customer part number is PN; 0 after "O PN CLIENTE Divergente
// Informado Não Possui Cadastro" when there is none.
long long BUSCAR_PRODUTO_POR_PN_CLIENTE(const QString& PN);

// True when the user has no open parts request (header not cancelled, not in 999) for the
// product (a code that is no number matches nothing).
bool VERIFICAR_STP_PENDENTE(const QString& CODPROD, long long CUS);

// True when no part of the user's requests (live items delivered to him, 112, with something of
// them still his, of live headers) has stayed with the user longer than the term PRZ_STP of
// confmrd_revkorvante (0 when it is missing); a refusal names the oldest item held too long.
bool VERIFICAR_PRAZO_STP(const QString& CUS);

// A withdrawal of parts for the unit that was neither closed nor aborted (a bench closed before its
// Encerrar Pedido, or another workstation's still under way): a temporary order of the unit's
// parts sale (kind 9) still open (129) that holds parts: items picked from the stock (counted on
// order for the part), or units of a technician's request it took (639, held by it). An open
// temporary order with nothing picked holds nothing and is none.
struct RetiradaAberta {
    long long PedServ = 0;
    long long CUS = 0;          // who opened it
    bool daRequisicao = false;  // its parts come from the technician's requests
    QString pecas;              // "code name (n PCS)" of each item, " ; " between them
};
// The unit's, oldest first, but EXCETO (the bench's own).
std::vector<RetiradaAberta> RETIRADAS_EM_ABERTO_OS(long long NR_OS, long long EXCETO = 0);

// True when no parts order of the service order still holds the repair: every order in 131 or
// 999; every item settled (written off, 999, or given back, 121) or, for a process other than 10,
// in 131 or of an order in 999; and no withdrawal for the unit was left open (its parts would stay
// in no order).
bool VERIFICAR_PEDIDO_PENDENTE_OS(long long PSE, long long NR_OS);

// True when stock has set aside (service units in 112 of the request) at least QTDE units of the
// product for the request; otherwise the message, G_VER = "VER" and false.
bool VERIFICAR_QTDE_STP_DISPONIVEL(long long CODPROD, const plataforma::Decimal& QTDE, long long NR_STP);

}  // namespace services
