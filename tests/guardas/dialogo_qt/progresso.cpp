/*
 * Includes the progress dialog by its lower-case header name, beside one empty function.
 */
#include <qprogressdialog.h>

void sondaProgresso() {}
