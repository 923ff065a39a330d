#pragma once
// A row being added to a table: its columns are set one by one (by name, without regard to
// case) and the row is saved with one INSERT whose values are all bound. Columns not set are
// left to the table's defaults. The table and column names come from code and are checked as
// identifiers.

#include "db.h"
#include "valor.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace plataforma::db {

class NovaLinha {
public:
    explicit NovaLinha(const QString& tabela);

    // The value of a column, added (Null) when it was not set yet.
    Valor& operator[](const QString& coluna);
    // The value set for a column; Null when none was.
    Valor valor(const QString& coluna) const;
    bool tem(const QString& coluna) const { return indice(coluna) >= 0; }
    const QString& tabela() const { return tabela_; }
    const QStringList& colunas() const { return colunas_; }

    // Saves the row; returns the key the INSERT got from AUTO_INCREMENT (0 when none). A row
    // with no column set is runtime error 3021 ("no current record").
    long long gravar(const Conexao& conexao) const;

private:
    int indice(const QString& coluna) const;
    QString tabela_;
    QStringList colunas_;
    std::vector<Valor> valores_;
};

}  // namespace plataforma::db
