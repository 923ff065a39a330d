#pragma once
// The NFC-e own-issue detail (screen "FISCAL_SUBFRMNFCe_PROPRIO_DETALHE", "CONSULTA - NOTA
// FISCAL", form 465, logical name "DETALHE NFCe PROPRIO"): an own-issue NF-e record by its number
// on the NFC-e design (TelaDetalheNfce.h). Read-only. The pre-invoice kind's name goes to
// LBLNOME_PRENOTA, the series to LBLSERIE; the company as issuer shows its type and name only.

#include "TelaDetalheNfce.h"

namespace fiscal_detail {

class FISCAL_SUBFRMNFCe_PROPRIO_DETALHE : public TelaDetalheNfce {
    Q_OBJECT
public:
    FISCAL_SUBFRMNFCe_PROPRIO_DETALHE();
};

}  // namespace fiscal_detail
