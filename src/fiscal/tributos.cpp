/*
 * Answers the tax questions of a fiscal document from configuration tables: PIS and COFINS rates
 * by regime, ICMS rate and base reduction by product and route, CFOP and outbound operation by
 * operation nature, and the OFE code of a pre-note. The ICMS lookups share one rule query, whose
 * first row decides. Queries here run on the global connection or through the MERIDANO helper, and
 * some functions open a connection scope first. The OFE code comes from a fixed decision table
 * without any query.
 */
#include "tributos.h"

#include "services/meridano.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/erro.h"
#include "platform/globais.h"

#include <QDebug>
#include <QStringList>

#include <memory>

namespace fiscal {

using plataforma::Decimal;
using plataforma::Valor;
using plataforma::db::Recordset;

namespace {

// Both sides of a state comparison pass through here, so " sp" and "SP" count as the same state.
QString uf(const QString& estado)
{
    return estado.trimmed().toUpper();
}

// Regime 3 reads the normal table and any other value the Simples Nacional one. A tax code without
// an active row gives 0, while a row with an empty rate raises error 94, so a gap in the
// configuration isn't taken for a zero rate. The column name is spliced into the SQL and must stay
// a fixed literal; only ctf is bound.
Decimal aliquotaRegime(const char* coluna, long long crt, long long ctf)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("CONFMRD"));
    G_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE SIT_REG = 'E' AND cTF = ? LIMIT 1")
                .arg(QString::fromLatin1(coluna), crt == 3 ? QStringLiteral("confmrd_fiscal_rn_tributos")
                                                           : QStringLiteral("CONFMRD_FISCAL_SN_TRIBUTOS"));
    G_CONSULTA3 = G_CONEXAO.consultar(G_SQL, {ctf});
    const Recordset rs = G_CONSULTA3;
    // The global is emptied once the local copy is taken; the row is read from the copy.
    G_CONSULTA3 = Recordset();
    if (rs.eof()) return Decimal(0);
    const Valor& v = rs[QString::fromLatin1(coluna)];
    if (v.ehNulo())
        throw plataforma::ErroExecucao(
            94, QStringLiteral("the %1 rate of tax table %2 (%3 regime) is empty: fill it in the "
                               "fiscal configuration")
                    .arg(QString::fromLatin1(coluna))
                    .arg(ctf)
                    .arg(crt == 3 ? QStringLiteral("normal") : QStringLiteral("Simples Nacional")));
    const Decimal d = v.decimal();
    // Rounds only when there are more than four decimals: 1.65 keeps its two, 0.123456 is cut to
    // four places.
    return d.escala() > 4 ? d.arredondado(4) : d;
}

// The active rules of a product on a route, lowest number first, with the rows of a table
// of the rule joined; more than one rule is logged.
Recordset regras(const QString& tabela, const QString& colunas, const QString& origem, const QString& destino,
                 long long ncm)
{
    // The LEFT JOIN keeps a rule that has no row in the joined table, with that table's columns
    // null. The ordering makes the lowest rule number the one callers read.
    G_SQL = QStringLiteral(
                "SELECT R.NR_RF, R.UF_Orig, R.UF_Dest, %1 FROM FISCAL_RF R LEFT JOIN %2 C ON C.NR_RF = R.NR_RF "
                "WHERE R.SIT_REG = 'E' AND R.NCM = ? AND R.UF_Orig = ? AND R.UF_Dest = ? ORDER BY R.NR_RF")
                .arg(colunas, tabela);
    Recordset rs = G_CONEXAO.consultar(G_SQL, {ncm, origem, destino});
    if (!rs.eof()) {
        const long long primeira = rs["NR_RF"].inteiro();
        // One rule may return several rows through the join, so rule numbers are compared rather
        // than rows counted: 7, 7, 9 logs 7 and 9, while 7, 7 logs nothing.
        Recordset todas = rs;
        for (todas.moveNext(); !todas.eof(); todas.moveNext())
            if (todas["NR_RF"].inteiro() != primeira) {
                qWarning("fiscal rules %lld and %lld both cover NCM %lld from %s to %s: rule %lld applies", primeira,
                         todas["NR_RF"].inteiro(), ncm, qUtf8Printable(origem), qUtf8Printable(destino), primeira);
                break;
            }
        // Callers read the current row without moving, so the set has to be handed back on its
        // first row.
        rs.moveFirst();
    }
    return rs;
}

}  // namespace

