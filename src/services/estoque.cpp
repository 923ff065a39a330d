#include "estoque.h"

#include "interno.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"

#include <algorithm>

#include <optional>

namespace services {

using interno::numeroDoTexto;
using plataforma::Decimal;
using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;
using plataforma::regras::inteiro;

namespace {

// clang-format off
const Estoque ESTOQUES[] = {
    {ESTOQUE_VENDA, "EV", "FISCAL_LFRELESTQVDA", "QTD_EV", "QPEV"},
    {ESTOQUE_CONSUMO, "EC", "FISCAL_LFRELESTQCONSUMO", "QTD_EC", "QPEC"},
    {ESTOQUE_SERVICO, "ER", "FISCAL_LFRELESTQSERV", "QTD_ER", "QPER"},
    {ESTOQUE_ATIVO, "EA", "FISCAL_LFRELESTQATIVO", "QTD_EA", "QPEA"},
    {ESTOQUE_MATERIA_PRIMA, "EP", "FISCAL_LFRELESTQMPRIMA", "QTD_EP", "QPEP"},
};
// clang-format on

// The figure (a count or a sum) that G_SQL gives for the product; 0 over no rows.
Decimal figura(const QString& sql, long long codprod)
{
    G_SQL = sql;
    const auto v = interno::primeiroValor(Parametros{codprod});
    return v ? v->decimal() : Decimal();
}

// Units of a book that count as on the shelf: active rows with a status (of `status` when given).
Decimal unidades(const Estoque& e, long long codprod, const char* status = nullptr)
{
    QString sql =
        QStringLiteral("SELECT COUNT(SPS) FROM %1 WHERE CODPROD = ? AND SIT_REG = 'E'").arg(QLatin1String(e.livro));
    if (status) sql += QStringLiteral(" AND SPS = ") + QLatin1String(status);
    return figura(sql, codprod);
}

// Sum of the quantities of the live items in `status` of an order table.
Decimal itens(const char* tabela, int status, long long codprod)
{
    return figura(QStringLiteral("SELECT SUM(QTDE) FROM %1 WHERE CODPROD = ? AND SIT_REG = 'E' AND SPS = %2")
                      .arg(QLatin1String(tabela))
                      .arg(status),
                  codprod);
}

const char* const COLUNAS_CONTADOR[] = {
    "QTD_EV",    "QTD_EC",  "QTD_ER",   "QTD_EA",  "QTD_EP",     "QTD_ATUAL", "QPEV",
    "QPEC",      "QPER",    "QPEA",     "QPEP",    "QTD_PEDIDO", "QTD_RSVA",  "QTD_STP",
    "QTD_SALDO", "QTD_DEV", "QTD_MTGE", "QTD_BKP", "QTD_BKPD",   "QTD_BKPR",
};

}  // namespace

const Estoque* ESTOQUE_DO_TIPO(long long TIPO_ESTOQUE)
{
    for (const Estoque& e : ESTOQUES)
        if (e.tipo == TIPO_ESTOQUE) return &e;
    return nullptr;
}

void RECALCULAR_SALDO_ESTOQUE(const QString& CODPROD)
{
    const auto codprod = plataforma::regras::inteiro(CODPROD);
    if (!codprod) return;
    G_SQL = QStringLiteral(
        "SELECT EA, EV, EC, EP, ER FROM SIS_PRODUTO_ESTOQUE WHERE CODPROD = ? AND SIT_REG = 'E' LIMIT 1");
    const Recordset atributos = G_CONEXAO.consultar(G_SQL, {*codprod});
    if (atributos.eof()) return;
    const auto estocado = [&](int tipo) {
        return atributos.campo(QLatin1String(ESTOQUE_DO_TIPO(tipo)->flag)).textoBruto() == QLatin1String("S");
    };

    // The counter row is taken first, created when the product has none, and held until the
    // rebuild commits: a movement of another workstation waits for it, and the books are counted
    // with every movement committed before. The unique key on CODPROD keeps one row per product
    // when two workstations create it at once (the second waits, then finds it).
    plataforma::db::UnidadeTrabalho unidade;
    G_SQL = QStringLiteral(
        "INSERT INTO SIS_PRODUTO_ESTOQUE_QTDE (CODPROD, SIT_REG) VALUES (?, 'E') "
        "ON DUPLICATE KEY UPDATE CODPROD = CODPROD");
    G_CONEXAO.executar(G_SQL, {*codprod});

    Decimal prateleira[6], pedido[6], reservado, tecnicos;
    if (estocado(ESTOQUE_VENDA)) {
        prateleira[ESTOQUE_VENDA] = unidades(*ESTOQUE_DO_TIPO(ESTOQUE_VENDA), *codprod, "105");
        pedido[ESTOQUE_VENDA] = itens("VENDA_ARQPEDIDO", 115, *codprod);
        reservado = itens("VENDA_RSVDA_ARQPEDIDO", 195, *codprod);
    }
    if (estocado(ESTOQUE_SERVICO)) {
        prateleira[ESTOQUE_SERVICO] = unidades(*ESTOQUE_DO_TIPO(ESTOQUE_SERVICO), *codprod, "105");
        // A technician's request holds what its pick took from the moment it is concluded: on
        // order and with the technician while it waits for the central stock (120), then as the
        // units the central stock reserved to it (112) until they go to a unit or come back.
        const Decimal aEntregar = itens("OSVDA_STP_ARQPEDIDO", 120, *codprod);
        // what a pick took into a temporary order still being built is on order until its close
        // hands it to its sale or request (counted above: a request's conclusion closes its
        // temporary order's items) or its abort gives it back; a request's picks are with the
        // technician from the pick, as the pick's movement counts them
        const QString escolhas = QStringLiteral(
            "SELECT SUM(I.QTDE) FROM ZXTEMP_OSVDA_ARQPEDIDO I INNER JOIN ZXTEMP_OSVDA H "
            "ON H.PedServ = I.PedServ AND H.SPS = 129 AND H.SIT_REG = 'E' "
            "WHERE I.CODPROD = ? AND I.SIT_REG = 'E' AND (I.SPS IS NULL OR I.SPS <> 999) "
            "AND COALESCE(I.NR_STP, 0) = 0");
        const Decimal emEscolha = figura(escolhas, *codprod);
        const Decimal emEscolhaStp = figura(escolhas + QStringLiteral(" AND H.IDtVDA = 10"), *codprod);
        pedido[ESTOQUE_SERVICO] = itens("OSVDA_ARQPEDIDO", 120, *codprod) +
                                  itens("ESTOQUE_OSPE_ARQPEDIDO", 120, *codprod) + aEntregar + emEscolha;
        tecnicos = figura(QStringLiteral("SELECT COUNT(SPS) FROM %1 WHERE CODPROD = ? AND SIT_REG = 'E' AND SPS = %2 "
                                         "AND NR_STP <> 0")
                              .arg(QLatin1String(ESTOQUE_DO_TIPO(ESTOQUE_SERVICO)->livro))
                              .arg(UNIDADE_STP),
                          *codprod) +
                   aEntregar + emEscolhaStp;
    }
    if (estocado(ESTOQUE_CONSUMO)) prateleira[ESTOQUE_CONSUMO] = unidades(*ESTOQUE_DO_TIPO(ESTOQUE_CONSUMO), *codprod);
    if (estocado(ESTOQUE_ATIVO)) {
        prateleira[ESTOQUE_ATIVO] = unidades(*ESTOQUE_DO_TIPO(ESTOQUE_ATIVO), *codprod);
        pedido[ESTOQUE_ATIVO] = itens("ESTOQUE_VDA_ATIVO_PEDIDO", 118, *codprod);
    }
    if (estocado(ESTOQUE_MATERIA_PRIMA)) {
        prateleira[ESTOQUE_MATERIA_PRIMA] = unidades(*ESTOQUE_DO_TIPO(ESTOQUE_MATERIA_PRIMA), *codprod);
        pedido[ESTOQUE_MATERIA_PRIMA] = prateleira[ESTOQUE_MATERIA_PRIMA];
    }
    const Decimal atual = prateleira[1] + prateleira[2] + prateleira[3] + prateleira[4] + prateleira[5];
    const Decimal pedidos = pedido[ESTOQUE_VENDA] + pedido[ESTOQUE_SERVICO];
    const Decimal zero;
    Parametros valores{prateleira[1], prateleira[2], prateleira[3], prateleira[4], prateleira[5],
                       atual,         pedido[1],     zero,          pedido[3],     pedido[4],
                       pedido[5],     pedidos,       reservado,     tecnicos,      atual - (reservado + pedidos),
                       zero,          zero,          zero,          zero,          zero};
    valores.emplace_back(*codprod);
    QStringList colunas;
    for (const char* c : COLUNAS_CONTADOR) colunas << QLatin1String(c);
    G_SQL = QStringLiteral("UPDATE SIS_PRODUTO_ESTOQUE_QTDE SET %1 = ?, SIT_REG = 'E' WHERE CODPROD = ?")
                .arg(colunas.join(QStringLiteral(" = ?, ")));
    G_CONEXAO.executar(G_SQL, valores);

    if (estocado(ESTOQUE_VENDA)) {
        // each pending reservation item is judged alone against the whole free stock
        G_SQL = QStringLiteral(
            "SELECT nRSVDA, QTDE_PDTE FROM VENDA_RSVDA_ARQPEDIDO "
            "WHERE CODPROD = ? AND SIT_REG = 'E' AND SPS = 195 ORDER BY nRSVDA");
        for (Recordset rs = G_CONEXAO.consultar(G_SQL, {*codprod}); !rs.eof(); rs.moveNext()) {
            const Decimal coberto = BUSCAR_QTDE_ESTOQUE(CODPROD, numeroDoTexto(rs.campo("QTDE_PDTE")));
            G_SQL = QStringLiteral(
                "UPDATE VENDA_RSVDA_ARQPEDIDO SET QTDE_DISP = ?, QTDE_FAT = ?, SIT_REG = 'E' "
                "WHERE nRSVDA = ? AND CODPROD = ? AND SIT_REG = 'E'");
            G_CONEXAO.executar(G_SQL, {coberto, coberto, rs.campo("nRSVDA"), *codprod});
        }
    }
    unidade.commit();
}

Decimal BUSCAR_QTDE_ESTOQUE(const QString& CODPROD, const Decimal& QTDE)
{
    G_SQL = QStringLiteral(
        "SELECT QTD_ATUAL, QTD_PEDIDO FROM SIS_PRODUTO_ESTOQUE_QTDE WHERE CODPROD = ? AND SIT_REG = 'E' LIMIT 1");
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {plataforma::regras::chaveDeBusca(CODPROD)});
    if (rs.eof()) return {};
    const Decimal livre = numeroDoTexto(rs.campo("QTD_ATUAL")) - numeroDoTexto(rs.campo("QTD_PEDIDO"));
    if (livre >= QTDE) return QTDE;
    return livre > Decimal() ? livre : Decimal();
}

