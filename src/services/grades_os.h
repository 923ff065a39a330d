#pragma once
// Service-order grids: the layouts of the four service-order lists (the report centre's pendency
// lists, the technician production report, the service-order inquiry, the supervisor's work
// queue) and the history and technician-time grids of one order, each of which lays its grid
// out and fills it through the shared "MERIDANO" connection (opened and closed here).

#include <QString>

#include <functional>

namespace plataforma::ui {
class ModeloGrade;
}

namespace services {

// Every list begins with the same eleven columns ("ITEM" … "SERIAL CLIENTE").
// The analytic pendency list: extent "A" gives 31 columns (0–30); any other extent 44, of which
// only "AB" lays out 31–43. The mode text changes nothing.
void AJUSTAR_GRADE_OS_RELATORIO(plataforma::ui::ModeloGrade& GRADE, const QString& EXTENSAO, const QString& MODO);
// The repair-time list of the technician production report: 20 columns.
void AJUSTAR_GRADE_REPARO(plataforma::ui::ModeloGrade& GRADE);
// The inquiry's result grid with the unit's inbound and outbound documents: 27 columns.
void AJUSTAR_GRADE_OS_FISCAL(plataforma::ui::ModeloGrade& GRADE);
// The supervisor's work queue: 17 columns.
void AJUSTAR_GRADE_OS_PENDENCIA(plataforma::ui::ModeloGrade& GRADE);

// The two forms of the history and time grids: the technician bench's, and the budget screens'
// (their own captions and alignments; the history lists live entries only).
enum class FormaGradeOs { BANCADA, ORCAMENTO };

// The service history of the order, one row per entry in entry (ITEM) order: date, time, status
// text, who made it (prefixed "TECNICO -", "AUDITOR -" or "EMBALADOR -" by the kind T, Q, B;
// empty for any other kind), and the technical solution, service status and process as
// "code - name". The service status name is the one of the status code's live row of lowest
// service account, so an entry is listed once.
// The grid is laid out (and emptied) first: by AJUSTAR_GRADE_HISTORICO_OS, or by `ajustar` when a
// screen runs that layout as a step of its own (under its own error code).
void AJUSTAR_GRADE_HISTORICO_OS(plataforma::ui::ModeloGrade& GRADE, FormaGradeOs FORMA = FormaGradeOs::BANCADA);
void CARREGAR_GRADE_HISTORICO_OS(plataforma::ui::ModeloGrade& GRADE, long long NR_OS,
                                 FormaGradeOs FORMA = FormaGradeOs::BANCADA, const std::function<void()>& ajustar = {});

// The technicians' work periods on the order: technician, start and end ("dd/mm/yyyy-hh:mm:ss"),
// total (under 60 minutes "59  MINUTOS", else FORMATAR_MINUTOS_HORAS) and repair situation; laid
// out first as the history is.
void AJUSTAR_GRADE_TEMPO_TECNICO(plataforma::ui::ModeloGrade& GRADE, FormaGradeOs FORMA = FormaGradeOs::BANCADA);
void CARREGAR_GRADE_TEMPO_TECNICO(plataforma::ui::ModeloGrade& GRADE, long long NR_OS,
                                  FormaGradeOs FORMA = FormaGradeOs::BANCADA, const std::function<void()>& ajustar = {});

}  // namespace services
