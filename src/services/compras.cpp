/*
 * Adjusts the quantities of a purchase request and decides whether a process may go on with one.
 * The first function only writes, through executarMeridano; the second only reads, through
 * consultarMeridano, and explains each refusal in a message.
 */
#include "compras.h"

#include "services/meridano.h"

#include "interno.h"

#include "platform/db.h"
#include "platform/mensagem.h"

namespace services {

using plataforma::Decimal;

void ATUALIZAR_QTDE_SOLICITACAO_COMPRA(long long NR_SCPRA, long long /*ITEM*/, const Decimal& QTDE_NOVA,
                                       const Decimal& QTDE_ANTERIOR, const Decimal& QTDE_DISP,
                                       const QString& /*CODPROD*/)
{
    if (NR_SCPRA == 0) return;
    // Raising 5 to 8 with 2 available adds 8 - 5 - 2 = 1 to both quantities; raising 5 to 6 with 4
    // available adds -3. With 0 the statement still runs and recomputes QTD_CAT.
    const Decimal acrescimo = QTDE_NOVA > QTDE_ANTERIOR ? (QTDE_NOVA - QTDE_ANTERIOR) - QTDE_DISP : Decimal();
    // QTD_CAT takes the new QTD_CPRA (assignments run from left to right)
    services::executarMeridano(
        QStringLiteral("UPDATE COMPRA_SCPRA_PEDIDO SET QTD_CPRA = QTD_CPRA + ?, QTD_PDTE = QTD_PDTE + ?, "
                       "QTD_CAT = QTD_CPRA - QTD_DEV WHERE NR_SCPRA = ? LIMIT 1"),
        {acrescimo, acrescimo, NR_SCPRA});
}

bool VERIFICAR_SOLICITACAO_COMPRA(long long PSE, long long IDtSCPRA, long long NR_SCPRA)
{
    QString sql = QStringLiteral(
        "SELECT C.NR_SCPRA, C.TE, C.IDtSCPRA, T.TIPO_SCPRA, C.DOE, D.NOME_DEPTO, C.CUS, U.NOME, C.DT_EM, "
        "C.HR_EM, C.SPS, S.STATUS, C.STATUS_PEDIDO, C.JUSTIFICATIVA FROM COMPRA_SCPRA C "
        "LEFT JOIN COMPRA_SCPRA_IDTIPO T ON T.IDtSCPRA = C.IDtSCPRA "
        "LEFT JOIN sis_rs_empresa_diretoria_depto D ON D.DOE = C.DOE "
        "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = C.CUS "
        "LEFT JOIN ztr_status S ON S.SPS = C.SPS "
        "WHERE C.SIT_REG = 'E' AND C.NR_SCPRA = ?");
    plataforma::Parametros valores{NR_SCPRA};
    // Condition and value are added together, so the placeholders stay in step with the values:
    // NR_SCPRA first, IDtSCPRA second.
    if (IDtSCPRA != 9999) {
        sql += QStringLiteral(" AND C.IDtSCPRA = ?");
        valores.emplace_back(IDtSCPRA);
    }
    sql += QStringLiteral(" ORDER BY C.NR_SCPRA LIMIT 1");
    const plataforma::db::Recordset rs = services::consultarMeridano(sql, valores);
    if (rs.eof()) {
        plataforma::ui::mensagem(QStringLiteral("Solicitação de Compra não Localizado"));
        return false;
    }
    // 0 stands for "no status demanded": for other processes it is enough that the request was
    // found.
    const long long esperado = PSE == 706 ? 150 : (PSE == 707 ? 151 : 0);
    // Null is tested before the number is read, so a request without a status is refused.
    if (esperado != 0 && (rs.campo("SPS").ehNulo() || rs.campo("SPS").inteiro() != esperado)) {
        plataforma::ui::mensagem(QStringLiteral("Por Favor Verificar o Processo ,status >>") +
                                 rs.campo("STATUS").texto());
        return false;
    }
    return true;
}

}  // namespace services
