/*
 * Tests a text against a braced list of two literals through umDe.
 */
#include "platform/texto.h"

bool sondaLista(const QString& tipo) { return plataforma::texto::umDe(tipo, {"1", "2"}); }
