/*
 * Takes back what a concluded shipment wrote, by setting rows to fixed earlier values or deleting
 * them. The availability and return-ledger functions each build one set of assignments, apply it
 * to every listed order and then once more by protocol or pre-invoice, for rows the list misses.
 * The billing and industrialisation functions work from keys and treat 0 as nothing to undo.
 * GRAVAR_FATLOG_ARQRELFAT has to run before ESTORNAR_FATLOG_FATURAMENTO, which deletes the links
 * it follows.
 */
#include "estorno_rmx.h"

#include "services/meridano.h"
#include "services/retorno_os.h"
#include "services/disponibilidade_os.h"
#include "services/posicao_os.h"
#include "services/fluxo_trabalho.h"
#include "services/atribuicoes.h"

#include "core/sessao.h"

#include "platform/db.h"
#include "platform/regras.h"

using namespace plataforma;

namespace billing {

namespace {

// The key of the first live row of a table with that pre-invoice; 0 without one.
long long primeiro(const char* tabela, const char* chave, long long NR_FISCAL)
{
    // Table and key names go into the text because a ? can stand only for a value; they are
    // literals from the calls below, while the pre-invoice number is bound. Ordering by the key
    // gives the lowest one when there are several.
    const db::Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT %2 FROM %1 WHERE SIT_REG = 'E' AND NR_FISCAL = ? ORDER BY %2 LIMIT 1")
            .arg(QLatin1String(tabela), QLatin1String(chave)),
        {NR_FISCAL});
    // eof() is tested first, as an empty result has no field to read. A null key also ends as 0,
    // which the callers' if takes as nothing to delete.
    return rs.eof() || rs.campo(0).ehNulo() ? 0 : rs.campo(0).inteiro();
}

}  // namespace

void ESTORNAR_OS_ARQUIVO_POSICAO(const EstornoRmx& e)
{
    for (const long long os : e.ordens) {
        services::posicao_os::MUDAR_STATUS(os, 450);
        // the unit's own workflow row goes back with it, as the shipment moved it
        services::fluxo_trabalho::MUDAR_STATUS_OS(os, 450);
    }
}

void ENCERRAR_FLUXO_TRABALHO_RMX(long long RMX, long long PSE, long long SPS, const QString& COMENTARIO)
{
    // Date and time come from one reading, so a row written around midnight cannot pair one day's
    // date with the other day's hour.
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    services::Atribuicoes a;
    a.add("SPS", SPS);
    a.add("PSE", PSE);
    a.add("COMENTARIO", COMENTARIO);
    a.literal(QStringLiteral("SIT_REG = 'X'"));
    // A positive result ends the work here; going on to the insert would give the protocol a
    // second closed row.
    if (services::fluxo_trabalho::ALTERAR(services::fluxo_trabalho::Documento::RMX, RMX, a) > 0) return;
    services::inserirMeridano(
        QStringLiteral("INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, IDflx, CF_FLX, COMENTARIO, STATUS_FLX, PSE, CUS, "
                       "DT_EM, HR_EM, SPS, SIT_REG) VALUES ('RMX', ?, 3, 0, ?, 'NORMAL', ?, ?, ?, ?, ?, 'X')"),
        {RMX, COMENTARIO, PSE, core::SESSAO().cus(), momento.dataIso(), momento.horaTexto(), SPS});
}

void ESTORNAR_OS_DISPONIVEL(const EstornoRmx& e)
{
    services::Atribuicoes a;
    for (const char* c : {"SDISP = 'E'", "SIT_OS = 7", "SIT_FAT = 'E'", "RMX = NULL", "SRE = 'S'", "NR_FISCAL = 0"})
        a.literal(QLatin1String(c));
    for (const long long os : e.ordens) services::disponibilidade_os::ALTERAR(os, a);
    // the protocol's availability rows of units the grid does not show
    services::disponibilidade_os::ALTERAR_DO_PROTOCOLO_RMX(e.RMX, a);
}

