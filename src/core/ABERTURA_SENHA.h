/*
 * Declares a login form whose working values live as text in hidden labels beside the visible
 * fields, and a second form that only shows a picture. Form_Load fills the installation and
 * workstation labels, BTOK_Click reads them and adds the user's, and the two private openers end
 * the login by unloading the form and showing the next screen.
 */
#pragma once
// The login window, the program's first window.

#include "platform/controles.h"
#include "platform/ui.h"

namespace core {

class ABERTURA_SENHA : public plataforma::ui::Form {
    Q_OBJECT
public:
    ABERTURA_SENHA();

    void Form_Load() override;
    void IDENTIFICAR_FORMULARIO();
    void BTOK_Click();
    void BtCancelar_Click();
    void LBLMSENHA_Click();
    void LBLMUSUARIO_Click();
    void TXTSENHA_KeyPress(int& KeyAscii);
    void TXTUSUARIO_KeyPress(int& KeyAscii);
    void GRAVAR_MERIDANO18_MODULO_RENOVADR_AD();

    plataforma::ui::CaixaTexto* TXTUSUARIO;
    plataforma::ui::CaixaTexto* TXTSENHA;
    plataforma::ui::Botao* BTOK;
    plataforma::ui::Botao* BTCANCELAR;
    plataforma::ui::Rotulo* LBLMUSUARIO;
    plataforma::ui::Rotulo* LBLMSENHA;
    plataforma::ui::Rotulo* LBLSENHA;
    plataforma::ui::Rotulo* Picture1;
    // state
    plataforma::ui::Rotulo* LBLCMS;
    plataforma::ui::Rotulo* LBLCFS;
    plataforma::ui::Rotulo* LBLPRC;
    plataforma::ui::Rotulo* LBLPSE;
    plataforma::ui::Rotulo* LBLcRSS;
    plataforma::ui::Rotulo* LBLCOMPUTADOR;
    // Filled at load and looked up again at login when the workstation control is on.
    plataforma::ui::Rotulo* LBLcCUMRD;
    plataforma::ui::Rotulo* LBLCUS;
    plataforma::ui::Rotulo* LBLUSUARIO;
    plataforma::ui::Rotulo* LBLSETOR;
    plataforma::ui::Rotulo* LBLDOE;
    plataforma::ui::Rotulo* LBLDTVAL;
    // The day count of the validity check; in the warning case, the days left instead.
    plataforma::ui::Rotulo* LBLDIAS;
    plataforma::ui::Rotulo* LBLMAJOR;
    plataforma::ui::Rotulo* LBLMINOR;
    plataforma::ui::Rotulo* LBLREVISION;

private:
    void abrirPrincipal();
    void abrirTrocaSenha();
};

// The window of one picture that users of team 1 see during the login.
class ABERTURA_FIGURA : public plataforma::ui::Form {
    Q_OBJECT
public:
    ABERTURA_FIGURA();
};

}  // namespace core