std::optional<Decimal> SALDO_ESTOQUE_RECALCULADO(long long TIPO_ESTOQUE, const QString& CODPROD)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    RECALCULAR_SALDO_ESTOQUE(CODPROD);
    G_SQL = QStringLiteral(
        "SELECT QTD_ER, QTD_EV FROM SIS_PRODUTO_ESTOQUE_QTDE WHERE CODPROD = ? AND SIT_REG = 'E' LIMIT 1");
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {plataforma::regras::chaveDeBusca(CODPROD)});
    if (rs.eof()) return std::nullopt;
    if (TIPO_ESTOQUE == ESTOQUE_VENDA) return rs.campo("QTD_EV").decimal();
    if (TIPO_ESTOQUE == ESTOQUE_SERVICO) return rs.campo("QTD_ER").decimal();
    return Decimal();
}

Decimal SALDO_LIVRE_TRAVADO(long long CODPROD)
{
    G_SQL = QStringLiteral(
        "SELECT COALESCE(QTD_ATUAL, 0) - (COALESCE(QTD_PEDIDO, 0) + COALESCE(QTD_RSVA, 0)) AS LIVRE "
        "FROM SIS_PRODUTO_ESTOQUE_QTDE WHERE CODPROD = ? FOR UPDATE");
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {CODPROD});
    return rs.eof() ? Decimal() : numeroDoTexto(rs.campo("LIVRE"));
}

