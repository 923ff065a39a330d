#pragma once
// The process manual's lists with a page footer and its labels.
//
// The lists (portrait A4, Arial 7 bold throughout): a heading between two rules, one line per
// live row, a new page with the continuation heading once the page's count passes the list's
// limit, and the reprint-style footer with the number of pages after the last row. The labels
// print what was typed on the label printer's own page (no paper, orientation or margin of
// their own): a folder label and an ASF label.

#include <QString>

namespace desk {

// Every live subject: "DPS-001-AST-GERAL", 95 rows on the first page.
void IMPRIMIR_LISTA_ASSUNTOS();
// The course list by detail: "DPS-002-AFSDI-GERAL", 92 rows on the first page.
void IMPRIMIR_LISTA_CURSOS();

// The folder label: the folder at 76 points bold, its quantity or sequence at 24.
void IMPRIMIR_ETIQUETA_PASTA(const QString& PASTA, const QString& QUANTIDADE);
// The ASF label: the ASF at 46 points bold, the name at 12, 10 or 9 points by its length (below
// 40 characters, 40 to 46, 47 or more), the detail at 12.
void IMPRIMIR_ETIQUETA_ASF(const QString& ASF, const QString& NOME, const QString& DETALHE);
// The name's size on the ASF label.
double TAMANHO_NOME_ASF(const QString& NOME);

}  // namespace desk
