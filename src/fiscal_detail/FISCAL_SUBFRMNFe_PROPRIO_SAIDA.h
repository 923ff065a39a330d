#pragma once
// The own outgoing NF-e detail (screen "FISCAL_SUBFRMNFe_PROPRIO_SAIDA", form 462, logical name
// "DETALHE NFe PROPRIO-SAIDA", procedure 93010, process 879): the read-only view of one NF-e the
// installation issued for an outgoing operation. The fiscal document search opens it with the
// context "DETALHE NFe-NFe PROPRIA"; it copies the search's LBLTpNf and LBLNR_FISCAL, reads the
// document with one statement (fiscal/nfe_proprio_saida.h), fills its labels, and lays out its
// pages and loads its grids once, at start-up (MOSTRAR_OBJETOS). One document per opening.
//
// TABGERAL's pages: 0 "Nota Fiscal", 1 "PreNota", 2 "Dest Emit", 3 "Produto(s)", 4 "Total
// Fiscal", 5 "Financeiro", 6 "Industria", 7 "Transporte", 8 "Dados AD", 9 "Ctrl E/S".

#include "TelaDetalheFiscal.h"

#include "fiscal/nfe_proprio_saida.h"

#include "services/grades_nota.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"

#include <map>
#include <vector>

namespace fiscal_detail {

class FISCAL_SUBFRMNFe_PROPRIO_SAIDA : public TelaDetalheFiscal {
    Q_OBJECT
public:
    FISCAL_SUBFRMNFe_PROPRIO_SAIDA();

    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void EXIBIR_TELA_TRANSPORTE();
    void AJUSTAR_GRIDPAGAMENTO();
    void CARREGAR_GRIDPAGAMENTO();
    void CARREGAR_GRIDARQRELFAT();
    void CARREGAR_GRIDRefDF();
    void CARREGAR_GRIDFISCAL_ARQSF();
    void CARREGAR_GRIDESPECIEVOL();
    void CARREGAR_GRIDPEDIDO_MAODEOBRA();
    void CARREGAR_GRIDPEDIDO_INSUMO();
    void BtSair_Click();
    void BTAJUDA_Click();
    void BTDESTINATARIO_Click();
    void BTEMITENTE_Click();
    void BTDETALHAR_Click();
    void BTTRANSPORTE_Click();
    void GRIDPEDIDO_Click();
    void CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO();
    void BTRPROD_Click();
    void RELATORIO_RELPROD();
    void BTFFD_Click();
    void DOCIMPR_FFD_PROPRIO();
    void BTFEF_Click();
    void DOCIMPR_AEF_DETALHADO();
    void BTANULARSEL_Click();

    // The background colour of the NF-e identification frame (red for a rejected document).
    long long corFundoNFe() const { return fundoNFe_; }
    // What the record left besides its labels (the referenced-documents flag, the transport
    // group and packing type the volume grid reads).
    const fiscal::EstadoNFe& estado() const { return estado_; }

    plataforma::ui::Abas *TABGERAL, *TABDADOS, *TABPRENOTA, *TABPRODUTO, *TABFIN;
    plataforma::ui::Grade *GRIDRefDF, *GRIDCCe, *GRIDRELFAT, *GRIDRELNOTA_ARQSF, *GRIDPEDIDO, *GRIDRELDADOS,
        *GRIDRELNOTA, *GRIDPAGAMENTO, *GRIDINFOPag, *GRIDMAODEOBRA, *GRIDINSUMO, *GRIDESPECIEVOL, *GRIDDADOS,
        *MSFlexGrid1;
    plataforma::ui::Botao *BtSair, *BTAJUDA, *BTFFD, *BTFEF, *BTRPROD, *BTDANFE, *BTXML, *BTPDF, *BTEMITENTE,
        *BTDESTINATARIO, *BTTRANSPORTE, *BTCTRLES, *BTDETALHAR, *BTANULARSEL;
    plataforma::ui::Combo* CMBTIPODE_EMISSAONFe;
    plataforma::ui::Rotulo *LBLFORMULARIO, *LBLNR_FISCAL, *LBLTpNf, *LBLSPS;

private:
    void criarControles();
    void ocultarTudo();

    // The note's items the product grid shows, row 1 first.
    std::vector<services::ItemNotaRmx> itensPedido_;
    long long fundoNFe_ = 0;
    long long fundoNFePadrao_ = 0;
    fiscal::EstadoNFe estado_;
};

}  // namespace fiscal_detail
