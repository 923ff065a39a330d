#pragma once
// The NFC-e third-party detail (screen "FISCAL_SUBFRMNFCe_TERCERO_DETALHE", "CONSULTA - NOTA
// FISCAL", form 466, logical name "DETALHE NFCe TERCEIRO"): an own-issue NF-e record by its
// number on the NFC-e design (TelaDetalheNfce.h), always read in the own-issue shape (the screen
// holds no emission kind of its own). Read-only. Only customers and suppliers are parties here:
// any other party type, or none, is a party not found; the own company stands on the side the
// party does not take. The document buttons never show; "SEL" leaves the status frame hidden.

#include "TelaDetalheNfce.h"

namespace fiscal_detail {

class FISCAL_SUBFRMNFCe_TERCERO_DETALHE : public TelaDetalheNfce {
    Q_OBJECT
public:
    FISCAL_SUBFRMNFCe_TERCERO_DETALHE();
};

}  // namespace fiscal_detail
