/*
 * Turns the rows of the shared commission query into display rows and their sum. LER_COMISSOES
 * walks G_CONSULTA once, formats the amounts and asks TEXTO_SITUACAO_COMISSAO for the status text
 * of the row; celulas then lays a row out for the grid. The query must have been run into
 * G_CONSULTA before the call.
 */
#include "comissao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/texto.h"

namespace service {

using plataforma::Decimal;
using plataforma::Valor;

QString TEXTO_SITUACAO_COMISSAO(const Valor& SIT_COMISSAO, bool pendente)
{
    if (SIT_COMISSAO.ehNulo()) return {};
    const QString c = SIT_COMISSAO.textoBruto();
    // Only E and F change their ending with pendente; the other texts are the same for both.
    if (c == QLatin1String("E")) return pendente ? QStringLiteral("EMITIDO") : QStringLiteral("EMITIDA");
    if (c == QLatin1String("F")) return pendente ? QStringLiteral("FATURADO") : QStringLiteral("FATURADA");
    if (c == QLatin1String("P")) return QStringLiteral("PENDENTE");
    if (c == QLatin1String("L")) return QStringLiteral("ENCERRADA");
    if (c == QLatin1String("X")) return QStringLiteral("ESTORNADA");
    return QStringLiteral("VERIFICAR");
}

QStringList LinhaComissao::celulas() const
{
    return {QString(), DT_EM, NR_OS, nVDA, VALOR_Comissao, VALOR_Imposto, VALOR_TotalComissao, vPAGO, DT_Pago, POSICAO};
}

Comissoes LER_COMISSOES(bool pendente)
{
    auto valor = [](const Valor& v) {
        return v.ehNulo() ? QString() : plataforma::texto::formatar(v.decimal(), "##,##0.00");
    };
    Comissoes c;
    // Bound by reference, so the shared cursor itself advances: a second call without a new query
    // finds no rows.
    for (plataforma::db::Recordset& rs = G_CONSULTA; !rs.eof(); rs.moveNext()) {
        const Valor total = rs["VALOR_TotalComissao"];
        // Totals of 10.00, Null and 5.50 give three rows and a sum of 15.50.
        if (!total.ehNulo()) c.total += total.decimal();
        c.linhas.push_back({rs["DT_EM"].texto(), rs["NR_OS"].texto(), rs["nVDA"].texto(), valor(rs["VALOR_Comissao"]),
                            valor(rs["VALOR_Imposto"]), valor(total), valor(rs["vPAGO"]), rs["DT_Pago"].texto(),
                            TEXTO_SITUACAO_COMISSAO(rs["SIT_COMISSAO"], pendente)});
    }
    return c;
}

}  // namespace service
