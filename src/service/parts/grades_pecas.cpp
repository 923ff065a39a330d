/*
 * Fills the parts grids from database rows, with each layout described by two parallel lists:
 * captions with width and alignment, and field names with their text form. A loader calls its
 * AJUSTAR function first, then runs its query and writes each row's fields by position, so both
 * lists must agree in length and order. The loaders for sale items share carregarItensVendas and
 * differ in the condition and field list they pass. Loaders that query G_CONEXAO hold a
 * ConexaoDoEscopo and put their statement in the global G_SQL; the stock and budget readers go
 * through services::consultarMeridano instead. The budget lines are read apart from the grid, so
 * they can be had without one.
 */
#include "grades_pecas.h"

#include "service/comum/linhas_grade.h"
#include "services/grades.h"
#include "services/grades_campos.h"

#include "core/conexao.h"
#include "services/interno.h"
#include "services/meridano.h"
#include "platform/globais.h"
#include "platform/grade.h"
#include "platform/regras.h"

#include <array>
#include <vector>

namespace service {

using plataforma::Valor;
using plataforma::db::Recordset;
using plataforma::ui::ModeloGrade;
namespace grade = services::grade;

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");
constexpr int ALINHAMENTO_GERAL = 9;

// The line's keys (its own key from the column `chave`) and its sums.
LinhaPecasOs chaves(const Recordset& rs, const char* chave)
{
    // CODPROD may be Null on an item; it then stays an empty optional, so the caller can tell "no
    // part" from part 0.
    const Valor& codprod = rs["CODPROD"];
    // The key is read in the same form (LIDO) as the grid's fields, so it matches the cell's text
    // where the layout has a column for it.
    return {grade::texto(rs[chave], grade::Forma::LIDO),
            codprod.ehNulo() ? std::nullopt : std::optional<long long>(codprod.inteiro())};
}

// Adds one written line to the totals. The query must select QTDE, vCPECA, CODPROD and the column
// named by `chave`. Counting is per grid line, not per distinct item: a sale item of QTDE 3 linked
// to two request items gives two lines and adds 6.
void somar(TotaisPedidoOs& totais, const Recordset& rs, const char* chave)
{
    ++totais.linhas;
    totais.itens.push_back(chaves(rs, chave));
    const Valor& qtde = rs["QTDE"];
    const Valor& valor = rs["vCPECA"];
    if (!qtde.ehNulo()) totais.quantidade += qtde.decimal();
    // A line without a part value still counts in `quantidade`. QTDE 2 at vCPECA 10.50 adds 2 and
    // 21.00; QTDE 2 with a Null vCPECA adds 2 and leaves `valor` as it was.
    if (!qtde.ehNulo() && !valor.ehNulo()) totais.valor += valor.decimal() * qtde.decimal();
}

// Columns 1 to 9 are the same on both layouts of the bench's parts grid (the request screen's
// temporary order has 1 to 8), so that whoever reads the grid finds the part, the quantity and the
// request number at 1, 4 and 9 whichever layout ran last.
constexpr std::array<grade::Coluna, 9> COLUNAS_PECA{{
    {"CODPROD", 900, grade::CENTRO},
    {"CÓDIGO", 750, grade::CENTRO},
    {"DESCRIÇÃO DA PEÇA", 5000, grade::ESQUERDA},
    {"QTDE", 900, grade::CENTRO},
    {"QTDE DEV", 1000, grade::CENTRO},
    {"QTDE SPE", 1300, grade::CENTRO},
    {"QTDE BAIXA", 1300, grade::CENTRO},
    {"QTDE SALDO", 1300, grade::CENTRO},
    {"NR STP", 1300, grade::CENTRO},
}};

// Entry i fills the column captioned by entry i of COLUNAS_PECA; a change to one needs the same
// change at the same place in the other. NR_STP must stay last, because the shorter temporary
// layout is made by taking the first 8 entries.
constexpr std::array<grade::Campo, 9> CAMPOS_PECA{{
    {"CODPROD", grade::Forma::LIDO},
    {"CODIGO", grade::Forma::LIDO},
    {"NOME_PRODUTO", grade::Forma::LIDO},
    {"QTDE", grade::Forma::LIDO},
    {"QTD_DEV", grade::Forma::LIDO},
    {"QTD_SPE", grade::Forma::LIDO},
    {"QTD_BAIXA", grade::Forma::LIDO},
    {"QTD_SALDO", grade::Forma::LIDO},
    {"NR_STP", grade::Forma::LIDO},
}};

// A layout of the parts grid: the key column, the part's columns 1 to `pecas`, then `depois`.
template <class T>
std::vector<T> juntar(const T& chave, const std::array<T, 9>& peca, size_t pecas, std::initializer_list<T> depois)
{
    std::vector<T> r{chave};
    // `pecas` may not pass 9, the size of the array. With 8 and nothing after, the result has 1 +
    // 8 = 9 entries; with 9 and two after, 1 + 9 + 2 = 12.
    r.insert(r.end(), peca.begin(), peca.begin() + static_cast<long>(pecas));
    r.insert(r.end(), depois);
    return r;
}

std::vector<grade::Coluna> colunasTemp(bool comNrStp)
{
    return juntar(grade::Coluna{"IDpPedServ", 1000, grade::CENTRO}, COLUNAS_PECA, comNrStp ? 9 : 8, {});
}

// Takes the same flag as colunasTemp: were the two called with different values, the fields and
// the laid-out columns would differ by one.
std::vector<grade::Campo> camposTemp(bool comNrStp)
{
    return juntar(grade::Campo{"IDpPedServ", grade::Forma::LIDO}, CAMPOS_PECA, comNrStp ? 9 : 8, {});
}

const std::vector<grade::Coluna> COLUNAS_OSVDA_PEDIDO =
    juntar(grade::Coluna{"IDpOSVDA", 1000, grade::CENTRO}, COLUNAS_PECA, 9,
           {grade::Coluna{"IDpSTP", 1300, grade::CENTRO}, grade::Coluna{"STATUS", 7000, grade::ESQUERDA}});

// The first field is read by the name IDpOSVDA whatever the origin of the row, so a query on
// another table has to give its key that alias, as CARREGAR_GRADE_DEVOLUCAO_STP does.
const std::vector<grade::Campo> CAMPOS_OSVDA_PEDIDO =
    juntar(grade::Campo{"IDpOSVDA", grade::Forma::LIDO}, CAMPOS_PECA, 9,
           {grade::Campo{"IDpSTP", grade::Forma::LIDO}, grade::Campo{"STATUS", grade::Forma::LIDO}});

// --- request stock grid: the item key before the status on the write-off window's layout

const std::vector<grade::Coluna> COLUNAS_ESTOQUE_STP{
    {"CODPROD", 1000, grade::CENTRO}, {"CÓDIGO", 1000, grade::CENTRO},    {"DESCRIÇÃO DA PEÇA", 6500, grade::ESQUERDA},
    {"NR STP", 1200, grade::CENTRO},  {"ESTOQUE", 1400, grade::CENTRO},   {"STP", 1400, grade::CENTRO},
    {"BAIXA", 1400, grade::CENTRO},   {"DEVOLVIDO", 1400, grade::CENTRO}, {"SALDO", 1400, grade::CENTRO},
    {"IDpSTP", 1000, grade::CENTRO},  {"STATUS", 7000, grade::CENTRO},
};

// IDpSTP has to stay at index 9 here and in COLUNAS_ESTOQUE_STP, since comChave removes it by
// position and not by name. ESTOQUE shows QTD_ER, which comes from the product's stock counter;
// the other quantities come from the request item.
const std::vector<grade::Campo> CAMPOS_ESTOQUE_STP{
    {"CODPROD", grade::Forma::LIDO},   {"CODIGO", grade::Forma::LIDO},  {"NOME_PRODUTO", grade::Forma::LIDO},
    {"NR_STP", grade::Forma::LIDO},    {"QTD_ER", grade::Forma::LIDO},  {"QTD_SPE", grade::Forma::LIDO},
    {"QTD_BAIXA", grade::Forma::LIDO}, {"QTD_DEV", grade::Forma::LIDO}, {"QTD_SALDO", grade::Forma::LIDO},
    {"IDpSTP", grade::Forma::LIDO},    {"STATUS", grade::Forma::LIDO},
};

// The layout with or without the item key (column 9).
template <class T>
std::vector<T> comChave(const std::vector<T>& todas, bool chave)
{
    if (chave) return todas;
    std::vector<T> r = todas;
    // Index 9 is the tenth entry, IDpSTP; STATUS moves from 10 to 9 and the layout goes from 11
    // columns to 10.
    r.erase(r.begin() + 9);
    return r;
}

// --- the sales of a service order (six columns)

const std::vector<grade::Coluna> COLUNAS_VENDAS_OS{
    {"NR PEDIDO", 1000, grade::CENTRO},           {"CODPROD", 900, grade::CENTRO}, {"CÓDIGO", 750, grade::CENTRO},
    {"DESCRIÇÃO DA PEÇA", 5000, grade::ESQUERDA}, {"QTDE", 900, grade::CENTRO},    {"NR STP", 1300, grade::CENTRO},
};
// Column 0 is the sale number here, not the item's key. No column shows IDpOSVDA, so a screen
// finds it only in the `itens` of the totals, by line order.
const std::vector<grade::Campo> CAMPOS_VENDAS_OS{
    {"OSVDA", grade::Forma::LIDO},        {"CODPROD", grade::Forma::LIDO}, {"CODIGO", grade::Forma::LIDO},
    {"NOME_PRODUTO", grade::Forma::LIDO}, {"QTDE", grade::Forma::LIDO},    {"NR_STP", grade::Forma::LIDO},
};

// The live items of parts sales with the request item each came from (one line per link), in item
// order; `condicao` chooses the sales.
TotaisPedidoOs carregarItensVendas(ModeloGrade& GRADE, const std::vector<grade::Campo>& campos, const QString& condicao,
                                   const plataforma::Parametros& valores)
{
    // `condicao` is appended straight after the SIT_REG test, so it is either empty or starts with
    // " AND", and its question marks must match `valores` in number and order.
    TotaisPedidoOs totais;
    // Opened before G_CONEXAO is queried and kept until the function returns, so the connection
    // lasts for the whole reading of the rows.
    core::ConexaoDoEscopo conexao(MERIDANO);
    // The left joins keep an item that has no request link, product or status, with Null in those
    // fields; a condition on B1 still drops items whose sale has no OSVDA row. The order is by
    // ITEM first, so with several sales chosen their items interleave: the first items of all of
    // them, then the second ones. Links of one item stay together.
    G_SQL =
        QStringLiteral(
            "SELECT B.IDpOSVDA, B.OSVDA, B.CODPROD, B.QTDE, B.ITEM, B.QTD_SPE, B.QTD_DEV, B.QTD_BAIXA, B.QTD_SALDO, "
            "B.vCPECA, B1.NR_OS, C.IDpSTP, D.NR_STP, P.CODIGO, P.NOME_PRODUTO, Z.STATUS "
            "FROM OSVDA_ARQPEDIDO B LEFT JOIN OSVDA B1 ON B1.OSVDA = B.OSVDA "
            "LEFT JOIN OSVDA_STP_ARQPEDIDO_RELDADOS C ON C.IDpOSVDA = B.IDpOSVDA "
            "LEFT JOIN OSVDA_STP_ARQPEDIDO D ON D.IDpSTP = C.IDpSTP "
            "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = B.CODPROD "
            "LEFT JOIN ZTR_STATUS Z ON Z.SPS = B.SPS "
            "WHERE B.SIT_REG = 'E'%1 ORDER BY B.ITEM, B.IDpOSVDA, C.IDpSTP")
            .arg(condicao);
    for (Recordset rs = G_CONEXAO.consultar(G_SQL, valores); !rs.eof(); rs.moveNext()) {
        grade::acrescentarLinha(GRADE);
        grade::escreverCampos(GRADE, rs, campos);
        somar(totais, rs, "IDpOSVDA");
    }
    return totais;
}

// --- a request's items

constexpr std::array<grade::Coluna, 7> COLUNAS_ITENS_STP{{
    {"ITEM", 500, grade::CENTRO},
    {"IDpedido", 1000, grade::CENTRO},
    {"CODPROD", 900, grade::CENTRO},
    {"CÓDIGO", 750, grade::CENTRO},
    {"DESCRIÇÃO DA PEÇA", 6000, grade::ESQUERDA},
    {"QTDE", 900, grade::CENTRO},
    {"STATUS PROCESSO", 7000, grade::ESQUERDA},
}};

// The request item's key is in column 1, under the caption "IDpedido"; column 0 is the item
// number.
constexpr std::array<grade::Campo, 7> CAMPOS_ITENS_STP{{
    {"ITEM", grade::Forma::LIDO},
    {"IDpSTP", grade::Forma::LIDO},
    {"CODPROD", grade::Forma::LIDO},
    {"CODIGO", grade::Forma::LIDO},
    {"NOME_PRODUTO", grade::Forma::LIDO},
    {"QTDE", grade::Forma::LIDO},
    {"STATUS", grade::Forma::LIDO},
}};

// --- the budget's part lines

constexpr std::array<grade::Coluna, 5> COLUNAS_ORCA_PECA{{
    {"CÓDIGO", 1500, grade::CENTRO},
    {"DESCRIÇÃO DA PEÇA", 5000, grade::CENTRO},
    {"QTDE", 900, grade::CENTRO},
    {"UNITÁRIO", 1500, grade::CENTRO},
    {"TOTAL", 1500, grade::CENTRO},
}};

// LER_ORCA_ARQRELPECA picks these by index, 0 to 4, into LinhaOrcaPeca, so the order here also
// fixes which member each text lands in.
constexpr std::array<grade::Campo, 5> CAMPOS_ORCA_PECA{{
    {"CODIGO", grade::Forma::LIDO},
    {"NOME_PRODUTO", grade::Forma::LIDO},
    {"QTDE", grade::Forma::LIDO},
    {"vUNITARIO", grade::Forma::VALOR},
    {"vTOTAL", grade::Forma::VALOR},
}};

}  // namespace

