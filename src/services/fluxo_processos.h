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

// A live entry as the grid shows it: its number, its document (CTRL, NR_CTRL), comment and flow
// status; the process with its caption ("PSE-SEL", empty when the catalogue holds no row of it);
// who issued it with the date and the time ("USUARIO-dd/mm/yyyy-hh:mm", empty unless the user, the
// date and the time are all stored); and the text of its status.
struct EntradaFluxo {
    QString NR_FLUXO, CTRL, NR_CTRL, COMENTARIO, STATUS_FLX, PROCESSO, EMISSAO, STATUS;
    // the grid's eight cells, in the order of its columns
    QStringList celulas() const;
};

// The live entries whose process lies from PSE_DE to PSE_ATE (both included), by entry number.
// Opens the "MERIDANO" connection and closes and releases it before it returns.
std::vector<EntradaFluxo> LISTAR_FLUXO_PROCESSOS(long long PSE_DE, long long PSE_ATE);

// Lays the grid out and writes one row per entry; the grid is shown when it holds any. Answers the
// number of rows written.
long long CARREGAR_GRADE_FLUXO_PROCESSOS(plataforma::ui::ModeloGrade& GRADE, long long PSE_DE, long long PSE_ATE);

}  // namespace services
