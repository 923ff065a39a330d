#pragma once
// What the NFC-e details (own issue, form 465; third party, 466) share on the document-detail
// frame: one design (TelaDetalheNfce.cpp) and the item selection on GRIDPEDIDO.
//
// TABGERAL's pages: 0 "Nota Fiscal" (TABDADOS: "NFCe", "Ref. Documentos Fiscais"), 1 "PreNota"
// (TABPRENOTA: "Prenota Fiscal", "RMX", "ArqLF"), 2 "Consumidor", 3 "Produto(s)" (TABPRODUTO:
// "ArqPedido" with the items on GRIDPEDIDO, the selected-item frame and the shipment relation
// below; "RelNota"), 4 "Total Fiscal", 5 "Financeiro" (TABFIN: "Faturamento", "Valores ",
// "Cobrança", "Detalhe Pagamento"), 6 "Pedido", 7 "Transporte", 8 "Dados AD".

#include "TelaDocumentoNumero.h"

namespace fiscal_detail {

class TelaDetalheNfce : public TelaDocumentoNumero {
    Q_OBJECT
public:
    plataforma::ui::Abas* TABPRODUTO = nullptr;
    plataforma::ui::Grade *GRIDPEDIDO = nullptr, *GRIDRELNOTA = nullptr;

protected:
    // `comColeta`: the collection frame has its (empty) collection grid.
    TelaDetalheNfce(const QString& nomeTela, PerfilDocumento perfil, bool comColeta);
};

}  // namespace fiscal_detail
