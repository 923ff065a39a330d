#pragma once
// Customer part numbers (SIS_PRODUTO_PNCLIENTE: a customer's part number tied to one own product
// under a part-number rule), the process-type record of those under the rule "IBM"
// (SIS_PRODUTO_PNCLIENTE_IBM with a type of IBM_TPPROCESSO and a CEI code), and the family of a
// product written into the product and its active part numbers. The product search of the
// product selection panel. Rows are never removed: a deletion marks them 'X'. A relation and its
// process-type record are written and deleted together, all or nothing.

#include "registers/comum/valores.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace registers {

// --- product search of the selection panel

enum class BuscaProduto { Codigo, Nome, PnCliente };
// What the search reads beside the product and a customer part number of it: nothing, the
// product's family and the part number's rule key, or those and the rule's name.
enum class LeituraProduto { Produto, Familia, FamiliaERegra };

// A product of the panel as its labels show it: a Null code shows empty, the name of a Null rule
// too (the rule's name read only under FamiliaERegra); the product's name and part number stay
// apart from an empty text when Null.
struct ProdutoPainel {
    QString CODPROD, CODIGO, cPARTN, PARTN, cFamProd;
    std::optional<QString> NOME_PRODUTO, PN_CLIENTE;
};
// The first product PRODUTO_DO_PAINEL finds; nothing when it finds none.
std::optional<ProdutoPainel> BUSCAR_PRODUTO_DO_PAINEL(BuscaProduto busca, const QString& texto, const QString& TC,
                                                      LeituraProduto leitura);

// --- customer part numbers

struct RelacaoPn {
    QString PN_CLIENTE, NOME_PNCLIENTE;
    long long CODPROD = 0, cPARTN = 0;
    // the process-type record, written only under the rule "IBM"
    bool comTipoProcesso = false;
    std::optional<long long> cTPIBM;
    QString CEI;
};

// An active relation of the product under the rule other than `exceto`.
bool RELACAO_PN_EXISTE(long long CODPROD, long long cPARTN, std::optional<long long> exceto);
// Inserts an active stock relation with the user, today and now, and its process-type record;
// answers the relation's key.
long long INCLUIR_PNCLIENTE(const RelacaoPn& r);
// The relation's product, rule, part number and name; its process-type record updated, or
// inserted when the relation has none.
void ALTERAR_PNCLIENTE(long long cPNCLIENTE, const RelacaoPn& r);
// The relation and its process-type record marked 'X'.
void EXCLUIR_PNCLIENTE(long long cPNCLIENTE);

// The relation of LER_PNCLIENTE as its screens show it: texts, a Null as empty; the rule's,
// family's and process type's names empty without their code.
struct PnCliente {
    QString PN_CLIENTE, NOME_PNCLIENTE, cPARTN, PARTN, cFamProd, NOME_FAMILIA, FAMILIA, CODPROD, CODIGO, cTPIBM, TP,
        NOME_PROCESSO, CEI;
    bool semFamilia = true;  // the product has no family (cFamProd Null)
    ProdutoPainel produto;   // the relation's product, for the selection panel
};
// The active relation of that key; nothing when none has it.
std::optional<PnCliente> BUSCAR_PNCLIENTE(long long cPNCLIENTE);
// The active relations whose part number ("PN CLIENTE"), name ("NOME PN CLIENTE") or product name
// ("NOME PRODUTO") contains the text (any other field: all), of stock products only when
// `somenteEstoque`, as the search grid's rows (each keyed by its relation): cPNCLIENTE, PARTN,
// PN_CLIENTE, NOME_PNCLIENTE, CODIGO, NOME_PRODUTO.
std::vector<LinhaRegistro> LINHAS_PNCLIENTES(const QString& campo, const QString& texto, bool somenteEstoque);

// --- process types of the rule "IBM"

// The active process type of that name; nothing when none has it.
std::optional<long long> TIPO_PROCESSO_ATIVO(const QString& NOME_PROCESSO);
// The short code of a process type ("NÃO OBTIDO-STR" without the row, "VERIFICAR CAMPO NULO" when
// it has none).
QString TP_DO_TIPO(long long cTPIBM);

// --- families of products

// The active family of the rule with that name; nothing when none has it.
std::optional<long long> FAMILIA_DA_REGRA_POR_NOME(long long cPARTN, const QString& NOME_FAMILIA);
// The code of a family ("NÃO OBTIDO-STR" without the row, "VERIFICAR CAMPO NULO" when Null).
QString CODIGO_DA_FAMILIA(long long cFamProd);
// The active product already has that family.
bool PRODUTO_COM_FAMILIA(long long CODPROD, long long cFamProd);
// The family into the active product and every active customer part number of it, together.
void GRAVAR_FAMILIA_DO_PRODUTO(long long CODPROD, long long cFamProd);

}  // namespace registers
