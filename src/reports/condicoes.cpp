/*
 * Appends party and date conditions to the shared statement in G_SQL. The party fragments open
 * with AND, so the caller's text must already hold a WHERE, and each ? they write gets its value
 * in G_SQL_VALORES in the same order. The date half only picks the column and leaves the condition
 * itself to FILTRAR_PERIODO.
 */
#include "condicoes.h"

#include "reports/periodo.h"

#include "platform/globais.h"
#include "platform/regras.h"

namespace reports {

namespace regras = plataforma::regras;

void CONDICOES_PARTE(const FiltroParteData& f, const char* tabela, const char* cmz, const char* crs)
{
    if (!f.razaoEscolhida) return;
    const QString t = QString::fromLatin1(tabela) + QLatin1Char('.');
    const QString CMZ = t + QString::fromLatin1(cmz), CRS = t + QString::fromLatin1(crs);
    if (!f.IDtRS.isEmpty()) {
        G_SQL += QStringLiteral(" AND ") + t + QStringLiteral("IDtRS = ?");
        G_SQL_VALORES.push_back(regras::chaveDeBusca(f.IDtRS));
    }
    if (f.matrizFilial) {
        // the headquarters with its branches: the rows whose headquarters it is, and its own
        if (f.CMZ.isEmpty()) return;
        // The one code is bound twice, once per placeholder. The brackets keep the OR from
        // loosening the conditions before it: with alias A and the default columns this reads AND
        // (A.CMZ = ? OR A.CRS = ?).
        G_SQL += QStringLiteral(" AND (") + CMZ + QStringLiteral(" = ? OR ") + CRS + QStringLiteral(" = ?)");
        G_SQL_VALORES.push_back(regras::chaveDeBusca(f.CMZ));
        G_SQL_VALORES.push_back(regras::chaveDeBusca(f.CMZ));
    } else if (!f.CRS.isEmpty()) {
        G_SQL += QStringLiteral(" AND ") + CRS + QStringLiteral(" = ?");
        G_SQL_VALORES.push_back(regras::chaveDeBusca(f.CRS));
    }
}

void CONDICAO_DATA_ITEM(const FiltroParteData& f)
{
    if (f.colunaData == QString::fromUtf8("Data Emissão"))
        FILTRAR_PERIODO(f.tipoData == QLatin1String("ANO") ? QStringLiteral("A.DT_EM") : QStringLiteral("B.DT_EM"),
                        f.tipoData, f.data, f.dataInicio, f.dataFim);
    else if (f.colunaData == QLatin1String("Data NFE"))
        FILTRAR_PERIODO(QStringLiteral("A.DT_NFE"), f.tipoData, f.data, f.dataInicio, f.dataFim);
}

}  // namespace reports
