/*
 * Decides from the billing type and the pre-note whether a shipment is billed and charged, and
 * fills the charge labels only when the answer is a charge. The decision returns early at each
 * stage, so the purchase order and payment term are read just for a charged FOC shipment. A label
 * left unset keeps what the screen has, while an empty text clears it. TIPO_ORDEM_COMPRA is a
 * separate lookup that the decision does not call.
 */
#include "faturamento_rmx.h"
#include "nomes_rmx.h"

#include "core/conexao.h"
#include "services/consultas_gerais.h"
#include "services/meridano.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"
#include "platform/valor.h"

namespace billing {

DefinicaoFaturamento DEFINIR_FATURAMENTO(const EntradaFaturamento& e)
{
    DefinicaoFaturamento d;
    const QString& tfc = e.SIGLA_TFC;
    if (tfc == QLatin1String("FAP") || tfc == QLatin1String("FDC")) {
        d.COBRAR = QStringLiteral("NÃO");
        if (e.CFOPS == QLatin1String("5.916") || e.CFOPS == QLatin1String("6.916")) d.FATURAR = QStringLiteral("NÃO");
        return d;
    }
    if (tfc != QLatin1String("FOC")) return d;

    // A pre-note that is not a whole number becomes -1 and falls to the default case, where both
    // flags stay empty.
    const long long prnf = regras::inteiro(e.PRNF).value_or(-1);
    const auto ambos = [&d](const char* valor) { d.FATURAR = d.COBRAR = QString::fromUtf8(valor); };
    switch (prnf) {
        case 1:
        case 6:
        case 7:
        case 13:
            ambos("SIM");
            break;
        case 4:
            ambos(e.StDev == QLatin1String("7") ? "SIM" : "NÃO");
            break;
        case 2:
        case 3:
        case 5:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 15:
        case 55:
            ambos("NÃO");
            break;
        default:
            break;
    }
    // This also catches undecided pre-notes: their empty COBRAR is not SIM, so they get semValores
    // as well.
    if (d.COBRAR != QStringLiteral("SIM")) {
        d.semValores = true;
        return d;
    }

    QString forma = e.FORMA_OPFI;
    if (e.CODPROD_MARCADO) d.CODPROD = *e.CODPROD_MARCADO;
    // Only a marked unit rewrites the CODPROD label; without one the product shown serves the item
    // query and the label stays unset.
    const QString codprod = d.CODPROD.value_or(e.CODPROD);
    const auto ordem = regras::inteiro(e.NR_OCC);
    if (ordem) {
        core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        G_SQL = QStringLiteral(
            "SELECT A.fOPFI, A.OPFI, A.TPAR, B.OPERACAO_FINANCEIRA, C.FORMA_OPFI, C.tOPFI, D.TIPO_OPFI "
            "FROM FIN_OCC A LEFT JOIN FINZTR_OPFI B ON B.OPFI = A.OPFI "
            "LEFT JOIN FINZTR_OPFI_FORMA C ON C.fOPFI = A.fOPFI "
            "LEFT JOIN FINZTR_OPFI_TIPO D ON D.tOPFI = C.tOPFI "
            "WHERE A.SIT_REG = 'E' AND A.NR_OCC = ? LIMIT 1");
        const Recordset rs = G_CONEXAO.consultar(G_SQL, {*ordem});
        if (!rs.eof()) {
            if (rs["fOPFI"].ehNulo()) {
                d.fOpfi = d.FORMA_OPFI = d.TIPO_OPFI = QString();
            } else {
                d.fOpfi = rs["fOPFI"].textoBruto();
                d.FORMA_OPFI = rs["FORMA_OPFI"].textoBruto();
                if (rs["tOPFI"].ehNulo()) d.TIPO_OPFI = d.TOpfi = QString();
                else {
                    d.TOpfi = rs["tOPFI"].textoBruto();
                    d.TIPO_OPFI = rs["TIPO_OPFI"].textoBruto();
                }
            }
            // A null code writes empty texts instead of leaving the labels unset, which clears
            // both.
            if (rs["OPFI"].ehNulo()) d.Opfi = d.OPERACAO_FINANCEIRA = QString();
            else {
                d.Opfi = rs["OPFI"].textoBruto();
                d.OPERACAO_FINANCEIRA = rs["OPERACAO_FINANCEIRA"].textoBruto();
            }
            d.TPAR = rs["TPAR"].textoBruto();
            // Both branches above fill FORMA_OPFI, so the dereference has a value. The order's
            // form replaces the shown one even when it is empty.
            forma = *d.FORMA_OPFI;
        }
        // The item is looked up even when the order header was not found; a product that is not a
        // number skips it.
        if (const auto produto = regras::inteiro(codprod)) {
            G_SQL = QStringLiteral(
                "SELECT ITEM FROM fin_occ_arqpedido_detalhe WHERE SIT_REG = 'E' AND NR_OCC = ? "
                "AND CODPROD = ? ORDER BY ITEM LIMIT 1");
            const Recordset item = G_CONEXAO.consultar(G_SQL, {*ordem, *produto});
            if (!item.eof())
                d.ITEM_OCC = item["ITEM"].ehNulo()
                                 ? QString()
                                 : plataforma::texto::formatar(item["ITEM"].decimal(), QStringLiteral("000"));
        }
    }
    const services::ValorConsulta dias = services::BUSCAR_DIAS_PRAZO(forma);
    // Without a term the due date is today; a term of 28 gives e.hoje plus 28 calendar days.
    const long long n = dias ? regras::inteiroOuZero(*dias) : 0;
    d.DT_VCTO = e.hoje.addDays(n).toString(QStringLiteral("dd/MM/yyyy"));
    return d;
}

QString TIPO_ORDEM_COMPRA(const QString& NR_OCC, const QString& CODPROD)
{
    const auto ordem = regras::inteiro(NR_OCC);
    if (!ordem) return QString();
    QString sql = QStringLiteral("SELECT TIPO_PO FROM fin_occ_arqpedido_detalhe WHERE SIT_REG = 'E' AND NR_OCC = ?");
    plataforma::Parametros v{*ordem};
    // Parameters are bound by position, so the condition and its value must be added together.
    if (const auto produto = regras::inteiro(CODPROD)) {
        sql += QStringLiteral(" AND CODPROD = ?");
        v.push_back(*produto);
    }
    sql += QStringLiteral(" ORDER BY ITEM LIMIT 1");
    const Recordset rs = services::consultarMeridano(sql, v);
    return rs.eof() ? QString() : rs["TIPO_PO"].textoBruto();
}

}  // namespace billing
