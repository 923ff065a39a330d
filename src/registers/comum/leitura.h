#pragma once
// How the registers' procedures read the rows the database answers: a column as the grids and
// displays show it, the rows of a list with their keys, and a party row's name, search cells and
// detail. The screens get what these build (valores.h, razao.h), never the rows themselves.

#include "registers/comum/razao.h"
#include "registers/comum/valores.h"

#include "platform/db.h"

#include <initializer_list>

namespace registers {

// The name a party row is shown by: empty when RAZAO_SOCIAL is Null; NOME_FILIAL for a branch
// row (CADASTRO "FILIAL"); RAZAO_SOCIAL otherwise.
QString NOME_RAZAO(const plataforma::db::Recordset& rs);
// The eight cells of a party in the search grid: code, name, type, "DDD-phone", "city - district",
// "state-UF", and the documents ("CNPJ -> …-IE -> …" for class J, "CPF -> …-RG -> …" for any
// other class).
QStringList LINHA_RAZAO(const plataforma::db::Recordset& rs);
// Every party row of a search: its code the key, LINHA_RAZAO its cells.
std::vector<LinhaRegistro> LINHAS_RAZAO(plataforma::db::Recordset rs);
// The party detail of the current row.
DetalheRazao DETALHE_RAZAO(const plataforma::db::Recordset& rs);
// The detail of the first row read; nothing when none was.
std::optional<DetalheRazao> DETALHE_RAZAO_LIDO(const plataforma::db::Recordset& rs);

// A column of the current row as the registers' grids and displays show it (a Null an empty text).
QString textoLido(const plataforma::db::Recordset& rs, const char* coluna);
// The columns `colunas` of the current row as textoLido shows them, in that order.
QStringList textosLidos(const plataforma::db::Recordset& rs, std::initializer_list<const char*> colunas);
// The rows of a list, one a row read: the columns `colunas` of each as textoLido shows them, the
// first its key.
std::vector<LinhaRegistro> linhasLidas(plataforma::db::Recordset rs, std::initializer_list<const char*> colunas);

}  // namespace registers
