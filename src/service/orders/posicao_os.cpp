/*
 * Answers the questions of a service-order position screen with SELECT statements on the MERIDANO
 * database and with fixed rules kept in code. The list queries open a ConexaoDoEscopo, leave their
 * statement in the global G_SQL and copy the rows into plain text values before the connection
 * closes; the customer lookup goes through services::consultarMeridano instead. The process code
 * PSE chooses the candidate query, the action word of a row and the next status, so those three
 * choices have to agree on what a code stands for. Reversal captions lead to an explanatory text,
 * not to a database change.
 */
#include "posicao_os.h"

#include "manutencao_os.h"
#include "service/codigos.h"

#include "services/meridano.h"
#include "services/passos_posteriores.h"

#include "core/conexao.h"
#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::db;

namespace service {

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");

// The customer's name of the register, its live row first.
const QString NOME_CLIENTE = QStringLiteral(
    "(SELECT X.RAZAO_SOCIAL FROM sis_rs_cliente X WHERE X.CRS = %1 ORDER BY X.SIT_REG <=> 'E' DESC LIMIT 1)");

}  // namespace

// Each case only writes its SELECT; one loop at the end reads them all. Every query therefore has
// to offer the same seven column names, and a list that lacks one selects NULL under that name, as
// 324 does for CODIGO and RMR.
std::optional<std::vector<CandidatoPosicao>> CANDIDATOS_POSICAO(long long PSE)
{
    switch (PSE) {
        case 324:
            G_SQL = QStringLiteral(
                        "SELECT C.NR_OS, C.CTRL_INTERNO, C.SERIE_PECA, C.SE, C.PN_CLIENTE AS PARTNUMBER, C.SIT_ITEM, "
                        "C.CRS, "
                        "%1 AS RAZAO_SOCIAL, NULL AS CODIGO, NULL AS RMR FROM os_disponivel C "
                        "WHERE C.DM = 'N' AND C.SIT_OS = 'P' AND C.SE = 'P' ORDER BY C.NR_OS")
                        .arg(NOME_CLIENTE.arg(QStringLiteral("C.CRS")));
            break;
        // The left joins keep an order that has no fiscal entry: it still appears in the list,
        // with its RMR and customer empty.
        case 322:
            G_SQL = QStringLiteral(
                        "SELECT A.NR_OS, A.CTRL_INTERNO, A.SERIE_PECA, A.CODIGO, A.SIT_ITEM, F1.RMR, F.CRS, F.IDtRS, "
                        "%1 AS RAZAO_SOCIAL, NULL AS PARTNUMBER FROM OS A "
                        "LEFT JOIN fiscal_arqlf_arqentrada F1 ON F1.RMR = A.RMR "
                        "LEFT JOIN fiscal_arqlf F ON F.NR_FISCAL = F1.NR_FISCAL "
                        "WHERE A.SIT_REG = 'E' AND A.SIT_ITEM = 'OK' ORDER BY A.NR_OS")
                        .arg(NOME_CLIENTE.arg(QStringLiteral("F.CRS")));
            break;
        // Both processes read the same columns and differ only in the condition put in place of
        // %1. For 323, an order whose SIT_OS is Null is left out too, because a comparison with
        // Null is not true in SQL.
        case 323:
        case 326:
            G_SQL =
                QStringLiteral(
                    "SELECT C.NR_OS, C.CTRL_INTERNO, C.SERIE_PECA, C.SE, C.PARTNUMBER, C.CODIGO, C.SIT_ITEM, C.SPS, "
                    "C.CRS, (SELECT R.RAZAO_SOCIAL FROM cliente R WHERE R.CRS = C.CRS LIMIT 1) AS RAZAO_SOCIAL, "
                    "NULL AS RMR FROM OS C WHERE %1 ORDER BY C.NR_OS")
                    .arg(PSE == 323 ? QStringLiteral("C.SIT_ITEM = 'OK' AND C.SIT_OS <> 'F'")
                                    : QStringLiteral("C.LTEC = 'P'"));
            break;
        default:
            // Leaves before the connection is opened. The caller can tell this from an empty
            // vector, which means a known process without candidates.
            return std::nullopt;
    }
    core::ConexaoDoEscopo conexao(MERIDANO);
    std::vector<CandidatoPosicao> candidatos;
    // The braces fill CandidatoPosicao by position, so the order of the values here must follow
    // the order in which its fields are declared.
    for (Recordset rs = G_CONEXAO.consultar(G_SQL); !rs.eof(); rs.moveNext())
        candidatos.push_back({rs["NR_OS"].texto(), rs["CTRL_INTERNO"].texto(), rs["SERIE_PECA"].texto(),
                              rs["RAZAO_SOCIAL"].texto(), rs["PARTNUMBER"].texto(), rs["CODIGO"].texto(),
                              rs["RMR"].texto()});
    return candidatos;
}

