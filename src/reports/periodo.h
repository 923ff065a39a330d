#pragma once
// The date condition of the report centre's searches on a column its statement names.

#include <QString>

namespace reports {

// Appends to G_SQL (values to G_SQL_VALORES) the condition of the date kind on `coluna`, from the
// date boxes as shown: a month or a year is asked as the range of its days, so that the date's
// index serves; the other kinds as the shared date filter gives them. A box left at its empty
// mask adds nothing; a box that holds no date of its kind (a partly typed one) matches nothing.
void FILTRAR_PERIODO(const QString& coluna, const QString& tipoData, const QString& data, const QString& dataInicio,
                     const QString& dataFim);

}  // namespace reports
