#pragma once
// The central-stock journal: a movement header (ESTOQUE_CENTRAL) and the links that tie it to
// the document it came in with (ESTOQUE_CENTRAL_ENTRADA) or went out with
// (ESTOQUE_CENTRAL_SAIDA). Every movement of this program is the installation's company's
// (G_CRS_EMPRESA), made by the session's user today and now, live ('E'), with no customer order
// and no purchase buyer. Each writer opens and closes the shared "MERIDANO" connection and joins
// the caller's unit of work; values are bound.

#include "platform/valor.h"

#include <QString>

namespace services {

struct MovimentoEstoqueCentral {
    long long cMIOE = 0;                // movement kind
    plataforma::Valor NR_FISCAL;        // fiscal document
    plataforma::Valor TE;               // stock
    plataforma::Valor IDtRS, CRS, cMZ;  // party type, party, its headquarters
    QString CTRL;                       // kind of the document ("RME", "ENVIO", "STP", "OSVDA")
    plataforma::Valor NR_CTRL;          // its number
    plataforma::Valor SPS;
};

// Writes the movement; answers its key, the one its own insert got.
long long GRAVAR_ESTOQUE_CENTRAL(const MovimentoEstoqueCentral& movimento);

// The link of an entry movement to the receipt protocol RMR or the internal transfer RME that
// brought the material in (Null where it has none).
void GRAVAR_ESTOQUE_CENTRAL_ENTRADA(const plataforma::Valor& IDestq, const plataforma::Valor& RMR,
                                    const plataforma::Valor& RME);

// The link of an exit movement to the document that took the material: COLUNA names the
// document's column ("nSTP", "nOSVDA").
void GRAVAR_ESTOQUE_CENTRAL_SAIDA(const plataforma::Valor& IDestq, const QString& COLUNA,
                                  const plataforma::Valor& NUMERO);

}  // namespace services
