/*
 * Compares a text with the literal "3" exactly, so "03" gives false.
 */
#include <QString>

bool sondaCompara(const QString& tipo) { return tipo == QLatin1String("3"); }
