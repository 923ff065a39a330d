/*
 * Each function here builds one UPDATE limited to rows with SIT_REG = 'E' and returns the count
 * its helper hands back; the two that take an Atribuicoes leave the SET list to
 * ATUALIZAR_REGISTROS.
 */
#include "retorno_os.h"

#include "services/meridano.h"

namespace services::retorno_os {

using plataforma::Valor;

long long ALTERAR(const Valor& NR_OS, const Atribuicoes& a)
{
    return ATUALIZAR_REGISTROS("fiscal_lfrelretorno", "NR_OS = ? AND SIT_REG = 'E'", a, NR_OS);
}

long long ALTERAR_DA_NOTA(const Valor& NR_FISCAL, const Atribuicoes& a)
{
    return ATUALIZAR_REGISTROS("fiscal_lfrelretorno", "SIT_REG = 'E' AND NR_FISCAL = ?", a, NR_FISCAL);
}

long long MUDAR_STATUS(const Valor& NR_OS, long long SPS)
{
    return executarNaMeridanoAberta(
        QStringLiteral("UPDATE fiscal_lfrelretorno SET SPS = ? WHERE NR_OS = ? AND SIT_REG = 'E'"), {SPS, NR_OS});
}

// Unbilled means SIT_FAT = 'E' here; with LIMITE 10, a unit received 10 days before HOJE stays
// "OK" and one received 11 days before turns "FP".
long long ATUALIZAR_PRAZO(const QDate& HOJE, long long LIMITE, const QString& condicao,
                          const plataforma::Parametros& valores)
{
    // Placeholders bind by position: HOJE and LIMITE fill the CASE, which stands ahead of the
    // question marks in condicao.
    plataforma::Parametros todos{Valor(HOJE), Valor(LIMITE)};
    todos.insert(todos.end(), valores.begin(), valores.end());
    return executarNaMeridanoAberta(
        QStringLiteral("UPDATE fiscal_lfrelretorno SET PRAZO = CASE WHEN DATEDIFF(?, DT_RCTO) > ? "
                       "THEN 'FP' ELSE 'OK' END WHERE SIT_REG = 'E' AND SIT_FAT = 'E' AND "
                       "DT_RCTO IS NOT NULL") +
            condicao,
        todos);
}

}  // namespace services::retorno_os
