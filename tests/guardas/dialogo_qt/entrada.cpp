/*
 * Includes the input dialog by its class name alone, beside one empty function.
 */
#include <QInputDialog>

void sondaEntrada() {}