// Builds ten cells by position: columns 6 and 8 are always blank, and column 9 is blank as well
// when comRmr is false. The blanks must stay, or CODIGO would slip out of column 7.
QStringList LinhaCandidato::celulas() const
{
    const CandidatoPosicao& u = unidade;
    return {u.NR_OS,      u.CTRL_INTERNO, acao,     u.SERIE_PECA, u.RAZAO_SOCIAL,
            u.PARTNUMBER, QString(),      u.CODIGO, QString(),    comRmr ? u.RMR : QString()};
}

// The order of the tests decides. The caption "06-ESTORNAR" overrides the words of 323 and 326 but
// not those of 324 and 322. For 326, "SOLICITACAO DEVOLUCAO CLIENTE" gives "DEVOLVER" and other
// captions give "VER LAUDO"; for 323 that same caption still gives "BLOQUEAR".
QString ACAO_CANDIDATO(long long PSE, const QString& SELECAO)
{
    if (PSE == 324) return QStringLiteral("R.DEV");
    if (PSE == 322) return QStringLiteral("EMITIR");
    if (SELECAO == QLatin1String("06-ESTORNAR")) return QStringLiteral("ESTORNAR");
    if (PSE == 323) return QStringLiteral("BLOQUEAR");
    if (SELECAO == QLatin1String("SOLICITACAO DEVOLUCAO CLIENTE")) return QStringLiteral("DEVOLVER");
    if (PSE == 326) return QStringLiteral("VER LAUDO");
    return {};
}

QString SEM_ESTORNO_NA_POSICAO(const QString& SELECAO, long long NR_OS)
{
    namespace posteriores = services::posteriores;
    const QString os = QStringLiteral("ORDEM DE SERVIÇO NR >>>> %1 - A POSIÇÃO OS MOSTRA A ORDEM E NÃO GRAVA NADA: ")
                           .arg(NR_OS);
    if (SELECAO == QLatin1String("06-ESTORNAR"))
        return os + QStringLiteral("O PASSO DA ORDEM SE ESTORNA EM SUPERVISOR › ESTORNAR PROCESSOS, PELO ESTORNO "
                                   "DESSE PASSO");
    // This caption has letters outside ASCII, so it is compared as a QStringLiteral; QLatin1String
    // would read its UTF-8 bytes one by one and never match.
    if (SELECAO != QStringLiteral("ESTORNAR RESTRIÇÃO")) return {};
    if (!manutencao::BUSCAR_RESTRICAO_ATIVA(NR_OS))
        return os + QStringLiteral("A ORDEM NÃO TEM RESTRIÇÃO ATIVA - NÃO HÁ O QUE ESTORNAR");
    // the desk writes the restriction with its return without repair and its warranty denial
    return os + QStringLiteral("A RESTRIÇÃO SE DESFAZ COM O ESTORNO DA POSIÇÃO DO SUPERVISOR TECNICO QUE A GRAVOU (") +
           posteriores::ESTORNO_DA_OS(PSE_ESTORNO_POSICAO_LAUDO.valor()) + QStringLiteral(" OU ") +
           posteriores::LEGENDA_PROCESSO(PSE_ESTORNO_POSICAO_GARANTIA.valor(), PRC_MANUTENCAO_OS.valor()) + QLatin1Char(')');
}

