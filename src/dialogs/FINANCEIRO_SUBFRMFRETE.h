#pragma once
// The freight dialog ("TRANSPORTE"): opened by the freight-payer choice of a dispatch or billing
// screen, it shows that screen's freight modality and payer, lets the user choose the carrier,
// type the freight amounts and choose the finance position and payment terms, checks them and
// hands the carrier's name and code back to the screen. It writes no row.

#include "platform/controles.h"
#include "platform/decimal.h"
#include "platform/ui.h"
#include "processo/TelaProcesso.h"

namespace dialogs {

class FINANCEIRO_SUBFRMFRETE : public processo::TelaProcesso {
    Q_OBJECT
public:
    FINANCEIRO_SUBFRMFRETE();

    void Form_Load() override;
    void INICIAR_TELA() override;
    void aoAbrir() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES();
    void CONSISTE();
    void ATUALIZAR_TELA_CHAMADORA();
    void BtConfirmar_Click();
    void BtCancel_Click();

    void CMBTRANSPORTADORA_Click();
    void MOSTRAR_VALOR();
    void CMBPOSICAO_Click();
    void CMBTIPO_OPFI_Click();
    void CMBFORMA_OPFI_Click();
    void CMBOPERACAO_FINANCEIRA_Click();
    void CMBPARCELA_Click();
    void CMBPRAZO_OPFI_Click();
    void CMBNOME_FRETE_Click();

    // the working amounts while the dialog is open
    plataforma::Decimal VL_FRETE, VL_SEGURADO, VL_SEGURO, VL_ENTREGA, VL_TOTAL;
    int QTDE_VIRGULAS = 0;

    plataforma::ui::Moldura *FRAFRETE, *FRAPOSICAO, *FRATRANSPORTADORA, *FRAVALORES, *FRAPAG, *FRAOPFI_VENCTO,
        *FRAOPFI_PARCELA, *FRAMSG, *FRAAJUDA;
    plataforma::ui::Rotulo *LBLSEL, *LBLSPS_NEW;
    plataforma::ui::Combo *CMBMODALIDADE_FRETE, *CMBNOME_FRETE, *CMBPOSICAO, *CMBTRANSPORTADORA, *CMBTIPO_OPFI,
        *CMBFORMA_OPFI, *CMBOPERACAO_FINANCEIRA, *CMBPARCELA, *CMBPRAZO_OPFI;
    plataforma::ui::Rotulo *LBLMODFRETE, *LBLMFRETE, *LBLcFRETE, *LBLcTP, *LBLFFRETE, *LBLVLTRANSPORTE, *LBLpOpfi,
        *LBLTpar, *LBLtOpfi, *LBLfOpfi, *LBLOpfi, *LBLMSG, *LBLENTRFORM, *LBLOPERACAOFRETE, *LBLOUTROFORMULARIO;
    plataforma::ui::CaixaTexto *TXTFRETE, *TXTSEGURADO, *TXTSEGURO, *TXTENTREGA;
    plataforma::ui::MascaraEdicao* MSKDT_VCTO;
    plataforma::ui::Botao *BtConfirmar, *BtCancel;

private:
    // The error trap of a procedure, by the dialog's trap table.
    void armadilha(const char* procedimento, const std::function<void()>& corpo);
    // The key rule of an amount box; `proxima` takes the focus on Enter.
    void teclaValor(plataforma::ui::CaixaTexto* caixa, int& KeyAscii, QWidget* proxima);
    void enterValor();
    // The amount boxes hold nothing or an amount (VALOR_FRETE_LEGIVEL); the first that holds
    // anything else is told with the value message and keeps the focus (false).
    bool valoresNumericos();
};

}  // namespace dialogs
