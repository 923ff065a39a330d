/*
 * Holds a comparison with the literal "24" in a header; an empty text counts as different.
 */
#pragma once
#include <QString>

inline bool sondaPronto(const QString& status) { return status != QStringLiteral("24"); }
