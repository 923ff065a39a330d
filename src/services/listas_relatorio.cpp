#include "listas_relatorio.h"

#include "platform/globais.h"
#include "platform/texto.h"

namespace services {

void CONDICAO(const char* texto, const plataforma::Valor& valor)
{
    G_SQL += QString::fromUtf8(texto);
    G_SQL_VALORES.push_back(valor);
}

QString DATA_LISTA(const plataforma::Valor& v)
{
    return v.ehNulo() ? QString() : plataforma::texto::data(v.data());
}

}  // namespace services
