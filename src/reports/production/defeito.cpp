/*
 * Rebuilds the defect work table from the service records a filter selects. The select grows in
 * the globals G_SQL and G_SQL_VALORES one condition at a time, so bound values must be added in
 * the order of their placeholders. The folded lines are held in memory before the unit of work
 * opens, which frees the globals for the delete and the inserts; those share one commit.
 */
#include "defeito.h"

#include "reports/condicoes.h"
#include "reports/production/contagem.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"

#include <vector>

using namespace plataforma;

namespace reports {

std::int64_t RELATORIO_DEFEITO(const FiltroDefeito& f, const QDate& hoje, std::int64_t& CONT_ITEM)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // the customer's name and head office from its first row in the customer table
    G_SQL = QStringLiteral(
        "SELECT A.DIA, A.MES, A.ANO, A.C_PROD, A.PARTNUMBER, A.TIPO_RS, A.CRS, A.CCSP,"
        " (SELECT C.RAZAO_SOCIAL FROM cliente AS C WHERE C.CRS = A.CRS ORDER BY C.CRSTT LIMIT 1) AS RAZAO_SOCIAL,"
        " (SELECT C.CMZ FROM cliente AS C WHERE C.CRS = A.CRS ORDER BY C.CRSTT LIMIT 1) AS CMZ"
        " FROM OS_ARQUIVO_SERVICO AS A WHERE A.TIPO_RS = ?");
    G_SQL_VALORES = {Valor(f.TIPO_RS)};
    // With a headquarters choice and an empty CMZ no party condition is added, and CRS is not
    // consulted.
    if (f.TIPOCST_RS == QLatin1String("MATRIZ + FILIAL") || f.TIPOCST_RS == QLatin1String("MATRIZ")) {
        // the headquarters' group: the records whose headquarters it is, and its own
        if (!f.CMZ.isEmpty()) {
            // The parenthesis opened here closes in the next condition. AND binds tighter than OR
            // in SQL, so without it the headquarters' own records would escape the TIPO_RS test.
            CONDICAO(" AND (A.CMZ = ?", regras::chaveDeBusca(f.CMZ));
            CONDICAO(" OR A.CRS = ?)", regras::chaveDeBusca(f.CMZ));
        }
    } else if (!f.CRS.isEmpty()) {
        CONDICAO(" AND A.CRS = ?", regras::chaveDeBusca(f.CRS));
    }
    if (!f.PARTNUMBER.isEmpty()) CONDICAO(" AND A.PARTNUMBER = ?", f.PARTNUMBER);
    if (!f.CCSP.isEmpty()) CONDICAO(" AND A.CCSP = ?", regras::chaveDeBusca(f.CCSP));
    if (f.tipoData == QLatin1String("DIA")) {
        // Cut by position: "05/03/2024" gives "05", "03" and "2024".
        CONDICAO(" AND A.DIA = ?", regras::chaveDeBusca(f.data.mid(0, 2)));
        CONDICAO(" AND A.MES = ?", regras::chaveDeBusca(f.data.mid(3, 2)));
        CONDICAO(" AND A.ANO = ?", regras::chaveDeBusca(f.data.mid(6, 4)));
    } else if (f.tipoData == QLatin1String("MES ATUAL")) {
        // the invoice date is a date: this month's days
        const QDate inicio(hoje.year(), hoje.month(), 1);
        CONDICAO(" AND A.DT_NFS >= ?", Valor(inicio));
        // The first of next month less one day: for February 2024 that is the 29th.
        CONDICAO(" AND A.DT_NFS <= ?", Valor(inicio.addMonths(1).addDays(-1)));
    } else if (f.tipoData == QLatin1String("ANO")) {
        CONDICAO(" AND A.ANO = ?", regras::chaveDeBusca(f.data));
    } else if (f.tipoData == QLatin1String("MES/ANO")) {
        CONDICAO(" AND A.PROD_MES = ?", hoje.toString(QStringLiteral("MM/yy")));
    }
    // one line per part number, in order of first appearance, with the values of its first record
    const std::vector<LinhaContada> linhas = CONTAR_POR_CHAVE(
        G_SQL, G_SQL_VALORES, {"PARTNUMBER"},
        {"DIA", "MES", "ANO", "C_PROD", "PARTNUMBER", "TIPO_RS", "CRS", "RAZAO_SOCIAL", "CMZ", "CCSP"});

    db::UnidadeTrabalho unidade;
    G_CONEXAO.bloquear(QStringLiteral("relatorio_servico"));
    G_SQL = QStringLiteral("DELETE FROM RELATORIO_SERVICO");
    G_CONEXAO.executar(G_SQL);
    G_SQL = QStringLiteral(
        "INSERT INTO RELATORIO_SERVICO (ITEM, DIA, MES, ANO, QTDE, C_PROD, PARTNUMBER, TIPO_RS, CRS,"
        " RAZAO_SOCIAL, CMZ, CCSP, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')");
    for (const LinhaContada& l : linhas) {
        const std::vector<Valor>& v = l.valores;
        ++CONT_ITEM;
        // The values of v stand in the order of the column list given to CONTAR_POR_CHAVE. The
        // count goes in fifth, so v[3], C_PROD, fills the sixth placeholder; a column moved in one
        // list has to move in the other.
        G_CONEXAO.executar(G_SQL, {Valor(static_cast<long long>(CONT_ITEM)), v[0], v[1], v[2], Valor(l.quantidade),
                                   v[3], v[4], v[5], v[6], v[7], v[8], v[9]});
    }
    unidade.commit();
    return static_cast<std::int64_t>(linhas.size());
}

}  // namespace reports
