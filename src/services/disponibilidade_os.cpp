#include "disponibilidade_os.h"

#include "services/meridano.h"

namespace services::disponibilidade_os {

using plataforma::Valor;

long long ALTERAR(const Valor& NR_OS, const Atribuicoes& a)
{
    return ATUALIZAR_REGISTROS("os_disponivel", "SIT_REG = 'E' AND NR_OS = ?", a, NR_OS);
}

long long ALTERAR_DO_PROTOCOLO_RMX(const Valor& RMX, const Atribuicoes& a)
{
    return ATUALIZAR_REGISTROS("os_disponivel", "SIT_REG = 'E' AND RMX = ?", a, RMX);
}

long long MUDAR_STATUS(const Valor& NR_OS, const Valor& SPS)
{
    return executarNaMeridanoAberta(
        QStringLiteral("UPDATE os_disponivel SET SPS = ? WHERE NR_OS = ? AND SIT_REG = 'E'"), {SPS, NR_OS});
}

long long EXCLUIR(const Valor& NR_OS)
{
    return executarNaMeridanoAberta(QStringLiteral("DELETE FROM os_disponivel WHERE NR_OS = ? AND SIT_REG = 'E'"),
                                    {NR_OS});
}

}  // namespace services::disponibilidade_os
