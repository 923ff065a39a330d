/*
 * Customer purchase orders are looked up, described and totalled here, and their item rows are
 * inserted from a sale reservation. Each function writes its statement into the shared G_SQL just
 * before running it, so that assignment and the call after it belong together. The two lookups go
 * through interno::primeiroValor, while the others hold a MERIDANO connection for their whole
 * body. New item rows start at status 730 and without NR_OCC, so ATUALIZAR_SALDO_OCC, which
 * selects by NR_OCC, does not count them until they have one.
 */
#include "ordem_compra_cliente.h"

#include "interno.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/sistema.h"

namespace services {

using plataforma::Decimal;
using plataforma::Valor;
using plataforma::db::Recordset;

namespace {
const QString MERIDANO = QStringLiteral("MERIDANO");
}

long long BUSCAR_NUMERO_OCC(const QString& OCC)
{
    // primeiroValor is given the connection name and the values but no SQL text, so the statement
    // must already be in G_SQL.
    G_SQL = QStringLiteral("SELECT NR_OCC FROM fin_occ WHERE SIT_REG = 'E' AND occ = ? LIMIT 1");
    const auto v = interno::primeiroValor(MERIDANO, {OCC});
    return v ? v->inteiro() : 0;  // a Null key reads as 0
}

QString DESCREVER_PRAZO_OCC(long long NR_OCC)
{
    G_SQL = QStringLiteral("SELECT DT_VAL FROM fin_occ WHERE SIT_REG = 'E' AND NR_OCC = ? LIMIT 1");
    const auto v = interno::primeiroValor(MERIDANO, {NR_OCC});
    if (!v) return {};
    if (v->ehNulo()) return QStringLiteral("00/00/0000");
    const QDate validade = v->data();
    const QString texto = validade.toString(QStringLiteral("dd/MM/yyyy"));
    // The count is positive while the validity lies ahead: with today 10/03, a validity of 15/03
    // gives 5 and "Prazo  5 Dias", and one of 08/03 gives -2 and "Atrazada -2 Dias", minus sign
    // included.
    const qint64 dias = plataforma::regras::hoje().daysTo(validade);
    if (dias > 0) return texto + QStringLiteral(" Prazo  ") + QString::number(dias) + QStringLiteral(" Dias");
    if (dias == 0) return texto + QStringLiteral(" Vencendo Hoje");
    return texto + QStringLiteral(" Atrazada ") + QString::number(dias) + QStringLiteral(" Dias");
}

void ATUALIZAR_SALDO_OCC(long long NR_OCC)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    // Each IN test yields 1 or 0, so its SUM counts the matching rows; COALESCE turns the Null sum
    // of an empty set into 0. Statuses 730, 736, 737, 740 and 923 give TOTAL 5, PENDENTES 2 and
    // ATENDIDOS 2, so the two parts need not add up to the total.
    G_SQL = QStringLiteral(
        "SELECT COUNT(*) AS TOTAL, COALESCE(SUM(SPS IN (736, 737, 738, 739)), 0) AS PENDENTES, "
        "COALESCE(SUM(SPS IN (740, 923)), 0) AS ATENDIDOS FROM fin_occ_arqpedido_detalhe WHERE NR_OCC = ?");
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {NR_OCC});
    // An aggregate without GROUP BY returns one row even when nothing matches, so the absence of
    // item rows shows as a total of 0 and not as eof.
    const long long total = rs.campo("TOTAL").inteiro();
    if (total == 0) return;
    const long long pendentes = rs.campo("PENDENTES").inteiro();
    G_SQL = QStringLiteral(
        "UPDATE fin_occ SET QTDE = ?, QTDE_ATDE = ?, QTDE_PDTE = ?, SPS = ?, SIT_REG = 'E' "
        "WHERE NR_OCC = ? AND SIT_REG = 'E'");
    G_CONEXAO.executar(G_SQL, {total, rs.campo("ATENDIDOS"), pendentes, pendentes != 0 ? 921 : 922, NR_OCC});
}

void ATUALIZAR_ITEM_ORDEM_COMPRA_CLIENTE(const QString& OC, long long nRSVDA, long long ITEM, const Decimal& UNIDADES,
                                         const QString& CODPROD)
{
    // Taken once before the loop, so all rows of one call carry the same DIR text.
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    const long long unidades = UNIDADES.paraInteiro();
    core::ConexaoDoEscopo conexao(MERIDANO);
    // Declared after the connection and so destroyed before it: the unit of work ends while the
    // connection is still open.
    plataforma::db::UnidadeTrabalho unidade;
    G_SQL = QStringLiteral(
        "SELECT CODPROD, vVDA, PARTNUMBER FROM VENDA_RSVDA_PEDIDO "
        "WHERE nRSVDA = ? AND CODPROD = ? AND ITEM = ? ORDER BY ITEM LIMIT 1");
    const Recordset item = G_CONEXAO.consultar(G_SQL, {nRSVDA, plataforma::regras::chaveDeBusca(CODPROD), ITEM});
    const QString dir = momento.dataTexto() + '/' + momento.horaTexto();
    // With UNIDADES at zero or below the loop does not run and no row is inserted.
    for (long long subitem = 1; subitem <= unidades; ++subitem) {
        G_SQL = QStringLiteral(
            "INSERT INTO fin_occ_arqpedido_detalhe (OC, NR_OCN, TOC, ITEM, SUBITEM, OPF, TIPO_PO, IT_OC, vOC, vVDA, "
            "vSERV, "
            "vORCA, TC, CODIGO, PARTNUMBER, QTDE, SIT_FAT, SIT_FISCAL, SIT_TITULO, SIT_OC, SPS, SIT_REG, REGISTRO, "
            "DIR) "
            "VALUES (?, ?, 'N', 1, ?, 'N', 'VENDA', ?, ?, ?, ?, ?, ?, ?, ?, 1, 'E', 'E', 'E', 'R', 730, 'E', "
            "'CMER CENTRAL VENDA', ?)");
        // without the reservation item the row gets no value, product or part number
        const bool temItem = !item.eof();
        const Valor valor = temItem ? item.campo("vVDA") : Valor();
        // A found item gives vSERV and vORCA a real 0; without one they stay Null, like the other
        // item columns.
        const Valor zero = temItem ? Valor(Decimal()) : Valor();
        G_CONEXAO.executar(
            G_SQL, {OC, OC, subitem, ITEM, valor, valor, zero, zero, temItem ? Valor(QStringLiteral("E")) : Valor(),
                    temItem ? Valor(item.campo("CODPROD").textoBruto()) : Valor(),
                    temItem ? item.campo("PARTNUMBER") : Valor(), dir});
    }
    unidade.commit();
}

void VERIFICAR_ORDEM_COMPRA_CLIENTE(long long nVDA, const QString& /*CODIGO*/)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral("SELECT PEDIDO_CLIENTE, CRS FROM VENDA WHERE nVDA = ? LIMIT 1");
    const Recordset venda = G_CONEXAO.consultar(G_SQL, {nVDA});
    if (venda.eof()) return;
    G_SQL = QStringLiteral("SELECT CRS FROM sis_rs_cliente_fiscal WHERE CRS = ? LIMIT 1");
    // As with primeiroValor, only the value is passed, so G_SQL must not change between the
    // assignment above and this call.
    if (!interno::existe({venda.campo("CRS")})) return;
    // The release of the customer's order rows (nVDA 0, SIT_OC "R", SIT_ITEM "OK", …) is for
    // customers billed by purchase order; the field of the customer's records that marks them
    // is not settled yet, so nothing is released.
}

}  // namespace services
