#pragma once
// The branch picker's reading of the party tables: the branches (or headquarters) of one
// headquarters, the look-up of a picked name, and the headquarters' own name. The party type
// chooses the table (1 and 2 customers, 4 suppliers, 10 the own companies); the type and the
// headquarters code are the picker's texts, bound as numbers. A type without a table, or a
// headquarters code that is empty or no whole number, runs no query and finds nothing. Every
// procedure opens the "MERIDANO" connection and closes it before it returns.

#include <QString>
#include <QStringList>

#include <optional>

namespace dialogs {

// Whether the picker has a headquarters to work on: a party type with a table and a whole
// headquarters code.
bool MATRIZ_VALIDA(const QString& IDtRS, const QString& CMZ);

// What the list holds: the headquarters' branches by branch name, or its headquarters rows by
// legal name.
enum class ListaFilial { Filiais, Matrizes };
QStringList LISTAR_FILIAIS(const QString& IDtRS, const QString& CMZ, ListaFilial lista);

// The first row (lowest party code) of the headquarters with that branch name (a branch) or
// legal name (a headquarters row); Null columns as empty texts.
struct FilialEncontrada {
    QString CRS, CMZ, CNPJ;
};
std::optional<FilialEncontrada> BUSCAR_FILIAL(const QString& IDtRS, const QString& CMZ, const QString& nome,
                                              ListaFilial lista);

// The legal name of the headquarters row of that code (empty for a Null name).
std::optional<QString> BUSCAR_NOME_MATRIZ(const QString& IDtRS, const QString& CMZ);

}  // namespace dialogs
