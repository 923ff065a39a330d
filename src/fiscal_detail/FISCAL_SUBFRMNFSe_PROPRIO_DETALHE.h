#pragma once
// The detail of a service invoice the centre issued (screen "FISCAL_SUBFRMNFSe_PROPRIO_DETALHE",
// form 467, logical name "DETALHE NFSe PROPRIO", procedure 93010): the read-only view of one
// NFS-e by its pre-invoice number, which it takes from the fiscal document search's
// LBLNR_PRNFSe. It reads the invoice with one statement (fiscal/nfse_detalhe.h), fills its
// labels, loads the billing grid, then lays out its pages and loads the billed items, the
// instalments and the payments (MOSTRAR_OBJETOS). Cancelar reloads from the search's number, a
// click on GRIDDADOS from the number on display.
//
// TABGERAL's pages: 0 "Nota Fiscal " (TABNOTASERV), 1 "PRNFSe", 2 "Dest-Emi", 3 "Detalhe nFat",
// 4 "Fat-Fiscal", 5 "Financeiro" (TABFIN: "Faturamento", "Receita/Fatura", "Detalhe
// Pagamento", "info").

#include "TelaDetalheNfse.h"

namespace fiscal_detail {

class FISCAL_SUBFRMNFSe_PROPRIO_DETALHE : public TelaDetalheNfse {
    Q_OBJECT
public:
    FISCAL_SUBFRMNFSe_PROPRIO_DETALHE();

    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_DADOS() override;
    void AJUSTAR_GRIDFAT();
    void CARREGAR_GRIDFAT();
    void AJUSTAR_GRIDARQRELFAT();
    void CARREGAR_GRIDARQRELFAT();
    void AJUSTAR_GRIDFATURA_NFe();
    void CARREGAR_GRIDFATURA_NFe();
    void BTCANCELAR_Click();
    void BtSair_Click();
    void BTAJUDA_Click();
    void GRIDDADOS_Click();

    plataforma::ui::Abas* TABFIN;
    plataforma::ui::Grade *GRIDRELDADOS, *GRIDFATURAMENTO, *GRIDFATURA, *GRIDINFOPag, *GRIDFINANCEIRO;
    plataforma::ui::Botao* BTAJUDA;
    plataforma::ui::Rotulo *LBLPR_NFSe, *LBLITENSELECIONADOS_fat;

private:
    void criarControles();
};

}  // namespace fiscal_detail
