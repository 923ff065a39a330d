/*
 * Maps the number in a label's text to an answer; the second switch runs only when the first
 * matches nothing.
 */
#include "platform/regras.h"

struct SondaRotulo {
    QString text() const { return texto; }
    QString texto;
};

int sondaEscolha(const SondaRotulo& LBLPSE)
{
    // toInt() gives 0 for text that is no number, so an empty label returns 0 here.
    switch (LBLPSE.text().toInt()) {
        case 0:
            return 0;
        case 221:
            return 1;
        default:
            break;
    }
    switch (plataforma::regras::inteiroOuZero(LBLPSE.text())) {
        case 24: return 3;
        default: return 4;
    }
}
