#include "ordem_compra.h"

#include "reports/production/chave_lista.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"

#include <map>
#include <vector>

using namespace plataforma;
using plataforma::db::Recordset;

namespace reports {

std::int64_t GERAR_RELATORIO_PRODUTO()
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL = QStringLiteral(
        "SELECT R.OC, R.vFATURA, R.vSERV, R.vVDA, R.C_PROD, R.PARTNUMBER, R.TIPO_RS, R.CRS, R.RAZAO_SOCIAL, R.CMZ,"
        " (SELECT P.NOME_PRODUTO FROM OS_PRODUTO AS P WHERE P.C_PROD = R.C_PROD LIMIT 1) AS NOME_PRODUTO"
        " FROM SIS_ORDEMCOMPRA_RELDADOS AS R WHERE R.SIT_FAT='E'");
    struct Linha {
        std::vector<Valor> valores;
        long long quantidade = 0;
    };
    std::vector<Linha> linhas;
    std::map<std::pair<QString, QString>, std::size_t> indice;
    for (Recordset r = G_CONEXAO.consultar(G_SQL); !r.eof(); r.moveNext()) {
        const auto [i, nova] =
            indice.emplace(std::pair{PARTE_DA_CHAVE(r["PARTNUMBER"]), PARTE_DA_CHAVE(r["OC"])}, linhas.size());
        if (nova)
            linhas.push_back({{r["OC"], r["vFATURA"], r["vSERV"], r["vVDA"], r["C_PROD"], r["NOME_PRODUTO"],
                               r["PARTNUMBER"], r["TIPO_RS"], r["CRS"], r["RAZAO_SOCIAL"], r["CMZ"]}});
        ++linhas[i->second].quantidade;
    }

    db::UnidadeTrabalho unidade;
    G_CONEXAO.bloquear(QStringLiteral("impr_reloccpra"));
    G_SQL = QStringLiteral("DELETE FROM IMPR_RELOCCPRA");
    G_CONEXAO.executar(G_SQL);
    G_SQL = QStringLiteral(
        "INSERT INTO IMPR_RELOCCPRA (OC, vFATURA, vSERV, vVDA, C_PROD, NOME_PRODUTO, PARTNUMBER, QTDE,"
        " TIPO_RS, CRS, RAZAO_SOCIAL, CMZ) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const Linha& l : linhas) {
        const std::vector<Valor>& v = l.valores;
        G_CONEXAO.executar(G_SQL,
                           {v[0], v[1], v[2], v[3], v[4], v[5], v[6], Valor(l.quantidade), v[7], v[8], v[9], v[10]});
    }
    unidade.commit();
    return static_cast<std::int64_t>(linhas.size());
}

}  // namespace reports
