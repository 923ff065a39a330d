#pragma once
// The print table IMPRCORREIO: the rows of the mail and task sheets a workstation prepares for
// printing, kept apart by the workstation's name (COMPUTADOR), so that the prints of two
// workstations never remove or mix each other's rows. Its columns carry the mail's names (a
// task's number goes into NR_MSG, its action into ASSUNTO).

#include "platform/valor.h"

#include <QString>

#include <vector>

namespace desk {

// One sheet row; a Null value leaves its column unwritten.
struct LinhaImprCorreio {
    plataforma::Valor NR_MSG, STATUS, NOME_EMITENTE, DT_EM, HORA, ASSUNTO, SIT_SERV, NOME_REDATOR, CF, TEXTO,
        NOME_USUARIO;
};

// Replaces the workstation's rows by `linhas`, in their order, in one unit of work: the other
// workstations' rows stay as they are. An empty workstation name is a runtime error.
void GRAVAR_IMPRCORREIO(const QString& COMPUTADOR, const std::vector<LinhaImprCorreio>& linhas);

// The workstation's rows, in the order they were written.
std::vector<LinhaImprCorreio> LER_IMPRCORREIO(const QString& COMPUTADOR);

// The task sheet of the workstation's rows (portrait A4, Arial 9): the heading "FORMULÁRIO DE
// TAREFAS" with the date and "IMPRESSO POR .:" (the logged-in user, the day and time of
// printing), then for each task its number and priority, issuer, day and time, action, writer,
// recipient and its text broken over as many lines as it needs, a rule between tasks, and the
// page footer. The issuer, writer, day and time are the task's own (SIS_GERSERV; a task no longer
// stored keeps those of its row): the row of the task shown holds the printing user and the
// moment of printing there. Answers the tasks printed (nothing is printed for none).
int IMPRIMIR_FORMULARIO_TAREFAS(const QString& COMPUTADOR);

}  // namespace desk
