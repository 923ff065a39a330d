#pragma once
// The detail of a received NF-e of another issuer (screen "FISCAL_SUBFRMNFe_TERCEIRO", form 463,
// logical name "DETALHE NFe TERCEIRO", procedure 93010): the read-only view of one note. The
// fiscal document search opens it with the context "DETALHE NFe-NFe TERCEIRO"; it copies the
// search's LBLNR_FISCAL and LBLIDmDF, reads the note with one statement (fiscal/nfe_terceiro.h),
// fills its labels and the issuer panel, and lays out its pages once, at start-up
// (MOSTRAR_OBJETOS): a note of status 554 shows only "Nota Fiscal", "PreNota" and "Emit-Dest".
//
// TABGERAL's pages: 0 "Nota Fiscal", 1 "PreNota", 2 "Emit-Dest", 3 "Produto(s)", 4 "Total
// Fiscal", 5 "Financeiro", 6 "Compra" (never shown), 7 "Transporte", 8 "Dados Ad".

#include "fiscal/nfe_terceiro.h"

#include "TelaDetalheFiscal.h"

#include "platform/controle_grade.h"

namespace fiscal_detail {

class FISCAL_SUBFRMNFe_TERCEIRO : public TelaDetalheFiscal {
    Q_OBJECT
public:
    FISCAL_SUBFRMNFe_TERCEIRO();

    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_DADOS() override;
    void MOSTRAR_RAZAO();
    void MOSTRAR_OBJETOS() override;
    void CARREGAR_GRIDPEDIDO();
    void GRIDPEDIDO_Click();
    void CARREGAR_GRIDRELRMR();
    void CARREGAR_GRIDPAGAMENTO();
    void CARREGAR_GRIDFIN_OCF_RELACAO();
    void BtSair_Click();
    void BTAJUDA_Click();
    void BTPDF_Click();
    void BTEMITENTE_Click();
    void BTDESTINATARIO_Click();
    void BTDETALHAR_Click();
    void BTANULARSEL_Click();
    void BTRPROD_Click();
    void BTFFD_Click();
    void BTFEF_Click();
    void DOCIMPR_FFD_TERCEIRO();
    void DOCIMPR_AEF_DETALHADO();
    void RELATORIO_RELPROD();

    // What the record left for the layout (status, write-off kind, fiscal-book period).
    const fiscal::EstadoNFeTerceiro& estado() const { return estado_; }

    plataforma::ui::Abas *TABGERAL, *TABDADOS, *TABPRENOTA, *TABPRODUTO, *TABFIN, *TABCOMPRA;
    plataforma::ui::Grade *GRIDRefDF, *GRIDCCe, *GRIDRMERC, *GRIDRELNOTA_ARQSF, *GRIDPEDIDO, *GRIDRELDADOS,
        *GRIDRELNOTA, *GRIDPAGAMENTO, *GRIDINFOPag, *GRIDOCF;
    plataforma::ui::Botao *BtSair, *BTAJUDA, *BTFFD, *BTFEF, *BTRPROD, *BTDANFE, *BTPDF, *BTEMITENTE, *BTDESTINATARIO,
        *BTTRANSPORTE, *BTDETALHAR, *BTANULARSEL;
    plataforma::ui::Combo* CMBTIPODE_EMISSAONFe;
    plataforma::ui::Rotulo *LBLFORMULARIO, *LBLNR_FISCAL, *LBLIDmDF;

private:
    void criarControles();
    fiscal::RotulosNFe rotulosFolha() const;

    fiscal::EstadoNFeTerceiro estado_;
};

}  // namespace fiscal_detail
