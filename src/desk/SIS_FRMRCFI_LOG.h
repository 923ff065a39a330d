#pragma once
// The session-release screen: a user whose session row on this workstation stayed open files
// a failure report about it, placing it on the documented process that was under way (subject,
// topic, procedure, process); confirming closes the user's session rows and ends the program.

#include "arvore_documentacao.h"

#include "processo/TelaProcesso.h"

namespace desk {

class SIS_FRMRCFI_LOG : public processo::TelaProcesso {
    Q_OBJECT
public:
    SIS_FRMRCFI_LOG();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void GRAVAR_RCFI();
    void CMBDOC_AST_Click();
    void CMBDOC_TOPICO_Click();
    void CMBDOC_PROCEDIMENTO_Click();
    void CMBPROCESSOS_Click();
    void TXTDETALHE_ASSUNTO_Change();
    void CHKVER_Click();
    void BTCONFIRMAR_Click();
    void BtSair_Click();

    plataforma::ui::Rotulo* LBLCUS;
    plataforma::ui::Rotulo* LBLCMS;
    plataforma::ui::Rotulo* LBLFORMULARIO;
    plataforma::ui::Rotulo* LBLSEL;
    plataforma::ui::Rotulo* LBLAST;
    plataforma::ui::Rotulo* LBLTOP;
    plataforma::ui::Rotulo* LBLTPPAST;
    plataforma::ui::Rotulo* LBLRCFI;
    plataforma::ui::Rotulo* LBLMSGSOLUCAO;
    plataforma::ui::Abas* TABGERAL;
    // page 0 "RCFI": the documentation tree
    plataforma::ui::Moldura* FRADADOS;
    plataforma::ui::Moldura* FRAPESQUISA_RCFI;
    plataforma::ui::Moldura* FRAASSUNTO;
    plataforma::ui::Moldura* FRATOPICO;
    plataforma::ui::Moldura* FRAPROCEDIMENTO;
    plataforma::ui::Moldura* FRAPROCESSOS;
    plataforma::ui::Combo* CMBDOC_AST;
    plataforma::ui::Combo* CMBDOC_TOPICO;
    plataforma::ui::Combo* CMBDOC_PROCEDIMENTO;
    plataforma::ui::Combo* CMBPROCESSOS;
    // page 1 "Diagnostico": what happened and its priority
    plataforma::ui::Moldura* FRASOLICITA;
    plataforma::ui::CaixaTextoMultilinha* TXTDETALHE_ASSUNTO;
    plataforma::ui::Opcao* OPTPRI_SUPERALTA;
    plataforma::ui::Opcao* OPTPRI_ALTA;
    plataforma::ui::Opcao* OPTPRI_MEDIA;
    plataforma::ui::Opcao* OPTPRI_BAIXA;
    // page 2 "Solução": the declaration
    plataforma::ui::Moldura* FRASOLUCAO;
    plataforma::ui::Marcador* CHKVER;
    plataforma::ui::Botao* BTCONFIRMAR;
    plataforma::ui::Botao* BtSair;

private:
    // The documentation pickers of this screen.
    ArvoreDocumentacao arvore() const;
};

}  // namespace desk