void AJUSTAR_GRADE_OSVDA_TEMP(ModeloGrade& GRADE, bool COM_NR_STP)
{
    const std::vector<grade::Coluna> colunas = colunasTemp(COM_NR_STP);
    grade::iniciarLayout(GRADE, static_cast<int>(colunas.size()), true);
    grade::disporColunas(GRADE, colunas, false);
}

TotaisPedidoOs CARREGAR_GRADE_OSVDA_TEMP(ModeloGrade& GRADE, long long PedServ, bool COM_NR_STP, bool ULTIMA_GERAL)
{
    AJUSTAR_GRADE_OSVDA_TEMP(GRADE, COM_NR_STP);
    const std::vector<grade::Campo> campos = camposTemp(COM_NR_STP);
    TotaisPedidoOs totais;
    core::ConexaoDoEscopo conexao(MERIDANO);
    // The inner join lists nothing when PedServ has items but no row of its own in ZXTEMP_OSVDA.
    // vCPECA and vUnCom are not shown; they are selected for the sums.
    G_SQL = QStringLiteral(
        "SELECT A.IDpPedServ, A.PedServ, A.ITEM, A.CODPROD, A.QTDE, A.QTD_DEV, A.QTD_SPE, A.QTD_BAIXA, A.QTD_SALDO, "
        "A.NR_STP, A.vCPECA, A.vUnCom, P.CODIGO, P.NOME_PRODUTO "
        "FROM ZXTEMP_OSVDA_ARQPEDIDO A INNER JOIN ZXTEMP_OSVDA H ON H.PedServ = A.PedServ "
        "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD "
        "WHERE A.SIT_REG = 'E' AND H.PedServ = ? ORDER BY A.ITEM, A.IDpPedServ");
    for (Recordset rs = G_CONEXAO.consultar(G_SQL, {PedServ}); !rs.eof(); rs.moveNext()) {
        grade::acrescentarLinha(GRADE);
        // the last column's cells show numbers to the right and texts to the left
        if (ULTIMA_GERAL) {
            // The last column is index 9 (NR STP) when COM_NR_STP is set and index 8 (QTDE SALDO)
            // when it is not.
            GRADE.setCol(static_cast<int>(campos.size()) - 1);
            GRADE.setCellAlignment(ALINHAMENTO_GERAL);
        }
        grade::escreverCampos(GRADE, rs, campos);
        somar(totais, rs, "IDpPedServ");
        // Kept apart from somar because vUnCom is selected by this query alone; the other loaders
        // leave `venda` at its initial value.
        if (!rs["QTDE"].ehNulo() && !rs["vUnCom"].ehNulo())
            totais.venda += rs["vUnCom"].decimal() * rs["QTDE"].decimal();
    }
    return totais;
}

