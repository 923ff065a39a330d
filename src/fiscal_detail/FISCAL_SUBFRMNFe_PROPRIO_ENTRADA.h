#pragma once
// The own inbound NF-e detail (screen "FISCAL_SUBFRMNFe_PROPRIO_ENTRADA", form 056, logical name
// "DETALHE NFe PROPRIO-ENTRADA", procedure 93010, process 879): the read-only view of an NF-e the
// installation issued itself for an inbound operation (tpNF 0). The fiscal document search opens
// it with the context "DETALHE NFe-NFe PROPRIA"; it copies the search's LBLNR_DF and LBLTpNf,
// reads the note with one statement (fiscal/nfe_proprio_entrada.h), fills its labels, the issuer
// (the note's party) and the recipient (the own company), and lays out its pages and loads its
// grids once, at start-up (MOSTRAR_OBJETOS). One note per opening.
//
// It stands on the process-screen frame: the action word and the procedure and process labels are
// the frame's, and INICIAR_TELA is the frame's start by the word (the screen has no process list).
//
// TABGERAL's pages: 0 "Nota Fiscal", 1 "PreNota", 2 "Emit Dest", 3 "Produto(s)", 4 "Total
// Fiscal", 5 "Financeiro", 6 "Compra", 7 "Transporte", 8 "Dados AD", 9 "Ctrl R".

#include "fiscal/nfe_proprio_entrada.h"

#include "TelaDetalheFiscal.h"

#include "platform/controle_grade.h"

namespace fiscal_detail {

class FISCAL_SUBFRMNFe_PROPRIO_ENTRADA : public TelaDetalheFiscal {
    Q_OBJECT
public:
    FISCAL_SUBFRMNFe_PROPRIO_ENTRADA();

    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_OBJETO_TRANSPORTE();
    void CARREGAR_GRIDRMERC_PEDIDO();
    void CARREGAR_GRIDFISCAL_ARQSF();
    void CARREGAR_GRIDPEDIDO();
    void AJUSTAR_GRIDPAGAMENTO();
    void CARREGAR_GRIDPAGAMENTO();
    void CARREGAR_GRIDINFOPag();
    void CARREGAR_GRIDFIN_OCF_RELACAO();
    void CARREGAR_GRIDCOMPRA_PCFOR_RELACAO();
    void CARREGAR_GRIDESPECIEVOL();
    void CARREGAR_GRIDRMRRELDADOS_SERVICO();
    void CARREGAR_GRIDRMRRELDADOS_AQUISICAO();
    void AJUSTAR_GRIDRELDADOS_SERVICO();
    // The live items of the note's receipt protocol in GRIDRELDADOS, and the pickup list's layout
    // in GRIDPAGAMENTO: no control runs them yet; they are ready for the screen that offers them.
    void AJUSTAR_GRIDRELRMR();
    void CARREGAR_GRIDRELRMR();
    void AJUSTAR_GRIDFISCAL_ERM();
    void GRIDPEDIDO_Click();
    void BtSair_Click();
    void BTEMITENTE_Click();
    void BTDESTINATARIO_Click();
    void BTTRANSPORTE_Click();
    void BTDETALHAR_Click();
    void BTANULARSEL_Click();
    void BTRPROD_Click();
    void RELATORIO_RELPROD();
    void BTFFD_Click();
    void DOCIMPR_FFD_PROPRIO();
    void BTFEF_Click();
    void DOCIMPR_AEF_DETALHADO();

    // The background colour of the NF-e identification frame (red for a rejected note).
    long long corFundoNFe() const { return fundoNFe_; }
    // The screen values the record load leaves (write-off kind, transport group, packing type,
    // CFOP and fiscal-book period).
    const fiscal::EstadoNFeEntrada& estado() const { return estado_; }
    // How many documents the note refers to (the references page shows when above 0).
    long long M_QTDE_REF = 0;
    // The sheets' page counter: the FFD starts it and counts its pages, the FAEF adds one.
    long long paginaFolhas() const { return pagina_; }

    plataforma::ui::Abas *TABGERAL, *TABDADOS, *TABPRENOTA, *TABPRODUTO, *TABFIN, *TABCOMPRA;
    plataforma::ui::Grade *GRIDRefDF, *GRIDCCe, *GRIDRMERC, *GRIDRELNOTA_ARQSF, *GRIDPEDIDO, *GRIDRELDADOS,
        *GRIDRELNOTA, *GRIDPAGAMENTO, *GRIDINFOPag, *GRIDOCF, *GRIDRELPCFOR, *GRIDESPECIEVOL;
    plataforma::ui::Botao *BtSair, *BTAJUDA, *BTFFD, *BTFEF, *BTRPROD, *BTDANFE, *BTPDF, *BTEMITENTE, *BTDESTINATARIO,
        *BTTRANSPORTE, *BTCTRLES, *BTDETALHAR, *BTANULARSEL;
    plataforma::ui::Combo* CMBTIPODE_EMISSAONFe;
    plataforma::ui::Rotulo *LBLFORMULARIO, *LBLNR_FISCAL, *LBLNR_DF, *LBLTpNf, *LBLSPS;

private:
    void criarControles();
    void criarPaginasDaNota();
    // One value of a band: its label, the title over it (none: nullptr; `larguraTitulo` 0: the
    // value's width), its width, colours (-1: the design's default), font size (0: the form's)
    // and bold, and a left-aligned text where `esquerda` (centred otherwise).
    struct ValorFaixa {
        const char* nome;
        const char* titulo;
        int largura;
        long long fundo = -1;
        double pontos = 0;
        bool negrito = false;
        bool esquerda = false;
        long long texto = -1;
        long long fundoTitulo = -1;
        int larguraTitulo = 0;
    };
    // A band of titles over their values from `y` down on `pai`, left to right from x 120; `y`
    // moves under the band (its height the tallest value's).
    void faixa(QWidget* pai, int& y, std::initializer_list<ValorFaixa> valores);

    long long pagina_ = 0;
    long long fundoNFe_ = 0;
    long long fundoNFePadrao_ = 0;
    fiscal::EstadoNFeEntrada estado_;
};

}  // namespace fiscal_detail
