/*
 * Includes Qt's painter by its lower-case header name, beside one empty function.
 */
#include <qpainter.h>

void sondaPintura() {}