// The null-safe <=> yields 1 for a row whose SIT_REG is 'E' and 0 for others, Null included, so
// the descending sort puts the live row first and falls back to another one when none is live. An
// order whose customer has no register row is still found, with CMZ empty.
std::optional<ClienteOs> CLIENTE_DA_OS(long long NR_OS)
{
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT A.CRS, A.TIPO_RS, (SELECT R.CMZ FROM sis_rs_cliente R WHERE R.CRS = A.CRS "
                       "ORDER BY R.SIT_REG <=> 'E' DESC LIMIT 1) AS CMZ FROM OS A WHERE A.NR_OS = ? "
                       "ORDER BY A.SIT_REG <=> 'E' DESC LIMIT 1"),
        {NR_OS});
    if (rs.eof()) return std::nullopt;
    return ClienteOs{rs["CRS"].texto(), rs["CMZ"].texto(), rs["TIPO_RS"].texto()};
}

std::vector<PendenciaFiscal> PENDENCIAS_FISCAIS(const QString& PN_CLIENTE, const QString& TIPO_RS, const QString& CMZ,
                                                const QString& CRS)
{
    // This flag picks both the column and the value compared with it, so the two cannot get out of
    // step. With CMZ "40" and CRS "812", a "FILIAL" searches CMZ = 40 and a class outside the two
    // searches CRS = 812.
    const bool matriz = TIPO_RS == QLatin1String("MATRIZ") || TIPO_RS == QLatin1String("FILIAL");
    const QString& parte = matriz ? CMZ : CRS;
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral(
                "SELECT NR_OS, CTRL_INTERNO, SERIE_PECA, NR_NFE, DT_NFE FROM fiscal_lfrelretorno "
                "WHERE PN_CLIENTE = ? AND %1 = ? AND TIPO_RS = 'CLIENTE' AND SIT_FAT = 'E' AND DM = 'N' "
                "AND SIT_ITEM = 'OK' AND CS = 1 ORDER BY NR_OS")
                .arg(matriz ? QStringLiteral("CMZ") : QStringLiteral("CRS"));
    // an empty code binds Null, which matches no row
    std::vector<PendenciaFiscal> pendencias;
    for (Recordset rs = G_CONEXAO.consultar(G_SQL, {PN_CLIENTE, parte.isEmpty() ? Valor() : Valor(parte)}); !rs.eof();
         rs.moveNext())
        pendencias.push_back({rs["NR_OS"].texto(), rs["CTRL_INTERNO"].texto(), rs["SERIE_PECA"].texto(),
                              rs["NR_NFE"].texto() + QStringLiteral(" - ") + rs["DT_NFE"].texto()});
    return pendencias;
}

// The query has no ORDER BY and no DISTINCT: names come in whatever order the database gives them,
// and repeated ones stay repeated.
QStringList NOMES_RESTRICAO(const QString& SIT_ITEM)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral("SELECT NOME_RSTR FROM os_arquivo_restricao_rstr WHERE SIT_ITEM = ?");
    QStringList nomes;
    for (Recordset rs = G_CONEXAO.consultar(G_SQL, {SIT_ITEM}); !rs.eof(); rs.moveNext())
        nomes << rs["NOME_RSTR"].texto();
    return nomes;
}

QString PROXIMO_STATUS_POSICAO(long long PSE, const QString& IBM, const QString& SITUACAO, const QString& CODIGO,
                               const QString& ATUAL)
{
    if (PSE != 322) return ATUAL;
    // Tested before the table, so an IBM of "S" gives 310 whatever the situation is.
    if (IBM == QLatin1String("S")) return QStringLiteral("310");
    struct Regra {
        const char* situacao;
        const char* codigo;  // nullptr: any
        const char* status;
    };
    static const Regra REGRAS[] = {
        {"DIVERGENTE", nullptr, "300"}, {"S/C REPARO", nullptr, "302"}, {"SEM REPARO", nullptr, "304"},
        {"AUSENTE", nullptr, "306"},    {"S/CONSERTO", "12", "334"},
    };
    // The first matching rule wins, and a rule without a code is accepted before CODIGO is looked
    // at. "S/CONSERTO" with code "12" gives "334"; with code "15" no rule matches and ATUAL comes
    // back.
    for (const Regra& r : REGRAS)
        if (SITUACAO == QString::fromUtf8(r.situacao) && (!r.codigo || CODIGO == QLatin1String(r.codigo)))
            return QString::fromLatin1(r.status);
    return ATUAL;
}

}  // namespace service
