#pragma once
// The totals of a pre-note header (FISCAL_ARQLF): the screens that prepare a pre-note show each
// total in a label of its own and the writers copy the labels onto the header's columns. One
// table of label and column for every such screen (the external-repair remittance, the
// shipment billing).

#include "platform/decimal.h"

#include <vector>

namespace fiscal {

struct TotaisPrenota {
    plataforma::Decimal vProd, vFrete, vSeguro, vDesc, vOutros, vBCICMS, vICMS, vBCIST, vIST, vICMSDeson, vBCPis, vPis,
        vPisST, vBCCofins, vCofins, vCofinsST, vIPI, vIImport, vTrib, vAbtTrib, vNF;
};

// One total: the screen's label and the pre-note header's column (empty: not written; a zero
// total is written as Null).
struct CampoTotal {
    const char* rotulo;
    const char* coluna;
    plataforma::Decimal TotaisPrenota::*valor;
};
const std::vector<CampoTotal>& CAMPOS_TOTAIS_PRENOTA();

}  // namespace fiscal
