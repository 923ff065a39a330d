#include <QString>

/* The status the bench waits for, step 2 of its road,
   until the unit leaves it. */
bool sondaComentario(const QString& status) { return status == QLatin1String("24"); }
