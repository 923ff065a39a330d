/*
 * Converts the text before comparing it, so "6" and "06" both match.
 */
#include <QString>

bool sondaNumero(const QString& posicao) { return posicao.toLongLong() == 6; }
