#pragma once
// The contacts agenda (form 90, "AGENDA"), shown from the main window's "AGENDA" button: each
// user's contacts, searched by nickname or name and opened read-only from the list, changed,
// deleted or registered anew with an address found by its postal code. It opens the calendar and
// the diary. The action word in LBLPROCESSO is the screen's state: "INICIAR", "INFORMAR" (the
// search and the list; process 2001), "INCLUIR" (a new contact; process 1066), "ALTERAR" (the
// contact opened, after "Alterar") and "CONSULTAR".

#include "agenda.h"

#include "processo/TelaProcesso.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"

namespace services {
struct EnderecoCep;
}

namespace desk {

class SIS_FRMAGENDA : public processo::TelaProcesso {
    Q_OBJECT
public:
    SIS_FRMAGENDA();

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES();
    void AJUSTAR_GRIDDADOS();
    void CARREGAR_GRIDDADOS();
    void CONSISTE();
    void GRAVAR_AGENDA();
    // The address block from the postal code found.
    void MOSTRAR_CEP(const services::EnderecoCep& e);

    void CMBSEL_Click();
    void CMBOPCAO_Click();
    void CMBOPCONTATO_Click();
    void TXTPESQUISA_KeyPress(int& KeyAscii);
    void TXTPESQUISA_Change();
    void GRIDDADOS_Click();
    void MSKCEP_KeyPress(int& KeyAscii);
    void MSKCEP_LostFocus();
    void BtSalvar_Click();
    void BtAlterar_Click();
    void BtExcluir_Click();
    void BTCANCELAR_Click();
    void BTSAIR_Click();
    void BTAJUDA_Click();
    void BTCEP_Click();
    void BTCALENDARIO_Click();
    void BTAGCOMPR_Click();
    void BTANOTACAO_Click();
    void BTFINANCEIRO_Click();
    void BTPESSOAL_Click();
    void BTTRABALHO_Click();

    // The contact shown, changed or deleted: the one last opened from the list or inserted.
    long long contatoAtual() const { return contato_; }

    plataforma::ui::Botao *BTAGENDA = nullptr, *BTAGCOMPR = nullptr, *BTCALENDARIO = nullptr, *BTCONSULTAR = nullptr,
                          *BtAlterar = nullptr, *BTCANCELAR = nullptr, *BtExcluir = nullptr, *BtSalvar = nullptr,
                          *BTIMPRIMIR = nullptr, *BTAJUDA = nullptr, *BTSAIR = nullptr;
    plataforma::ui::Combo* CMBOPCAO = nullptr;
    plataforma::ui::Abas* TABGERAL = nullptr;
    // 0: the contact's data and its address
    plataforma::ui::Moldura *FRACLIENTE = nullptr, *FRAENDERECO_PRINCIPAL_CAD = nullptr,
                            *FRAENDERECO_PRINCIPAL_AJUDA = nullptr;
    plataforma::ui::Combo *CMBOPCONTATO = nullptr, *CMBCOMPLEMENTO = nullptr;
    plataforma::ui::CaixaTexto *TXTAPELIDO = nullptr, *TXTNOMECLIENTE = nullptr, *TXTNUMERO = nullptr,
                               *TXTCOMPLEMENTO = nullptr, *TXTDDD = nullptr, *TXTBIP = nullptr, *TXTEMAIL = nullptr;
    plataforma::ui::MascaraEdicao *MSKCEP = nullptr, *MSKTELEFONE = nullptr, *MSKCELULAR = nullptr, *MSKFAX = nullptr;
    plataforma::ui::Botao* BTCEP = nullptr;
    plataforma::ui::Rotulo *LBLENDERECO = nullptr, *LBLBAIRRO = nullptr, *LBLREGIAOCIDADE = nullptr,
                           *LBLCIDADE = nullptr, *LBLESTADO = nullptr, *LBLUF = nullptr, *LBLPAIS = nullptr;
    plataforma::ui::Rotulo *LBLIDcep = nullptr, *LBLTIPOCEP = nullptr, *LBLCLG = nullptr, *LBLCMUN = nullptr,
                           *LBLCUF = nullptr, *LBLCPAIS = nullptr, *LBLCCE = nullptr;
    // 2: further information
    plataforma::ui::Moldura *FRACADASTRO = nullptr, *FRABOTOES = nullptr, *FRAANOTCAO = nullptr,
                            *FRAFINANCEIRO = nullptr, *FRAPESSOAL = nullptr, *FRATRABALHO = nullptr;
    plataforma::ui::Botao *BTANOTACAO = nullptr, *BTFINANCEIRO = nullptr, *BTPESSOAL = nullptr, *BTTRABALHO = nullptr;
    plataforma::ui::CaixaTextoMultilinha* TXTANOTACAO = nullptr;
    plataforma::ui::MascaraEdicao* MSKANIVERSARIO = nullptr;
    // 5: the search and the list
    plataforma::ui::Moldura* FRAGRID = nullptr;
    plataforma::ui::CaixaTexto* TXTPESQUISA = nullptr;
    plataforma::ui::Grade* GRIDDADOS = nullptr;
    // 7, 8
    plataforma::ui::Moldura *FRARESULTADO = nullptr, *FRADADOS = nullptr;
    plataforma::ui::Rotulo* LBLFORMULARIO = nullptr;

private:
    void criarControles();
    void criarDados(QWidget* pagina);
    void criarInformacoes(QWidget* pagina);
    void ligarEventos();
    // Only the tabs given are offered; the first in front.
    void mostrarAbas(std::initializer_list<int> abas);
    // The contact's frames as a contact opened from the list, or entered, shows them.
    void mostrarContato(bool editavel);
    void mostrarSubquadro(plataforma::ui::Moldura* quadro);
    // A check's failure: its message and the focus on the field.
    void recusar(const char* texto, QWidget* campo);
    // The address block and the contact's fields emptied.
    void limparEndereco();

    std::vector<LinhaAgenda> linhas_;  // the contacts the list shows, in its order
    long long contato_ = 0;
    bool contatoLido_ = false;
};

}  // namespace desk
