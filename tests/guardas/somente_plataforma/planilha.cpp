/*
 * Includes the libxlsxwriter spreadsheet header beside one empty function.
 */
#include <xlsxwriter.h>

void sondaPlanilha() {}
