#include "controle_qualidade.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"

namespace services {

long long ATUALIZAR_STATUS_ITEM_CTRLQ(long long IDPROD, long long SPS)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL = QStringLiteral("UPDATE ctrlqp_arquivo_ctrlq_detalhe SET SPS = ? WHERE IDPROD = ? AND SIT_REG = 'E'");
    return G_CONEXAO.executar(G_SQL, {SPS, IDPROD});
}

}  // namespace services
