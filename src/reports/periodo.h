#pragma once
// What the report centre's searches share in writing their statements: the date condition on a
// column the statement names, and the joins the statement reads.

#include <QString>

namespace reports {

// Appends to G_SQL (values to G_SQL_VALORES) the condition of the date kind on `coluna`, from the
// date boxes as shown: a month or a year is asked as the range of its days, so that the date's
// index serves; the other kinds as the shared date filter gives them. A box left at its empty
// mask adds nothing; a box that holds no date of its kind (a partly typed one) matches nothing.
void FILTRAR_PERIODO(const QString& coluna, const QString& tipoData, const QString& data, const QString& dataInicio,
                     const QString& dataFim);

// The joins of `origem` (a FROM clause of LEFT JOINs written " LEFT JOIN table AS alias ON …")
// that `lido` (the selected values, the conditions and the ordering) reads, directly or through
// another join it reads. A LEFT JOIN nothing reads only repeats its row's lines, which the search
// folds back (grouping by the item, a DISTINCT, or the first line of each order taken): it is left
// out. A source written otherwise keeps every join.
QString juncoesLidas(const QString& origem, const QString& lido);

}  // namespace reports
