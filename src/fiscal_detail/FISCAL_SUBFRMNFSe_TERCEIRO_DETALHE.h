#pragma once
// The detail of a supplier's service invoice booked as a payable (screen
// "FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE", form 468, logical name "DETALHE NFSe TERCEIRO"): the
// read-only view of one received NFS-e by its entry number, which it takes from the fiscal
// document search's LBLNR_LCDF. It reads the invoice with one statement
// (fiscal/nfse_detalhe.h), silently when nothing is found, then lays out its pages with
// "Financeiro" in front and loads the payable's duplicates and payments and the external-repair
// records the payable pays (MOSTRAR_OBJETOS). Cancelar reloads from the search's number.
//
// TABGERAL's pages: 0 "Nota Fiscal" (TABNOTASERV), 1 "Emit-Dest", 2 "Detalhe nLDesp", 3
// "Financeiro" (TABFIN_DESPESA: "Lançamento de Despesa", "Despesa/Duplicata", "Detalhe
// Pagamento"), 4 "Centro de Custo" and 5 "+Detalhes" (never shown).

#include "TelaDetalheNfse.h"

namespace fiscal_detail {

class FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE : public TelaDetalheNfse {
    Q_OBJECT
public:
    FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE();

    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CONSISTE();
    void MOSTRAR_DADOS() override;
    void AJUSTAR_GRIDDUPLICATA_DESPESA();
    void CARREGAR_GRIDDUPLICATA_DESPESA();
    void CARREGAR_GRIDINFOPag_DESPESA();
    void CARREGAR_GRIDRELDADOS_CTRLEPF_LDESP();
    void AJUSTAR_GRIDRELDADOS_CTRLEPF_LDESP();
    void BTCANCELAR_Click();
    void BTSAIR_Click();

    plataforma::ui::Abas* TABFIN_DESPESA;
    plataforma::ui::Grade *GRIDRELDADOS, *GRIDDUPLICATA, *GRIDINFOPag;
    plataforma::ui::Rotulo *LBLNR_LCDF, *LBLNR_DESPESA;

private:
    void criarControles();
};

}  // namespace fiscal_detail