void AJUSTAR_GRADE_OSVDA_PEDIDO(ModeloGrade& GRADE)
{
    grade::iniciarLayout(GRADE, static_cast<int>(COLUNAS_OSVDA_PEDIDO.size()), false);
    GRADE.setVisible(true);
    grade::disporColunas(GRADE, COLUNAS_OSVDA_PEDIDO, false);
    GRADE.setCol(0);
}

TotaisPedidoOs CARREGAR_GRADE_OSVDA_PEDIDO(ModeloGrade& GRADE, long long NR_OS)
{
    AJUSTAR_GRADE_OSVDA_PEDIDO(GRADE);
    return carregarItensVendas(GRADE, CAMPOS_OSVDA_PEDIDO, QStringLiteral(" AND B1.NR_OS = ?"), {NR_OS});
}

TotaisPedidoOs CARREGAR_GRADE_OSVDA_PEDIDO_VENDA(ModeloGrade& GRADE, const QString& OSVDA)
{
    AJUSTAR_GRADE_OSVDA_PEDIDO(GRADE);
    // No condition at all: every live item is listed, even one whose sale has no OSVDA row.
    if (OSVDA.isEmpty()) return carregarItensVendas(GRADE, CAMPOS_OSVDA_PEDIDO, {}, {});
    return carregarItensVendas(GRADE, CAMPOS_OSVDA_PEDIDO, QStringLiteral(" AND B.OSVDA = ?"),
                               {plataforma::regras::chaveDeBusca(OSVDA)});
}

