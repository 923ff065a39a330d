/*
 * Counts rows by stepping the Recordset to its end; one already there gives 0.
 */
#include "platform/globais.h"

int sondaLeLinhas(plataforma::db::Recordset rs)
{
    int n = 0;
    for (; !rs.eof(); rs.moveNext()) ++n;
    return n;
}
