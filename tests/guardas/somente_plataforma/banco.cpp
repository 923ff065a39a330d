/*
 * Includes Qt's SQL query class beside one empty function.
 */
#include <QSqlQuery>

void sondaBanco() {}
