/*
 * Reads one user's work list from the database and turns each row into ready display text.
 * LER_FLUXO_TRABALHO runs a single query whose only parameter is the user's code, and celulas
 * hands each resulting line on as the cells of the grid. Nothing is written, so the list can be
 * read again at will.
 */
#include "bancada_fluxo.h"

#include "services/grades.h"
#include "services/grades_campos.h"

#include "core/conexao.h"
#include "platform/globais.h"
#include "platform/texto.h"

namespace service {

using plataforma::db::Recordset;
namespace grade = services::grade;

QStringList LinhaFluxoTrabalho::celulas() const
{
    // The cells go out in the column order of the grid's layout; a field moved here shows under
    // another column's caption.
    return {NR_OS, PN_CLIENTE, NOME_PRODUTO, CTRL_INTERNO, SERIE_PECA, NOME, COMENTARIO, RAZAO_SOCIAL, NOTA, STATUS};
}

std::vector<LinhaFluxoTrabalho> LER_FLUXO_TRABALHO(long long CUS)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // The outer joins keep a workflow row whose order, product or entry document is not found;
    // those fields arrive null. No ORDER BY is given, so callers cannot rely on the order of the
    // lines.
    G_SQL = QStringLiteral(
        "SELECT A.NR_CTRL, J.PN_CLIENTE, P.NOME_PRODUTO, O.CTRL_INTERNO, O.SERIE_PECA, U.NOME, A.COMENTARIO, "
        "C.RAZAO_SOCIAL, N.NR_DF, N.DT_DF, Z.STATUS "
        "FROM FLUXO_TRABALHO A LEFT JOIN OS O ON O.NR_OS = A.NR_CTRL "
        "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = O.CODPROD "
        "LEFT JOIN SIS_PRODUTO_PNCLIENTE J ON J.CODPROD = O.CODPROD "
        "LEFT JOIN FISCAL_ARQLF_ARQENTRADA E ON E.RMR = O.RMR "
        "LEFT JOIN FISCAL_ARQLF F ON F.NR_FISCAL = E.NR_FISCAL "
        "LEFT JOIN FISCAL_ARQLF_NFe_TERCEIRO N ON N.NR_FISCAL = E.NR_FISCAL "
        "LEFT JOIN SIS_RS_CLIENTE C ON C.CRS = F.CRS "
        "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS "
        "LEFT JOIN ZTR_STATUS Z ON Z.SPS = A.SPS "
        "WHERE A.SIT_REG = 'E' AND A.PSE = 175 AND A.CUS = ? AND A.CTRL = 'OS'");
    std::vector<LinhaFluxoTrabalho> linhas;
    auto lido = [](const plataforma::Valor& v) { return grade::texto(v, grade::Forma::LIDO); };
    for (Recordset rs = G_CONEXAO.consultar(G_SQL, {CUS}); !rs.eof(); rs.moveNext()) {
        // Number and date are tested for null before either is formatted, so a half-known document
        // leaves the cell empty.
        const plataforma::Valor& numero = rs["NR_DF"];
        const plataforma::Valor& data = rs["DT_DF"];
        linhas.push_back({lido(rs["NR_CTRL"]), lido(rs["PN_CLIENTE"]), lido(rs["NOME_PRODUTO"]),
                          lido(rs["CTRL_INTERNO"]), lido(rs["SERIE_PECA"]), lido(rs["NOME"]), lido(rs["COMENTARIO"]),
                          lido(rs["RAZAO_SOCIAL"]),
                          numero.ehNulo() || data.ehNulo()
                              ? QString()
                              : plataforma::texto::formatar(numero.decimal(), QStringLiteral("000000000")) +
                                    QLatin1Char('-') + grade::texto(data, grade::Forma::DATA),
                          lido(rs["STATUS"])});
    }
    return linhas;
}

}  // namespace service
