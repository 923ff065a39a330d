#pragma once
// The HR desk (form 208, "CENTRAL ATENDIMENTO RH"), opened from the main window's "Central RH":
// the logged-in user fills in the justification of an absence or a late arrival (its type and
// reason, the day, whether a receipt is attached and a text) beside the user's employee record and
// the issue stamp; "Concluir" checks it and stores it in rh_justificativa. The action word in
// LBLPROCESSO is "INICIAR" or "JUSTIFICAR".

#include "processo/TelaProcesso.h"

#include "platform/controles.h"

namespace desk {

class ADM_FRMRH_CENTRAL : public processo::TelaProcesso {
    Q_OBJECT
public:
    ADM_FRMRH_CENTRAL();

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void INICIAR_TELA() override;
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_BOTOES();
    void CONSISTE();
    void GRAVAR_JUSTIFICATIVA();

    void CMBSEL_Click();
    void CMBOPCAO_Click();
    void BTJUSTIFICATIVA_Click();
    void CMBTIPO_JUSTIFICATIVA_Click();
    void CMBMOTIVO_Click();
    void MSKDT_OJRH_KeyPress(int& KeyAscii);
    void MSKDT_OJRH_LostFocus();
    void BtConcluir_Click();
    void BtAlterar_Click();
    void BTCANCELAR_Click();
    void BTSAIR_Click();
    void BTAJUDA_Click();

    plataforma::ui::Combo* CMBOPCAO = nullptr;
    plataforma::ui::Abas* TABGERAL = nullptr;
    plataforma::ui::Moldura *FRAJUSTIFICATIVA = nullptr, *FRAPOSICAO = nullptr, *FRALIBERACAO = nullptr,
                            *FRAARQUIVO = nullptr, *FRARESULTADO = nullptr, *FRADADOS = nullptr,
                            *FRACOMPROVANTE = nullptr;
    plataforma::ui::Combo *CMBTIPO_JUSTIFICATIVA = nullptr, *CMBMOTIVO = nullptr, *CMBCOMPROVANTE = nullptr;
    plataforma::ui::MascaraEdicao* MSKDT_OJRH = nullptr;
    plataforma::ui::CaixaTextoMultilinha* TXTJUSTIFICATIVA = nullptr;
    plataforma::ui::Rotulo *LBLIDtJRH = nullptr, *LBLMotJRH = nullptr, *LBLnJRH = nullptr, *LBLFC_DT_HR_EM = nullptr,
                           *LBLCF = nullptr, *LBLFUNCIONARIO = nullptr, *LBLFORMULARIO = nullptr;
    plataforma::ui::Botao *BTJUSTIFICATIVA = nullptr, *BtConcluir = nullptr, *BTCANCELAR = nullptr, *BTAJUDA = nullptr,
                          *BTSAIR = nullptr;

private:
    void criarControles();
    // Only the tab `aba` is offered, in front (the others hidden).
    void mostrarSoAba(int aba);
};

}  // namespace desk
