#pragma once
// The workflow grid of the process screens: the live workflow entries (FLUXO_TRABALHO) of a range
// of process codes in eight columns ("NR FLUXO" … "STATUS DO PROCESSO MERIDANO"): the entry, its
// document, comment and flow status, the process code with its caption, the issuer with the date and
// the time (hours and minutes), and the text of the entry's status. A Null gives an empty cell.

#include "platform/grade.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace services {

// Lays the grid out: the caption row alone, eight columns, the first cell current.
void AJUSTAR_GRADE_FLUXO_PROCESSOS(plataforma::ui::ModeloGrade& GRADE);

// The live entries whose process lies from PSE_DE to PSE_ATE (both included), by entry number,
// eight cells each. Opens the "MERIDANO" connection and closes and releases it before it returns.
std::vector<QStringList> LISTAR_FLUXO_PROCESSOS(long long PSE_DE, long long PSE_ATE);

// Lays the grid out and writes one row per entry; the grid is shown when it holds any. Answers the
// number of rows written.
long long CARREGAR_GRADE_FLUXO_PROCESSOS(plataforma::ui::ModeloGrade& GRADE, long long PSE_DE, long long PSE_ATE);

}  // namespace services
