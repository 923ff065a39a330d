/*
 * Keeps column names and values in two parallel lists, filled through operator[] and turned by
 * gravar into one INSERT with a placeholder per column.
 */
#include "nova_linha.h"

namespace plataforma::db {

NovaLinha::NovaLinha(const QString& tabela) : tabela_(identificador(tabela)) {}

int NovaLinha::indice(const QString& coluna) const
{
    for (int i = 0; i < colunas_.size(); ++i)
        if (colunas_[i].compare(coluna, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

Valor& NovaLinha::operator[](const QString& coluna)
{
    int i = indice(coluna);
    if (i < 0) {
        // Name and value are appended together, so an index means the same column in both lists.
        colunas_ << identificador(coluna);
        valores_.emplace_back();
        i = static_cast<int>(colunas_.size()) - 1;
    }
    // The reference holds only until another new column is added, since the vector may then
    // reallocate.
    return valores_[static_cast<size_t>(i)];
}

Valor NovaLinha::valor(const QString& coluna) const
{
    const int i = indice(coluna);
    return i < 0 ? Valor() : valores_[static_cast<size_t>(i)];
}

long long NovaLinha::gravar(const Conexao& conexao) const
{
    if (colunas_.isEmpty()) throw ErroExecucao(3021, QStringLiteral("No current record"));
    QStringList marcas;
    // Two columns give "?, ?", matched by position with valores_.
    for (qsizetype i = 0; i < colunas_.size(); ++i) marcas << QStringLiteral("?");
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(tabela_, colunas_.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
    conexao.executar(sql, valores_);
    return conexao.ultimoIdInserido();
}

}  // namespace plataforma::db
