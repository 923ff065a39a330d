#pragma once
// The internal mail (form 111, "CORREIO"): the user's mailbox with its views and sort orders, a
// message read, archived or deleted with its read/archive log, and a new message written to
// another user with its priority, its sender (a user, a registered party found by the party
// search, or a new contact with its address) and its subject and text. The action word in
// LBLPROCESSO is the screen's state: "INICIAR", "CONSULTAR", "ANOTAR", "SELECIONANDO RAZAO",
// "SEL", "LER", "REPARAR", and during a save "INCLUIR", "ARQUIVAR" or "EXCLUIR".

#include "TelaMensagem.h"
#include "correio.h"
#include "pesquisa_razao.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"

namespace desk {

class SIS_FRMCORREIO : public TelaMensagem {
    Q_OBJECT
public:
    SIS_FRMCORREIO();

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void INICIAR_TELA() override;
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;

    void IDENTIFICAR_OUTROFORMULARIO();
    void MOSTRAR_BOTOES();
    void CONSISTE();
    void ATUALIZAR_STATUS_MERIDANO();
    void AJUSTAR_GRIDCORREIO();
    Q_INVOKABLE void CARREGAR_GRIDCORREIO();
    Q_INVOKABLE void MOSTRAR_RAZAO();
    void SELECIONAR_OPCAO_PESQUISA();
    void AJUSTAR_GRIDSELRAZAO();
    void CARREGAR_GRIDSELRAZAO();
    void CONSISTE_CADASTRO();
    void LIMPAR_CLIENTE();

    // handlers
    void CMBSEL_Click();
    void CMBOPCAO_Click();
    void CMBORDENAR_Click();
    void CMBMSGPRONTA_Click();
    void CMBDESTINATARIO_Click();
    void CMBSTATUS_MSG_Click();
    void CMBTIPO_REMETENTE_Click();
    void CMBCIDADE_Click();
    void MSKCEP_KeyPress(int& KeyAscii);
    void LBLDESTINATARIO_Click();
    void GRIDCORREIO_DblClick();
    void BTENVIAR_Click();
    void BTLER_Click();
    void BTARQUIVAR_Click();
    void BTEXCLUIR_Click();
    void BtImp_Click();
    void BTCANCELAR_Click();
    void BtSair_Click();
    void BTAJUDA_Click();
    void CMBTIPORAZAO_Click();
    void CMBDOC_Click();
    void CMBFONE_Click();
    void TXTPESQUISA_KeyPress(int& KeyAscii);
    void TXTPESQUISA_Change();
    void LBLMNOMECLIENTE_Click();
    void LBLLIMPARPESQUISA_Click();
    void LBLRAZAOSOCIAL_Click();
    void GRIDRAZAO_Click();
    void ENTRADA_DOCUMENTO_KeyPress(QWidget* entrada, const char* codigo, const char* nome, int& KeyAscii);

