#pragma once
// The CT-e third-party detail (screen "FISCAL_SUBFRMCTe_TERCERO_DETALHE", "CONSULTA - NOTA
// FISCAL", form 471, logical name "DETALHE CTe TERCEIRO"): an own-issue NF-e record by its number
// on the document-detail frame (TelaDocumentoNumero.h), with the product report of its shipped
// items. Read-only.
//
// TABGERAL's pages: 0 "Nota Fiscal" (TABDADOS), 1 "PreNota" (TABPRENOTA: "Prenota Fiscal", "RMX",
// "RMR", "ArqLF"), 2 "Dest/Emit", 3 "Produto(S)" (items on GRIDRELNOTA, the shipment relation
// below), 4 "Total Fiscal", 5 "Financeiro" (TABFIN), 6 "Transporte ", 7 " Dados AD", 8 "CTe".
// "SEL" sets the process "879", so the document buttons show, and shows every page.

#include "TelaDocumentoNumero.h"

namespace fiscal_detail {

class FISCAL_SUBFRMCTe_TERCERO_DETALHE : public TelaDocumentoNumero {
    Q_OBJECT
public:
    FISCAL_SUBFRMCTe_TERCERO_DETALHE();

    void IDENTIFICAR_OUTROFORMULARIO() override;
    void BTAJUDA_Click();
    void BTRPROD_Click();
    void RELATORIO_RELPROD();

    plataforma::ui::Grade* GRIDRELNOTA = nullptr;
    plataforma::ui::Botao *BTRPROD = nullptr, *BTAJUDA = nullptr;

private:
    void criarControles();
};

}  // namespace fiscal_detail
