#pragma once
// The positions of the receipt protocol's sendings (DEREC_RMR_POSICAO) and its items
// (DEREC_RMR_RELDADOS), and the position of the internal transfer protocol (DEREC_RME_POSICAO) and
// its items (DEREC_RME_RELDADOS): the one module that updates and deletes their rows. Every
// statement here reaches live rows only (SIT_REG 'E'): a sending, a transfer or an item closed or
// cancelled stays as it was. Each runs on the caller's connection when it holds one open on
// "MERIDANO", else on one opened for the statement (services::executarNaMeridanoAberta), inside the
// caller's unit of work when there is one; and answers the rows it changed. Any other module
// changes these rows by calling these; the build refuses an UPDATE or DELETE of the tables anywhere
// else.

#include "services/atribuicoes.h"

#include "platform/valor.h"

#include <QString>

namespace services::posicoes_protocolo {

// --- the receipt protocol's sendings and items

// The live row of sending nENVIO with the assignments (none: nothing is written).
long long ALTERAR_ENVIO_RMR(long long nENVIO, const Atribuicoes& a);
// The live row of sending nENVIO at status SPS.
long long MUDAR_STATUS_ENVIO_RMR(long long nENVIO, long long SPS);
// The live row of sending nENVIO cancelled ('X') at status SPS.
long long CANCELAR_ENVIO_RMR(long long nENVIO, long long SPS);
// The live items of sending nENVIO at status SPS.
long long MUDAR_STATUS_ITENS_RMR(long long nENVIO, long long SPS);
// The live items of sending nENVIO out of it, at status SPS.
long long DESLIGAR_ITENS_RMR(long long nENVIO, long long SPS);
// The live item of sending nENVIO of order NR_OS or stock item IDprod (either may be Null) closed
// at 999.
long long FECHAR_ITEM_RMR(long long nENVIO, const plataforma::Valor& NR_OS, const plataforma::Valor& IDprod);
// The live items of protocol RMR put in sending nENVIO (at status SPS, when given): all of them
// with an empty `coluna`, else those whose `coluna` ("NR_OS", "IDprod") is `chave`.
long long LIGAR_ITENS_RMR(const plataforma::Valor& RMR, long long nENVIO, const plataforma::Valor& SPS,
                          const QString& coluna, const plataforma::Valor& chave);
// The live items of stock item IDprod with the assignments (none: nothing is written).
long long ALTERAR_ITENS_RMR_DO_PRODUTO(const plataforma::Valor& IDprod, const Atribuicoes& a);

// --- the internal transfer protocol's position and items

// The live position of transfer RME with the assignments (none: nothing is written).
long long ALTERAR_POSICAO_RME(long long RME, const Atribuicoes& a);
// The live items of transfer RME at status SPS.
long long MUDAR_STATUS_ITENS_RME(long long RME, long long SPS);
// The live items of transfer RME cancelled ('X' at 900).
long long CANCELAR_ITENS_RME(long long RME);
// The live items of transfer RME deleted.
long long EXCLUIR_ITENS_RME(long long RME);

}  // namespace services::posicoes_protocolo