Decimal BUSCAR_ALIQUOTA_PIS(long long CRT, long long cTF)
{
    return aliquotaRegime("pPIS", CRT, cTF);
}

Decimal BUSCAR_ALIQUOTA_COFINS(long long CRT, long long cTF)
{
    return aliquotaRegime("pCOFINS", CRT, cTF);
}

// regraEncontrada lets the caller tell a configured zero from a missing rule. Without a rule the
// rate is 0, except for origins 1 to 3 between states, which still get 4.
AliquotaIcms BUSCAR_ALIQUOTA_ICMS_UF(const QString& UF_ORIGEM, const QString& UF_DESTINO, long long NCM,
                                     long long ORIGEM, const QString& MODO)
{
    const QString origem = uf(UF_ORIGEM), destino = uf(UF_DESTINO);
    std::unique_ptr<core::ConexaoDoEscopo> propria;
    // Only mode "S" opens a MERIDANO scope of its own; with any other mode the query runs on the
    // connection the caller has current.
    if (MODO == QStringLiteral("S")) propria = std::make_unique<core::ConexaoDoEscopo>(QStringLiteral("MERIDANO"));
    const Recordset rs = regras(QStringLiteral("FISCAL_RF_ICMS_ALQI"), QStringLiteral("C.pICMS_ORIG, C.pICMS_DEST"),
                                origem, destino, NCM);
    propria.reset();

    AliquotaIcms r;
    r.regraEncontrada = !rs.eof();
    Decimal interna(0), interestadual(0);
    if (!rs.eof()) {
        interna = rs["pICMS_ORIG"].decimal();
        if (uf(rs["UF_Orig"].texto()) != uf(rs["UF_Dest"].texto())) interestadual = rs["pICMS_DEST"].decimal();
    }
    // The same-state test must come first. With ORIGEM 1, SP to SP takes pICMS_ORIG and SP to BA
    // takes 4; with ORIGEM 0, SP to BA takes pICMS_DEST.
    if (origem == destino) r.aliquota = interna;
    else if (ORIGEM >= 1 && ORIGEM <= 3) r.aliquota = Decimal(4);
    else r.aliquota = interestadual;
    return r;
}

// Condition 1 reads the NV pair of columns, every other value the UD pair. No rule, or a flag
// other than "S", means no reduction and gives 0; a flag of "S" with a null percentage raises
// error 94.
Decimal BUSCAR_REDUCAO_BASE_ICMS(const QString& UF_ORIGEM, const QString& UF_DESTINO, long long NCM, long long CONDICAO)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    const Recordset rs = regras(QStringLiteral("FISCAL_RF_ICMS_RBC"),
                                QStringLiteral("C.RBC_NV, C.pRedBC_ICMS_NV, C.RBC_UD, C.pRedBC_ICMS_UD"), uf(UF_ORIGEM),
                                uf(UF_DESTINO), NCM);
    if (rs.eof()) return Decimal(0);
    const bool nova = CONDICAO == 1;
    if (rs[nova ? "RBC_NV" : "RBC_UD"].texto() != QStringLiteral("S")) return Decimal(0);
    const Valor& percentual = rs[nova ? "pRedBC_ICMS_NV" : "pRedBC_ICMS_UD"];
    if (percentual.ehNulo())
        throw plataforma::ErroExecucao(
            94, QStringLiteral("fiscal rule %1 reduces the ICMS base for stock condition %2 without "
                               "a percentage: fill it in the fiscal rule")
                    .arg(rs["NR_RF"].inteiro())
                    .arg(nova ? 1 : CONDICAO));
    return percentual.decimal();
}

