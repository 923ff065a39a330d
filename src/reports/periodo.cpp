#include "periodo.h"

#include "services/filtro_data.h"

#include "platform/globais.h"
#include "platform/regras.h"

#include <QDate>

using namespace plataforma;

namespace reports {

void FILTRAR_PERIODO(const QString& coluna, const QString& tipoData, const QString& data, const QString& dataInicio,
                     const QString& dataFim)
{
    if (tipoData == QLatin1String("MES/ANO") || tipoData == QLatin1String("ANO")) {
        const bool mes = tipoData == QLatin1String("MES/ANO");
        if (data == QLatin1String(mes ? "__/____" : "____") || data.isEmpty()) return;
        const auto m = mes ? regras::inteiro(data.left(2)) : std::optional<long long>(1);
        const auto a = regras::inteiro(mes ? data.mid(3, 4) : data);
        const bool valido = m && a && *m >= 1 && *m <= 12 && *a >= 1 && *a <= 9999;
        const QDate inicio = valido ? QDate(static_cast<int>(*a), static_cast<int>(*m), 1) : QDate();
        if (!inicio.isValid()) {
            G_SQL += QStringLiteral(" AND 1 = 0");
            return;
        }
        const QDate fim = mes ? inicio.addMonths(1).addDays(-1) : QDate(inicio.year(), 12, 31);
        services::MONTAR_FILTRO_DATA_COLUNA(coluna, QStringLiteral("PERIODO"), {},
                                           inicio.toString(QStringLiteral("dd/MM/yyyy")),
                                           fim.toString(QStringLiteral("dd/MM/yyyy")));
        return;
    }
    services::MONTAR_FILTRO_DATA_COLUNA(coluna, tipoData, data, dataInicio, dataFim);
}

}  // namespace reports
