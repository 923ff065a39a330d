/*
 * Reads one postal-code row with its joined district, city, state and country in a single query,
 * and copies it into an EnderecoCep.
 */
#include "cep.h"

#include "services/meridano.h"

#include <utility>

namespace services {

using plataforma::db::Recordset;

std::optional<EnderecoCep> BUSCAR_ENDERECO_CEP(const QString& CEP)
{
    // Trimming serves this test alone; the query binds CEP as it came, so surrounding spaces take
    // part in the comparison.
    if (CEP.trimmed().isEmpty()) return std::nullopt;
    // The LEFT JOINs keep the address when a district, city or other lookup row is absent, leaving
    // those columns Null. If several rows hold the code, the lowest IDcep is taken. For UF, a city
    // without one whose state row says "SP" gives "SP"; the postal-code row's own UF is the last
    // resort.
    const Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT C.IDcep, C.CEP, C.ENDERECO, B.BAIRRO, S.CIDADE, COALESCE(S.UF, F.UF, C.UF) AS UF, "
            "COALESCE(S.DDD, S1.DDD) AS DDD, C.TIPO_CEP, C.NUMERO, C.COMPLEMENTO, Z.CLG, Z.LOGRADOURO, D.CCE, "
            "D.NOME_CCE, R.REGIAO, S.cMun, F.cUF, F.ESTADO, P.cPAIS, P.PAIS FROM ztr_cep C "
            "LEFT JOIN ztr_bairro B ON B.cBAIRRO = C.cBAIRRO "
            "LEFT JOIN ztr_cidade S ON S.cMun = COALESCE(B.cMun, C.cMun) "
            "LEFT JOIN ztr_uf F ON F.cUF = S.cUF "
            "LEFT JOIN ztr_pais P ON P.cPAIS = F.cPAIS "
            "LEFT JOIN ztr_complemento D ON D.CCE = C.CCE "
            "LEFT JOIN ztr_regiao R ON R.cREGIAO = B.cREGIAO "
            "LEFT JOIN ztr_logradouro Z ON Z.CLG = C.CLG "
            "LEFT JOIN ztr_cidade_ddd S1 ON S1.cMun = S.cMun "
            "WHERE C.CEP = ? ORDER BY C.IDcep LIMIT 1"),
        {CEP});
    if (rs.eof()) return std::nullopt;
    EnderecoCep e;
    e.IDcep = rs["IDcep"];
    e.CEP = rs["CEP"].texto();
    e.ENDERECO = rs["ENDERECO"].texto();
    e.BAIRRO = rs["BAIRRO"].texto();
    e.CIDADE = rs["CIDADE"].texto();
    e.UF = rs["UF"].texto();
    e.DDD = rs["DDD"].texto();
    // Taken from the columns themselves, since the text members can no longer tell Null from an
    // empty string.
    e.temEndereco = !rs["ENDERECO"].ehNulo();
    e.temCidade = !rs["CIDADE"].ehNulo();
    e.temUf = !rs["UF"].ehNulo();
    // The first element names std::pair so that the list's type can be deduced; the others follow
    // it. Each column name must match one in the SELECT.
    for (auto [campo, nome] : {std::pair{&e.TIPO_CEP, "TIPO_CEP"},
                               {&e.NUMERO, "NUMERO"},
                               {&e.COMPLEMENTO, "COMPLEMENTO"},
                               {&e.CLG, "CLG"},
                               {&e.LOGRADOURO, "LOGRADOURO"},
                               {&e.CCE, "CCE"},
                               {&e.NOME_CCE, "NOME_CCE"},
                               {&e.REGIAO, "REGIAO"},
                               {&e.cMun, "cMun"},
                               {&e.cUF, "cUF"},
                               {&e.ESTADO, "ESTADO"},
                               {&e.cPAIS, "cPAIS"},
                               {&e.PAIS, "PAIS"}})
        *campo = rs[nome];
    return e;
}

}  // namespace services
