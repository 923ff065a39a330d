/*
 * Includes Qt's process class by its module path, beside one empty function.
 */
#include <QtCore/QProcess>

void sondaProcesso() {}
