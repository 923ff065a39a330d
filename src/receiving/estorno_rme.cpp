#include "estorno_rme.h"
#include "passos_rmr.h"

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

void ESTORNAR_RME(const QString& RME)
{
    const auto rme = plataforma::regras::inteiro(RME);
    if (!rme) return;
    db::UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // the header and its live items: an item cancelled before keeps its own status
    G_SQL = QStringLiteral("UPDATE DEREC_RME SET SIT_REG = 'X', SPS = 900 WHERE RME = ?");
    G_CONEXAO.executar(G_SQL, {*rme});
    services::posicoes_protocolo::CANCELAR_ITENS_RME(*rme);
    // its position goes with it: no stamp of a later step waits on a cancelled transfer
    services::Atribuicoes posicao;
    posicao.literal(QStringLiteral("SIT_REG = 'X'"));
    posicao.literal(QStringLiteral("SPS = 900"));
    services::posicoes_protocolo::ALTERAR_POSICAO_RME(*rme, posicao);
    unidade.commit();
}

QString MSG_ESTORNO_RME(long long RME)
{
    return QStringLiteral("RME NR >>>> ") + QString::number(RME) + QStringLiteral(" ESTORNADO COM SUCESSO - STATUS >> ") +
           STATUS_COM_TEXTO(900);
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
