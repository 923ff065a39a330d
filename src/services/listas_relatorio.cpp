#include "listas_relatorio.h"

#include "platform/globais.h"

namespace services {

void CONDICAO(const char* texto, const plataforma::Valor& valor)
{
    G_SQL += QString::fromUtf8(texto);
    G_SQL_VALORES.push_back(valor);
}

}  // namespace services
