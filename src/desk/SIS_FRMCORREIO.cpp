/*
 * Drives the mail screen as a state machine whose state is the action word in LBLPROCESSO.
 * Handlers change that word, directly or through irPara, and MOSTRAR_OBJETOS with MOSTRAR_BOTOES
 * turns it into the frames, tabs and buttons on view. The selected message is carried in labels:
 * LBLNR_MSG holds its number, LBLSPS_MSG the status it was read with and LBLSPS_NEW the status the
 * current action leads to. Sending, reading and archiving set the word first, derive the status
 * from it and then write, so that order must be kept.
 */
#include "SIS_FRMCORREIO.h"
#include "SIS_FRMCORREIO_comum.h"

#include "codigos.h"

#include "correio.h"
#include "pesquisa_razao.h"

#include "services/cep.h"
#include "services/combos.h"
#include "services/portoes_cadastro.h"

#include "core/consultas.h"
#include "core/correio.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "platform/sistema.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

using namespace frmcorreio;

// ---------------------------------------------------------------------------------------------
// The frame

void SIS_FRMCORREIO::Form_Load()
{
    trap("S-0111-00000", "Form_Load", [this] {
        // the screen that opened the mail, for its start
        LBLOUTROFORN->setText(G_CONTEXTO);
        // LBLOUTROFORN has to be filled before this call, because IDENTIFICAR_OUTROFORMULARIO
        // compares it with LBLFORMULARIO to choose the first state.
        carregarComo(QStringLiteral("CORREIO"));
    });
}

// Rewrites the key code in place, so a typed "a" (97) arrives as "A" (65). Digits, control keys
// and codes of zero or below pass unchanged.
void SIS_FRMCORREIO::Form_KeyPress(int& KeyAscii)
{
    const QChar c(KeyAscii);
    if (KeyAscii > 0 && c.isLower()) KeyAscii = c.toUpper().unicode();
}

