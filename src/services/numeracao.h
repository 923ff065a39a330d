#pragma once
// Numbering of documents and of their lines, from the numbers already stored: a new line gets
// its document's highest line number (ITEM) plus one, a new document its table's highest number
// plus one. Rows of every SIT_REG count (cancelled documents keep their numbers); numbers kept
// in text columns compare as numbers.
//
// The highest number is read under the platform's numbering lock (Conexao::proximoNumero),
// which is held until the caller's unit of work ends: a caller that inserts the new row inside
// its unit of work is the only one with that number. A kind that is in neither list is a
// runtime error.

#include <QString>

namespace services {

// The next line number of document NUMERO of kind TIPO ("DPST", "OSVDA", "SCPRA", … compared
// exactly); 1 for a document without lines. With nItemPed not 0 only the lines of that request
// item count. Works on the connection the caller holds open and leaves it open.
long long BUSCAR_PROXIMO_ITEM(const QString& TIPO, long long NUMERO, long long nItemPed);

// The next number of the document table of kind TIPO ("DESPESA", "BAIXA", …); 1 for an empty
// table. Opens the "MERIDANO" connection and closes and releases it before it returns.
long long BUSCAR_ULTIMO_NUMERO(const QString& TIPO);

}  // namespace services
