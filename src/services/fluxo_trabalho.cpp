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
        case Documento::SCPRA:
            return "CTRL = 'SCPRA' AND NR_CTRL = ? AND SIT_REG = 'E'";
    }
    return "1 = 0";
}

}  // namespace

long long ALTERAR(Documento documento, const plataforma::Valor& NR_CTRL, const Atribuicoes& a)
{
    return ATUALIZAR_REGISTROS("FLUXO_TRABALHO", condicao(documento), a, NR_CTRL);
}

long long MUDAR_STATUS_OS(const plataforma::Valor& NR_OS, const plataforma::Valor& SPS)
{
    if (SPS.ehNulo()) return 0;
    return executarNaMeridanoAberta(
        QStringLiteral("UPDATE FLUXO_TRABALHO SET SPS = ?, "
                       "PSE = COALESCE((SELECT Z.OUT_PSE FROM ztr_status Z WHERE Z.SPS = ?), 0), "
                       "COMENTARIO = COALESCE((SELECT Z.STATUS FROM ztr_status Z WHERE Z.SPS = ?), COMENTARIO) "
                       "WHERE CTRL = 'OS' AND NR_CTRL = ? AND SIT_REG = 'E'"),
        {SPS, SPS, SPS, NR_OS});
}

}  // namespace services::fluxo_trabalho