void SIS_FRMCORREIO::INICIAR_TELA()
{
    trap("S-0111-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

void SIS_FRMCORREIO::IDENTIFICAR_FORMULARIO()
{
    trap("S-0111-00001", "IDENTIFICAR_FORMULARIO", [this] {
        identificarPorFormulario(CFS_CORREIO.valor());
        IDENTIFICAR_OUTROFORMULARIO();
    });
}

// Chooses the first state from the screen that opened the mail. A different caller leads to
// CONSULTAR at once; when both names match, the user's pending mail decides between CONSULTAR and
// INICIAR.
void SIS_FRMCORREIO::IDENTIFICAR_OUTROFORMULARIO()
{
    trap("S-0111-00015", "IDENTIFICAR_OUTROFORMULARIO", [this] {
        if (LBLOUTROFORN->text() != LBLFORMULARIO->text()) {
            // opened by the main window's start: the mailbox, whether or not the catalogue
            // holds the consultation process
            LBLPSE->setText(PSE_CONSULTAR_MENSAGENS.texto());
            CMBSEL->setTextValue(core::BUSCAR_SELECAO_POR_PSE(PSE_CONSULTAR_MENSAGENS.valor()));
            irPara("CONSULTAR");
            // Without this return the pending-mail test below would put its own word over the
            // CONSULTAR state just entered.
            return;
        }
        LBLPROCESSO->setText(core::VERIFICAR_CORREIO_PENDENTE(core::SESSAO().cus()) ? QStringLiteral("CONSULTAR")
                                                                                    : QStringLiteral("INICIAR"));
    });
}

void SIS_FRMCORREIO::LIMPAR_CAMPOS()
{
    trap("S-0111-00003", "LIMPAR_CAMPOS", [this] {
        limparContatoNovo();
        for (CaixaTexto* c : {TXTREDACAO, TXTASSUNTOPRI}) c->clear();
        TXTASSUNTO->clear();
        for (Combo* c : {CMBDESTINATARIO, CMBOPCAO, CMBSEL}) c->setTextValue(QString());
        // An empty LBLNR_MSG means that no message is selected: MOSTRAR_DADOS then returns at once
        // and gravarLeituraOuArquivo refuses to save.
        for (Rotulo* r : {LBLAJUDA, LBLCUS, LBLASSUNTO, LBLNOME_EMITENTE, LBLNOME_REDATOR, LBLNR_MSG, LBLPOSICAO_MSG})
            r->clear();
    });
}

void SIS_FRMCORREIO::CARREGAR_COMBO()
{
    // Lists are filled by state, and a word without a branch here leaves them as they were.
    trap("S-0111-00004", "CARREGAR_COMBO", [this] {
        if (emAcao("CONSULTAR")) {
            // Emptied before filling, since CONSULTAR can be entered many times and the entries
            // would otherwise pile up.
            CMBOPCAO->Clear();
            for (const QString& v : VISOES_CORREIO()) CMBOPCAO->AddItem(v);
            CMBMSGPRONTA->Clear();
            for (const char* m : {"RETORNAR A LIGAÇAO", "CLIENTE ZUZIV POSICAO OS"}) CMBMSGPRONTA->AddItem(u(m));
            CMBMSGPRONTA->setListIndex(-1);
            CMBORDENAR->Clear();
            for (const QString& o : ORDENS_CORREIO()) CMBORDENAR->AddItem(o);
            CMBOPCAO->setTextValue(QStringLiteral("MENSAGEM MOVAS"));
            CMBORDENAR->setTextValue(QStringLiteral("NOME"));
        } else if (emAcao("ANOTAR")) {
            services::CARREGAR_COMBO_TABELA(*CMBDESTINATARIO, "SIS_SRS_USUARIO", "NOME");
            services::CARREGAR_COMBO_TABELA(*CMBSTATUS_MSG, "sis_correio_statusmsg", "STATUS_MSG");
            CMBSTATUS_MSG->setTextValue(QStringLiteral("1-NORMAL"));
            // Called explicitly so that LBLsMSG holds the code of the preset priority even when
            // the writer never touches the combo; BTENVIAR_Click stores that label, not the
            // combo's text.
            CMBSTATUS_MSG_Click();
            services::CARREGAR_COMBO_FILTRO_TEXTO(*CMBTIPO_REMETENTE, "sis_correio_idremetente", "TIPO_REMETENTE",
                                                  "SEL", "S");
        }
    });
}

void SIS_FRMCORREIO::MOSTRAR_BOTOES()
{
    trap("S-0111-00005", "MOSTRAR_BOTOES", [this] {
        // With these buttons hidden first, each state below names just what it offers. INICIAR
        // matches no test and ends with BTAJUDA and BtSair alone.
        for (Botao* b : {BTENVIAR, BTLER, BTARQUIVAR, BTEXCLUIR, BtImp, BTCANCELAR}) b->hide();
        BTAJUDA->show();
        BtSair->show();
        const QString a = acao();
        if (a == QLatin1String("CONSULTAR") || a == QLatin1String("REPARAR")) BTCANCELAR->show();
        if (a == QLatin1String("ANOTAR") || a == QLatin1String("SELECIONANDO RAZAO")) {
            BTENVIAR->show();
            BTCANCELAR->show();
        }
        // "Im&primir" is offered on a selected message and answers that printing comes later
        if (a == QLatin1String("SEL")) {
            for (Botao* b : {BtImp, BTARQUIVAR, BTCANCELAR, BTLER}) b->show();
            // From the selection, deleting depends on the position label; once the message is
            // open, the LER branch below offers it whatever that label says.
            BTEXCLUIR->setVisible(LBLPOSICAO_MSG->text() == QLatin1String("MSG NOVA"));
        }
        if (a == QLatin1String("LER"))
            for (Botao* b : {BTEXCLUIR, BtImp, BTARQUIVAR, BTCANCELAR}) b->show();
    });
}

void SIS_FRMCORREIO::MOSTRAR_OBJETOS()
{
    trap("S-0111-00006", " MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        // The frames are withdrawn before the branches run, so that those of the previous state do
        // not remain beside the new ones.
        recolherAbas(TABGERAL, {FRAOPCAO, CMBOPCAO, LBLAJUDA, FRACORREIO, FRARAZAOSOCIAL, FRAOPCSTRAZAO, FRAMENSAGEM,
                                FRAREDACAO, FRAMSGPRONTA, FRAANOTAR, FRAUSUARIO, FRAUSUARIO_SEL, FRAANOTAR_MSG,
                                FRACONTATO, FRAMSG_CORREIO, FRADADOS});
        FRAMENSAGEM->setEnabled(true);
        // The lock is set in both directions: a message written after one was read must find its
        // subject and text editable again.
        const bool lendo = acao() == QLatin1String("LER");
        // a message being read is shown whole and readable, and cannot be changed
        TXTASSUNTO->setReadOnly(lendo);
        TXTASSUNTOPRI->setReadOnly(lendo);
        FRAREDACAO->setTitle(lendo ? QStringLiteral("MENSAGEM SELECIONADA") : QStringLiteral("REDIGIR MENSAGEM"));
        const QString a = acao();
        if (a == QLatin1String("INICIAR")) {
            FRAOPCAO->show();
            LBLAJUDA->setText(u(AVISO_INICIAR));
            LBLAJUDA->show();
            mostrarAba(TABGERAL, 8, {FRADADOS});
            TABGERAL->setTab(8);
        } else if (a == QLatin1String("CONSULTAR")) {
            FRAOPCAO->show();
            CMBOPCAO->show();
            LBLAJUDA->show();
            mostrarAba(TABGERAL, 5, {FRAMSG_CORREIO});
            // The grid is reloaded on each pass through this state, so the rows reflect what is
            // stored now.
            CARREGAR_GRIDCORREIO();
            // SELECIONANDO RAZAO tests this label to decide whether a recipient was already
            // chosen, so a name from an earlier message must not linger.
            LBLDESTINATARIO->clear();
            TABGERAL->setTab(5);
        } else if (a == QLatin1String("ANOTAR") || a == QLatin1String("SELECIONANDO RAZAO")) {
            FRAOPCAO->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE O DESTINATARIO"));
            LBLAJUDA->show();
            FRAANOTAR->setEnabled(true);
            mostrarAba(TABGERAL, 3, {FRAANOTAR});
            TABGERAL->setTab(3);
            if (a == QLatin1String("SELECIONANDO RAZAO")) {
                // a new party for the message being written: what was chosen stays in view
                if (LBLDESTINATARIO->text().isEmpty()) FRAUSUARIO->show();
                else mostrarAba(TABGERAL, 3, {FRAUSUARIO_SEL, FRAANOTAR_MSG});
                mostrarAba(TABGERAL, 2, {FRAMENSAGEM, FRAREDACAO, FRAMSGPRONTA});
                mostrarAba(TABGERAL, 1, {FRARAZAOSOCIAL, FRAOPCSTRAZAO});
                // Tabs 3 and 2 are prepared with the message so far, but the party search on tab 1
                // comes to the front.
                TABGERAL->setTab(1);
            } else {
                FRAUSUARIO->show();
            }
        } else if (a == QLatin1String("SEL")) {
            FRAOPCAO->show();
            mostrarAba(TABGERAL, 0, {FRACORREIO});
            TABGERAL->setTab(0);
        } else if (a == QLatin1String("LER")) {
            FRAOPCAO->show();
            mostrarAba(TABGERAL, 0, {FRACORREIO});
            // LER differs from SEL by this tab: SEL stops at the summary on tab 0, while LER adds
            // the text and opens on it.
            mostrarAba(TABGERAL, 2, {FRAMENSAGEM, FRAREDACAO});
            TABGERAL->setTab(2);
        }
    });
}

void SIS_FRMCORREIO::CMBSEL_Click()
{
    trap("S-0111-00009", "CMBSEL_Click", [this] {
        escolherProcesso({{PSE_ANOTAR_MENSAGEM, "ANOTAR"},
                          {PSE_CONSULTAR_MENSAGENS, "CONSULTAR"},
                          {PSE_REPARAR_CORREIO, "REPARAR"}});
    });
}

void SIS_FRMCORREIO::CMBOPCAO_Click()
{
    trap("S-0111-00010", "CMBOPCAO_Click", [this] {
        if (CMBOPCAO->text().isEmpty()) return;
        // The selected message may not belong to the view loaded next, so its number is dropped
        // before the grid is filled.
        LBLNR_MSG->clear();
        CARREGAR_GRIDCORREIO();
    });
}

void SIS_FRMCORREIO::CMBORDENAR_Click()
{
    // the chosen order applies at once
    trap("S-0111-00014", "CMBORDENAR_Click", [this] {
        // Sorting does not change which messages are listed, so unlike CMBOPCAO_Click this keeps
        // LBLNR_MSG.
        if (!CMBORDENAR->text().isEmpty()) CARREGAR_GRIDCORREIO();
    });
}

void SIS_FRMCORREIO::CMBMSGPRONTA_Click()
{
    trap("S-0111-00012", "CMBMSGPRONTA_Click", [this] {
        // The ready phrase replaces whatever subject was there; an empty choice leaves the subject
        // alone.
        if (!CMBMSGPRONTA->text().isEmpty()) TXTASSUNTOPRI->setText(CMBMSGPRONTA->text());
    });
}

void SIS_FRMCORREIO::CMBDESTINATARIO_Click()
{
    trap("S-0111-00020", "CmbDestinatario_Click", [this] {
        if (CMBDESTINATARIO->text().isEmpty()) return;
        // Turns the chosen name into the user's code. CONSISTE requires LBLCUS to be filled, and
        // BTENVIAR_Click stores it as the recipient.
        LBLCUS->setText(
            QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBDESTINATARIO, "SIS_SRS_USUARIO", "NOME", "CUS")));
        LBLIDtRS->setText(IDTRS_USUARIO.texto());
        LBLDESTINATARIO->setText(CMBDESTINATARIO->text());
        FRAUSUARIO_SEL->show();
        FRAUSUARIO->hide();
        FRAANOTAR_MSG->show();
    });
}

