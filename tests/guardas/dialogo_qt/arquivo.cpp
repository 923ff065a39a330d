/*
 * Includes the file dialog by its module path, beside one empty function.
 */
#include <QtWidgets/QFileDialog>

void sondaArquivo() {}
