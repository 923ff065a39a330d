#include "bancada_fluxo.h"

#include "services/grades.h"
#include "services/grades_campos.h"

#include "core/conexao.h"
#include "platform/globais.h"
#include "platform/grade.h"
#include "platform/texto.h"

#include <array>

namespace service {

using plataforma::db::Recordset;
using plataforma::ui::ModeloGrade;
namespace grade = services::grade;

namespace {

constexpr std::array<grade::Campo, 8> CAMPOS_ANTES_DA_NOTA{{
    {"NR_CTRL", grade::Forma::LIDO},
    {"PN_CLIENTE", grade::Forma::LIDO},
    {"NOME_PRODUTO", grade::Forma::LIDO},
    {"CTRL_INTERNO", grade::Forma::LIDO},
    {"SERIE_PECA", grade::Forma::LIDO},
    {"NOME", grade::Forma::LIDO},
    {"COMENTARIO", grade::Forma::LIDO},
    {"RAZAO_SOCIAL", grade::Forma::LIDO},
}};

}  // namespace

long long CARREGAR_GRADE_FLUXO_TRABALHO(ModeloGrade& GRADE, long long CUS)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    AJUSTAR_GRADE_FLUXO_TRABALHO(GRADE);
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
    long long linhas = 0;
    for (Recordset rs = G_CONEXAO.consultar(G_SQL, {CUS}); !rs.eof(); rs.moveNext()) {
        grade::acrescentarLinha(GRADE);
        ++linhas;
        grade::escreverCampos(GRADE, rs, CAMPOS_ANTES_DA_NOTA);
        const plataforma::Valor& numero = rs["NR_DF"];
        const plataforma::Valor& data = rs["DT_DF"];
        GRADE.setTextMatrix(GRADE.Row(), 8,
                            numero.ehNulo() || data.ehNulo()
                                ? QString()
                                : plataforma::texto::formatar(numero.decimal(), QStringLiteral("000000000")) +
                                      QLatin1Char('-') + grade::texto(data, grade::Forma::DATA));
        GRADE.setTextMatrix(GRADE.Row(), 9, grade::texto(rs["STATUS"], grade::Forma::LIDO));
    }
    return linhas;
}

}  // namespace service
