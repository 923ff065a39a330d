#pragma once
// The classification of a service product (manufacturer → brand → equipment type → product
// class, and the brand's models), its units, and the searches of the product register: the
// lookups that turn a chosen name into its code, the lists of each level, and the result grid's
// query. Each opens the shared connection for its call; names are bound as text values.

#include "registers/comum/valores.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace registers {

struct Fabricante {
    long long CFABR = 0;
    QString IDFABR;
};
// The active manufacturer of that name (the first row), or, with `qualquerSituacao`, a
// manufacturer of that name whatever its status.
std::optional<Fabricante> BUSCAR_FABRICANTE(const QString& FABRICANTE, bool qualquerSituacao = false);
// The names of the active brands of a manufacturer, in the table's order.
QStringList LISTAR_MARCAS_FABRICANTE(long long CFABR);
// The active brand of that name among a manufacturer's brands.
std::optional<long long> BUSCAR_MARCA(const QString& MARCA, long long CFABR);
// The names of the equipment types linked to a brand by its active links (a type linked twice
// comes twice).
QStringList LISTAR_EQUIPAMENTOS_MARCA(long long CMAR);
// The active equipment type of that name; with a brand, only among the types linked to it.
std::optional<long long> BUSCAR_EQUIPAMENTO(const QString& NOME_EQP, std::optional<long long> CMAR = std::nullopt);
// The names of the active product classes of an equipment type.
QStringList LISTAR_CLASSES_EQUIPAMENTO(long long EQP);
// The active product class of that name among an equipment type's classes.
std::optional<long long> BUSCAR_CLASSE(const QString& CLASSE_PRODUTO, long long EQP);
// The active model of that name among a brand's models.
std::optional<long long> BUSCAR_MODELO(const QString& NOME_MODELO, long long CMAR);
// The active part-number scheme of that name.
std::optional<long long> BUSCAR_ESQUEMA_PARTN(const QString& PARTN);

// A unit's key and abbreviation by its name, whatever its status (the first row).
struct Unidade {
    long long chave = 0;
    QString sigla;
};
std::optional<Unidade> BUSCAR_UNIDADE_COMERCIAL(const QString& NOME);
std::optional<Unidade> BUSCAR_UNIDADE_TRIBUTARIA(const QString& NOME);

// The code of a classification name for a search kind ("FABRICANTE", "MODELO",
// "TIPO EQUIPAMENTO", "CLASSE PRODUTO"), whatever its status; nothing for another kind or an
// unknown name.
std::optional<long long> BUSCAR_CODIGO_PESQUISA(const QString& TIPO, const QString& NOME);

// The key of the live service product whose code is the text, the first one.
std::optional<long long> BUSCAR_PRODUTO_POR_CODIGO(const QString& CODIGO);
// The key of the live service product that carries the customer part number (the part-number
// row's own status is not looked at), the first one.
std::optional<long long> BUSCAR_PRODUTO_POR_PN(const QString& PN_CLIENTE);

// The result grid's query: live service products, one row per customer part number, filtered by
// the search kind and ordered by the order text.
struct FiltroPesquisa {
    QString tipo;     // the kind box's text
    QString codigo;   // LBLCODPESQUISA (classification kinds)
    QString codprod;  // LBLCODPROD (kind "CODIGO")
    QString nome;     // the name typed (kind "DIRETO GRID")
    using Casamento = registers::Casamento;
    Casamento casamento = Casamento::Nenhum;
    QString ordem;  // "Produto", "Codigo", "PN Cliente"; anything else: unsorted
};
// The filter's products as the register's result grid's rows (each keyed by its product): CODPROD,
// CODIGO, NOME_PRODUTO, PN_CLIENTE, NOME_EQP, CLASSE_PRODUTO, FABRICANTE, MARCA, DM, each as read (a
// Null an empty text).
std::vector<LinhaRegistro> LINHAS_PRODUTOS_PESQUISA(const FiltroPesquisa& filtro);

}  // namespace registers
