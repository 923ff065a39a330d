#pragma once
// The process documentation of the family (logical database "MERIDANO_DOC"), as the help
// system's browsers read it: the documented processes with their procedure, topic, subject,
// form, module and documentation status; the forms registry with its modules and status texts;
// and the count of the processes by documentation status.
//
// Every filter value is bound; a filter's code that is no whole number matches nothing.

#include "platform/valor.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace desk {

// The choices that narrow the process list, each the code a browser's lookup left (empty:
// no filter on it).
struct FiltroProcessos {
    QString AST;    // subject
    QString TOP;    // topic
    QString PRC;    // procedure
    QString PSE;    // process
    QString CFS;    // form
    QString CMS;    // module
    QString IDPSE;  // documentation status
    QString ordem;  // "NOME": by caption; anything else by process number
};

// One process as the process grid shows it, every value as text (empty for Null; the revision
// date "dd/mm/yyyy").
struct LinhaProcesso {
    QString PSE, SEL, PRC, NOME_PROCEDIMENTO, TOP, NOME_TOPICO, AST, ASSUNTO, CFS, FORMULARIO, DATA_REVISAO, CMS,
        NOME_MODULO, IDPSE, NR_DSIC, STATUS_PROCESSO;
    plataforma::Valor idpse;  // the status code as stored, for the count
    // PSE … STATUS DO PROCESSO, the grid's 16 columns
    QStringList celulas() const;
};

// The active processes matching the filter, each once per matching row of the joined tables
// (also without procedure, topic, subject, form, module or status row), in the order chosen.
std::vector<LinhaProcesso> CARREGAR_PROCESSOS_DOC(const FiltroProcessos& FILTRO);

// The forms registry's choices: form and module codes (empty: no filter).
struct FiltroFormularios {
    QString CFS;
    QString CMS;
};

// One registered form as the forms grid shows it, every value as text.
struct LinhaFormulario {
    QString CFS, FORMULARIO, DATA_REVISAO, FORMULARIO_VB, CMS, NOME_MODULO, REV18, REV19, REV20, REV21, REV22, STATUS;
    // CFS … STATUS, the grid's 12 columns
    QStringList celulas() const;
};

// The active forms matching the filter, in form-code order, also without module or status row.
std::vector<LinhaFormulario> CARREGAR_FORMULARIOS_DOC(const FiltroFormularios& FILTRO);

// The documentation status count: the total, one count per status code 1 to 11 (index 1..11)
// and the processes without a valid status (Null or any other code).
struct EstatisticaProcessos {
    long long total = 0;
    std::array<long long, 12> porStatus{};  // [0] unused
    long long semStatus = 0;

    void contar(const plataforma::Valor& IDPSE);
};

// The count over every active process.
EstatisticaProcessos CONTAR_STATUS_PROCESSOS();
// The count over the rows of a process list.
EstatisticaProcessos CONTAR_STATUS_LINHAS(const std::vector<LinhaProcesso>& LINHAS);

// A share of the total as the panel shows it: count × 100 ÷ total, exact, rounded to two
// decimals half away from zero, "###,##0.00" ("66,67"); "0,00" when the total is 0.
QString PARTE_DO_TOTAL(long long PARTE, long long TOTAL);

}  // namespace desk
