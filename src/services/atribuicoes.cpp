/*
 * Collects SET assignments and their bound values in two parallel lists, then joins them into one
 * UPDATE; the values must follow the order of the "?" marks.
 */
#include "atribuicoes.h"

#include "services/meridano.h"

namespace services {

void Atribuicoes::add(const char* coluna, const plataforma::Valor& v)
{
    colunas << QLatin1String(coluna) + QStringLiteral(" = ?");
    valores.push_back(v);
}

void Atribuicoes::literal(const QString& atribuicao)
{
    colunas << atribuicao;
}

void Atribuicoes::literal(const QString& atribuicao, const plataforma::Valor& v)
{
    colunas << atribuicao;
    valores.push_back(v);
}

long long ATUALIZAR_REGISTROS(const char* tabela, const char* condicao, const Atribuicoes& a,
                              const plataforma::Valor& chave)
{
    if (a.vazia()) return 0;
    plataforma::Parametros valores = a.valores;
    // The key goes last because the condition's "?" comes after those of the SET list: "SPS = ?"
    // with 450 binds 450, then the key.
    valores.push_back(chave);
    return executarNaMeridanoAberta(
        QStringLiteral("UPDATE %1 SET %2 WHERE %3")
            .arg(QLatin1String(tabela), a.colunas.join(QStringLiteral(", ")), QLatin1String(condicao)),
        valores);
}

}  // namespace services
