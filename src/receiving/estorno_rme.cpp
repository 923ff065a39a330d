#include "estorno_rme.h"

#include "services/interno.h"
#include "services/meridano.h"
#include "services/posicoes_protocolo.h"
#include "services/posicao_os.h"
#include "services/status_fluxo.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"

using namespace plataforma;

namespace receiving {

void ESTORNAR_RME(const QString& RME, const QString& SPS_NEW, const std::vector<ItemRme>& itens)
{
    const auto rme = plataforma::regras::inteiro(RME);
    if (!rme) return;
    db::UnidadeTrabalho unidade;
    if (const auto sps = plataforma::regras::inteiro(SPS_NEW)) {
        for (const ItemRme& item : itens) {
            if (item.CTRL != QLatin1String("OS")) continue;
            if (const auto os = plataforma::regras::inteiro(item.NR_CTRL))
                services::posicao_os::MUDAR_STATUS(*os, *sps);
        }
    }
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // the header and its live items: an item cancelled before keeps its own status
    G_SQL = QStringLiteral("UPDATE DEREC_RME SET SIT_REG = 'X', SPS = 900 WHERE RME = ?");
    G_CONEXAO.executar(G_SQL, {*rme});
    services::posicoes_protocolo::CANCELAR_ITENS_RME(*rme);
    unidade.commit();
}

std::optional<long long> REMESSA_CTRLEPF_DA_RME(long long RME)
{
    // a reversed remittance leaves its number on the records: only a live remittance counts
    db::Recordset rs =
        services::consultarMeridano(QStringLiteral("SELECT DISTINCT c.NR_RMT FROM OS_CTRLEPF c JOIN DEREC_RME_RELDADOS "
                                                   "i ON i.CTRL = 'OS' AND i.NR_CTRL = c.NR_OS "
                                                   "JOIN OS_CTRLEPF_RMT r ON r.NR_RMT = c.NR_RMT AND r.SIT_REG = 'E' "
                                                   "WHERE i.RME = ? AND c.SIT_REG = 'E' AND c.NR_RMT > 0"),
                                    {RME});
    if (rs.eof()) return std::nullopt;
    const long long remessa = rs["NR_RMT"].inteiro();
    rs.moveNext();
    if (!rs.eof()) return std::nullopt;
    return remessa;
}

}  // namespace receiving
