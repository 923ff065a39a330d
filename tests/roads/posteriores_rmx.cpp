/*
 * Plays the steps that can follow a protocol's conclusion and reads their traces back from the
 * database. A sweep takes a step from `passosPosterioresRmx`, applies it to a concluded protocol,
 * keeps the text of `linhasPosterioresRmx`, runs a reversal and compares. The two other checks
 * then name what the reversal left inconsistent, an empty list meaning nothing found. No state is
 * held here between calls: each check queries the tables again.
 */
#include "posteriores_rmx.h"

#include "support/familia.h"
#include "support/suporte.h"

namespace estradas::posteriores {

using suporte::consultar;
using suporte::passoFamilia;

namespace {

constexpr long long EMBALAGEM = 1;  // the user who plays packing and the expedition

// Binds both the protocol and the acting user; the steps that take no user call `passoFamilia`
// directly.
void familia(const char* passo, long long RMX)
{
    passoFamilia(QString::fromLatin1(passo), {{QStringLiteral("RMX"), RMX}, {QStringLiteral("USUARIO"), EMBALAGEM}});
}

// The later steps' records of the protocol that still stand (none while nothing acted).
QStringList registrosPosteriores(long long RMX)
{
    QStringList r;
    for (auto rs = consultar("SELECT SIT_REG FROM derec_rmx_posicao WHERE RMX = ? AND SIT_REG = 'E' AND "
                             "(CF_RPP IS NOT NULL OR CF_EPP IS NOT NULL OR CF_LDP IS NOT NULL)",
                             {RMX});
         !rs.eof(); rs.moveNext())
        r << QStringLiteral("packing's or the expedition's stamp on the protocol's position");
    // A refusal stands while the live header is at 473, so it stops counting once the header moves
    // to another status. `linhasPosterioresRmx` goes by DT_RRNC instead and still shows it then.
    if (!consultar("SELECT RMX FROM derec_rmx WHERE RMX = ? AND SIT_REG = 'E' AND SPS = 473", {RMX}).eof())
        r << QStringLiteral("packing's refusal of the protocol");
    // The NF-e must be live but the link row S need not be, so cancelling the link alone does not
    // hide the NF-e.
    if (!consultar("SELECT N.NR_DF FROM fiscal_arqlf_arqsaida S JOIN fiscal_arqlf_nfe_proprio N ON "
                   "N.NR_FISCAL = S.NR_FISCAL AND N.SIT_REG = 'E' WHERE S.RMX = ?",
                   {RMX})
             .eof())
        r << QStringLiteral("the NF-e of its pre-note");
    return r;
}

}  // namespace

std::vector<PassoPosteriorRmx> passosPosterioresRmx()
{
    // Each entry starts from the protocol as concluded and plays its own earlier steps, so entries
    // must not be chained on one protocol. The first changes nothing and gives the case with no
    // later record.
    return {
        {QStringLiteral("nothing since"), [](long long) {}},
        {QStringLiteral("packing refused it"), [](long long rmx) { passoFamilia("recusar_rmx", {{"RMX", rmx}}); }},
        {QStringLiteral("packing received it"), [](long long rmx) { familia("receber_rmx", rmx); }},
        {QStringLiteral("packing sent it on to the expedition"),
         [](long long rmx) {
             familia("receber_rmx", rmx);
             familia("expedir_rmx", rmx);
         }},
        {QStringLiteral("the expedition received it"),
         [](long long rmx) {
             familia("receber_rmx", rmx);
             familia("expedir_rmx", rmx);
             familia("receber_rmx_expedicao", rmx);
         }},
        {QStringLiteral("the fiscal program issued its NF-e"),
         [](long long rmx) {
             // The number is derived from the protocol to keep it between 770000 and 779999:
             // protocol 123456 gives 773456. Protocols 10000 apart would get the same one.
             passoFamilia("emitir_nfe_rmx", {{"RMX", rmx}, {"NFE", 770000 + rmx % 10000}});
         }},
    };
}

QString linhasPosterioresRmx(long long RMX)
{
    QStringList r;
    // SIT_REG is part of the text and not of the filter, so a stamped row that a reversal cancels
    // changes the text instead of dropping out of it. CONCAT_WS skips NULL columns, so stamps not
    // yet given leave no gap.
    for (auto rs = consultar("SELECT CONCAT_WS(':', CF_RPP, DT_RPP, CF_EPP, DT_EPP, CF_LDP, DT_LDP, SIT_REG) AS L "
                             "FROM derec_rmx_posicao WHERE RMX = ? AND (CF_RPP IS NOT NULL OR CF_EPP IS NOT NULL OR "
                             "CF_LDP IS NOT NULL)",
                             {RMX});
         !rs.eof(); rs.moveNext())
        r << QStringLiteral("position ") + rs["L"].texto();
    for (auto rs = consultar("SELECT CONCAT_WS(':', SPS, DT_RRNC, SIT_REG) AS L FROM derec_rmx WHERE RMX = ? AND "
                             "DT_RRNC IS NOT NULL",
                             {RMX});
         !rs.eof(); rs.moveNext())
        r << QStringLiteral("refusal ") + rs["L"].texto();
    for (auto rs = consultar("SELECT CONCAT_WS(':', N.NR_FISCAL, N.NR_DF, N.SIT_REG) AS L FROM fiscal_arqlf_arqsaida S "
                             "JOIN fiscal_arqlf_nfe_proprio N ON N.NR_FISCAL = S.NR_FISCAL WHERE S.RMX = ?",
                             {RMX});
         !rs.eof(); rs.moveNext())
        r << QStringLiteral("nfe ") + rs["L"].texto();
    return r.join(QStringLiteral(" | "));
}

QStringList orfaosRmx(long long RMX)
{
    QStringList r;
    // While the header is live nothing can point at a protocol that is gone, so the queries below
    // run for a cancelled or deleted header.
    if (!consultar("SELECT RMX FROM derec_rmx WHERE RMX = ? AND SIT_REG = 'E'", {RMX}).eof()) return r;
    // Each query is bound with the protocol as its one value, so an added one must have exactly
    // one placeholder.
    const struct {
        const char *nome, *sql;
    } vivos[] = {
        {"the protocol's live position row", "SELECT RMX FROM derec_rmx_posicao WHERE RMX = ? AND SIT_REG = 'E'"},
        {"the live link of its pre-note", "SELECT RMX FROM fiscal_arqlf_arqsaida WHERE RMX = ? AND SIT_REG = 'E'"},
        {"its live service row", "SELECT RMX FROM derec_rmx_serv WHERE RMX = ? AND SIT_REG = 'E'"},
        {"its live workflow row", "SELECT NR_CTRL FROM fluxo_trabalho WHERE CTRL = 'RMX' AND NR_CTRL = ? AND SIT_REG = 'E'"},
        {"a live NF-e of its cancelled pre-note",
         "SELECT N.NR_DF FROM fiscal_arqlf_arqsaida S JOIN fiscal_arqlf L ON L.NR_FISCAL = S.NR_FISCAL AND "
         "L.SIT_REG = 'X' JOIN fiscal_arqlf_nfe_proprio N ON N.NR_FISCAL = S.NR_FISCAL AND N.SIT_REG = 'E' "
         "WHERE S.RMX = ?"},
    };
    for (const auto& v : vivos)
        if (!consultar(QString::fromLatin1(v.sql), {RMX}).eof())
            r << QStringLiteral("%1 of the protocol %2, which is gone").arg(QString::fromLatin1(v.nome)).arg(RMX);
    return r;
}

QStringList emDoisLugaresRmx(long long RMX, const std::vector<long long>& ordens)
{
    QStringList r;
    const QStringList registros = registrosPosteriores(RMX);
    // With no later record standing a unit cannot be in two places, and the orders are not
    // queried.
    if (registros.isEmpty()) return r;
    // A unit counts as free when its live position is at 450 and its live availability row has SRE
    // 'S' and no RMX. A unit still tied to a protocol has RMX filled and is left out.
    for (const long long os : ordens)
        if (!consultar("SELECT P.NR_OS FROM os_arquivo_posicao P JOIN os_disponivel D ON D.NR_OS = P.NR_OS AND "
                       "D.SIT_REG = 'E' WHERE P.NR_OS = ? AND P.SIT_REG = 'E' AND P.SPS = 450 AND D.SRE = 'S' AND "
                       "D.RMX IS NULL",
                       {os})
                 .eof())
            r << QStringLiteral("the unit %1 is in billing's list for a new shipment while %2 stands")
                     .arg(os)
                     .arg(registros.join(QStringLiteral(", ")));
    return r;
}

}  // namespace estradas::posteriores
