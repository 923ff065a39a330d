/*
 * Moves a service order's live position to a new status or set of assignments, each call being one
 * UPDATE with bound values. No call treats zero changed rows as an error, so a caller that needs
 * the row to exist must check the count it gets back.
 */
#include "posicao_os.h"

#include "services/meridano.h"

namespace services::posicao_os {

long long MUDAR_STATUS(const plataforma::Valor& NR_OS, const plataforma::Valor& SPS)
{
    return executarNaMeridanoAberta(
        QStringLiteral("UPDATE os_arquivo_posicao SET SPS = ? WHERE NR_OS = ? AND SIT_REG = 'E'"), {SPS, NR_OS});
}

long long MUDAR_STATUS_DO_ENVIO(long long NR_ENVIO, const plataforma::Valor& SPS)
{
    // The subquery takes the dispatch's live OS_CTRLEPF rows only, so an order whose record there
    // is no longer live keeps its position. The status is bound first because its placeholder
    // comes first.
    return executarNaMeridanoAberta(
        QStringLiteral("UPDATE os_arquivo_posicao SET SPS = ? WHERE SIT_REG = 'E' AND NR_OS IN "
                       "(SELECT NR_OS FROM OS_CTRLEPF WHERE SIT_REG = 'E' AND NR_ENVIO = ?)"),
        {SPS, NR_ENVIO});
}

long long ALTERAR(const plataforma::Valor& NR_OS, const Atribuicoes& a)
{
    return ATUALIZAR_REGISTROS("os_arquivo_posicao", "NR_OS = ? AND SIT_REG = 'E'", a, NR_OS);
}

}  // namespace services::posicao_os
