/*
 * Extends G_SQL and G_SQL_VALORES together, so that a condition with one mark keeps marks and
 * values in step, and picks a report's help text.
 */
#include "listas_relatorio.h"

#include "platform/globais.h"

namespace services {

void CONDICAO(const char* texto, const plataforma::Valor& valor)
{
    G_SQL += QString::fromUtf8(texto);
    G_SQL_VALORES.push_back(valor);
}

QString AJUDA_PESQUISA_RELATORIO(bool pesquisaNaEntrada, const QString& comBotao)
{
    if (pesquisaNaEntrada) return comBotao;
    return QStringLiteral(
        "SELECIONE OS PARAMETROS DE PESQUISA - O BOTÃO PESQUISAR APARECE APOS A ESCOLHA DE UM PARAMETRO");
}

}  // namespace services
