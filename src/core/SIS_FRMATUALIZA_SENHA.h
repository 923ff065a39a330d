#pragma once
// The password-change screen: the user proves who he is with his current login name and
// password, then types the login name to keep (or a new one) and the new password twice. The
// verified account row is rewritten and the program ends; every way out of the screen ends
// the program. It never touches the session log.

#include "platform/controles.h"
#include "platform/ui.h"

namespace core {

class SIS_FRMATUALIZA_SENHA : public plataforma::ui::Form {
    Q_OBJECT
public:
    SIS_FRMATUALIZA_SENHA();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO();
    void LIMPAR_CAMPOS();
    void MOSTRAR_OBJETOS();
    void BTOK_Click();
    void CONSISTE();
    void BTATUALIZAR_Click();
    void GRAVAR_SISINI_ACESSO();
    void GRAVAR_SIS_SRS_USUARIO();
    void BtSair_Click();
    void BTCANCELAR_Click();
    void BTCancel_Click();
    void TXTUSUARIO_KeyPress(int& KeyAscii);
    void TXTSENHA_KeyPress(int& KeyAscii);
    void TXTUSUARIO_NOVO_KeyPress(int& KeyAscii);
    void TXTSENHA_NOVA_KeyPress(int& KeyAscii);
    void TXTCONFIRMA_KeyPress(int& KeyAscii);

    // step 1: the current credentials
    plataforma::ui::Moldura* FRASENHATUAL;
    plataforma::ui::CaixaTexto* TXTUSUARIO;
    plataforma::ui::CaixaTexto* TXTSENHA;
    plataforma::ui::Botao* BTOK;
    plataforma::ui::Botao* BTCANCEL;
    plataforma::ui::Rotulo* LBLMUSUARIO;
    plataforma::ui::Rotulo* LBLMSENHA;
    // step 2: the new values
    plataforma::ui::Moldura* FRASENHA;
    plataforma::ui::CaixaTexto* TXTUSUARIO_NOVO;
    plataforma::ui::CaixaTexto* TXTSENHA_NOVA;
    plataforma::ui::CaixaTexto* TXTCONFIRMA;
    plataforma::ui::Rotulo* LBLNOME_USUARIO;
    plataforma::ui::Botao* BTATUALIZAR;
    plataforma::ui::Botao* BTCANCELAR;

    plataforma::ui::Moldura* FRAOPCAO;
    plataforma::ui::Rotulo* LBLAJUDA;
    plataforma::ui::Botao* BtSair;
    // identity and state
    plataforma::ui::Rotulo* LBLCMS;
    plataforma::ui::Rotulo* LBLCFS;
    plataforma::ui::Rotulo* LBLSELECAO;
    plataforma::ui::Rotulo* LBLPRC;
    plataforma::ui::Rotulo* LBLPSE;
    plataforma::ui::Rotulo* LBLSEL;
    plataforma::ui::Rotulo* LBLFORMULARIO;
    plataforma::ui::Rotulo* LBLPROCESSO;
    plataforma::ui::Rotulo* LBLCUS;      // the user's code once identified
    plataforma::ui::Rotulo* LBLSPS_NEW;  // a status for the user's record; nothing fills it

private:
    static void semPonto(int& KeyAscii);

    // The account row step 1 verified: its login name and its stored (scrambled) password.
    // The save rewrites that row and no other.
    QString usuarioVerificado_;
    QString acessoVerificado_;
};

}  // namespace core
