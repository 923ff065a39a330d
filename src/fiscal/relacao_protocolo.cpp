/*
 * Inserts the row that ties a fiscal document to its protocol, choosing the protocol's column from
 * the table name.
 */
#include "relacao_protocolo.h"

#include "services/meridano.h"

#include "platform/db.h"

#include <stdexcept>

namespace fiscal {

void GRAVAR_RELACAO_PROTOCOLO_FISCAL(const QString& TABELA, long long NR_FISCAL, long long PROTOCOLO)
{
    QString coluna;
    if (TABELA == QStringLiteral("fiscal_arqlf_arqsaida")) coluna = QStringLiteral("RMX");
    else if (TABELA == QStringLiteral("fiscal_arqlf_arqentrada")) coluna = QStringLiteral("RMR");
    else throw std::logic_error("GRAVAR_RELACAO_PROTOCOLO_FISCAL: unknown link table " + TABELA.toStdString());

    // Names cannot be bound, so only the two table names checked above reach the SQL text; the
    // values follow the column order, protocol first.
    services::executarMeridano(
        QStringLiteral("INSERT INTO %1 (%2, NR_FISCAL, SIT_REG) VALUES (?, ?, 'E')").arg(TABELA, coluna),
        {PROTOCOLO, NR_FISCAL});
}

}  // namespace fiscal
