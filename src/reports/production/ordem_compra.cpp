/*
 * Condenses the open purchase-order rows and rewrites the report table with the result. Reading
 * and counting are finished before the unit of work begins, so the table is locked only while it
 * is emptied and filled. The connection is declared before the unit of work and so outlives it.
 */
#include "ordem_compra.h"

#include "reports/production/contagem.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"

#include <vector>

using namespace plataforma;

namespace reports {

std::int64_t GERAR_RELATORIO_PRODUTO()
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // The name comes from a subquery with LIMIT 1 because a join would repeat a row for each
    // matching product and inflate QTDE.
    G_SQL = QStringLiteral(
        "SELECT R.OC, R.vFATURA, R.vSERV, R.vVDA, R.C_PROD, R.PARTNUMBER, R.TIPO_RS, R.CRS, R.RAZAO_SOCIAL, R.CMZ,"
        " (SELECT P.NOME_PRODUTO FROM OS_PRODUTO AS P WHERE P.C_PROD = R.C_PROD LIMIT 1) AS NOME_PRODUTO"
        " FROM SIS_ORDEMCOMPRA_RELDADOS AS R WHERE R.SIT_FAT='E'");
    // one line per part number and order, in order of first appearance, with the values of its first record
    const std::vector<LinhaContada> linhas =
        CONTAR_POR_CHAVE(G_SQL, {}, {"PARTNUMBER", "OC"},
                         {"OC", "vFATURA", "vSERV", "vVDA", "C_PROD", "NOME_PRODUTO", "PARTNUMBER", "TIPO_RS", "CRS",
                          "RAZAO_SOCIAL", "CMZ"});

    db::UnidadeTrabalho unidade;
    G_CONEXAO.bloquear(QStringLiteral("impr_reloccpra"));
    G_SQL = QStringLiteral("DELETE FROM IMPR_RELOCCPRA");
    G_CONEXAO.executar(G_SQL);
    G_SQL = QStringLiteral(
        "INSERT INTO IMPR_RELOCCPRA (OC, vFATURA, vSERV, vVDA, C_PROD, NOME_PRODUTO, PARTNUMBER, QTDE,"
        " TIPO_RS, CRS, RAZAO_SOCIAL, CMZ) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const LinhaContada& l : linhas) {
        const std::vector<Valor>& v = l.valores;
        // The indexes follow the column list given to the count, from 0 for OC to 10 for CMZ; the
        // quantity goes in between PARTNUMBER (6) and TIPO_RS (7).
        G_CONEXAO.executar(G_SQL,
                           {v[0], v[1], v[2], v[3], v[4], v[5], v[6], Valor(l.quantidade), v[7], v[8], v[9], v[10]});
    }
    unidade.commit();
    return static_cast<std::int64_t>(linhas.size());
}

}  // namespace reports
