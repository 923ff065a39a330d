#pragma once
// What the release of an internal transfer (RME) writes in other areas' tables: the central-stock
// entry movement of a transfer the stock receives, with its link to the transfer; the status of
// the quality-control detail rows of the stock items quality control sends; and the reversal log
// row of a reversed transfer. Each opens and closes the shared "MERIDANO" connection and joins the
// caller's unit of work.

#include "registros_rme.h"

#include <QString>

#include <vector>

namespace receiving {

// The stock's receipt of transfer RME: one movement of kind 7 into stock 1 of the installation's
// company, for the party the search panel holds (type IDtRS, party CRS; Null when empty or no
// number), document "RME" RME, at the next status SPS_NEW (Null when empty). Answers the
// movement's key, the one its own insert got.
long long GRAVAR_ESTOQUE_CENTRAL_RME(const QString& RME, const QString& SPS_NEW, const QString& IDtRS,
                                     const QString& CRS);
// The link of that movement to the transfer (no receipt protocol).
void GRAVAR_ESTOQUE_CENTRAL_SAIDA_RME(long long IDestq, const QString& RME);

// The live quality-control detail rows of each item's stock item take the next status: under
// processes 5952 and 5954 the item's control number (column 7) is the stock item taken, under
// the others the one taken last (`IDPROD`, which keeps the last one taken). A stock item that is
// empty, 0 or no number is skipped; an empty next status changes nothing.
void GRAVAR_CTRLQ_ARQUIVO_CTRLQ_DETALHE(const QString& PSE, const QString& SPS_NEW, const std::vector<ItemRme>& itens,
                                        QString& IDPROD);

// The reversal log row of transfer RME under process PSE: the reason CES and the justification.
// Answers its key.
long long GRAVAR_REG_ESTORNO(const QString& PSE, const QString& RME, const QString& CES, const QString& JUSTIFICATIVA);

}  // namespace receiving
