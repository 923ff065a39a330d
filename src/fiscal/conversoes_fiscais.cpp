/*
 * Converts between the numbers that identify a fiscal document: fiscal number, document number,
 * protocol, service-invoice record, receivable and payable. The lookups choose a table or column
 * from their arguments, read live rows (SIT_REG 'E') and let `primeiro` return the lowest match,
 * or 0. The duplicate check instead counts rows and answers with a letter.
 */
#include "conversoes_fiscais.h"

#include "services/meridano.h"

#include "platform/db.h"

namespace fiscal {

using plataforma::db::Recordset;

namespace {

// The answer column of the first row of a query (0 for no row or an empty value).
long long primeiro(const QString& sql, long long numero)
{
    // A stored 0 gives the same answer as no match, so callers cannot tell them apart.
    const Recordset rs = services::consultarMeridano(sql, {numero});
    return rs.eof() ? 0 : rs.campo(0).inteiro();
}

// Only 0 means own issue; any other value, even a negative one, selects the third-party table.
QString nfe(long long emissao)
{
    return emissao == 0 ? QStringLiteral("fiscal_arqlf_nfe_proprio") : QStringLiteral("FISCAL_ARQLF_NFE_TERCEIRO");
}

}  // namespace

// When live rows 40 and 57 share a document number, the answer is 40.
long long BUSCAR_NR_FISCAL_POR_DF(long long EMISSAO, long long NR_DF)
{
    return primeiro(
        QStringLiteral("SELECT NR_FISCAL FROM %1 WHERE SIT_REG = 'E' AND NR_DF = ? ORDER BY NR_FISCAL LIMIT 1")
            .arg(nfe(EMISSAO)),
        NR_DF);
}

// Not a strict inverse of the lookup above: with 40 and 57 both on document 10, 57 leads to 10,
// which leads back to 40.
long long BUSCAR_NR_DF_POR_NR_FISCAL(long long EMISSAO, long long NR_FISCAL)
{
    return primeiro(QStringLiteral("SELECT NR_DF FROM %1 WHERE SIT_REG = 'E' AND NR_FISCAL = ? ORDER BY NR_DF LIMIT 1")
                        .arg(nfe(EMISSAO)),
                    NR_FISCAL);
}

// The comparison is exact, so any text other than "RMR", including "rmr", searches the outgoing
// entries by RMX.
long long BUSCAR_NR_FISCAL_POR_PROTOCOLO(const QString& TIPO, long long PROTOCOLO)
{
    const bool recebimento = TIPO == QStringLiteral("RMR");
    return primeiro(
        QStringLiteral("SELECT NR_FISCAL FROM %1 WHERE SIT_REG = 'E' AND %2 = ? ORDER BY NR_FISCAL LIMIT 1")
            .arg(recebimento ? QStringLiteral("FISCAL_ARQLF_ARQENTRADA") : QStringLiteral("FISCAL_ARQLF_ARQSAIDA"),
                 recebimento ? QStringLiteral("RMR") : QStringLiteral("RMX")),
        PROTOCOLO);
}

long long BUSCAR_PR_NFSE_PROPRIA(const QString& TIPO, long long NUMERO)
{
    if (TIPO == QStringLiteral("NFSe"))
        return primeiro(QStringLiteral("SELECT A.PR_NFSe FROM fiscal_arqlf_nfse_proprio A WHERE A.SIT_REG = 'E' "
                                       "AND A.NR_NFSe = ? ORDER BY A.PR_NFSe LIMIT 1"),
                        NUMERO);
    // The receivable is reached through the invoice's nFAT. Filtering on C.NR_RECEITA drops rows
    // the left joins could not match.
    if (TIPO == QStringLiteral("RECEITA"))
        return primeiro(QStringLiteral("SELECT A.PR_NFSe FROM fiscal_arqlf_nfse_proprio A "
                                       "LEFT JOIN fiscal_arqlf_nfse B ON B.PR_NFSe = A.PR_NFSe "
                                       "LEFT JOIN fin_receita C ON C.nFAT = B.nFAT "
                                       "WHERE A.SIT_REG = 'E' AND C.NR_RECEITA = ? ORDER BY A.PR_NFSe LIMIT 1"),
                        NUMERO);
    return 0;
}

long long BUSCAR_NR_LCDF_NFSE_TERCEIRO(const QString& TIPO, long long NUMERO)
{
    QString coluna;
    // The column name comes from these two literals and not from `TIPO` itself; the number is
    // bound. Any other kind returns 0 without a query.
    if (TIPO == QStringLiteral("NFSe")) coluna = QStringLiteral("NR_NFSe");
    else if (TIPO == QStringLiteral("DESPESA")) coluna = QStringLiteral("NR_DESPESA");
    else return 0;
    return primeiro(QStringLiteral("SELECT A.NR_LCDF FROM fiscal_arqlf_nfseter_terceiro A WHERE A.SIT_REG = 'E' "
                                   "AND A.%1 = ? ORDER BY A.NR_LCDF LIMIT 1")
                        .arg(coluna),
                    NUMERO);
}

// "I" means no row, "U" exactly one and "V" two or more. "I" is also the answer for an unsupported
// `PSE` and `TIPO` pair, where nothing is queried.
QString VERIFICAR_DF_TERCEIRO_DUPLICADO(long long PSE, const QString& TIPO, long long NUMERO)
{
    QString tabela;
    if (PSE == 6270 && TIPO == QStringLiteral("NR NFE")) tabela = QStringLiteral("FISCAL_ARQLF_NFE_TERCEIRO");
    else if (PSE == 6270 && TIPO == QStringLiteral("NR NFSE")) tabela = QStringLiteral("fiscal_arqlf_nfse_terceiro");
    else return QStringLiteral("I");
    // Counts every situation except 'X', wider than the 'E' of the lookups. LIMIT 2 is enough to
    // tell one row from several.
    const long long linhas =
        services::consultarMeridano(
            QStringLiteral("SELECT NR_DF FROM %1 WHERE NR_DF = ? AND SIT_REG <> 'X' LIMIT 2").arg(tabela), {NUMERO})
            .recordCount();
    return linhas == 0 ? QStringLiteral("I") : linhas == 1 ? QStringLiteral("U") : QStringLiteral("V");
}

}  // namespace fiscal