    // the process frame and its lists
    plataforma::ui::Combo* CMBOPCAO = nullptr;
    // 0: the selected message
    plataforma::ui::Moldura* FRACORREIO = nullptr;
    plataforma::ui::Rotulo *LBLNR_MSG = nullptr, *LBLPOSICAO_MSG = nullptr, *LBLSTATUS_MSG = nullptr,
                           *LBLTIPO_REMETENTE = nullptr, *LBLASSUNTO = nullptr, *LBLNOME_REDATOR = nullptr,
                           *LBLcUS_Dest = nullptr, *LBLNOME_EMITENTE = nullptr, *LBLFCEMISSAO_CORREIO = nullptr,
                           *LBLNOME_DEST = nullptr;  // the recipient's name; LBLcUS_Dest (hidden) its code
    // 1: the party search and the party picked
    plataforma::ui::Moldura *FRARAZAOSOCIAL = nullptr, *FRAOPCSTRAZAO = nullptr, *FRAGRID = nullptr, *FRADOC = nullptr,
                            *FRATELEFONE = nullptr;
    plataforma::ui::Combo *CMBTIPORAZAO = nullptr, *CMBDOC = nullptr, *CMBFONE = nullptr;
    plataforma::ui::Opcao *OPTPESQ_NOME = nullptr, *OPTPESQ_DOCUMENTO = nullptr, *OPTPESQFONE = nullptr,
                          *OPTQQPARTE = nullptr, *OPTCOMECA = nullptr, *OPTFIM = nullptr;
    plataforma::ui::CaixaTexto *TXTPESQUISA = nullptr, *TXTDOC = nullptr;
    plataforma::ui::MascaraEdicao *MSKCNPJ = nullptr, *MSKCPF = nullptr, *MSKFONE = nullptr;
    plataforma::ui::Rotulo *LBLMNOMECLIENTE = nullptr, *LBLLIMPARPESQUISA = nullptr, *LBLMDOC = nullptr,
                           *LBLMTEL = nullptr;
    plataforma::ui::Grade* GRIDRAZAO = nullptr;
    plataforma::ui::Rotulo *LBLRAZAOSOCIAL = nullptr, *LBLTIPORAZAO = nullptr, *LBLENDERECO = nullptr,
                           *LBLNUMERO = nullptr, *LBLCOMPLEMENTO = nullptr, *LBLBAIRRO = nullptr, *LBLCIDADE = nullptr,
                           *LBLCEP = nullptr, *LBLddd = nullptr, *LBLTELEFONE = nullptr, *LBLemail = nullptr,
                           *LBLCONTATO_PRINCIPAL = nullptr, *LBLCNPJCPF = nullptr, *LBLIERG = nullptr;
    // 2: subject and text
    plataforma::ui::Moldura *FRAMENSAGEM = nullptr, *FRAREDACAO = nullptr, *FRAMSGPRONTA = nullptr;
    plataforma::ui::CaixaTexto* TXTASSUNTOPRI = nullptr;
    plataforma::ui::Combo* CMBMSGPRONTA = nullptr;
    // 3: the new message
    plataforma::ui::Moldura *FRAANOTAR = nullptr, *FRAUSUARIO = nullptr, *FRAUSUARIO_SEL = nullptr,
                            *FRAANOTAR_MSG = nullptr;
    plataforma::ui::Combo *CMBSTATUS_MSG = nullptr, *CMBDESTINATARIO = nullptr, *CMBTIPO_REMETENTE = nullptr;
    plataforma::ui::Rotulo *LBLDESTINATARIO = nullptr, *LBLCUS = nullptr, *LBLsMSG = nullptr;
    // 4: the new contact (its entries are the base's)
    plataforma::ui::Moldura* FRACONTATO = nullptr;
    plataforma::ui::CaixaTexto* TXTREDACAO = nullptr;
    // 5: the mailbox
    plataforma::ui::Moldura* FRAMSG_CORREIO = nullptr;
    plataforma::ui::Combo* CMBORDENAR = nullptr;
    plataforma::ui::Grade* GRIDCORREIO = nullptr;
    plataforma::ui::Rotulo* LBLITENSELECIONADOS = nullptr;
    // 8: the start page
    plataforma::ui::Moldura* FRADADOS = nullptr;

    plataforma::ui::Botao *BTENVIAR = nullptr, *BTLER = nullptr, *BTARQUIVAR = nullptr, *BTEXCLUIR = nullptr,
                          *BtImp = nullptr, *BTCANCELAR = nullptr, *BTAJUDA = nullptr, *BtSair = nullptr;

    // state
    plataforma::ui::Rotulo *LBLOUTROFORN = nullptr, *LBLSPS_NEW = nullptr, *LBLIDtRS = nullptr, *LBLIDtREMT = nullptr,
                           *LBLIDcep = nullptr, *LBLCRS = nullptr, *LBLTIPOCONSULTA = nullptr, *LBLCLASSE = nullptr,
                           *LBLSPS_MSG = nullptr;

private:
    void criarControles();
    void criarAbas();
    void ligarEventos();
    // The step of Ler Msg and Arquivar: status and log in one unit, while the message still
    // stands at the status read.
    bool gravarLeituraOuArquivo();
    QString tipoConsultaRazao() const;

    std::vector<LinhaCorreio> mensagens_;  // the mailbox's rows, in the grid's order
    std::vector<RazaoEncontrada> razoes_;  // the party search's rows, in the grid's order
};

}  // namespace desk
