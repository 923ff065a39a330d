#pragma once
// The printed lists of the documentation browser: what its result grid holds (the process
// layout or the forms-registry layout) as one A4 landscape document with the page frame of the
// reports (page header with the company, title block, heading lines of the filters in use, the
// title line with the count, the column block, one line per grid row, page breaks with the
// footer and the column block again, the closing footer). Which layout prints follows the
// grouping code of the filters in use and the report type chosen.
//
// A list reads only the browser's values and the grid; it runs no query and writes nothing.

#include "platform/grade.h"

#include <QString>

namespace desk {

// What the lists read of the browser: the texts of its combos and the captions of its code
// labels.
struct SelecaoDocumentacao {
    QString LBLPSE;        // the mode: "9994" processes, "9976" forms registry
    QString CMBSEL;        // the process chosen for the browser
    QString CMBRELATORIO;  // "PADRÃO" or "ESTATISTICA"
    QString CMBORDENAR;
    QString LBLITENSELECIONADOS;  // the count of the last search
    QString CMBDOC_AST, LBLLAST;
    QString CMBDOC_TOPICO, LBLTOP;
    QString CMBDOC_PROCEDIMENTO, LBLPRC;
    QString CMBPROCESSOS, LBLPSE_CSTA;
    QString CMBMODULOMERIDANO, LBLCODCMS;
    QString CMBMODULO_CFS;
    QString CMBFORMULARIO, LBLCODCFS;
    QString CMBSTATUS_PROCESSO, LBLSTATUS_PSE;
};

// The grouping code of the filters in use: "AST", "AST+TOP", "AST+TOP+PRC" or
// "AST+TOP+PRC+PSE" (the depth of the subject chain), then "+CMS", "+CFS" (only after a
// module) and "+SPSE"; empty when nothing is chosen.
QString CODIGO_AGRUPAMENTO_DOC(const SelecaoDocumentacao& S);

// The lists.
enum class ListaDoc {
    Geral,          // any other grouping, and any grouping with the statistics report type
                    // (its own layout for "+CMS+SPSE")
    Assunto,        // "AST"
    AssuntoStatus,  // "AST+SPSE"
    Modulo,         // "+CMS"
    AssuntoTopico,  // "AST+TOP"
    Procedimento,   // "AST+TOP+PRC"
    Processo,       // "AST+TOP+PRC+PSE"
    Formularios,    // the forms registry (mode "9976")
};

// The list of a mode, grouping code and report type: the forms registry in mode "9976"; a
// particular grouping's own list with the report type "PADRÃO"; the general list otherwise.
ListaDoc LISTA_DA_SELECAO(const QString& MODO, const QString& AGRUPAMENTO, const QString& TIPO);

// Prints one copy of the list as one print job on the program's current printer.
void IMPRIMIR_LISTA_DOC(ListaDoc LISTA, const SelecaoDocumentacao& S, const QString& AGRUPAMENTO,
                        const plataforma::ui::ModeloGrade& GRADE);

}  // namespace desk