// An item stays listed while some of it is still out: QTDE 5 with QTD_DEV 2 leaves 3 and is shown,
// with QTD_DEV 5 it leaves 0 and is not. A Null QTD_DEV counts as 0, while a Null QTDE makes the
// test Null and drops the item.
TotaisPedidoOs CARREGAR_GRADE_DEVOLUCAO_VENDA(ModeloGrade& GRADE, long long CUS)
{
    AJUSTAR_GRADE_OSVDA_PEDIDO(GRADE);
    // what the technician still holds: the items not yet given back whole
    return carregarItensVendas(GRADE, CAMPOS_OSVDA_PEDIDO,
                               QStringLiteral(" AND B.SPS = 131 AND B1.CUS = ? AND B.QTDE - IFNULL(B.QTD_DEV, 0) > 0"),
                               {CUS});
}

TotaisPedidoOs CARREGAR_GRADE_DEVOLUCAO_STP(ModeloGrade& GRADE, long long CUS)
{
    AJUSTAR_GRADE_OSVDA_PEDIDO(GRADE);
    TotaisPedidoOs totais;
    core::ConexaoDoEscopo conexao(MERIDANO);
    // IDpSTP is selected twice, once as IDpOSVDA, so the sale layout works unchanged and columns 0
    // and 10 both show the request item's key. The Null vCPECA gives somar the column it reads,
    // and `valor` stays untouched. A Null QTD_SALDO counts as a balance still held; 0 drops the
    // item.
    G_SQL = QStringLiteral(
        "SELECT A.IDpSTP AS IDpOSVDA, A.CODPROD, A.QTDE, A.QTD_SPE, A.QTD_DEV, A.QTD_BAIXA, A.QTD_SALDO, NULL AS "
        "vCPECA, "
        "A.NR_STP, A.IDpSTP, P.CODIGO, P.NOME_PRODUTO, Z.STATUS "
        "FROM OSVDA_STP_ARQPEDIDO A INNER JOIN OSVDA_STP H ON H.NR_STP = A.NR_STP "
        "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD "
        "LEFT JOIN ZTR_STATUS Z ON Z.SPS = A.SPS "
        "WHERE A.SIT_REG = 'E' AND A.SPS = 112 AND H.CUS = ? AND (A.QTD_SALDO IS NULL OR A.QTD_SALDO > 0) "
        "ORDER BY A.ITEM, A.IDpSTP");
    for (Recordset rs = G_CONEXAO.consultar(G_SQL, {CUS}); !rs.eof(); rs.moveNext()) {
        grade::acrescentarLinha(GRADE);
        grade::escreverCampos(GRADE, rs, CAMPOS_OSVDA_PEDIDO);
        somar(totais, rs, "IDpOSVDA");
    }
    return totais;
}

