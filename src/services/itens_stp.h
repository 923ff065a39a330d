#pragma once
// The items of a technician's parts request (OSVDA_STP_ARQPEDIDO): the one module that updates and
// deletes their rows. Every statement here reaches live rows only (SIT_REG 'E'): an item closed
// (999) or given back stays as it closed. Each runs on the caller's connection when it holds one
// open on "MERIDANO", else on one opened for the statement (services::executarNaMeridanoAberta),
// inside the caller's unit of work when there is one, and answers the rows it changed. Any other
// module changes the items by calling these; the build refuses an UPDATE or DELETE of the table
// anywhere else.

#include "platform/decimal.h"
#include "platform/valor.h"

namespace services::itens_stp {

// QTDE given back to (or, negative, taken again from) live item IDpSTP while it stands at
// SPS_ABERTO: its returned quantity (Null as 0) up, its balance down.
long long DEVOLVER(const plataforma::Valor& IDpSTP, const plataforma::Decimal& QTDE, long long SPS_ABERTO);
// QTDE of live item IDpSTP written off while it stands at SPS_ABERTO: its balance down, its
// written-off quantity (Null as 0) up.
long long BAIXAR(const plataforma::Valor& IDpSTP, const plataforma::Decimal& QTDE, long long SPS_ABERTO);
// Live item IDpSTP at status SPS, while it still stands at SPS_ATUAL.
long long MUDAR_STATUS(const plataforma::Valor& IDpSTP, long long SPS, const plataforma::Valor& SPS_ATUAL);
// The quantity of the live item ITEM of part CODPROD of request NR_STP, unless it stands at one of
// the statuses FECHADOS (given back, closed).
long long ALTERAR_QTDE(long long NR_STP, long long CODPROD, long long ITEM, const plataforma::Decimal& QTDE,
                       const plataforma::Parametros& FECHADOS);
// The live item ITEM of part CODPROD of request NR_STP deleted.
long long EXCLUIR_ITEM(long long NR_STP, const plataforma::Valor& CODPROD, const plataforma::Valor& ITEM);
// The live items of request NR_STP deleted.
long long EXCLUIR_DO_PEDIDO(long long NR_STP);

}  // namespace services::itens_stp
