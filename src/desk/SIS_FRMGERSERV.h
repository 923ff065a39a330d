#pragma once
// The task manager (form 222, "GERSERV", "GERENCIAMENTO DE SERVIÇOS"): a user writes a task for a
// colleague (recipient, kind, priority, action, catalogue task and text) and lists the tasks
// addressed to him by view and order; a double click gives a short view of one task, from which
// it is read (851), archived (852), deleted or prepared for printing. The action word in
// LBLPROCESSO is the screen's state: "INICIAR", "INFORMAR" (a view listed), "ANOTAR" (a new
// task), "LER" (a task read), "GERENTE", "ALTERAR", and during a save "INCLUIR" or "ARQUIVAR".
// Which tabs each state shows is written in docs/areas/desk.md ("Task manager").

#include "tarefas.h"

#include "TelaMensagem.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"

#include <vector>

namespace desk {

class SIS_FRMGERSERV : public TelaMensagem {
    Q_OBJECT
public:
    SIS_FRMGERSERV();

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_MouseUp(int Button, int Shift, int X, int Y) override;
    void INICIAR_TELA() override;
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;

    void MOSTRAR_BOTOES();
    void CONSISTE();
    void LIMPAR_RAZAO();
    void MOSTRAR_RAZAO();
    // The writer of the action word in LBLPROCESSO ("INCLUIR", "LER", "ARQUIVAR"); false when
    // nothing was written (a task moved meanwhile, a word of no writer).
    bool GRAVAR_GERSERV();
    Q_INVOKABLE void CARREGAR_GRIDGERSERV();
    void AJUSTAR_GRIDGERSERV();
    Q_INVOKABLE void IMPRESSAO();
    void GRAVAR_IMPRGERSERV();

    // handlers
    void GRIDGERSERV_DblClick();
    void CMBOPCAO_Click();
    void CMBORDEM_Click();
    void CMBDESTINATARIO_Click();
    void CMBPRESTA_Click();
    void CMBTIPOSERVICO_Click();
    void CMBACAO_Click();
    void CMBSERVSEL_Click();
    void CMBTAREFA_Click();
    void CMBCIDADE_Click();
    void MSKCEP_KeyPress(int& KeyAscii);
    void TXTPEDIDO_KeyPress(int& KeyAscii);
    void BTGERENTE_Click();
    void BTANOTAR_Click();
    void BtAlterar_Click();
    void BTENVIAR_Click();
    void BTCANCELAR_Click();
    void BTARQUIVAR_Click();
    void BtExcluir_Click();
    void BTLER_Click();
    void BtImp_Click();
    void BTAJUDA_Click();
    void BtSair_Click();
    void BtCliente_Click();
    void BTFORNECEDOR_Click();
    void BTFABRICANTE_Click();
    void BTTAREFA_Click();
    void MNUCAD_TAREFA_GERSERV_Click();

