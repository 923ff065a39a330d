#pragma once
// The branch picker: opened by a screen whose party combo landed on a headquarters, it lets the
// user take one branch of it, the headquarters alone, or the headquarters with all its
// branches, and writes the choice into the opener's party labels (or clears them on cancel).

#include "platform/controles.h"
#include "platform/ui.h"
#include "processo/TelaProcesso.h"

namespace dialogs {

class SIS_SUBFRMFILIAL : public processo::TelaProcesso {
    Q_OBJECT
public:
    SIS_SUBFRMFILIAL();

    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_DADOS_MATRIZ();
    Q_INVOKABLE void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES();
    void CMBRAZAO_Click();
    void OPTFILIAL_Click();
    void OPTMATRIZ_Click();
    void OPTMATRIZFILIAL_Click();
    void BtConfirma_Click();
    void BTCANCELA_Click();

    plataforma::ui::Moldura* FRAFILIAL;
    plataforma::ui::Opcao* OPTFILIAL;
    plataforma::ui::Opcao* OPTMATRIZ;
    plataforma::ui::Opcao* OPTMATRIZFILIAL;
    plataforma::ui::Combo* CMBRAZAO;
    plataforma::ui::Botao* BtConfirma;
    plataforma::ui::Botao* BTCANCELA;
    plataforma::ui::Rotulo* LBLOUTROFORM;
    plataforma::ui::Rotulo* LBLIDtRS;
    plataforma::ui::Rotulo* LBLCMZ;
    plataforma::ui::Rotulo* LBLMATRIZ;
    plataforma::ui::Rotulo* LBLCRS;
    plataforma::ui::Rotulo* LBLCNPJ;

private:
    // Whether the picker knows a headquarters to work on (a party type with a table and a
    // headquarters code): without one nothing is listed and nothing can be confirmed.
    bool temMatriz() const;
    // Typing into the combo is closed while a looked-up branch stands in it, so that the name
    // written back is the one whose code was found.
    void travarNome(bool travar);
};

}  // namespace dialogs