// An empty optional means the operation nature has no active row; "0" means the row exists but its
// CFOP for this route is null. Equal states choose CFOPR_E, different ones CFOPR_I.
std::optional<QString> BUSCAR_CFOP_NATUREZA_OPERACAO(long long CNOP, const QString& UF_1, const QString& UF_2)
{
    const Recordset rs =
        services::consultarMeridano(QStringLiteral("SELECT CFOPR_E, CFOPR_I FROM fiscalztr_natoperacao WHERE CNOP = ? "
                                                   "AND COALESCE(SIT_REG, 'E') = 'E' LIMIT 1"),
                                    {CNOP});
    if (rs.eof()) return std::nullopt;
    const Valor& cfop = rs[uf(UF_1) == uf(UF_2) ? "CFOPR_E" : "CFOPR_I"];
    return cfop.ehNulo() ? QStringLiteral("0") : cfop.textoBruto();
}

long long BUSCAR_NATUREZA_OPERACAO_SAIDA(long long CNOP)
{
    const Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT cNOP_S FROM fiscalztr_natoperacao WHERE cnop = ? AND COALESCE(SIT_REG, 'E') = 'E' LIMIT 1"),
        {CNOP});
    return rs.eof() ? 0 : rs["cNOP_S"].inteiro();
}

// The pre-note kind picks the branch, then the CFOP decides within it; some kinds return a fixed
// code whatever the CFOP. A result of 0 means no code matches.
long long DEFINIR_OFE_PRENOTA(long long PRNF, const QString& CFOP, long long CNOP)
{
    // Takes the last three digits and accepts prefixes 5 and 6, with or without the dot: "916"
    // matches 5916, 6916, 5.916 and 6.916, but not 1916.
    const auto grupo = [&](const char* final) {
        const QString f = QString::fromLatin1(final);
        return CFOP == "5" + f || CFOP == "6" + f || CFOP == "5." + f || CFOP == "6." + f;
    };
    // Compares whole codes exactly as listed, with no prefix or dot variants added.
    const auto um = [&](std::initializer_list<const char*> lista) {
        for (const char* c : lista)
            if (CFOP == QString::fromLatin1(c)) return true;
        return false;
    };
    switch (PRNF) {
        case 1:
            return 30;
        case 2:
        case 3:
        case 10:
        case 11:
            if (grupo("916")) return 30;
            if (grupo("903")) return 36;
            // The only place where CNOP counts: CFOP 5949 gives 55 with CNOP 56 and 32 with any
            // other.
            if (grupo("949")) return CNOP == 56 ? 55 : 32;
            return 0;
        case 4:
        case 13:
        case 14:
            if (grupo("916")) return 30;
            if (grupo("902")) return 35;
            return 0;
        case 5:
            return 89;
        case 6:
            if (grupo("916")) return 30;
            if (grupo("902")) return 35;
            if (grupo("903")) return 36;
            return 0;
        case 7:
            return 35;
        case 8:
            return 30;
        case 9:
        case 12:
        case 17:
        case 19:
            // For these kinds a 916 return gives 31, not the 30 of the other groups, so the cases
            // can't be merged.
            if (grupo("916")) return 31;
            if (grupo("949")) return 32;
            return 0;
        case 15:
        case 16:
            if (grupo("916")) return 30;
            if (grupo("949")) return 33;
            return 0;
        case 18:
            return 37;
        case 20:
            // Falls back to 12 instead of 0: 5102 gives 2, 6102 gives 12.
            return um({"5101", "5102", "5403", "5405"}) ? 2 : 12;
        case 61:
        case 62:
        case 63:
            return 1;
        case 68:
            if (um({"5949", "6949"})) return 55;
            if (um({"5915", "6915"})) return 57;
            return 0;
        case 69:
            return 25;
        case 70:
            return um({"1915", "2915", "5915", "6915", "5.915", "6.915"}) ? 20 : 0;
        case 71:
            if (um({"1915", "2915"})) return 21;
            if (um({"1949", "2949"})) return 22;
            return 0;
        case 72:
            return 23;
        case 73:
            return 27;
    }
    return 0;  // 21 to 60, 64 to 67, 74 to 78, and kinds outside 1 to 78
}

}  // namespace fiscal
