#pragma once
// The service invoices (NFS-e) as their detail screens show them: an own invoice read by its
// pre-invoice number (its own-issue record and RPS, the billing document, the receivable, the
// issuing user and every code's text) and a supplier's invoice read by its entry number (its
// RPS, the expense entry and payable, the purchase order, the cost account, the supplier and the
// entering user), each in one statement, and the label texts filled from the first row. Keys are
// bound as whole numbers: a caption that is not one reads nothing.

#include "fiscal/nfe_proprio_saida.h"

namespace fiscal {

// The own invoice's statement, the pre-invoice number bound as its one value.
QString SQL_NFSE_PROPRIA();

// The live invoice (SIT_REG 'E') of that pre-invoice number with everything joined to it; of the
// several rows the billing document's links can give, the first by its own-issue number and the
// live link of the lowest billing record.
std::optional<RegistroNFe> LER_NFSE_PROPRIA(const QString& PR_NFSe);

// Fills the own invoice's labels (and the texts of its combos CMBTIPO_RPS, CMBNATUREZANFSE,
// CMBOBRA_CADE, CMBOBRA, CMBARTE and of its description box TXTDESCRICAO_SERVICO) from the row. A
// label a rule leaves as it was has no entry written.
void MOSTRAR_REGISTRO_NFSE_PROPRIA(const RegistroNFe& r, RotulosNFe& rotulos);

// The supplier invoice's statement, the entry number bound as its one value.
QString SQL_NFSE_TERCEIRO();

// The live supplier invoice (SIT_REG 'E') of that entry number; of the several rows the payables
// of its expense entry and their order links can give, the lowest payable and order.
std::optional<RegistroNFe> LER_NFSE_TERCEIRO(const QString& NR_LCDF);

// Fills the supplier invoice's labels, combo texts and description box from the row.
void MOSTRAR_REGISTRO_NFSE_TERCEIRO(const RegistroNFe& r, RotulosNFe& rotulos);

}  // namespace fiscal
