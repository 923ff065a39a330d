/*
 * Drives the task manager's screen as a small state machine whose state is an action word. Most
 * buttons move it with irPara, and the methods that fill combos and show buttons, frames and tabs
 * branch on the word. A save puts the writer's word in LBLPROCESSO, calls GRAVAR_GERSERV, and then
 * moves to another state or shows the task just read. CONSISTE reports a refusal through the
 * global G_VER, which the caller must test before saving. NR_GERSERV_ATUAL names the task that
 * deleting and printing act on, and linhas_ holds the list as shown.
 */
#include "SIS_FRMGERSERV.h"
#include "SIS_FRMGERSERV_comum.h"

#include "codigos.h"

#include "correio.h"
#include "imprcorreio.h"
#include "tarefas.h"

#include "services/combos.h"

#include "core/sessao.h"

#include "platform/cp1252.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

using namespace frmgerserv;

// ---------------------------------------------------------------------------------------------
// The frame

void SIS_FRMGERSERV::Form_Load()
{
    trap("S-0222-00000", "Form_Load", [this] { carregarComo(u(LOGICO)); });
}

void SIS_FRMGERSERV::Form_KeyPress(int& KeyAscii)
{
    // KeyAscii is a reference: the converted code replaces the typed one, so "a" (97) is entered
    // as "A" (65).
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

void SIS_FRMGERSERV::Form_MouseUp(int Button, int, int, int)
{
    // Button 2 is the right mouse button; the others open no menu.
    if (Button == 2) PopupMenu(MNU_FRMCADTAREFA);
}

void SIS_FRMGERSERV::INICIAR_TELA()
{
    trap("S-0222-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

void SIS_FRMGERSERV::IDENTIFICAR_FORMULARIO()
{
    trap("S-0222-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(CFS_GERSERV.valor()); });
}

void SIS_FRMGERSERV::LIMPAR_RAZAO()
{
    trap("S-0222-00017", "LIMPAR_RAZAO", [this] {
        CMBRAZAOSOCIAL->setTextValue(QString());
        for (Rotulo* r : {LBLBAIRRO, LBLCELULAR, LBLCIDADE, LBLCEP, LblCodCLIFOR, LBLCOMPL, LBLddd, LBLemail,
                          LBLENDERECO, LBLFAX, LBLFONE, LBLNR, LBLUF1})
            r->clear();
    });
}

void SIS_FRMGERSERV::LIMPAR_CAMPOS()
{
    trap("S-0222-00003", "LIMPAR_CAMPOS", [this] {
        LIMPAR_RAZAO();
        limparContatoNovo();
        TXTREDACAO->clear();
        TXTASSUNTO->clear();
        // The view in CMBOPCAO is blanked too; CARREGAR_COMBO chooses the default view again only
        // under INICIAR.
        for (Combo* c : {CMBDESTINATARIO, CMBOPCAO, CMBTIPO}) c->setTextValue(QString());
        for (Rotulo* r : {LBLESPECIE, LBLAJUDA, LBLCODUSER, LBLASSUNTO, LBLDATA, LBLDESTINATARIO, LBLEMITENTE, LBLHORA,
                          LBLREDATOR, LBLTELA})
            r->clear();
        // nothing of a task written or shown before goes into the next one: its priority, action,
        // object, order number and catalogue task (forced and locked by an external action), and
        // the frames a read-only view disabled
        for (Opcao* o : {OPTSTATUSU, OPTSTATUSI, OPTSTATUSN}) o->setValue(false);
        CMBACAO->Clear();
        CMBSERVSEL->Clear();
        TXTPEDIDO->clear();
        CMBTAREFA->setTextValue(QString());
        CMBTAREFA->setEnabled(true);
        LBLCODTAREFA->clear();
        for (Moldura* m : {FRAASSUNTO, FRAMSG, FRAREDACAO, FRAANOTAR, FRARAZAOSOCIAL, FRACONTATO}) m->setEnabled(true);
    });
}

void SIS_FRMGERSERV::CARREGAR_COMBO()
{
    // Each state loads just the lists it needs, so the action word must be set before this runs; a
    // word without a branch leaves the combos as they are.
    trap("S-0222-00004", "CARREGAR_COMBO", [this] {
        if (emAcao("INICIAR")) {
            // the views, the recipient's party kinds, the kinds of task and the orders: loaded at
            // the start, so the views are offered there and a new task finds its kinds
            encher(CMBOPCAO, VISOES_GERSERV());
            CMBOPCAO->setTextValue(VISAO_GERSERV_PADRAO());
            encher(CMBPRESTA, TIPOS_PRESTADOR_GERSERV());
            CMBPRESTA->setTextValue(QStringLiteral("FUNCIONARIO"));
            // Runs the choice's handler at once, so that what depends on the party kind is
            // prepared for FUNCIONARIO without waiting for the user to choose it.
            CMBPRESTA_Click();
            encher(CMBTIPOSERVICO, TIPOS_SERVICO_GERSERV());
            encher(CMBORDEM, ORDENS_GERSERV());
            CMBORDEM->setTextValue(QStringLiteral("NOME"));
        } else if (emAcao("ANOTAR")) {
            encher(CMBTIPO, TIPOS_RAZAO_GERSERV());
            services::CARREGAR_COMBO_TABELA(*CMBCIDADE, QStringLiteral("ZTR_CIDADE"), QStringLiteral("CIDADE"));
            services::CARREGAR_COMBO_TABELA(*CMBTAREFA, QStringLiteral("SIS_TAREFA"), QStringLiteral("NOME_TAREFA"));
            // the recipients: the active employees, whose code the recipient's choice looks up
            services::CARREGAR_COMBO_TABELA(*CMBDESTINATARIO, QStringLiteral("SIS_RS_FUNCIONARIO"),
                                            QStringLiteral("NOME_FUNCIONARIO"));
        } else if (emAcao("GERENTE")) {
            encher(CMBOPGER, {u("FECHAR SERVIÇO"), u("CONSULTAR TAREFAS EMITIDAS"), u("CONSULTAR TAREFAS ATRIBUIDAS")});
        }
    });
}

void SIS_FRMGERSERV::MOSTRAR_BOTOES()
{
    // Hides first and then shows by state, so no button in this list survives from the state
    // before. A word without a branch leaves these nine hidden until another method shows them.
    trap("S-0222-00005", "MOSTRAR_BOTOES", [this] {
        for (Botao* b : {BtAlterar, BtImp, BTANOTAR, BtExcluir, BTARQUIVAR, BTLER, BTSAIR, BTENVIAR, BTGERENTE})
            b->hide();
        const QString a = acao();
        if (a == QLatin1String("INICIAR")) {
            BTSAIR->show();
            BTANOTAR->show();
        } else if (a == QLatin1String("ANOTAR") || a == QLatin1String("GERENTE")) {
            BTENVIAR->show();
            BTCANCELAR->show();
        }
    });
}

void SIS_FRMGERSERV::MOSTRAR_OBJETOS()
{
    trap("S-0222-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        // Everything is folded before the state opens its own frames. A frame added to a state
        // below belongs in this list as well, or it would stay on screen in the next state.
        recolherAbas(TABGERAL, {FRAOPCAO, CMBOPCAO, LBLAJUDA, FRARESULTADO, FRADADOS, FRASERVICOINTERNO, FRARAZAOSOCIAL,
                                FRACONTATO, FRAASSUNTO, FRAMSG, FRAANOTAR, FRAREDACAO, FRAHELP, FRAGERENTE, CMBSERVSEL,
                                FRAPEDIDO});
        const QString a = acao();
        if (a == QLatin1String("INICIAR")) {
            FRAOPCAO->show();
            CMBOPCAO->show();
            LBLAJUDA->setText(u(AVISO_INICIAR));
            LBLAJUDA->show();
            TABGERAL->setTabVisible(8, true);
            FRADADOS->show();
            TABGERAL->setTab(8);
        } else if (a == QLatin1String("INFORMAR")) {
            // a view listed: the list, its status line and order
            FRAOPCAO->show();
            CMBOPCAO->show();
            TABGERAL->setTabVisible(5, true);
            TABGERAL->setTab(5);
        } else if (a == QLatin1String("ANOTAR") || a == QLatin1String("GERENTE")) {
            // a new task: recipient, kind and priority in front, the task and its text beside; the
            // help line says what the save waits for
            FRAANOTAR->show();
            FRAASSUNTO->show();
            LBLAJUDA->setText(u(AJUDA_ANOTAR));
            LBLAJUDA->show();
            // GERENTE shares the new task's layout and adds its options on tab 5, but tab 2 still
            // comes to the front.
            if (a == QLatin1String("GERENTE")) {
                FRAGERENTE->show();
                TABGERAL->setTabVisible(5, true);
            }
            // Must follow the show() calls above, since it decides by which frames are hidden.
            // Under ANOTAR, FRAASSUNTO has just been shown, so tab 1 opens; tab 0 stays closed
            // while its three frames are hidden.
            ajustarAbasAnotar();
            TABGERAL->setTab(2);
        }
    });
}

void SIS_FRMGERSERV::ajustarAbasAnotar()
{
    // Asks isHidden() and not isVisible(): a frame on a tab page that is not in front counts as
    // not visible even after show(), so isVisible() would keep its tab closed. Tab 2 needs no test
    // because it holds the recipient's frame.
    auto algumaVisivel = [](std::initializer_list<QWidget*> molduras) {
        for (QWidget* m : molduras)
            if (!m->isHidden()) return true;
        return false;
    };
    TABGERAL->setTabVisible(0, algumaVisivel({FRASERVICOINTERNO, FRARAZAOSOCIAL, FRACONTATO}));
    TABGERAL->setTabVisible(1, algumaVisivel({FRAASSUNTO}));
    TABGERAL->setTabVisible(2, true);
}

void SIS_FRMGERSERV::CONSISTE()
{
    trap("S-0222-00007", "CONSISTE", [this] {
        // Cleared first, so that a refusal from an earlier attempt does not block this one. The
        // checks stop at the first entry missing, and the user gets one message at a time.
        G_VER.clear();
        const QString titulo = u(TITULO_ATENCAO);
        if (CMBDESTINATARIO->text().isEmpty())
            return recusar(QStringLiteral("FAVOR INFORMAR O DESTINATARIO"), OK_SOMENTE, {}, CMBDESTINATARIO);
        // A name alone is not enough: the code is looked up when the recipient is chosen in the
        // combo, so a name without that choice can leave it empty.
        if (LBLCODUSER->text().isEmpty())
            return recusar(QStringLiteral("FAVOR INFORMAR O DESTINATARIO,SEU CODIGO SELECIONE O NO COMBO"), OK_SOMENTE,
                           {}, CMBDESTINATARIO);
        if (CMBTAREFA->text().isEmpty()) {
            // An external action may have locked the combo; it is unlocked so the user can fill in
            // what the message asks for.
            CMBTAREFA->setEnabled(true);
            return recusar(QStringLiteral("FAVOR INFORMAR A TAREFA  !"), INFORMACAO, titulo, CMBTAREFA);
        }
        if (TXTASSUNTO->text().isEmpty())
            return recusar(QStringLiteral("FAVOR INFORMAR A MENSAGEM  !"), INFORMACAO, titulo, TXTASSUNTO);
    });
}

// ---------------------------------------------------------------------------------------------
// Buttons

void SIS_FRMGERSERV::BTGERENTE_Click()
{
    trap("S-0222-00035", "BTGERENTE_Click", [this] { irPara("GERENTE"); });
}

void SIS_FRMGERSERV::BTANOTAR_Click()
{
    trap("S-0222-00025", "BTANOTAR_Click", [this] { irPara("ANOTAR"); });
}

void SIS_FRMGERSERV::BtAlterar_Click()
{
    trap("S-0222-00104", "BtAlterar_Click", [this] { irPara("ALTERAR"); });
}

void SIS_FRMGERSERV::BTENVIAR_Click()
{
    trap("S-0222-00030", "BTENVIAR_Click", [this] {
        // GRAVAR_GERSERV chooses its writer by this word, so it is set before the call.
        LBLPROCESSO->setText(QStringLiteral("INCLUIR"));
        CONSISTE();
        // On a refusal the method ends before the save and the return to INICIAR, so the entries
        // stay for correction.
        if (G_VER == QLatin1String("VER")) return;
        GRAVAR_GERSERV();
        irPara("INICIAR");
    });
}

void SIS_FRMGERSERV::BTLER_Click()
{
    trap("S-0222-00011", "BTLER_Click ", [this] {
        LBLPROCESSO->setText(QStringLiteral("LER"));
        // Reading a task is itself a write, guarded against a change made elsewhere. Only when it
        // succeeds is the task shown; otherwise the list is loaded again, so the user does not act
        // on an outdated row.
        if (!GRAVAR_GERSERV()) {
            // moved or deleted at another workstation: the view as it stands now
            irPara("INFORMAR");
            CARREGAR_GRIDGERSERV();
            return;
        }
        MOSTRAR_DADOS();
        // Also decides what gets printed: GRAVAR_IMPRGERSERV takes the whole list while the grid
        // is visible and the single task once it is hidden.
        GRIDGERSERV->hide();
        for (Botao* b : {BtExcluir, BtImp, BTARQUIVAR, BTCANCELAR}) b->show();
        for (Botao* b : {BtAlterar, BTLER, BTENVIAR}) b->hide();
    });
}

void SIS_FRMGERSERV::BTARQUIVAR_Click()
{
    trap("S-0222-00002", "BTARQUIVAR_Click", [this] {
        // The word selects the archiving writer; the list is reloaded after the write, and the
        // cancel handler then takes the screen back to INICIAR.
        LBLPROCESSO->setText(QStringLiteral("ARQUIVAR"));
        GRAVAR_GERSERV();
        CARREGAR_GRIDGERSERV();
        BTCANCELAR_Click();
    });
}

void SIS_FRMGERSERV::BtExcluir_Click()
{
    trap("S-0222-00105", "BTEXCLUIR_Click", [this] {
        // The answer governs only the deletion: after a "no" the list is still reloaded and the
        // screen still returns to INICIAR.
        if (mensagem(QStringLiteral("CONFIRMA A EXCLUSÃO DESSA MENSAGEM?"), SIM_NAO, QStringLiteral("ATENÇÃO")) ==
            RESP_SIM)
            EXCLUIR_GERSERV(NR_GERSERV_ATUAL);
        CARREGAR_GRIDGERSERV();
        BTCANCELAR_Click();
    });
}

void SIS_FRMGERSERV::BtImp_Click()
{
    trap("S-0222-00008", "BtImp_Click", [this] { IMPRESSAO(); });
}

void SIS_FRMGERSERV::IMPRESSAO()
{
    trap("S-0222-00009", "IMPRESSAO", [this] {
        const int resposta =
            mensagem(QStringLiteral("DESEJA A IMPRESSÃO DOS FORMULÁRIOS ?"), SIM_NAO, QStringLiteral("Atenção"));
        // Hidden whatever the answer, so the same view does not offer printing a second time.
        BtImp->hide();
        if (resposta == RESP_SIM) GRAVAR_IMPRGERSERV();
    });
}

// Prepares the print rows from one of two sources, then prints them. With the grid visible there
// is a row for the list's tasks in linhas_; with it hidden, one row is built from the controls of
// the task on screen.
void SIS_FRMGERSERV::GRAVAR_IMPRGERSERV()
{
    trap("S-0222-00010", "GRAVAR_IMPRGERSERV ", [this] {
        std::vector<LinhaImprCorreio> linhas;
        if (GRIDGERSERV->Visible()) {
            linhas = LINHAS_IMPRESSAO_LISTA(linhas_);
        } else {
            const plataforma::regras::Momento momento = plataforma::regras::momento();
            TarefaImpressa t;
            t.NR_GERSERV = NR_GERSERV_ATUAL;
            // The first option found set gives the word; with none set the status is printed
            // empty.
            t.STATUS = OPTSTATUSI->Value()   ? QStringLiteral("IMEDIATO")
                       : OPTSTATUSN->Value() ? QStringLiteral("NORMAL")
                       : OPTSTATUSU->Value() ? QStringLiteral("URGENTE")
                                             : QString();
            t.NOME_REDATOR = core::SESSAO().USUARIO;
            // Date and hour are those of this printing, taken from the clock and not from the
            // task's labels.
            t.dia = momento.data;
            t.hora = momento.hora;
            t.CF = LBLCODUSER->text();
            t.ACAO = CMBACAO->text();
            t.TEXTO = TXTASSUNTO->text();
            t.NOME_USUARIO = CMBDESTINATARIO->text();
            linhas.push_back(LINHA_IMPRESSAO_TAREFA(t));
        }
        // The computer's name is the key between the two steps: the rows are stored under it and
        // the form is printed from it, so the store must come first. A result of 0 means there was
        // nothing to print.
        GRAVAR_IMPRCORREIO(core::SESSAO().COMPUTADOR, linhas);
        // the rows prepared become the sheet
        if (IMPRIMIR_FORMULARIO_TAREFAS(core::SESSAO().COMPUTADOR) == 0)
            mensagem(QStringLiteral("NÃO HÁ TAREFA PARA IMPRIMIR"));
    });
}

void SIS_FRMGERSERV::BTCANCELAR_Click()
{
    trap("S-0222-00101", "BTCancelar_Click", [this] { irPara("INICIAR"); });
}

void SIS_FRMGERSERV::BTAJUDA_Click()
{
    trap("S-0222-00100", "BTAJUDA_Click ", [] { Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true); });
}

void SIS_FRMGERSERV::BtSair_Click()
{
    trap("S-0222-00102", "BtSair_Click", [this] { Unload(); });
}

// Hands over through globals before the register is shown: this form's name goes into G_FORM_ATUAL
// and G_CONTEXTO, and G_PROCESSO is emptied so that no word from an earlier screen travels along.
void SIS_FRMGERSERV::abrirCadastro(const char* tela)
{
    G_FORM_ATUAL = u(LOGICO);
    G_CONTEXTO = G_FORM_ATUAL;
    G_PROCESSO.clear();
    Registro::telaPorNome(u(tela)).Show(true);
}

void SIS_FRMGERSERV::BtCliente_Click()
{
    trap("S-0222-00004", "BtCliente_Click ", [this] { abrirCadastro("KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV"); });
}

void SIS_FRMGERSERV::BTFORNECEDOR_Click()
{
    trap("S-0222-00007", "BTFORNECEDOR_Click ", [this] { abrirCadastro(CADASTRO_FORNECEDOR); });
}

void SIS_FRMGERSERV::BTFABRICANTE_Click()
{
    trap("S-0222-00006", "BTFABRICANTE_Click", [this] { abrirCadastro("ESTOQUE_FRMCADASTRO_FABRICANTE"); });
}

void SIS_FRMGERSERV::BTTAREFA_Click()
{
    // Opened without the hand-over of abrirCadastro, so the globals keep their values; the menu
    // entry below does the same.
    trap("S-0222-00037", "BTTAREFA_Click", [] { Registro::telaPorNome(u(CADASTRO_TAREFA)).Show(true); });
}

void SIS_FRMGERSERV::MNUCAD_TAREFA_GERSERV_Click()
{
    trap("S-0222-00016", "MNUCAD_TAREFA_GERSERV_Click", [] { Registro::telaPorNome(u(CADASTRO_TAREFA)).Show(true); });
}

}  // namespace desk
