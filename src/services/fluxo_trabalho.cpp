/*
 * Writes changes to workflow rows by two routes. ALTERAR pairs the caller's assignments with the
 * condition that condicao picks for the document kind, while both status moves go through
 * mudarStatus, whose single UPDATE derives the process and comment from the status itself. Both
 * routes return the count they get from the call that runs the statement.
 */
#include "fluxo_trabalho.h"

#include "services/meridano.h"

namespace services::fluxo_trabalho {

namespace {

const char* condicao(Documento documento)
{
    switch (documento) {
        case Documento::OS:
            return "CTRL = 'OS' AND NR_CTRL = ? AND SIT_REG = 'E'";
        case Documento::RMR:
            return "CTRL = 'RMR' AND NR_CTRL = ? AND SIT_REG = 'E'";
        case Documento::RMX:
            return "CTRL = 'RMX' AND NR_CTRL = ? AND SIT_REG = 'E'";
        case Documento::RME:
            return "CTRL = 'RME' AND NR_CTRL = ? AND SIT_REG = 'E'";
        case Documento::SCPRA:
            return "CTRL = 'SCPRA' AND NR_CTRL = ? AND SIT_REG = 'E'";
    }
    return "1 = 0";
}

// The live row of the document of kind CTRL at status SPS, the process that follows the status and
// its text.
long long mudarStatus(const char* CTRL, const plataforma::Valor& NR_CTRL, const plataforma::Valor& SPS)
{
    // A null status stops here, so the row keeps its status, process and comment.
    if (SPS.ehNulo()) return 0;
    // SPS is bound three times because each placeholder takes its own value: the new status, then
    // the two lookups. For a status with no ztr_status row, PSE becomes 0 while COMENTARIO keeps
    // its old text.
    return executarNaMeridanoAberta(
        QStringLiteral("UPDATE FLUXO_TRABALHO SET SPS = ?, "
                       "PSE = COALESCE((SELECT Z.OUT_PSE FROM ztr_status Z WHERE Z.SPS = ?), 0), "
                       "COMENTARIO = COALESCE((SELECT Z.STATUS FROM ztr_status Z WHERE Z.SPS = ?), COMENTARIO) "
                       "WHERE CTRL = ? AND NR_CTRL = ? AND SIT_REG = 'E'"),
        {SPS, SPS, SPS, QString::fromLatin1(CTRL), NR_CTRL});
}

}  // namespace

long long ALTERAR(Documento documento, const plataforma::Valor& NR_CTRL, const Atribuicoes& a)
{
    return ATUALIZAR_REGISTROS("FLUXO_TRABALHO", condicao(documento), a, NR_CTRL);
}

long long MUDAR_STATUS_OS(const plataforma::Valor& NR_OS, const plataforma::Valor& SPS)
{
    return mudarStatus("OS", NR_OS, SPS);
}

long long MUDAR_STATUS_RME(const plataforma::Valor& RME, const plataforma::Valor& SPS)
{
    return mudarStatus("RME", RME, SPS);
}

}  // namespace services::fluxo_trabalho
