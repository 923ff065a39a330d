/*
 * Prices services and contracts by running up to two reads in turn: the lowest-numbered active
 * contract where one is needed, then the price row that belongs to it. The single-value lookups
 * share one helper that leaves its statement in G_SQL and reads through G_CONSULTA2, so rows a
 * caller still holds there are lost. The contract cover check keeps its rows in local recordsets
 * instead. G_CONEXAO must already be open, except for the one lookup that opens it for its own
 * scope.
 */
#include "contratos.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/erro.h"
#include "platform/globais.h"

namespace services {

using plataforma::Decimal;
using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;

namespace {

// The first row of a statement read through G_CONSULTA2, which is empty again afterwards.
// Null when there is no row.
Valor primeiroValor(const QString& sql, const Parametros& valores, const QString& campo, bool* achou = nullptr)
{
    G_SQL = sql;
    G_CONSULTA2 = G_CONEXAO.consultar(G_SQL, valores);
    const bool temLinha = !G_CONSULTA2.eof();
    const Valor v = temLinha ? G_CONSULTA2.campo(campo) : Valor();
    G_CONSULTA2 = Recordset();
    // No row and a stored Null both come back as a Null value; only this flag tells them apart.
    if (achou) *achou = temLinha;
    return v;
}

// The active contract of an account for a headquarters code (when not 0) or a party; 0 when none.
long long contratoDaConta(long long CCSP, long long CRS, long long CMZ)
{
    // One flag picks both the column and the bound value, so a headquarters code is never compared
    // with the party column.
    const bool porMatriz = CMZ != 0;
    const Valor nr =
        primeiroValor(QStringLiteral("SELECT NR_CTRATO FROM adm_contrato WHERE SIT_REG = 'E' AND CCSP = ? AND %1 = ? "
                                     "ORDER BY NR_CTRATO")
                          .arg(porMatriz ? QStringLiteral("CMZ") : QStringLiteral("CRS")),
                      {CCSP, porMatriz ? CMZ : CRS}, QStringLiteral("NR_CTRATO"));
    return nr.inteiro();
}

// A price that must exist: Null raises error 94 instead of passing as a price of 0, and the value
// is rounded to four decimals.
Decimal dinheiro(const Valor& v)
{
    if (v.ehNulo()) throw plataforma::ErroExecucao(94, "Invalid use of Null");
    return v.decimal().arredondado(4);
}

}  // namespace

// The switch only chooses the statement and its values, listed in the order of the "?" marks; one
// read after it serves every account.
Valor BUSCAR_VALOR_SERVICO(long long CRS, long long CMZ, long long CCSP, long long CODPROD, long long NR_OS)
{
    QString sql;
    Parametros valores;
    switch (CCSP) {
        case 11:
        case 15:
            sql = QStringLiteral("SELECT vSERV FROM FIN_TABVALSERV WHERE SIT_REG = 'E' AND CCSP = ? AND CODPROD = ?");
            valores = {CCSP, CODPROD};
            break;
        case 12:
            sql = QStringLiteral(
                "SELECT vSERV FROM FIN_TABVALCONTRATO WHERE SIT_REG = 'E' AND CCSP = ? AND CODPROD = ? "
                "ORDER BY NR_CTRATO");
            valores = {CCSP, CODPROD};
            break;
        case 17:
        case 18:
        case 19: {
            // Runs its own statement through G_SQL and G_CONSULTA2, so it has to finish before the
            // price is read. Without a contract it gives 0, and the price query then looks for
            // contract 0.
            const long long contrato = contratoDaConta(CCSP, CRS, CMZ);
            sql = QStringLiteral(
                "SELECT vSERV FROM FIN_TABVALCONTRATO WHERE SIT_REG = 'E' AND CCSP = ? AND CODPROD = ? "
                "AND NR_CTRATO = ?");
            valores = {CCSP, CODPROD, contrato};
            break;
        }
        case 13:
            sql = QStringLiteral("SELECT vSERV FROM os_orca WHERE SIT_REG = 'E' AND NR_OS = ?");
            valores = {NR_OS};
            break;
        default:
            // Returns before any query, so G_SQL and G_CONSULTA2 keep what they held.
            return Valor(0);
    }
    bool achou = false;
    const Valor v = primeiroValor(sql, valores, QStringLiteral("vSERV"), &achou);
    if (!achou) return Valor(0);
    return v.ehNulo() ? v : Valor(v.decimal());
}

// Only the lowest contract number is priced: with contracts 12 and 30, a product that only 30
// prices gives 0.
Decimal BUSCAR_VALOR_CONTRATO_CLIENTE_CONEXAO(long long CRS, long long CODPROD)
{
    const long long contrato =
        primeiroValor(QStringLiteral("SELECT NR_CTRATO FROM adm_contrato WHERE SIT_REG = 'E' AND IDtRS = 4 AND CRS = ? "
                                     "ORDER BY NR_CTRATO"),
                      {CRS}, QStringLiteral("NR_CTRATO"))
            .inteiro();
    bool achou = false;
    const Valor v = primeiroValor(QStringLiteral("SELECT vSERV FROM FIN_TABVALCONTRATO WHERE SIT_REG = 'E' "
                                                 "AND CODPROD = ? AND NR_CTRATO = ?"),
                                  {CODPROD, contrato}, QStringLiteral("vSERV"), &achou);
    // Without a price row the answer is 0 and dinheiro is not called; error 94 can come only from
    // a row whose value is Null.
    return achou ? dinheiro(v) : Decimal(0);
}

Decimal BUSCAR_VALOR_CONTRATO_CLIENTE(long long CRS, long long CODPROD)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    return BUSCAR_VALOR_CONTRATO_CLIENTE_CONEXAO(CRS, CODPROD);
}

