#pragma once
// The link of a fiscal document to the protocol whose goods it covers.

#include <QString>

namespace fiscal {

// Writes one live link row: "fiscal_arqlf_arqsaida" ties the document NR_FISCAL to the
// shipment protocol RMX, "fiscal_arqlf_arqentrada" to the receipt protocol RMR (the protocol
// is the third argument). An existing link is not looked for: a second call adds a second
// row. Any other table name is a programming error, raised before the database is touched.
// Opens and closes the shared connection.
void GRAVAR_RELACAO_PROTOCOLO_FISCAL(const QString& TABELA, long long NR_FISCAL, long long PROTOCOLO);

}  // namespace fiscal