void AJUSTAR_GRADE_VENDAS_OS(ModeloGrade& GRADE)
{
    grade::iniciarLayout(GRADE, static_cast<int>(COLUNAS_VENDAS_OS.size()), false);
    GRADE.setVisible(true);
    grade::disporColunas(GRADE, COLUNAS_VENDAS_OS, false);
    GRADE.setCol(0);
}

TotaisPedidoOs CARREGAR_GRADE_VENDAS_OS(ModeloGrade& GRADE, const QString& NR_OS)
{
    AJUSTAR_GRADE_VENDAS_OS(GRADE);
    // Unlike the empty case of CARREGAR_GRADE_OSVDA_PEDIDO_VENDA, this one leaves out items whose
    // sale has no OSVDA row.
    if (NR_OS.isEmpty())
        return carregarItensVendas(GRADE, CAMPOS_VENDAS_OS, QStringLiteral(" AND B1.OSVDA IS NOT NULL"), {});
    return carregarItensVendas(GRADE, CAMPOS_VENDAS_OS, QStringLiteral(" AND B1.NR_OS = ?"),
                               {plataforma::regras::chaveDeBusca(NR_OS)});
}

void AJUSTAR_GRADE_ESTOQUE_STP(ModeloGrade& GRADE, bool COM_IDPSTP)
{
    const std::vector<grade::Coluna> colunas = comChave(COLUNAS_ESTOQUE_STP, COM_IDPSTP);
    grade::iniciarLayout(GRADE, static_cast<int>(colunas.size()), true);
    grade::disporColunas(GRADE, colunas, false);
}

