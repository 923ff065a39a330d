#pragma once
// The cover sheets of the process documentation: one portrait A4 sheet under the large heading
// "MERIDANO 18" and the sheet's title, then one block per chosen item of the documentation tree
// (subject, topic, procedure, process), each its word, its code and its name between two rules.
// The documentation browser prints the process sheet of its tree's choice; the process manual
// prints the sheet of each level with the items one level below it.
//
// The sheets go to the program's current printer; no dialog, no page footer, no page number.
// Bold, once on, stays on to the end of the sheet.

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

// The sheet's set-up, heading and title (" DPSE-PROCESSOS DO SISTEMA MERIDANO" …) and its blocks,
// in order. The document stays open for the sheet's list.
void ABRIR_CAPA(const QString& TITULO, const std::vector<BlocoCapa>& BLOCOS);

// The chosen items of a documentation tree: codes and names as the browser shows them.
struct EscolhaArvore {
    QString AST, ASSUNTO;
    QString TOP, TOPICO;
    QString PRC, PROCEDIMENTO;
    QString PSE, PROCESSO;
};

// The process sheet: subject, topic, procedure and process, and the document ends.
void IMPRIMIR_CAPA_PROCESSO(const EscolhaArvore& ESCOLHA);

}  // namespace desk