long long BUSCAR_PRAZO_CONTRATO(long long NR_CTRATO, long long CODPROD)
{
    const Valor prazo = primeiroValor(QStringLiteral("SELECT PRZe FROM FIN_TABVALCONTRATO WHERE SIT_REG = 'E' "
                                                     "AND CODPROD = ? AND NR_CTRATO = ?"),
                                      {CODPROD, NR_CTRATO}, QStringLiteral("PRZe"));
    // The stored text is tested first, so a blank term counts as no term and is not read as a
    // number.
    if (prazo.ehNulo() || prazo.textoBruto().trimmed().isEmpty()) return 0;
    return prazo.inteiro();
}

int VERIFICAR_CONTRATO_PRODUTO(long long CODPROD, long long CRS, long long CMZ)
{
    const bool porMatriz = CMZ != 0;
    G_SQL = QStringLiteral(
                "SELECT NR_CTRATO, cCSF FROM ADM_CONTRATO WHERE %1 = ? AND IDtRS = 4 AND SIT_REG = 'E' "
                "ORDER BY NR_CTRATO")
                .arg(porMatriz ? QStringLiteral("CMZ") : QStringLiteral("CRS"));
    const Recordset contrato = G_CONEXAO.consultar(G_SQL, {porMatriz ? CMZ : CRS});
    // The end-of-rows test comes first because the columns need a row. Only the first contract
    // counts: if its kind is not 1 the answer is 3, even when a later contract is of kind 1.
    if (contrato.eof() || contrato.campo("cCSF").ehNulo() || contrato.campo("cCSF").inteiro() != 1) return 3;

    G_SQL = QStringLiteral(
        "SELECT NR_CTRATO FROM fin_tabvalcontrato WHERE SIT_REG = 'E' AND NR_CTRATO = ? "
        "AND CODPROD = ?");
    // Only the presence of a price row matters here; its value is not read.
    const Recordset preco = G_CONEXAO.consultar(G_SQL, {contrato.campo("NR_CTRATO"), CODPROD});
    return preco.eof() ? 3 : 1;
}

}  // namespace services
