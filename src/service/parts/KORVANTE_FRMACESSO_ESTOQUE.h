#pragma once
// The stock access window ("ACESSO ESTOQUE SERVICO", form 373, process 1640): the technician's
// parts request, the technician bench, the other stock exits and the technician's launcher panel
// open it to find a part of the repair stock, look at its detail and price and pick a quantity of
// it into their temporary parts order (the panel only consults). One instance, loaded at the first
// opening and hidden, never unloaded, when the user goes back.
//
// Every opening hands the window over what it needs (EntregaAcessoEstoque): the labels of an
// earlier caller are emptied first, so nothing of another caller's order or service order shows.
// Going back (or closing the window) reloads the order grid of the caller that opened it. The
// parts order maintenance hands over an open order itself (a parts sale or a parts request): the
// picks are added to it, and its items are what the order tab lists.

#include "PainelPesquisaEstoque.h"
#include "TelaAcessoPecas.h"

#include <QPointer>

namespace service {

// What a caller of the stock access window gives it to be called back: its own grid of the
// temporary order is reloaded when the window is left.
class ChamadorAcessoEstoque {
public:
    virtual void CARREGAR_GRIDOPEDIDO_TEMP() = 0;

protected:
    ~ChamadorAcessoEstoque() = default;
};

// The hand-over of an opening.
struct EntregaAcessoEstoque {
    QString ENTRFORM;  // the caller's identity: "TECNICO", "STP SOLICITA PECA", "CONTROLE TECNICO", "S.TECNICO",
                       // "MANUTENÇÃO PEDIDO" (the parts order maintenance)
    QString OPERACAO;  // its operation word
    QString cVDA;      // the kind of its document: "9" parts sale of a service order, "10" parts request
    QString NRPEDIDO;  // its temporary order (PedServ), or the order under maintenance
    QString OS;        // its service order
    QString IBM;       // the service order's customer-specific handling flag
    QString CFTEC;     // the technician whose parts the picks are (empty: the session's user)
    ChamadorAcessoEstoque* chamador = nullptr;  // a screen; none for a consultation
};

class KORVANTE_FRMACESSO_ESTOQUE : public TelaAcessoPecas {
    Q_OBJECT
public:
    KORVANTE_FRMACESSO_ESTOQUE();

    // An opening: the hand-over labels emptied and the caller's written, the window started at
    // "INICIAR". The caller shows the window modally afterwards.
    void prepararAbertura(const EntregaAcessoEstoque& entrega);
    // The window opened modally for a consultation from `contexto` (G_CONTEXTO and the entry
    // form): no order, no document kind, nothing picked or read back.
    static void abrirConsulta(const QString& contexto);

    void Form_Load() override;
    void IDENTIFICAR_OUTROFORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_VALOR() override;
    void pesquisarNome() override;
    void CONSISTE();

    void BTPESQUISAR_Click();
    void BTCONFIRMAR_Click();
    void BTVOLTAR_Click() override;
    void CMBORDEM_Click();
    void CMBCSTESTOQUE_Click();
    void CMBCSTESTOQUE_KeyPress(int& KeyAscii);
    void CMBPROCURAR_Click();
    void CMBPROCURAR_KeyPress(int& KeyAscii);
    void TXTCODIGOESTOQUE_KeyPress(int& KeyAscii);
    void TXTPNCLIENTE_KeyPress(int& KeyAscii);
    void CMBPARTN_Click();
    void CmbProducao_Click();
    void OPTGERAL_Click();
    void OPTATUAL_Click();
    void GRIDESTOQUE_Click();

    // --- price and status of a pick
    void ATUALIZAR_STATUS_MERIDANO();
    void OBTER_INDICE();
    void CALCULO_VALORESVENDA();
    // --- grids
    void AJUSTAR_GRIDESTOQUE();
    void CARREGAR_GRIDESTOQUE();
    void AJUSTAR_GRIDDADOS();
    void CARREGAR_GRIDDBGRID();
    void COLORIRGRID_PESQUISA();
    void CARREGAR_GRIDOPEDIDO_TEMP();
    void AJUSTAR_GRIDOSVDA_TEMP();
    // --- the pick
    void GRAVAR_ZXTEMP_OSVDA_ARQPEDIDO();

    plataforma::ui::Rotulo *LBLOPERACAO, *LBLIBM, *LBLCODPROCURA, *LBLcMAR, *LBLcCATEG, *LBLBLOQUEIASTP, *LBLCPPN,
        *LBLCEM, *LBLATP, *LBLLPO, *LBLQES, *LBLCLSTP, *LBLQTD_LSTP, *LBLQTDMIN, *LBLQTDMAX, *LBLSPS, *LBLcMO,
        *LBLPARTN, *LBLcPARTN;
    // what stands for the number of a parts request not yet concluded ("NOVO")
    plataforma::ui::Rotulo* LBLNR_STP;
    plataforma::ui::Rotulo *LblEstoqueTOTAL, *LBLQTDESTOQSERV, *LBLPEDIDOTOTAL, *LBLQTDSTP, *LblSaldoTOTAL, *LBLMOEDA,
        *LBLCOTMOEDA, *LBLQTD_SOLICITADA, *LBLQTD_PERMITIDA, *LBLFCDTHR_EMISSAO;
    plataforma::ui::Moldura *FRAESTOQUE, *FRAPROCURA, *FRAPNCLIENTE, *FRASTP, *FRAREPARO;
    plataforma::ui::Opcao *OPTATUAL, *OPTGERAL;
    plataforma::ui::Combo *CmbProducao, *CMBPROCURAR, *CMBPARTN;
    plataforma::ui::CaixaTexto* TXTPNCLIENTE;

    // The values kept for a pick: the rate of the part's currency, the sale index, the unit cost
    // and the unit sale value (Null without a price).
    plataforma::Decimal COTACAO_MOEDA{1};
    plataforma::Decimal INDICE_VENDA;
    ValoresPeca VALORES_ITEM;

protected:
    std::span<const ErroProcedimento> erros() const override;
    bool podeConfirmar() const override;

private:
    PainelPesquisaEstoque painel_;
    // The titled box of the checks and the search.
    static void avisar(const QString& texto);

    // An opening of the parts order maintenance: the picks go into the order itself.
    bool emManutencao() const;

    QPointer<plataforma::ui::Form> telaChamadora_;
    ChamadorAcessoEstoque* chamador_ = nullptr;
    QString tecnico_;  // the technician whose pending requests a pick weighs
};

}  // namespace service