QString MSG_SALDO_ITEM_INSUFICIENTE(const Decimal& QTDE, const Decimal& SALDO)
{
    return QStringLiteral("A QTDE INFORMADA >> ") + plataforma::texto::textoNumero(QTDE) +
           QStringLiteral(" E MAIOR QUE O SALDO DISPONIVEL >>") +
           plataforma::texto::textoNumero(std::max(SALDO, Decimal())) +
           QStringLiteral(" POR FAVOR SOLICITE A QTDE CORRETA !!!!");
}

QString MSG_SALDO_INSUFICIENTE(const Decimal& QTDE, const Decimal& SALDO)
{
    return QStringLiteral("NÃO HA SALDO SUFICIENTE EM ESTOQUE PARA PODER ATENDER O SEU PEDIDO , ") +
           MSG_SALDO_ITEM_INSUFICIENTE(QTDE, SALDO);
}

bool VERIFICAR_SALDO_ESTOQUE_SUFICIENTE(long long TIPO_ESTOQUE, const QString& CODPROD, const Decimal& QTDE)
{
    const std::optional<Decimal> disponivel = SALDO_ESTOQUE_RECALCULADO(TIPO_ESTOQUE, CODPROD);
    return disponivel && QTDE <= *disponivel;
}

}  // namespace services