void ESTORNAR_FISCAL_LFRELRETORNO(const EstornoRmx& e)
{
    services::Atribuicoes a;
    for (const char* c : {"NR_FISCAL = 0", "SIT_FAT = 'E'", "SPS = 505"}) a.literal(QLatin1String(c));
    for (const long long os : e.ordens) services::retorno_os::ALTERAR(os, a);
    // The 0 test matters because 0 is what unbilled rows carry, as the assignments above write it:
    // a call with 0 would address rows of other shipments.
    if (e.NR_FISCAL != 0) services::retorno_os::ALTERAR_DA_NOTA(e.NR_FISCAL, a);
}

void GRAVAR_FATLOG_ARQRELFAT(long long NR_FAT)
{
    // The ids are gathered before the first update, so no result is still being read while rows
    // are written. An id linked twice is just set to 714 twice.
    std::vector<long long> faturas;
    for (db::Recordset rs = services::consultarMeridano(
             QStringLiteral("SELECT IDFat FROM FATLOG_FATFISCAL_RELFAT WHERE SIT_REG = 'E' AND NR_FAT = ?"), {NR_FAT});
         !rs.eof(); rs.moveNext())
        if (!rs["IDFat"].ehNulo() && rs["IDFat"].inteiro() != 0) faturas.push_back(rs["IDFat"].inteiro());
    for (const long long id : faturas)
        services::executarMeridano(
            QStringLiteral("UPDATE FATLOG_ARQRELFAT SET SPS = 714 WHERE IDFat = ? AND SIT_REG = 'E'"), {id});
}

// With NR_FAT 0 nothing is deleted, not even the receivable. With NR_FAT 70 and NR_RECEITA 0 the
// billing record and its links go and the function stops there.
void ESTORNAR_FATLOG_FATURAMENTO(const EstornoRmx& e)
{
    // the live rows: a link or an instalment closed before stays as it closed
    if (e.NR_FAT == 0) return;
    services::executarMeridano(QStringLiteral("DELETE FROM FATLOG_FATFISCAL WHERE NR_FAT = ? AND SIT_REG = 'E'"),
                               {e.NR_FAT});
    services::executarMeridano(QStringLiteral("DELETE FROM FATLOG_FATFISCAL_RELFAT WHERE NR_FAT = ? AND SIT_REG = 'E'"),
                               {e.NR_FAT});
    if (e.NR_RECEITA == 0) return;
    services::executarMeridano(QStringLiteral("DELETE FROM FIN_RECEITA WHERE NR_RECEITA = ? AND SIT_REG = 'E'"),
                               {e.NR_RECEITA});
    services::executarMeridano(QStringLiteral("DELETE FROM FIN_RECEITA_FATURA WHERE NR_RECEITA = ? AND SIT_REG = 'E'"),
                               {e.NR_RECEITA});
}

void ESTORNAR_IND_INSUMOS_MAODEOBRA(long long NR_FISCAL)
{
    if (NR_FISCAL == 0) return;
    // The key is read before the parent row is deleted: items and details are found by NR_INS, and
    // only that row ties it to the pre-invoice.
    if (const long long ins = primeiro("IND_INSUMOS", "NR_INS", NR_FISCAL)) {
        services::executarMeridano(QStringLiteral("DELETE FROM IND_INSUMOS WHERE NR_FISCAL = ? AND SIT_REG = 'E'"),
                                   {NR_FISCAL});
        services::executarMeridano(
            QStringLiteral("DELETE FROM IND_INSUMOS_ARQPEDIDO WHERE NR_INS = ? AND SIT_REG = 'E'"), {ins});
        services::executarMeridano(
            QStringLiteral("DELETE FROM IND_INSUMOS_ARQPEDIDO_DETALHE WHERE NR_INS = ? AND SIT_REG = 'E'"), {ins});
    }
    // Labour is looked up separately, so a pre-invoice without inputs still loses its labour rows.
    if (const long long imo = primeiro("IND_MAODEOBRA", "NR_IMO", NR_FISCAL)) {
        services::executarMeridano(QStringLiteral("DELETE FROM IND_MAODEOBRA WHERE NR_FISCAL = ? AND SIT_REG = 'E'"),
                                   {NR_FISCAL});
        services::executarMeridano(
            QStringLiteral("DELETE FROM IND_MAODEOBRA_DETALHE WHERE NR_IMO = ? AND SIT_REG = 'E'"), {imo});
    }
}

}  // namespace billing
