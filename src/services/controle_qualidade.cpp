/*
 * Runs one bound UPDATE through executarMeridano and hands its result back unchanged, as the count
 * of changed rows.
 */
#include "controle_qualidade.h"

#include "services/meridano.h"

namespace services {

long long ATUALIZAR_STATUS_ITEM_CTRLQ(long long IDPROD, long long SPS)
{
    return services::executarMeridano(
        QStringLiteral("UPDATE ctrlqp_arquivo_ctrlq_detalhe SET SPS = ? WHERE IDPROD = ? AND SIT_REG = 'E'"),
        {SPS, IDPROD});
}

}  // namespace services
