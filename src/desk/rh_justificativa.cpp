/*
 * Finds the employee behind a user, looks up the code of a reason and files a justification, with
 * one bound statement each through services::consultarMeridano or services::inserirMeridano.
 */
#include "rh_justificativa.h"
#include "banco.h"

#include "services/meridano.h"

#include "platform/regras.h"

namespace desk {

std::optional<Funcionario> BUSCAR_FUNCIONARIO_USUARIO(long long CUS)
{
    const Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT B.CRS, B.RAZAO_SOCIAL FROM sis_srs_usuario A LEFT JOIN sis_rs_funcionario B ON B.cRS = A.CRS "
            "WHERE A.SIT_REG = 'E' AND A.CUS = ? LIMIT 1"),
        {CUS});
    // The left join still gives a row for a user without an employee, with CRS Null, so both tests
    // are needed.
    if (rs.eof() || rs["CRS"].ehNulo()) return std::nullopt;
    return Funcionario{rs["CRS"].texto(), rs["RAZAO_SOCIAL"].texto()};
}

long long BUSCAR_MOTIVO_JUSTIFICATIVA(long long IDtJRH, const QString& MOTIVO)
{
    const Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT MotJRH FROM rh_justificativa_motivo WHERE IDtJRH = ? AND MOTIVO_JUSTIFICATIVA = ? LIMIT 1"),
        {IDtJRH, MOTIVO});
    // 0 stands for a reason not found under that type.
    if (rs.eof()) return 0;
    return regras::inteiro(rs["MotJRH"].texto()).value_or(0);
}

long long GRAVAR_JUSTIFICATIVA(const Justificativa& j)
{
    // An impossible date such as "31/02/2024" throws before anything is inserted.
    const QDate ocorrencia = QDate::fromString(j.DT_OJRH, QStringLiteral("dd/MM/yyyy"));
    if (!ocorrencia.isValid()) throw regras::ValorRecusado(j.DT_OJRH);
    // The values follow the column list's order. The justification is cut to LIMITE_JUSTIFICATIVA
    // characters without notice.
    return services::inserirMeridano(
        QStringLiteral(
            "INSERT INTO rh_justificativa (IDtJRH, MotJRH, DT_OJRH, COMPROVANTE, JUSTIFICATIVA, CF, CUS, DT_EM, HR_EM, "
            "SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
        {regras::codigoOuNulo(j.IDtJRH), regras::codigoOuNulo(j.MotJRH), Valor(ocorrencia),
         regras::textoOuNulo(j.COMPROVANTE), regras::textoOuNulo(j.JUSTIFICATIVA.left(LIMITE_JUSTIFICATIVA)),
         regras::codigoOuNulo(j.CF), j.CUS, Valor(j.DT_EM), j.HR_EM.toString("HH:mm:ss")});
}

}  // namespace desk
