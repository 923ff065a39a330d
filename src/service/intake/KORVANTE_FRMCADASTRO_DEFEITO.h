#pragma once
// The defect register: the list of the defects with which a received unit can be entered (code,
// name, equipment type, product class). A row picked in the list can be altered or deleted; a
// new defect is entered through a process captioned "INCLUIR…" or "CADASTR…" of the process list
// (or the "Novo" button when the catalogue has none). The action word in LBLPROCESSO is the
// screen's state: "INICIAR" (the list), "INCLUIR" and "ALTERAR" (the entry frame).

#include "cadastro_defeito.h"
#include "service/side/TelaDeProcessos.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"

namespace service {

class KORVANTE_FRMCADASTRO_DEFEITO : public TelaDeProcessos {
    Q_OBJECT
public:
    KORVANTE_FRMCADASTRO_DEFEITO();

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;  // public
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void AJUSTAR_GRIDCADASTRO();
    void CARREGAR_GRIDCADASTRO();
    void CONSISTE();
    void GRAVAR_DEFEITO();

    void CMBSEL_Click();
    void CMBEQUIPAMENTO_Click();
    void CMBCLASSE_Click();
    void GRIDCADASTRO_Click();
    void BtSalvar_Click();
    void BtAlterar_Click();
    void BtExcluir_Click();
    void BTNOVO_Click();
    void BTCancel_Click();
    void BTAJUDA_Click();
    void BtSair_Click();

    Botao *BtExcluir, *BTCancel, *BtAlterar, *BtSalvar, *BTNOVO, *BTAJUDA, *BtSair;
    Rotulo* LBLFORMULARIO;
    Moldura* FRAEQUIPAMENTO;
    Combo* CMBEQUIPAMENTO;
    Rotulo* LBLCODEQPTO;
    Combo* CMBCLASSE;
    Rotulo* LBLCODCLASSE;
    Moldura* FRACADASTRO;
    Rotulo* LBLCODIGO;
    // what the include and the change wait for (the process frame and its help line are hidden there)
    Rotulo* LBLAJUDA_CADASTRO = nullptr;
    plataforma::ui::CaixaTexto* TXTDESCRICAO;
    plataforma::ui::Grade* GRIDCADASTRO;

private:
    bool editando() const;
    void incluir();
    // A process of the catalogue that enters a new defect ("INCLUIR…", "CADASTR…").
    static bool processoDeInclusao(const QString& legenda);

    std::vector<defeito::LinhaDefeito> defeitos_;  // the defects the list shows
};

}  // namespace service