void SIS_FRMCORREIO::CMBSTATUS_MSG_Click()
{
    trap("P029068", "CMBSTATUS_MSG_Click  ", [this] {
        if (CMBSTATUS_MSG->text().isEmpty()) return;
        LBLsMSG->setText(QString::number(
            core::BUSCAR_CODIGO_POR_TEXTO(CMBSTATUS_MSG, "sis_correio_statusmsg", "STATUS_MSG", "sMSG")));
    });
}

void SIS_FRMCORREIO::ATUALIZAR_STATUS_MERIDANO()
{
    trap("P029068", "ATUALIZAR_STATUS_MERIDANO", [this] {
        // Reads the action word, so LBLPROCESSO must be set before the call. A word without a
        // status of its own leaves LBLSPS_NEW at its earlier value.
        if (const auto sps = STATUS_DA_ACAO(acao())) LBLSPS_NEW->setText(QString::number(*sps));
    });
}

// ---------------------------------------------------------------------------------------------
// Buttons

void SIS_FRMCORREIO::BTENVIAR_Click()
{
    trap("S-0111-00014", "BTENVIAR_Click", [this] {
        // Set ahead of ATUALIZAR_STATUS_MERIDANO, which derives the new message's status from this
        // word.
        LBLPROCESSO->setText(QStringLiteral("INCLUIR"));
        CONSISTE();
        // CONSISTE has no return value: it clears G_VER on entry and a refusal is signalled there,
        // so nothing is stored when it reads "VER".
        if (G_VER == QLatin1String("VER")) return;
        ATUALIZAR_STATUS_MERIDANO();
        long long nr = 0;
        trap("S-0111-00027", "GRAVAR_SIS_CORREIO ", [this, &nr] {
            // Date and time come from one reading of the clock. Two readings around midnight could
            // pair 23:59 with the following day's date.
            const plataforma::regras::Momento momento = plataforma::regras::momento();
            NovaMensagem m;
            m.cUS_Dest = LBLCUS->text();
            m.TIPO_REMETENTE = CMBTIPO_REMETENTE->text();
            m.NOME_REDATOR = core::SESSAO().USUARIO;
            m.NOME_EMITENTE = LBLDESTINATARIO->text();
            m.ASSUNTO = TXTASSUNTOPRI->text();
            m.TEXTO = TXTASSUNTO->text();
            m.IDcep = LBLIDcep->text();
            m.NUMERO = TXTNUMERO->text();
            m.COMPLEMENTO = TXTCOMPLEMENTO->text();
            m.sMSG = LBLsMSG->text();
            m.CUS = core::SESSAO().CUS;
            m.SPS = LBLSPS_NEW->text();
            m.DT_EM = momento.data;
            m.HR_EM = momento.hora;
            // nr stays 0 unless the insert delivers a number, and the confirmation below appears
            // for a positive one alone.
            nr = INCLUIR_SIS_CORREIO(m);
        });
        // the writer is told what was stored
        if (nr > 0) mensagem(AVISO_MENSAGEM_SALVA(nr, LBLDESTINATARIO->text(), LBLSPS_NEW->text()));
        irPara("INICIAR");
    });
}

