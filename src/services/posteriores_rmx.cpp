/*
 * Finds what stands in the way of reversing a shipment protocol or a unit's release, by reading
 * stamps and records that later steps leave behind. Each search runs its checks in a fixed order
 * and stops at the first hit, so the user is told one thing to undo at a time and must run the
 * reversal again after undoing it. The result pairs what happened with what to do, and
 * RECUSA_ESTORNO_RMX turns that pair into the message for a protocol. Nothing here writes.
 */
#include "posteriores_rmx.h"

#include "services/meridano.h"

#include "platform/db.h"

#include <utility>

namespace services::posteriores {

using plataforma::Valor;
using plataforma::db::Recordset;

namespace {

// Gives a suffix that brings its own leading space, or an empty text when there is no valid date,
// so the messages read well either way.
QString data(const Valor& v)
{
    const QDate d = v.data();
    return d.isValid() ? QStringLiteral(" EM ") + d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// One of the two stamps is enough: a step with a user but no date still counts as done, and its
// message then goes without the date.
bool marcado(const Recordset& rs, const char* data, const char* usuario)
{
    return !rs[QLatin1String(data)].ehNulo() || !rs[QLatin1String(usuario)].ehNulo();
}

}  // namespace

std::optional<PassoPosterior> POSTERIOR_PROTOCOLO_RMX(long long RMX)
{
    // the live header with its live position row: the steps packing and the expedition stamp on it
    const Recordset rs = consultarMeridano(
        QStringLiteral("SELECT H.SPS, H.DT_RRNC, P.RMX AS POSICAO, P.DT_RPP, P.CF_RPP, P.DT_EPP, P.CF_EPP, P.DT_LDP, "
                       "P.CF_LDP, P.DT_RRMX, P.CF_RRMX, P.DT_LRMX, P.CF_LRMX, P.DT_FRMX, P.CF_FRMX, P.DT_LNCP, P.CF_LNCP "
                       "FROM DEREC_RMX H LEFT JOIN derec_rmx_posicao P ON P.RMX = H.RMX AND P.SIT_REG = 'E' "
                       "WHERE H.RMX = ? AND H.SIT_REG = 'E' LIMIT 1"),
        {RMX});
    // A protocol with no live header gives the same answer as one on which nothing has acted, so a
    // caller can't use this result to learn that the protocol exists.
    if (rs.eof()) return std::nullopt;
    // the latest step first: it is the one undone first
    if (marcado(rs, "DT_LDP", "CF_LDP"))
        return PassoPosterior{QStringLiteral("JÁ FOI RECEBIDO NA EXPEDIÇÃO") + data(rs["DT_LDP"]),
                              QStringLiteral("PEÇA À EXPEDIÇÃO O ESTORNO DO RECEBIMENTO DO PROTOCOLO")};
    // The order of the pairs decides which date is shown: with both DT_LRMX and DT_RRMX stamped,
    // the message carries DT_LRMX.
    static const std::pair<const char*, const char*> EXPEDICAO[] = {
        {"DT_FRMX", "CF_FRMX"}, {"DT_LRMX", "CF_LRMX"}, {"DT_RRMX", "CF_RRMX"}};
    for (const auto& [dt, cf] : EXPEDICAO)
        if (marcado(rs, dt, cf))
            return PassoPosterior{QStringLiteral("JÁ TEM UM PASSO DA EXPEDIÇÃO REGISTRADO") + data(rs[QLatin1String(dt)]),
                                  QStringLiteral("PEÇA À EXPEDIÇÃO O ESTORNO DESSE PASSO DO PROTOCOLO")};
    if (marcado(rs, "DT_EPP", "CF_EPP"))
        return PassoPosterior{QStringLiteral("JÁ FOI ENVIADO PELA EMBALAGEM PARA A EXPEDIÇÃO") + data(rs["DT_EPP"]),
                              QStringLiteral("PEÇA À EMBALAGEM O ESTORNO DO ENVIO PARA A EXPEDIÇÃO")};
    if (marcado(rs, "DT_RPP", "CF_RPP"))
        return PassoPosterior{QStringLiteral("JÁ FOI RECEBIDO PELA EMBALAGEM") + data(rs["DT_RPP"]),
                              QStringLiteral("PEÇA À EMBALAGEM O ESTORNO DO RECEBIMENTO DO PROTOCOLO")};

    // the NF-e issued from the protocol's live pre-note
    const Recordset nfe = consultarMeridano(
        QStringLiteral("SELECT S.NR_FISCAL, N.NR_DF FROM fiscal_arqlf_arqsaida S "
                       "JOIN fiscal_arqlf_nfe_proprio N ON N.NR_FISCAL = S.NR_FISCAL AND N.SIT_REG = 'E' "
                       "WHERE S.RMX = ? AND S.SIT_REG = 'E' ORDER BY N.NR_DF LIMIT 1"),
        {RMX});
    // Reached only when no packing or expedition step is stamped, so a protocol that has both a
    // packing receipt and an NF-e is first sent back to packing.
    if (!nfe.eof())
        return PassoPosterior{QStringLiteral("JÁ TEM A NF-e NR %1 EMITIDA DA PRÉ-NOTA NR %2")
                                  .arg(nfe["NR_DF"].texto(), nfe["NR_FISCAL"].texto()),
                              QStringLiteral("CANCELE A NF-e NO FISCAL")};

    // a refusal by packing that billing has not settled: the refusal's status, or its date with no
    // settlement (the taking back or the resend stamps the position's LNCP step)
    const bool recusado = !rs["SPS"].ehNulo() && rs["SPS"].inteiro() == 473;
    // Status 473 refuses whatever the LNCP stamps say. At another status, a DT_RRNC refuses only
    // while DT_LNCP and CF_LNCP are both empty, which is also the case when the left join finds no
    // live position row.
    if (recusado || (!rs["DT_RRNC"].ehNulo() && rs["DT_LNCP"].ehNulo() && rs["CF_LNCP"].ehNulo()))
        return PassoPosterior{QStringLiteral("FOI RECUSADO PELA EMBALAGEM") + data(rs["DT_RRNC"]),
                              QStringLiteral("RECEBA-O DE VOLTA OU REENVIE-O PELA 1221-RMX RECUSADO")};
    return std::nullopt;
}

// The transfer and the shipment are looked up without DESDE, the budget and the parts sale with
// it. The date test is inclusive, so a budget dated on DESDE itself blocks the reversal.
std::optional<PassoPosterior> POSTERIOR_UNIDADE(long long NR_OS, const QDate& DESDE)
{
    // a transfer or a shipment that carries the unit now, whenever it began
    Recordset rs = consultarMeridano(
        QStringLiteral("SELECT RME FROM derec_rme_reldados WHERE NR_CTRL = ? AND CTRL = 'OS' AND SIT_REG = 'E' AND "
                       "(SPS IS NULL OR SPS NOT IN (900, 999)) ORDER BY RME DESC LIMIT 1"),
        {NR_OS});
    // Items at 900 or 999 don't count as carrying the unit; 900 is the status CANCELAR_ITENS_RME
    // writes. The query names SPS IS NULL apart because NOT IN gives NULL for an empty status and
    // would drop that row.
    if (!rs.eof())
        return PassoPosterior{QStringLiteral("ESTÁ NA TRANSFERÊNCIA RME NR ") + rs["RME"].texto(),
                              QStringLiteral("ESTORNE A TRANSFERÊNCIA (ES01-ESTORNAR RME)")};
    rs = consultarMeridano(
        QStringLiteral("SELECT RMX FROM derec_rmx_reldados WHERE OS_UTIL = ? AND SIT_REG = 'E' ORDER BY RMX DESC LIMIT 1"),
        {NR_OS});
    if (!rs.eof())
        return PassoPosterior{QStringLiteral("ESTÁ NO PROTOCOLO DE ENVIO RMX NR ") + rs["RMX"].texto(),
                              QStringLiteral("ESTORNE O PROTOCOLO (9236-ESTORNAR RMX)")};
    // the bench's work on it since: a budget, a parts sale
    rs = consultarMeridano(
        QStringLiteral("SELECT DT_EM FROM os_orca WHERE NR_OS = ? AND SIT_REG = 'E' AND DT_EM >= ? LIMIT 1"),
        {NR_OS, DESDE});
    if (!rs.eof())
        return PassoPosterior{QStringLiteral("JÁ TEM ORÇAMENTO") + data(rs["DT_EM"]),
                              QStringLiteral("ESTORNE O ORÇAMENTO DA OS")};
    rs = consultarMeridano(QStringLiteral("SELECT OSVDA, DT_EM FROM osvda WHERE NR_OS = ? AND SIT_REG = 'E' AND "
                                          "DT_EM >= ? ORDER BY OSVDA DESC LIMIT 1"),
                           {NR_OS, DESDE});
    if (!rs.eof())
        return PassoPosterior{QStringLiteral("JÁ TEM A VENDA DE PEÇAS OSVDA NR ") + rs["OSVDA"].texto() + data(rs["DT_EM"]),
                              QStringLiteral("DEVOLVA AS PEÇAS DA VENDA")};
    return std::nullopt;
}

QString RECUSA_ESTORNO_RMX(long long RMX, const PassoPosterior& p)
{
    // The number fills %1 first; the two texts then fill %2 and %3 in a single pass, so a percent
    // mark inside the first text is not taken for a placeholder.
    return QStringLiteral("O PROTOCOLO RMX NR %1 %2: NADA FOI GRAVADO - O ESTORNO SÓ DESFAZ UM PROTOCOLO QUE NINGUÉM "
                          "RECEBEU, RECUSOU NEM FATUROU AINDA - %3 ANTES DO ESTORNO")
        .arg(RMX)
        .arg(p.passo, p.desfazer);
}

}  // namespace services::posteriores
