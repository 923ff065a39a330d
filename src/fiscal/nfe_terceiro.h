#pragma once
// A received NF-e of another issuer as its detail screen shows it: the one record statement (the
// fiscal header with the received NF-e record and its access key, the fiscal book, the receipt
// protocol and its goods receipt, the received XML, the purchase, the payable, the transport
// group and the code tables), and the label texts filled from its first row. The fiscal number
// and the model are bound as whole numbers; a text that is no whole number reads nothing.

#include "fiscal/nfe_proprio_saida.h"

namespace fiscal {

// The record statement: the model and the fiscal number bound, in that order.
QString SQL_NFE_TERCEIRO();

// The live header (SIT_REG 'E') of that model and fiscal number with everything joined to it; of
// the several rows a joined table can give, the first in the order of the joined tables' keys.
std::optional<RegistroNFe> LER_NFE_TERCEIRO(const QString& IDmDF, const QString& NR_FISCAL);

// What the record leaves for the layout besides its labels.
struct EstadoNFeTerceiro {
    long long SPS_NOTA = 0;      // the note's status; left as it was when Null
    long long IDbxOCF_NOTA = 0;  // the purchase order's write-off kind; 0 when Null
    QString AAMM_AEF;            // the fiscal-book period the FAEF prints
    bool emissaoDesabilitada = false;
};

// Fills the identification, receipt, totals, payable, purchase, transport and status labels from
// the record's row. A label a rule leaves as it was has no entry written.
void MOSTRAR_REGISTRO_NFE_TERCEIRO(const RegistroNFe& r, RotulosNFe& rotulos, EstadoNFeTerceiro& estado);

}  // namespace fiscal