    // the process frame's view list
    plataforma::ui::Combo* CMBOPCAO = nullptr;
    // 0 "Contato": the internal task's instruction, the party, a new contact
    plataforma::ui::Moldura *FRASERVICOINTERNO = nullptr, *FRARAZAOSOCIAL = nullptr, *FRACONTATO = nullptr;
    plataforma::ui::Rotulo* LBLINTERNO = nullptr;
    plataforma::ui::Combo *CMBTIPO = nullptr, *CMBRAZAOSOCIAL = nullptr;
    plataforma::ui::Botao *BtCliente = nullptr, *BTFORNECEDOR = nullptr, *BTFABRICANTE = nullptr;
    plataforma::ui::Rotulo *LblCodCLIFOR = nullptr, *LBLESPECIE = nullptr, *LBLENDERECO = nullptr, *LBLNR = nullptr,
                           *LBLCOMPL = nullptr, *LBLBAIRRO = nullptr, *LBLCIDADE = nullptr, *LBLUF1 = nullptr,
                           *LBLCEP = nullptr, *LBLddd = nullptr, *LBLFONE = nullptr, *LBLFAX = nullptr,
                           *LBLCELULAR = nullptr, *LBLemail = nullptr;
    plataforma::ui::Botao* BTCIDADE = nullptr;  // beside the new contact's entries, the base's
    // 1 "Serviço": the task and its text
    plataforma::ui::Moldura* FRAASSUNTO = nullptr;
    plataforma::ui::Combo* CMBTAREFA = nullptr;
    plataforma::ui::Botao* BTTAREFA = nullptr;
    plataforma::ui::Rotulo* LBLCODTAREFA = nullptr;
    // 2: the short view of a task, the recipient, kind and priority, the action
    plataforma::ui::Moldura *FRAMSG = nullptr, *FRAANOTAR = nullptr, *FRAREDACAO = nullptr, *FRATIPOSERVICO = nullptr,
                            *FRASTATUS = nullptr, *FRAPEDIDO = nullptr;
    plataforma::ui::Rotulo *LBLEMITENTE = nullptr, *LBLASSUNTO = nullptr, *LBLREDATOR = nullptr, *LBLDATA = nullptr,
                           *LBLHORA = nullptr, *LBLCODUSER = nullptr;
    plataforma::ui::Combo *CMBPRESTA = nullptr, *CMBDESTINATARIO = nullptr, *CMBTIPOSERVICO = nullptr,
                          *CMBACAO = nullptr, *CMBSERVSEL = nullptr;
    plataforma::ui::Opcao *OPTSTATUSU = nullptr, *OPTSTATUSI = nullptr, *OPTSTATUSN = nullptr;
    plataforma::ui::CaixaTexto *TXTPEDIDO = nullptr, *TXTREDACAO = nullptr;
    // 5: the list, its status line and order, the manager's options
    plataforma::ui::Moldura *FRAAJUDA = nullptr, *FRAHELP = nullptr, *FRAGERENTE = nullptr;
    plataforma::ui::Rotulo *LBLCARGO = nullptr, *LBLDESTINATARIO = nullptr, *LBLTELA = nullptr, *LBLREDACAO = nullptr;
    plataforma::ui::Combo *CMBORDEM = nullptr, *CMBOPGER = nullptr;
    plataforma::ui::Grade* GRIDGERSERV = nullptr;
    // 7 "Resultado"
    plataforma::ui::Moldura* FRARESULTADO = nullptr;
    plataforma::ui::Grade* GRIDDADOS = nullptr;
    plataforma::ui::Rotulo *LBLQTDE_REG = nullptr, *LBLITENSELECIONADOS = nullptr;
    // 8 "Informação"
    plataforma::ui::Moldura* FRADADOS = nullptr;

    plataforma::ui::Botao *BTGERENTE = nullptr, *BTANOTAR = nullptr, *BtAlterar = nullptr, *BTENVIAR = nullptr,
                          *BTCANCELAR = nullptr, *BTARQUIVAR = nullptr, *BtExcluir = nullptr, *BTLER = nullptr,
                          *BtImp = nullptr, *BTAJUDA = nullptr, *BTSAIR = nullptr;
    plataforma::ui::ItemMenu *MNU_FRMCADTAREFA = nullptr, *MNUCAD_TAREFA_GERSERV = nullptr;

    // state
    plataforma::ui::Rotulo *LBLCODVDA = nullptr, *LBLVCOD_MS = nullptr;
    long long NR_GERSERV_ATUAL = 0;

private:
    void criarControles();
    void criarAbas();
    void ligarEventos();
    // The tabs of a new task: each shown while one of its frames is.
    void ajustarAbasAnotar();
    // A register the party frame's buttons open, after the hand-over.
    void abrirCadastro(const char* tela);
    // The status the task on screen stood at when it was listed or shown.
    plataforma::Valor spsMostrado_;
    // The tasks the list shows, in its order.
    std::vector<LinhaTarefa> linhas_;
};

}  // namespace desk
