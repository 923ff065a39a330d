#pragma once
// The session-release screen: a user whose session row on this workstation stayed open files
// a failure report about it; confirming closes the user's session rows and ends the program.

#include "platform/controles.h"
#include "platform/ui.h"

namespace desk {

class SIS_FRMRCFI_LOG : public plataforma::ui::Form {
    Q_OBJECT
public:
    SIS_FRMRCFI_LOG();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO();
    void CARREGAR_COMBO();
    void MOSTRAR_OBJETOS();
    void GRAVAR_RCFI();
    void TXTDETALHE_ASSUNTO_Change();
    void CHKVER_Click();
    void BTCONFIRMAR_Click();
    void BtSair_Click();

    plataforma::ui::Rotulo* LBLCUS;
    plataforma::ui::Rotulo* LBLCMS;
    plataforma::ui::Rotulo* LBLPROCESSO;
    plataforma::ui::Rotulo* LBLFORMULARIO;
    plataforma::ui::Rotulo* LBLCFS;
    plataforma::ui::Rotulo* LBLSELECAO;
    plataforma::ui::Rotulo* LBLPRC;
    plataforma::ui::Rotulo* LBLSEL;
    plataforma::ui::Rotulo* LBLPSE;
    plataforma::ui::Rotulo* LBLRCFI;
    plataforma::ui::Rotulo* LBLAJUDA;
    plataforma::ui::Rotulo* LBLMSGSOLUCAO;
    plataforma::ui::Moldura* FRAOPCAO;
    plataforma::ui::Moldura* FRASOLICITA;
    plataforma::ui::Moldura* FRASOLUCAO;
    plataforma::ui::Combo* CMBDOC_AST;
    plataforma::ui::CaixaTexto* TXTDETALHE_ASSUNTO;
    plataforma::ui::Opcao* OPTPRI_SUPERALTA;
    plataforma::ui::Opcao* OPTPRI_ALTA;
    plataforma::ui::Opcao* OPTPRI_MEDIA;
    plataforma::ui::Opcao* OPTPRI_BAIXA;
    plataforma::ui::Marcador* CHKVER;
    plataforma::ui::Botao* BTCONFIRMAR;
    plataforma::ui::Botao* BtSair;

private:
};

}  // namespace desk
