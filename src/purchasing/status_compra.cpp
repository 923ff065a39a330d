/*
 * Reads live purchase order lines and single quotations through the shared query service and hands
 * them on as display text. The line search flattens each database row into one fixed sequence of
 * 41 texts, and the cell method later picks and reorders 33 of them by position, so the two must
 * change together. The search also carries one acquisition value beside the rows. The quotation
 * lookup stands apart and shares no state with the search.
 */
#include "status_compra.h"

#include "services/meridano.h"

#include "platform/db.h"
#include "platform/texto.h"

using namespace plataforma;
using plataforma::db::Recordset;

namespace purchasing {

namespace {

// A Null amount gives an empty cell, which keeps "no price recorded" distinct from a price of
// zero.
QString dinheiro(const Valor& v)
{
    return v.ehNulo() ? QString() : texto::formatar(v.decimal(), QStringLiteral("##,###,##0.00"));
}

// a step's date, "-" and its time, when the date is there
QString passo(const Recordset& r, const char* data, const char* hora)
{
    const Valor d = r[QLatin1String(data)];
    return d.ehNulo() ? QString() : d.texto() + QStringLiteral("-") + r[QLatin1String(hora)].texto();
}

}  // namespace

QStringList ItemStatusCompra::celulas() const
{
    // Positions in the sequence BUSCAR_STATUS_COMPRA pushes, in display order: 2 before 1 puts
    // NR_CCPRA ahead of the request number. Left out are 12, 13, 17, 18, 19, 21, 24 and 25 (CFMO
    // and GARANTIA, for instance). A text inserted mid-sequence shifts every later number here.
    static constexpr int MOSTRADOS[] = {0,  2,  1,  3,  4,  5,  6,  7,  8,  9,  10, 11, 14, 15, 16, 20, 22,
                                        23, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
    QStringList c;
    for (int campo : MOSTRADOS) c << campos.value(campo);
    return c;
}

// Both filters are optional and combine with AND; with neither, every row at SIT_REG 'E' comes
// back. The texts and names come from scalar subqueries, so a code without a match, or an employee
// no longer active, leaves that column Null and still keeps the purchase row.
StatusCompra BUSCAR_STATUS_COMPRA(std::optional<long long> NR_CCPRA, const QString& C_PECA)
{
    // each status code's text from its own code table (the first row of the code)
    QString sql = QStringLiteral(
        "SELECT C.*,"
        " (SELECT S.STATUS FROM ESTOQUEZTR_SITSCFOR AS S WHERE S.SIT_SCFOR = C.SIT_SCFOR LIMIT 1) AS TXT_SCFOR,"
        " (SELECT S.STATUS_CCPRA FROM ESTOQUEZTR_SITCCPRA AS S WHERE S.SIT_CCPRA = C.SIT_CCPRA LIMIT 1) AS TXT_CCPRA,"
        " (SELECT S.STATUS FROM FINZTR_SITOCF AS S WHERE S.SIT_OCF = C.SIT_OCF LIMIT 1) AS TXT_OCF,"
        " (SELECT S.STATUS_CPRA FROM ESTOQUEZTR_SITCPRA AS S WHERE S.SIT_CPRA = C.SIT_CPRA LIMIT 1) AS TXT_CPRA,"
        // who generated, released, informed and received the order: the active employee of each code
        " (SELECT F.RAZAO_SOCIAL FROM SIS_FUNCIONARIO AS F WHERE F.CF = C.CF_GOC AND F.STATUS = 'A' LIMIT 1)"
        " AS FUNC_GOC,"
        " (SELECT F.RAZAO_SOCIAL FROM SIS_FUNCIONARIO AS F WHERE F.CF = C.CF_FAOC AND F.STATUS = 'A' LIMIT 1)"
        " AS FUNC_FAOC,"
        " (SELECT F.RAZAO_SOCIAL FROM SIS_FUNCIONARIO AS F WHERE F.CF = C.CF_IOCF AND F.STATUS = 'A' LIMIT 1)"
        " AS FUNC_IOCF,"
        " (SELECT F.RAZAO_SOCIAL FROM SIS_FUNCIONARIO AS F WHERE F.CF = C.CF_RCTO AND F.STATUS = 'A' LIMIT 1)"
        " AS FUNC_RCTO"
        " FROM ESTOQUE_CCPRA AS C WHERE C.SIT_REG = 'E'");
    // Placeholders are bound by position, so each value must be appended in the same order as its
    // "?" joins the text.
    Parametros valores;
    if (NR_CCPRA) {
        sql += QStringLiteral(" AND C.NR_CCPRA = ?");
        valores.emplace_back(*NR_CCPRA);
    }
    if (!C_PECA.isEmpty()) {
        sql += QStringLiteral(" AND C.C_PECA = ?");
        valores.emplace_back(C_PECA);
    }
    sql += QStringLiteral(" ORDER BY C.ITEM");
    StatusCompra s;
    for (Recordset r = services::consultarMeridano(sql, valores); !r.eof(); r.moveNext()) {
        const auto t = [&r](const char* coluna) { return r[QLatin1String(coluna)].texto(); };
        // One value serves the whole result: each non-Null CFMO overwrites the previous one, so
        // the last in ITEM order stays. With CFMO 10, Null, 12 it ends at 12.
        if (!r["CFMO"].ehNulo()) s.VALOR_AQUISICAO = r["CFMO"].decimal();
        // The order of this list is the contract with celulas(). The empty text at position 24
        // holds its place so that CRS stays at 25 and DT_VAL at 26.
        s.linhas.push_back(
            {{t("SIT_REG") == QLatin1String("E") ? QStringLiteral("PENDENTE") : QStringLiteral("ENCERRADO"),
              r["NR_SCPRA"].ehNulo() ? t("ITEM") : t("NR_SCPRA"),
              t("NR_CCPRA"),
              t("TIPO_CCPRA"),
              t("ITEM"),
              r["CODPROD"].ehNulo() ? QString() : t("C_PECA"),
              t("NOME_PECA"),
              t("PARTNUMBER"),
              t("QTD_COTADA"),
              dinheiro(r["vCOTACAO"]),
              dinheiro(r["vTCOTACAO"]),
              t("MOEDA_ORIGINAL"),
              dinheiro(r["CFMO"]),
              t("GARANTIA"),
              t("QTD_MIN"),
              t("QTD_MAX"),
              t("QTD_ATUAL"),
              t("QTD_PEDIDO"),
              t("QTD_SALDO"),
              t("NR_CLTP"),
              t("ITEM_CLTP"),
              t("QTFORCOT"),
              t("QTIFOR"),
              t("TXT_SCFOR"),
              QString(),
              t("CRS"),
              t("DT_VAL"),
              t("PRAZO_ENTREGA"),
              t("TXT_CCPRA"),
              t("OCF"),
              t("TXT_OCF"),
              passo(r, "DT_GOC", "HR_GOC"),
              t("FUNC_GOC"),
              passo(r, "DT_FAOC", "HR_FAOC"),
              t("FUNC_FAOC"),
              passo(r, "DT_IOCF", "HR_IOCF"),
              t("FUNC_IOCF"),
              passo(r, "DT_RCTO", "HR_RCTO"),
              t("FUNC_RCTO"),
              t("nCPRA"),
              t("TXT_CPRA")}});
    }
    return s;
}

// Answers nothing when no row has that number. An inactive or unknown employee still yields the
// quotation, only without a name from the subquery.
std::optional<CotacaoCompra> BUSCAR_COTACAO(long long NR_CLTP)
{
    const Recordset r =
        services::consultarMeridano(QStringLiteral("SELECT C.DT_CLTP, C.DT_VAL, C.HR_CLTP, C.QTFORCOT, C.TIPO_CLTP,"
                                                   " (SELECT F.RAZAO_SOCIAL FROM SIS_FUNCIONARIO AS F WHERE F.CF = "
                                                   "C.CF_CLTP AND F.STATUS = 'A' LIMIT 1) AS FUNCIONARIO"
                                                   " FROM ESTOQUE_CLTP AS C WHERE C.NR_CLTP = ? LIMIT 1"),
                                    {NR_CLTP});
    if (r.eof()) return std::nullopt;
    // Filled by position with six texts, so a swapped pair would still compile; the order differs
    // from the SELECT, with FUNCIONARIO before TIPO_CLTP.
    return CotacaoCompra{r["DT_CLTP"].texto(),  r["DT_VAL"].texto(),      r["HR_CLTP"].texto(),
                         r["QTFORCOT"].texto(), r["FUNCIONARIO"].texto(), r["TIPO_CLTP"].texto()};
}

}  // namespace purchasing
