/*
 * Includes platform/db.h and uses nothing from it; the function is empty.
 */
#include "platform/db.h"

void sondaIncluiRecordset() {}
