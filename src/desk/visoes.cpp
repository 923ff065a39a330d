/*
 * Searches the tables its callers pass in, by exact name, for a view's condition and texts or an
 * order's clause.
 */
#include "visoes.h"

#include "comum.h"

namespace desk {

// The pointer leads into the caller's table and is valid only as long as that table.
const VisaoCaixa* VISAO_DA_CAIXA(std::span<const VisaoCaixa> visoes, const QString& nome)
{
    for (const VisaoCaixa& v : visoes)
        if (nome == u(v.nome)) return &v;
    return nullptr;
}

QStringList NOMES_DAS_VISOES(std::span<const VisaoCaixa> visoes)
{
    QStringList r;
    for (const VisaoCaixa& v : visoes) r << u(v.nome);
    return r;
}

QStringList NOMES_DAS_ORDENS(std::span<const OrdemCaixa> ordens)
{
    QStringList r;
    for (const OrdemCaixa& o : ordens) r << u(o.nome);
    return r;
}

// Matching clauses are joined, so a name must be unique in its table: two matches would give two
// ORDER BY.
QString CLAUSULA_DA_ORDEM(std::span<const OrdemCaixa> ordens, const QString& nome)
{
    QString r;
    for (const OrdemCaixa& o : ordens)
        if (nome == u(o.nome)) r += u(o.clausula);
    return r;
}

QString AVISO_COM_ITENS(std::span<const VisaoCaixa> visoes, const QString& nome)
{
    const VisaoCaixa* v = VISAO_DA_CAIXA(visoes, nome);
    return v && v->comItens ? u(v->comItens) : QString();
}

QString AVISO_VAZIA(std::span<const VisaoCaixa> visoes, const QString& nome)
{
    const VisaoCaixa* v = VISAO_DA_CAIXA(visoes, nome);
    return v && v->vazia ? u(v->vazia) : QString();
}

}  // namespace desk