std::vector<LinhaPecasOs> CARREGAR_GRADE_ESTOQUE_STP(ModeloGrade& GRADE, long long CUS, bool COM_IDPSTP,
                                                     OrdemEstoqueStp ORDEM)
{
    AJUSTAR_GRADE_ESTOQUE_STP(GRADE, COM_IDPSTP);
    // Each piece ends in a comma and space because it is set right before A.NR_STP in the ORDER
    // BY. With NENHUMA the lines go by request number and item key, which also break ties in the
    // other two orders.
    const QString ordem = ORDEM == OrdemEstoqueStp::NOME     ? QStringLiteral("P.NOME_PRODUTO, ")
                          : ORDEM == OrdemEstoqueStp::CODIGO ? QStringLiteral("P.CODIGO, ")
                                                             : QString();
    // The subquery returns one stock row at most, so it cannot repeat an item. The null-safe <=>
    // gives 1 or 0 and never Null, so a row at 'E' comes first and another is used only when there
    // is none; with no stock row QTD_ER is Null.
    const Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT A.IDpSTP, A.ITEM, A.CODPROD, A.QTDE, A.QTD_BAIXA, A.QTD_SALDO, A.QTD_SPE, A.QTD_DEV, B.IDtVDA, "
            "B.CUS, "
            "B.NR_STP, P.CODIGO, P.NOME_PRODUTO, "
            "(SELECT Q.QTD_ER FROM SIS_PRODUTO_ESTOQUE_QTDE Q WHERE Q.CODPROD = A.CODPROD "
            " ORDER BY Q.SIT_REG <=> 'E' DESC LIMIT 1) AS QTD_ER, Z.STATUS "
            "FROM OSVDA_STP_ARQPEDIDO A LEFT JOIN OSVDA_STP B ON B.NR_STP = A.NR_STP "
            "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD LEFT JOIN ZTR_STATUS Z ON Z.SPS = A.SPS "
            "WHERE A.SIT_REG = 'E' AND A.SPS = 112 AND B.CUS = ? ORDER BY %1A.NR_STP, A.IDpSTP")
            .arg(ordem),
        {CUS});
    std::vector<LinhaPecasOs> linhas;
    // Leaves before the grid is hidden, so an empty result keeps it visible with just its layout.
    if (rs.eof()) return linhas;
    const std::vector<grade::Campo> campos = comChave(CAMPOS_ESTOQUE_STP, COM_IDPSTP);
    GRADE.setVisible(false);
    // `rs` is const and moveNext changes the recordset, hence the walk on a copy.
    for (Recordset r = rs; !r.eof(); r.moveNext()) {
        grade::acrescentarLinha(GRADE);
        grade::escreverCampos(GRADE, r, campos);
        linhas.push_back(chaves(r, "IDpSTP"));
    }
    GRADE.setVisible(true);
    return linhas;
}

void AJUSTAR_GRADE_ITENS_STP(ModeloGrade& GRADE)
{
    grade::iniciarLayout(GRADE, static_cast<int>(COLUNAS_ITENS_STP.size()), true);
    grade::disporColunas(GRADE, COLUNAS_ITENS_STP, false);
}

