/*
 * Includes Qt's printer class beside one empty function.
 */
#include <QPrinter>

void sondaImpressora() {}