// Shared by BTLER_Click and BTARQUIVAR_Click, which set the action word beforehand; the word
// decides both the new status and the log entry. Returns false when no message is selected or the
// guarded step did not go through.
bool SIS_FRMCORREIO::gravarLeituraOuArquivo()
{
    if (LBLNR_MSG->text().isEmpty()) return false;
    const long long nr = LBLNR_MSG->text().toLongLong();
    const QString palavra = acao();
    const auto sps = STATUS_DA_ACAO(palavra);
    // An empty label becomes a null value rather than an empty text, so a message read without a
    // status is compared as having none.
    const Valor carregado = LBLSPS_MSG->text().isEmpty() ? Valor() : Valor(LBLSPS_MSG->text());
    // the log writer has no trap of its own: its failure reaches the button's
    const bool gravado = core::PASSO_GUARDADO([&] {
        const plataforma::regras::Momento momento = plataforma::regras::momento();
        // Must come before the update, which would replace the very status being compared. If
        // another workstation has moved the message since it was read, the step stops here and
        // neither status nor log is written.
        core::EXIGIR_STATUS("SIS_CORREIO", "NR_MSG", nr, "SPS", carregado);
        trap("S-0111-00027", "GRAVAR_SIS_CORREIO ", [&] { ATUALIZAR_SIS_CORREIO(nr, sps, false); });
        GRAVAR_SIS_CORREIO_ARQPOSICAO(nr, palavra, momento.data, momento.hora);
    });
    // The label follows the stored status after a successful save. Archiving a message just read
    // then checks against the status that reading gave it, not the one before.
    if (gravado && sps) LBLSPS_MSG->setText(QString::number(*sps));
    return gravado;
}

