#pragma once
// The date condition of the report searches.

#include <QString>

namespace services {

// Appends to G_SQL one condition " AND …" on the date column that TIPO_DATA names, for the
// period kind TIPO_PERIODO ("DIA/MES/ANO", "MES/ANO", "MES ATUAL", "ANO", "DIA", "DIA/ANO",
// "DIA/MES", "PERIODO", "APOS A DATA", "A VENCER", "ANTES DA DATA", "PARTIR DATA",
// "PARTIR ANTES DATA", "BIMESTRE", "TRIMESTRE", "SEMESTRE"), and appends the condition's
// values to G_SQL_VALORES: no typed character enters the statement text. The caller empties
// G_SQL_VALORES when it starts G_SQL, and runs G_SQL with G_SQL_VALORES. Each period is written as
// ranges on the bare column (from its first day, before the day after its last), so an index on
// the column serves the search and a DATETIME column is matched for whole days; only a day of any
// month ("DIA") or of any year ("DIA/MES") is compared through the day's parts.
//
// The date texts are the masked boxes' texts, day first ("dd/mm/yyyy", "mm/yyyy", "yyyy",
// "dd", "dd/yyyy", "dd/mm"); ANO_FILTRO is a year and NUMERO_PERIODO the number of the
// two-month period (1 to 6), quarter (1 to 4) or half-year (1 to 2). Nothing is appended for a
// kind or date choice not listed, for an empty box of the kinds that test for it, for a part
// that is no whole number or no real date, and for a number out of range. Two-month period 1
// ends on the last day of February (the 29th in leap years). Today is G_DATA_HOJE (the clock's
// date while it is empty). Returns 0.
int MONTAR_FILTRO_DATA(const QString& TIPO_DATA, const QString& TIPO_PERIODO, const QString& DATA_FILTRO,
                       const QString& DATA_INICIO, const QString& DATA_FIM, const QString& ANO_FILTRO,
                       const QString& NUMERO_PERIODO);

// The input mask of the date box of a period kind that takes a typed date: "##/##/####"
// ("DIA/MES/ANO", and "PERIODO" for each of its two boxes), "##/####" ("MES/ANO", "DIA/ANO"),
// "####" ("ANO"), "##" ("DIA"), "##/##" ("DIA/MES"); empty for any other kind.
QString MASCARA_FILTRO_DATA(const QString& TIPO_PERIODO);

// The same condition on a column the caller names (from code, "A.DT_EM"), for the kinds of
// MASCARA_FILTRO_DATA, the values appended to G_SQL_VALORES. A box left untouched (its blank mask
// or empty; for "PERIODO" both boxes) adds nothing; a box filled in with what is no date of the
// kind (31/02/2021, a partly typed date, a period with one box untouched) appends " AND 1 = 0":
// it matches nothing. Answers whether something was appended.
bool MONTAR_FILTRO_DATA_COLUNA(const QString& COLUNA, const QString& TIPO_PERIODO, const QString& DATA_FILTRO,
                               const QString& DATA_INICIO, const QString& DATA_FIM);

}  // namespace services
