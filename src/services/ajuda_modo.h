#pragma once
// The help line of a screen that its right-click menu switched to another mode (the reversal, the
// reprint, the maintenance of its document): the mode is named with what to choose, so that the
// user sees the mode change and not only the list of processes changing under the help.

#include <QString>

namespace services {

// The document a screen's modes work on: its short name ("RMX"), the number the user types
// ("PROTOCOLO RMX"), what its reprints print ("DO PROTOCOLO OU DAS ETIQUETAS") and the work of the
// screen's own opening, which the user gets back by opening the screen again ("ENVIAR MATERIAL";
// none: the help says nothing of it).
struct DocumentoDosModos {
    const char* sigla;
    const char* numero;
    const char* reimpressao;
    const char* trabalho;
};

// The help of the mode CONTEXTO ("ESTORNAR", "REIMPRIMIR", "REPARO") for the document; empty for
// any other context (the screen's own opening).
QString AJUDA_MODO_MENU(const QString& CONTEXTO, const DocumentoDosModos& documento);

}  // namespace services
