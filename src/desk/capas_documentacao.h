#pragma once
// The documentation sheets: one portrait A4 sheet under the large heading "MERIDANO 18" and the
// sheet's title, then one block per chosen item of the documentation tree (subject, topic,
// procedure, process), each its word, its code and its name between two rules, and the sheet's
// list. The documentation browser prints the process sheet of its tree's choice; the process
// manual prints the sheet of each level with the items one level below it, and the catalogues of
// a process's reports and of a report's print definitions.
//
// The sheets go to the program's current printer; no dialog, no page footer, no page number (a
// list longer than a sheet goes on at the top of the next, with no heading). Bold, once on, stays
// on to the end of the sheet. A name or caption the sheet's width cannot hold prints smaller,
// never cut; a rule drawn on a line that already holds an open rule is that one rule.

#include <QString>

#include <vector>

namespace desk {

// One item block: its word at column 0, its code at column 6, its name on the next line at
// column 0, in `pontos` points (the name in `pontosNome` when given); after its closing rule
// `impressoesVazias` empty prints (the first ends the rule's line).
struct BlocoCapa {
    QString palavra;
    QString codigo;
    QString nome;
    double pontos = 16;
    int impressoesVazias = 0;
    double pontosNome = 0;
};

// The sheet's set-up, heading and title (" DPSE-PROCESSOS DO SISTEMA MERIDANO" …) with
// `impressoesTitulo` empty prints after the title's closing rule, and its blocks, in order. The
// document stays open for the sheet's list.
void ABRIR_CAPA(const QString& TITULO, const std::vector<BlocoCapa>& BLOCOS, int impressoesTitulo = 2);

// The chosen items of a documentation tree: codes and names as the browser shows them.
struct EscolhaArvore {
    QString AST, ASSUNTO;
    QString TOP, TOPICO;
    QString PRC, PROCEDIMENTO;
    QString PSE, PROCESSO;
};

// The subject sheet with the subject's live topics.
void IMPRIMIR_CAPA_ASSUNTO(const EscolhaArvore& ESCOLHA);
// The topic sheet with the topic's live procedures.
void IMPRIMIR_CAPA_TOPICO(const EscolhaArvore& ESCOLHA);
// The procedure sheet with the procedure's live processes (a name or caption longer than 50
// characters at 14 points, else 16).
void IMPRIMIR_CAPA_PROCEDIMENTO(const EscolhaArvore& ESCOLHA);
// The process sheet: subject, topic, procedure and process, and the document ends.
void IMPRIMIR_CAPA_PROCESSO(const EscolhaArvore& ESCOLHA);

// The catalogue of the reports linked to the chosen process, in report-code order (a link
// without a catalogue row with an empty name).
void IMPRIMIR_CATALOGO_RELATORIOS(const EscolhaArvore& ESCOLHA);
// The catalogue of the live print definitions of a report, in identifier order, under the
// line "RELATORIO - <code> - <name>".
void IMPRIMIR_CATALOGO_ESPECIFICACOES(const EscolhaArvore& ESCOLHA, const QString& cREL, const QString& RELATORIO);

}  // namespace desk
