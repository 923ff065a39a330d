#pragma once
// What the stock lookup of a purchase request reads: its query kinds as one table (the search
// frame each shows, its caption, the product column it compares and when the stock options list
// again), the stock grid (the live stock products of the request's stock kind that the search in
// force selects, sixteen cells each), the register rows of the "DG-" kinds, the part register's
// code check, the picked product's detail, and the open purchase request of a part raised from
// service. Every procedure opens the "MERIDANO" connection and closes it before it returns;
// typed values are bound (a key that is no whole number matches nothing). No widget.

#include "service/parts/acesso_estoque.h"

#include "registers/comum/valores.h"

#include "services/grades.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace purchasing {

// --- the query kinds

// The search frame a kind shows.
enum class QuadroConsulta {
    NENHUM,       // no frame: no input
    REGISTRO,     // FRAPROCURA: a register's name picked or typed in CMBPROCURAR
    CODIGO,       // FRACODIGOPECA: a code typed in TXTCODIGOESTOQUE, Enter
    NOME,         // FRAGRID: a name typed in TXTPESQUISA
    PART_NUMBER,  // FRAPNCLIENTE: a part-number rule in CMBPARTN, a part number in TXTPNCLIENTE
};
// What the kind's product column is compared with.
enum class ValorConsulta {
    NENHUM,        // no condition
    CHAVE,         // the register code chosen (LBLCODPROCURA), when there is one
    CHAVE_SEMPRE,  // the product key the part number found (LBLCODPROCURA); none found: no product
    TEXTO,         // the code typed, as text
    CODPROD,       // the code typed, as a product key
    NOME,          // the name typed, by the match position
};
// When "Atual" and "Geral" list the products again at once.
enum class RecargaConsulta { NUNCA, COM_CHAVE, COM_CODIGO, COM_NOME };

struct ConsultaSolcpra {
    const char* nome;
    QuadroConsulta quadro;
    const char* legenda;  // FRAPROCURA's or FRACODIGOPECA's caption, or the name prompt LBLMNOME
    int largura;          // the code box's width in twips (code kinds)
    const char* coluna;   // the product column compared (nullptr: none)
    ValorConsulta valor;
    RecargaConsulta recarga;
    int idtrs;  // party type of the part-number rules: 1 customers, 4 suppliers
};
// The kind of that name; nullptr for a kind the lookup does not know (no frame, no condition).
const ConsultaSolcpra* CONSULTA_SOLCPRA(const QString& nome);

// Whether a stock option lists the products again at once: the input of the kind in force holds
// something (the register code chosen, the code typed or the name typed, as the kind says).
bool RECARREGAR_COM_OPCAO(const QString& consulta, const QString& codProcura, const QString& codigo,
                          const QString& pesquisa);

// The two captions of the name frame: a search on Enter, or at every change of the text.
inline const QString BUSCA_ENTER = QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER");
inline const QString BUSCA_AO_DIGITAR = QStringLiteral("GRID DIRETO - DIGITE -BUSCA DETALHADA");

// --- the stock grid and the register rows

inline constexpr std::array<services::grade::Coluna, 16> COLUNAS_ESTOQUE_SOLCPRA{{
    {"CÓDIGO", 1000, services::grade::CENTRO},
    {"DESCRIÇÃO DA PEÇA", 6500, services::grade::ESQUERDA},
    {"VENDA", 1200, services::grade::CENTRO},
    {"REVENDA", 1200, services::grade::CENTRO},
    {"DISPONIVEL", 1100, services::grade::CENTRO},
    {"PEDIDO", 900, services::grade::CENTRO},
    {"ESTOQUE", 900, services::grade::CENTRO},
    {"GARANTIA", 1200, services::grade::CENTRO},
    {"PRODUÇÃO", 1500, services::grade::SEM_ALINHAMENTO},
    {"PART.NUMBER", 2000, services::grade::SEM_ALINHAMENTO},
    {"PN IBM", 1500, services::grade::SEM_ALINHAMENTO},
    {"FABRICANTE", 2000, services::grade::ESQUERDA},
    {"RSVA", 900, services::grade::CENTRO},
    {"MTGE", 900, services::grade::CENTRO},
    {"CTVAL", 1000, services::grade::ESQUERDA},
    {"CODPROD", 1000, services::grade::ESQUERDA},
}};

// The state of the lookup a stock search reads.
struct FiltroEstoqueSolcpra {
    QString TE;                  // the stock kind's code (LBLTE); empty: none
    QString CPE;                 // the production kind (LBLCPE); empty: none
    bool producaoTodos = false;  // the production list shows "TODOS": no production condition
    bool atual = false;          // "Atual": only products with a balance of the stock kind
    QString consulta;            // the query kind
    QString codProcura;          // the code the last search chose (LBLCODPROCURA)
    QString codigo;              // the code typed (TXTCODIGOESTOQUE)
    QString pesquisa;            // the name typed (TXTPESQUISA)
    registers::Casamento casamento = registers::Casamento::QualquerParte;
    QString ordem;  // the ordering list's text
};
// The live products (TC 'E') the filter selects, one row each with its sixteen cells (CÓDIGO to
// CODPROD; a price "##,###,##0.00", a counter as stored, a warranty or manufacturer without its
// row "Descadastrado", "PN IBM" and "CTVAL" empty), keyed by CODPROD, in the list's order.
std::vector<service::LinhaEstoque> LER_ESTOQUE_SOLCPRA(const FiltroEstoqueSolcpra& filtro);

// The live entries of the "DG-" kind's register whose name matches the text typed, each a
// register row (service::MARCA_OPCAO, the register's word, the code, the name) keyed by its code;
// none for any other kind. The register rows' layout is service::AJUSTAR_GRADE_OPCOES_ESTOQUE.
std::vector<service::LinhaEstoque> LER_REGISTROS_SOLCPRA(const QString& consulta, const QString& pesquisa,
                                                         registers::Casamento casamento);

// Whether the stock part register (ESTOQUE) has a part of that code.
bool EXISTE_PECA_ESTOQUE(const QString& C_PECA);

// --- the picked product

// The live product as the detail shows it: each text as read ("" for Null), the four counters
// "0" for Null, the situation only where the stock record names one. The stock the detail shows
// under "ESTOQUE" is the product's current stock (QTD_ATUAL), as the stock grid's "ESTOQUE"
// column: QPEV counts the units on open sale orders, not the units on the shelf.
struct ProdutoSolcpra {
    QString CODIGO, NOME_PRODUTO, DESCRICAO_PRODUTO, CPE, uCOM, NCM, PARTNUMBER, CG, GARANTIA, SITUACAO;
    QString QTD_ATUAL, QTD_PEDIDO, QTD_RSVA, QTD_MTGE, QTD_SALDO;
};
std::optional<ProdutoSolcpra> BUSCAR_PRODUTO_SOLCPRA(long long CODPROD);

// The purchase request raised from service (ESTOQUE_SCPRA_PEDIDO) that is still open for the part
// of code C_PECA (an item not finished, 'F'), or, for a part outside the register, of that name
// (its request not finished): its number as stored; nothing when there is none.
std::optional<QString> SOLICITACAO_ABERTA_DA_PECA(const QString& C_PECA);
std::optional<QString> SOLICITACAO_ABERTA_DO_NOME(const QString& NOME_PECA);
// The refusal that names it.
QString AVISO_SOLICITACAO_ABERTA(const QString& NR_SCPRA);

}  // namespace purchasing
