#pragma once
// The authorisation dialog (see autorizacao.h): login name, password, confirm and cancel. A
// refused login or a user below the level asked shows its message and the dialog stays open for
// another login; cancelling, or closing the window, answers "N".

#include "platform/controles.h"
#include "platform/ui.h"

namespace dialogs {

class SIS_FRMAUTORIZACAO : public plataforma::ui::Form {
    Q_OBJECT
public:
    SIS_FRMAUTORIZACAO();

    void Form_Load() override;
    // The dialog for the level asked: empty fields, G_AUTORIZADO "N".
    void INICIAR_TELA() override;
    void BTCONFIRMAR_Click();
    void BTCANCELAR_Click();

    plataforma::ui::Rotulo* LBLNIVEL;
    plataforma::ui::CaixaTexto* TXTUSUARIO;
    plataforma::ui::CaixaTexto* TXTSENHA;
    plataforma::ui::Botao* BTCONFIRMAR;
    plataforma::ui::Botao* BTCANCELAR;
};

}  // namespace dialogs