void SIS_FRMCORREIO::BTLER_Click()
{
    trap("S-0111-00008", "BTLER_Click ", [this] {
        LBLPROCESSO->setText(QStringLiteral("LER"));
        ATUALIZAR_STATUS_MERIDANO();
        if (!gravarLeituraOuArquivo()) {
            // moved at another workstation: back to the mailbox as it stands now
            LBLNR_MSG->clear();
            LBLPOSICAO_MSG->clear();
            BTCANCELAR_Click();
            return;
        }
        // The word is still LER here, the state in which MOSTRAR_OBJETOS opens the text tab and
        // locks its fields.
        INICIAR_TELA();
    });
}

void SIS_FRMCORREIO::BTARQUIVAR_Click()
{
    trap("S-0111-00003", "BTARQUIVAR_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("ARQUIVAR"));
        ATUALIZAR_STATUS_MERIDANO();
        gravarLeituraOuArquivo();
        // Cleared after the save, because gravarLeituraOuArquivo takes the message number from
        // this label.
        LBLNR_MSG->clear();
        LBLPOSICAO_MSG->clear();
        CARREGAR_GRIDCORREIO();
        BTCANCELAR_Click();
    });
}

void SIS_FRMCORREIO::BTEXCLUIR_Click()
{
    trap("S-0111-00004", "BTEXCLUIR_Click", [this] {
        if (mensagem(QStringLiteral("CONFIRMA A EXCLUSÃO DESSA MENSAGEM?"), SIM_NAO, QStringLiteral("ATENÇÃO")) ==
            RESP_SIM) {
            LBLPROCESSO->setText(QStringLiteral("EXCLUIR"));
            // a deletion moves no status, whatever an earlier action left in LBLSPS_NEW
            trap("S-0111-00027", "GRAVAR_SIS_CORREIO ", [this] {
                // Empty text would convert to 0 and the deletion would be issued for message
                // number 0.
                if (!LBLNR_MSG->text().isEmpty())
                    ATUALIZAR_SIS_CORREIO(LBLNR_MSG->text().toLongLong(), std::nullopt, true);
            });
        }
        // Runs after a "no" as well: nothing is deleted then, yet the selection is dropped and the
        // screen returns to INICIAR.
        LBLNR_MSG->clear();
        LBLPOSICAO_MSG->clear();
        CARREGAR_GRIDCORREIO();
        BTCANCELAR_Click();
    });
}

void SIS_FRMCORREIO::BtImp_Click()
{
    trap("S-0111-00005", "BtImp_Click", [] { mensagem(QStringLiteral("AGUARDE EM BREVE -PROXIMAS VERSOES")); });
}

void SIS_FRMCORREIO::BTCANCELAR_Click()
{
    // Reading that fails, archiving and deleting also leave through here, so a change to
    // cancelling affects them too.
    trap("S-0111-00101", "BTCancelar_Click", [this] { irPara("INICIAR"); });
}

void SIS_FRMCORREIO::BtSair_Click()
{
    trap("S-0111-00102", "BtSair_Click", [this] { Unload(); });
}

void SIS_FRMCORREIO::BTAJUDA_Click()
{
    trap("S-0111-00100", "BTAJUDA_Click", [] { Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true); });
}

}  // namespace desk
