#pragma once
// The lookup of an outgoing NF-e of own issue by its number (screen "FISCAL_FRMCTe_PROPRIO_DETALHE",
// "CONSULTA - NOTA FISCAL", form 469, logical name "DETALHE CTe PROPRIO"). Read-only. Opened with
// its own name as context it starts with the process list; a process opens the entry band
// (emission kind and number), Enter checks the number (an outgoing model-55 document of that
// emission) and shows it: the header through the document-detail engine (fiscal/detalhe_documento.h),
// the parties, the items, the status panel and, by the shipment protocol's type, the service or
// sales relation of the shipped items. Opened with another context it shows the document at once
// (the fiscal document search's LBLNR_DF for "DETALHE NFe-NFe PROPRIA"). Every display starts from
// empty labels and grids.
//
// TABGERAL's pages: 0 "NOTA FISCAL" (TABNOTA), 1 "CTRL E/S" (TABCTRL), 2 "PRODUTOS ", 3 "RAZÃO
// SOCIAL", 4 "FISCAL", 5 "FAT/FIN" (TABFATFIN), 6 "TRANSPORTE", 7 "+DETALHES" (TABDETALHES).

#include "TelaDetalheFiscal.h"

#include "fiscal/detalhe_documento.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"

namespace fiscal_detail {

class FISCAL_FRMCTe_PROPRIO_DETALHE : public TelaDetalheFiscal {
    Q_OBJECT
public:
    FISCAL_FRMCTe_PROPRIO_DETALHE();

    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_RAZAO();
    void MOSTRAR_STATUS();
    void CONSISTE();
    void AJUSTAR_GRIDFISCAL_ERM();
    void AJUSTAR_GRIDPEDIDO();
    void CARREGAR_GRIDRELDADOS();
    void AJUSTAR_GRIDRELDADOS_SERVICO();
    void CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO();
    void AJUSTAR_GRIDRELDADOS_COMERCIO();
    void CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO();
    void AJUSTAR_GRIDFATURA();
    void CARREGAR_GRIDFATURA();
    // Run by no step of the screen: the pre-invoice's detail lines and the invoice body (on their
    // own grids, kept hidden), the entry book of the typed number and the items of the receipt
    // protocol (on GRIDDADOS), and the issuer's fiscal configuration.
    void AJUSTAR_GRIDRELPRENOTADETALHE();
    void CARREGAR_GRIDRELPRENOTADETALHE();
    void AJUSTAR_GRIDCORPONF();
    void CARREGAR_GRIDCORPONF();
    void AJUSTAR_GRIDLFENTRADA();
    void CARREGAR_GRIDLFENTRADA();
    void AJUSTAR_GRIDRELLFENTRADA();
    void CARREGAR_GRIDRELLFENTRADA();
    void MOSTRAR_DADOS_FISCAIS();
    void CMBSEL_Click();
    void CMBOPCAO_Click();
    void TXTNUMERO_KeyPress(int& KeyAscii);
    void GRIDDADOS_Click();
    void GRIDPEDIDO_Click();
    void BTANULARSEL_Click();
    void BTDETALHAR_Click();
    void BTRPROD_Click();
    void RELATORIO_RELPROD();
    void BtCancelar_Click();
    void BtSair_Click();

    plataforma::ui::Abas *TABGERAL, *TABNOTA, *TABCTRL, *TABFATFIN, *TABDETALHES;
    plataforma::ui::Grade *GRIDDADOS, *GRIDPEDIDO, *GRIDRELDADOS, *GRIDFATURA, *GRIDESPECIEVOL;
    plataforma::ui::Grade *GRIDRELPRENOTADETALHE, *GRIDCORPONF;
    plataforma::ui::Botao *BtCancelar, *BtSair, *BTRPROD, *BTDANFE, *BTXML, *BTPDF, *BTDETALHAR, *BTANULARSEL;
    plataforma::ui::Combo* CMBOPCAO;
    plataforma::ui::CaixaTexto* TXTNUMERO;
    plataforma::ui::Rotulo *LBLNR_DF, *LBLIDF_EM, *LBLMOSTRAOS, *LBLFORMULARIO;

    // The receivable number of the shown document (the instalment grid's key).
    const QString& receita() const { return receita_; }

private:
    void criarControles();

    int contagemP_ = 0;  // "P" keys accepted in the number box since the last Backspace
    QString receita_;
    QStringList dados_;  // the labels and combos a display writes (blank at design)
};

}  // namespace fiscal_detail
