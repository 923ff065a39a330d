#include "cep.h"

#include "core/conexao.h"

#include "platform/globais.h"

namespace services {

using plataforma::db::Recordset;

std::optional<EnderecoCep> BUSCAR_ENDERECO_CEP(const QString& CEP)
{
    if (CEP.trimmed().isEmpty()) return std::nullopt;
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL = QStringLiteral(
        "SELECT C.IDcep, C.CEP, C.ENDERECO, B.BAIRRO, S.CIDADE, COALESCE(S.UF, F.UF, C.UF) AS UF, "
        "COALESCE(S.DDD, S1.DDD) AS DDD FROM ztr_cep C "
        "LEFT JOIN ztr_bairro B ON B.cBAIRRO = C.cBAIRRO "
        "LEFT JOIN ztr_cidade S ON S.cMun = COALESCE(B.cMun, C.cMun) "
        "LEFT JOIN ztr_uf F ON F.cUF = S.cUF "
        "LEFT JOIN ztr_cidade_ddd S1 ON S1.cMun = S.cMun "
        "WHERE C.CEP = ? ORDER BY C.IDcep LIMIT 1");
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {CEP});
    if (rs.eof()) return std::nullopt;
    EnderecoCep e;
    e.IDcep = rs["IDcep"];
    e.CEP = rs["CEP"].texto();
    e.ENDERECO = rs["ENDERECO"].texto();
    e.BAIRRO = rs["BAIRRO"].texto();
    e.CIDADE = rs["CIDADE"].texto();
    e.UF = rs["UF"].texto();
    e.DDD = rs["DDD"].texto();
    return e;
}

}  // namespace services