TotaisPedidoOs CARREGAR_GRADE_ITENS_STP(ModeloGrade& GRADE, long long NR_STP)
{
    AJUSTAR_GRADE_ITENS_STP(GRADE);
    TotaisPedidoOs totais;
    core::ConexaoDoEscopo conexao(MERIDANO);
    // There is no filter on SPS, so live items at any status are listed. As the request item has
    // no part value here, vCPECA is given as Null for somar, and the totals hold lines and
    // quantity but no value.
    G_SQL = QStringLiteral(
        "SELECT A.IDpSTP, A.ITEM, A.NR_STP, A.CODPROD, A.QTDE, NULL AS vCPECA, P.CODIGO, P.NOME_PRODUTO, "
        "(SELECT E.CG FROM SIS_PRODUTO_ESTOQUE E WHERE E.CODPROD = A.CODPROD "
        " ORDER BY E.SIT_REG <=> 'E' DESC LIMIT 1) AS CG, Z.STATUS "
        "FROM OSVDA_STP_ARQPEDIDO A LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD "
        "LEFT JOIN ZTR_STATUS Z ON Z.SPS = A.SPS "
        "WHERE A.SIT_REG = 'E' AND A.NR_STP = ? ORDER BY A.ITEM, A.IDpSTP");
    for (Recordset rs = G_CONEXAO.consultar(G_SQL, {NR_STP}); !rs.eof(); rs.moveNext()) {
        grade::acrescentarLinha(GRADE);
        grade::escreverCampos(GRADE, rs, CAMPOS_ITENS_STP);
        somar(totais, rs, "IDpSTP");
    }
    return totais;
}

void AJUSTAR_GRADE_ORCA_ARQRELPECA(ModeloGrade& GRADE)
{
    grade::iniciarLayout(GRADE, static_cast<int>(COLUNAS_ORCA_PECA.size()), false);
    grade::disporColunas(GRADE, COLUNAS_ORCA_PECA, false);
}

QStringList LinhaOrcaPeca::celulas() const
{
    return {CODIGO, NOME_PRODUTO, QTDE, UNITARIO, TOTAL};
}

PecasOrcamento LER_ORCA_ARQRELPECA(long long NR_OS)
{
    PecasOrcamento p;
    // The budget line has only the product's code, which several products may share; the subquery
    // picks one name, so a line is never repeated. It prefers a product at 'E', then the lowest
    // CODPROD: with 40 not at 'E' and 75 at 'E', the name comes from 75.
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT A.CODIGO, A.QTDE, A.vUNITARIO, A.vTOTAL, "
                       "(SELECT P.NOME_PRODUTO FROM SIS_PRODUTO P WHERE P.CODIGO = A.CODIGO "
                       " ORDER BY P.SIT_REG <=> 'E' DESC, P.CODPROD LIMIT 1) AS NOME_PRODUTO "
                       "FROM OS_ORCA_ARQRELPECA A WHERE A.SIT_REG = 'E' AND A.NR_OS = ? ORDER BY A.ITEM, A.CODIGO"),
        {NR_OS});
    // The cells of all rows are made once, before the first pass; `rs` is then walked beside them
    // for the raw values. This needs `rs` to be on its first row when the loop starts, and exactly
    // one moveNext per pass.
    for (const QStringList& c : grade::celulasDosCampos(rs, CAMPOS_ORCA_PECA)) {
        p.linhas.push_back({c[0], c[1], c[2], c[3], c[4]});
        ++p.totais.linhas;
        if (!rs["QTDE"].ehNulo()) p.totais.quantidade += rs["QTDE"].decimal();
        // vTOTAL already covers the whole line and is added as it is, unlike in somar: QTDE 3 with
        // vTOTAL 30 adds 30, not 90. The sum uses the stored decimal, not the cell, whose text is
        // in money form. `itens` is not filled for the budget.
        if (!rs["vTOTAL"].ehNulo()) p.totais.valor += rs["vTOTAL"].decimal();
        rs.moveNext();
    }
    return p;
}

TotaisPedidoOs CARREGAR_GRADE_ORCA_ARQRELPECA(ModeloGrade& GRADE, long long NR_OS)
{
    AJUSTAR_GRADE_ORCA_ARQRELPECA(GRADE);
    const PecasOrcamento p = LER_ORCA_ARQRELPECA(NR_OS);
    linhas::preencher(GRADE, p.linhas);
    return p.totais;
}

}  // namespace service
