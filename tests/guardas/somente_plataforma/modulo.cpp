/*
 * Includes the whole QtWidgets module at once, beside one empty function.
 */
#include <QtWidgets>

void sondaModulo() {}
