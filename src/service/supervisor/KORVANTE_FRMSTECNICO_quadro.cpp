// The supervisor desk's frame: start, identity, the lists of each state and queue, the buttons,
// frames and tabs of each state and queue, the queue choice and the right-click menu.

#include "KORVANTE_FRMSTECNICO.h"

#include "service/codigos.h"
#include "mesa_supervisor.h"

#include "core/consultas.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "services/combos.h"
#include "services/consultas_gerais.h"
#include "services/grades_os.h"
#include "services/portoes.h"
#include "platform/texto.h"

#include <functional>
#include <vector>

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

// Text that gives no number equals nothing, so a negated test against 0, as MOSTRAR_OBJETOS uses
// on NR_CTRLEPF, also holds for unreadable text.
bool ehNumero(const QString& v, long long n)
{
    const auto x = plataforma::regras::inteiro(v);
    return x && *x == n;
}

}  // namespace

// The screen is laid out by entering the INICIAR state, after the form's title is in the global
// and on the label.
void KORVANTE_FRMSTECNICO::Form_Load()
{
    trap("K-0087-00000", "Form_Load ", [this] {
        move(0, 0);
        G_FORM_ATUAL = QStringLiteral("SUPERVISOR TECNICO");
        LBLFORMULARIO->setText(G_FORM_ATUAL);
        irPara("INICIAR");
    });
}

// Only button 2 opens the menu; a release of another button does nothing.
void KORVANTE_FRMSTECNICO::Form_MouseUp(int Button, int, int, int)
{
    if (Button == 2) PopupMenu(MNU_SERV);
}

void KORVANTE_FRMSTECNICO::IDENTIFICAR_FORMULARIO()
{
    trap("K-0087-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(87); });
}

void KORVANTE_FRMSTECNICO::INICIAR_TELA()
{
    trap("K-0087-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

// Empties the labels, three fields of the decision and the text of five combos. The rest of
// estado_ keeps its values, and the combos keep their items.
void KORVANTE_FRMSTECNICO::LIMPAR_CAMPOS()
{
    trap("K-0087-00003", "LIMPAR_CAMPOS", [this] {
        // the sector and department filters too: an order shown writes its own sector there, which
        // the next queue's list would otherwise take for a filter
        for (Rotulo* r : {LBLCLASSE, LBLCMZ, LBLCODPROD, LBLCRS, LBLDIAS, LBLcSetor, LBLSETOR, LBLcDepto}) r->clear();
        // CMZ, CODPROD and CRS are held both on a label and in the decision, so they are cleared
        // as pairs; otherwise later code could read a value the screen no longer shows.
        for (QString* campo : {&estado_.decisao.CMZ, &estado_.decisao.CODPROD, &estado_.decisao.CRS}) campo->clear();
        for (Combo* c : {CMBRAZAOSOCIAL, CMBTIPORAZAO, CMBSITITEMSEL, CMBNOME_SETOR, CMBNOME_DEPTO})
            c->setTextValue(QString());
    });
}

void KORVANTE_FRMSTECNICO::CMBSEL_Click()
{
    trap("K-0087-00009", "CMBSEL_Click", [this] { escolherProcesso({}, "INFORMAR"); });
}

// Fills the combos the current state works with: the search lists in INFORMAR, the action and
// evaluation lists in CONCLUIR and CONCLUIR_OSI. Other states leave the combos as they are. The
// second case reads estado_.decisao, so the order must have been taken into the state before this
// runs.
void KORVANTE_FRMSTECNICO::CARREGAR_COMBO()
{
    trap("K-0087-00004", "CARREGAR_COMBO", [this] {
        // Clearing first keeps a second entry into the same state from doubling the items. The
        // literals are read as UTF-8 because some carry accents, such as "Razão Social".
        auto encher = [](Combo* c, std::initializer_list<const char*> itens) {
            c->Clear();
            for (const char* i : itens) c->AddItem(QString::fromUtf8(i));
        };
        if (estadoEh("INFORMAR")) {
            CMBGRID->setTextValue(QStringLiteral("Normal"));
            // The grid mode is fixed to Normal in this state, so the combo shows it without
            // letting it be changed.
            CMBGRID->setEnabled(false);
            encher(CMBORDENAR, {"Razão Social", "Ordem de Serviço", "PN Cliente"});
            CMBORDENAR->setTextValue(QStringLiteral("Ordem de Serviço"));
            encher(CMBTIPORAZAO, {"CLIENTE", "EMPRESA"});
            CMBTIPORAZAO->setTextValue(QStringLiteral("CLIENTE"));
            // a text set from code runs no Click: the customers of the kind are listed here
            CMBTIPORAZAO_Click();
            services::CARREGAR_COMBO_FILTRO_TEXTO(*CMBNOME_DEPTO, QStringLiteral("sis_rs_empresa_diretoria_depto"),
                                                  QStringLiteral("NOME_DEPTO"), QStringLiteral("DOE"),
                                                  DOE_LABORATORIO.texto());
            return;
        }
        if (!estadoEh("CONCLUIR") && !estadoEh("CONCLUIR_OSI")) return;
        CMBACAO->Clear();
        const DecisaoMesa& d = estado_.decisao;
        // The offered actions depend on the queue, the account and the IBM flag together, so the
        // list is rebuilt here instead of being filled once.
        for (const QString& a : ACOES_DA_FILA(fila(), d.CCSP.texto(), d.IBM)) CMBACAO->AddItem(a);
        // No action is preselected: the supervisor has to pick one, unlike the evaluation below,
        // which starts on a default.
        CMBACAO->setListIndex(-1);
        CMBAVALIACAOTECNICA->Clear();
        // With this status there is no evaluation to give: the combo is left empty and hidden. The
        // other branch must show it again, because an earlier order may have hidden it.
        if (d.SPS == SPS_CTRLEPF_SEM_CONSERTO) {
            CMBAVALIACAOTECNICA->setVisible(false);
        } else {
            CMBAVALIACAOTECNICA->setVisible(true);
            encher(CMBAVALIACAOTECNICA,
                   {"TECNICO - INFORMOU LAUDO ERRADO", "TECNICO - LAUDO INCOMPLETO", "TECNICO - LAUDO CORRETO"});
            CMBAVALIACAOTECNICA->setTextValue(QStringLiteral("TECNICO - LAUDO CORRETO"));
        }
    });
}

// Hides the buttons first and then shows those of the state. The four decision buttons depend on
// the order as well, so this must run again once another order is in estado_.decisao.
void KORVANTE_FRMSTECNICO::MOSTRAR_BOTOES()
{
    trap("K-0087-00005", "MOSTRAR_BOTOES", [this] {
        BTAJUDA->setVisible(true);
        // A button missing from this list would stay visible after a change of state, since the
        // branches below mostly only show buttons. The help button is left out because it is shown
        // in each state.
        for (Botao* b :
             {BtAlterar, BtAguarda, BTCANCELAR, BTCONFIRMAR, BtConcluir, BtSair, BtSalvar, BTGERENTE, BTDETPROD, BTORCA,
              BTCTRLSAIDA, BTBACKUP, BTPESQUISAR, BTRMA, BtTerceriz, BTLAUDOTECNICO, BTLAUDO, BTPRODUCAO})
            b->setVisible(false);
        auto mostrar = [](std::initializer_list<Botao*> bs) {
            for (Botao* b : bs) b->setVisible(true);
        };
        // Confirmar and Backup have no action: they stay hidden
        if (estadoEh("INICIAR")) {
            mostrar({BTCANCELAR, BtSair, BTGERENTE, BTDETPROD, BTORCA, BTCTRLSAIDA, BTPRODUCAO, BtAguarda, BTLAUDO});
            return;
        }
        // the technician's page carries the report viewer's button while an order is on the screen
        if (estadoEh("CONCLUIR") || estadoEh("CONCLUIR_OSI")) {
            mostrar({BTCANCELAR, BtSalvar, BtSair, BTLAUDOTECNICO});
            return;
        }
        // INFORMAR, SEL and any state not handled above arrive here and get at least the exit and
        // cancel buttons.
        mostrar({BtSair, BTCANCELAR});
        if (estadoEh("SEL")) BTLAUDOTECNICO->setVisible(true);
        const DecisaoMesa& d = estado_.decisao;
        // Without a service there is nothing to decide on, so the rule is not asked and the four
        // decision buttons stay hidden. TOMAR_OS reads CS from empty text when the order has no
        // CCSP.
        if (!estadoEh("SEL") || d.CS.vazio()) return;

        // The queue, service, account and status together choose the buttons. MOSTRAR_OBJETOS asks
        // the same rule with the same arguments before it warns that an order has no decision
        // here.
        const BotoesDecisao b = BOTOES_DA_DECISAO(fila(), d.CS.texto(), d.CCSP.texto(), d.SPS.texto());
        BtConcluir->setVisible(b.concluir);
        BtTerceriz->setVisible(b.terceiriza);
        BTRMA->setVisible(b.rma);
        BtAlterar->setVisible(b.alterar);
    });
}

// Brings the whole screen to the current state: the buttons first, then everything is hidden, then
// the state's own frames and tabs are shown. The hiding has to come first, because each branch
// names only what it needs and relies on the rest being out of sight.
void KORVANTE_FRMSTECNICO::MOSTRAR_OBJETOS()
{
    trap("K-0087-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w :
             std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, LBLAJUDA, FRACONTROLE, FRASTATUS_MERIDANO})
            w->setVisible(false);
        TABGERAL->setVisible(true);
        TABCTRLEPF->setVisible(false);
        TABREMESSA->setVisible(false);
        // ABA_INFORMACAO serves as the highest tab index here. A tab numbered above it would not
        // be hidden by this loop.
        for (int i = 0; i <= ABA_INFORMACAO; ++i) TABGERAL->setTabVisible(i, false);
        for (int i : {0, 1, 3, 4}) TABCTRLEPF->setTabVisible(i, false);
        for (int i = 0; i < 4; ++i) TABREMESSA->setTabVisible(i, false);
        for (QWidget* w : std::initializer_list<QWidget*>{FRAORDEMSERVICO,
                                                          FRACTRELPF_TERZ,
                                                          FRACTRELPF_ENVIO,
                                                          FRACTRELPF_REMESSA_PRENOTA,
                                                          FRACTRELPF_REMESSA_NOTAREMESSA,
                                                          FRACTRELPF_REMESSA_CTRLSRMT,
                                                          FRACTRELPF_REMESSA_PRC_ERM,
                                                          FRACTRELPF_POSICAOFOR,
                                                          FRACTRELPF_ORCA,
                                                          FRAFIM,
                                                          FRALAUDO,
                                                          FRASTEC,
                                                          FRASTEC_TERZ,
                                                          FRAPESQUISA,
                                                          FRAPRODUTO,
                                                          FRAPRODUTO_SELECIONADO,
                                                          FRARAZAOSOCIAL,
                                                          FRAMOSTRARRS,
                                                          FRARESULTADO,
                                                          FRADADOS})
            w->setVisible(false);

        const QString pse = fila();
        // Opens all the CTRLEPF pages and the four shipment pages inside them, both starting on
        // their first page. Only SEL uses it, and only for an order whose CTRLEPF number is not 0.
        auto ctrlepfCompleto = [this] {
            TABCTRLEPF->setVisible(true);
            for (int i : {0, 1, 2, 3, 4}) TABCTRLEPF->setTabVisible(i, true);
            for (QWidget* w : std::initializer_list<QWidget*>{FRACTRELPF_TERZ, FRACTRELPF_ENVIO, FRACTRELPF_POSICAOFOR,
                                                              FRACTRELPF_ORCA, FRACTRELPF_REMESSA_PRENOTA,
                                                              FRACTRELPF_REMESSA_NOTAREMESSA,
                                                              FRACTRELPF_REMESSA_CTRLSRMT, FRACTRELPF_REMESSA_PRC_ERM})
                w->setVisible(true);
            TABREMESSA->setVisible(true);
            for (int i = 0; i < 4; ++i) TABREMESSA->setTabVisible(i, true);
            TABREMESSA->setTab(0);
            TABCTRLEPF->setTab(0);
        };
        if (estadoEh("INICIAR")) {
            FRAOPCAO->setVisible(true);
            LBLAJUDA->setVisible(true);
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUFA"));
            mostrarAba(TABGERAL, ABA_INFORMACAO, {FRADADOS});
            TABGERAL->setTab(ABA_INFORMACAO);
        } else if (estadoEh("INFORMAR")) {
            FRAOPCAO->setVisible(true);
            FRACONTROLE->setVisible(true);
            LBLAJUDA->setVisible(true);
            LBLAJUDA->setText(
                QStringLiteral("DE UM DUPLO CLICK NO ITEM DA GRID OU INFORME OS DADOS NO TXT E TECLE ENTER"));
            mostrarAba(TABGERAL, ABA_RESULTADO, {FRARESULTADO});
            // The outsourcing queue gets only the grid's layout, with no list loaded, which is why
            // the tab choice at the end of this branch sends it straight to the search. The other
            // queues load their list and open on it if its tab is still visible.
            if (plataforma::Processo::lido(pse) == PSE_STEC_TERCERIZAR)
                services::AJUSTAR_GRADE_OS_PENDENCIA(*GRIDDADOS);
            else CARREGAR_GRIDDADOS();
            mostrarAba(TABGERAL, ABA_PESQUISAR, {FRAPESQUISA, FRAPRODUTO, FRARAZAOSOCIAL});
            // The option's handler is called outright after the value is set, so the search starts
            // from the same settings a user's click would give.
            OPTCTRLI->setValue(true);
            OPTCTRLI_Click();
            // the product search starts on service products by customer part number
            painel.OPTTIPO_SERVICO_Click();
            painel.OPTBUSCA_PNCLIENTE_Click();
            setTabIndex(TXTNUMERO, 0);
            // the list's load hides the result tab when nothing was found
            if (plataforma::Processo::lido(pse) == PSE_STEC_TERCERIZAR) TABGERAL->setTab(ABA_PESQUISAR);
            else if (TABGERAL->TabVisible(ABA_RESULTADO)) TABGERAL->setTab(ABA_RESULTADO);
            else TABGERAL->setTab(ABA_PESQUISAR);
        } else if (estadoEh("SEL")) {
            FRASTATUS_MERIDANO->setVisible(true);
            // the status frame stands where the process frame and its help line stood: its caption
            // says what the state waits for
            FRASTATUS_MERIDANO->setTitle(
                QStringLiteral("STATUS MERIDANO - CONFIRA A OS NAS ABAS E TECLE O BOTÃO DA DECISÃO, OU CANCELAR"));
            // In SEL the decision is made with the buttons, so the action and evaluation can be
            // seen but not chosen. The CONCLUIR branch enables both again.
            CMBACAO->setEnabled(false);
            CMBAVALIACAOTECNICA->setEnabled(false);
            mostrarAba(TABGERAL, ABA_OS, {FRAORDEMSERVICO});
            // These four queues show the CTRLEPF tab even when the order has no CTRLEPF number
            // yet; the number decides further down whether all its pages open.
            if (plataforma::umDe(plataforma::Processo::lido(pse),
                                 {PSE_STEC_CTRLEPF_SEM_CONSERTO, PSE_STEC_CTRLEPF_ORCA_REPROVADO,
                                  PSE_STEC_CTRLEPF_POSICAO_5, PSE_STEC_CTRLEPF_POSICAO_9})) {
                mostrarAba(TABGERAL, ABA_CTRLEPF);
                TABCTRLEPF->setVisible(true);
                TABCTRLEPF->setTab(0);
            }
            if (plataforma::Processo::lido(pse) == PSE_STEC_TERCERIZAR)
                mostrarAba(TABGERAL, ABA_SUPERVISOR, {FRASTEC_TERZ});
            // An empty number is made "0" before the test below, since empty text and "0" both
            // stand for no CTRLEPF. The screen is refreshed so that it shows the same value as the
            // state.
            if (estado_.NR_CTRLEPF.isEmpty()) {
                estado_.NR_CTRLEPF = QStringLiteral("0");
                mostrarEstado();
            }
            // With "0" the pages stay as they are; with "152" ehNumero gives false and all of them
            // are opened.
            if (!ehNumero(estado_.NR_CTRLEPF, 0)) ctrlepfCompleto();
            mostrarAba(TABGERAL, ABA_TECNICO, {FRAFIM});
            if (plataforma::umDe(plataforma::Processo::lido(pse), {PSE_STEC_LIBERAR_LAUDO, PSE_STEC_RMA})) {
                mostrarAba(TABGERAL, ABA_LAUDO, {FRALAUDO});
                // Disabling the frame also disables the widgets inside it, so the report can be
                // read here but not edited.
                FRALAUDO->setEnabled(false);
            }
            TABGERAL->setTab(ABA_OS);
            // a unit the queue has no decision for is shown, with what the desk cannot do and where
            // the unit goes on
            const DecisaoMesa& d = estado_.decisao;
            // An NR_OS that is empty or "0" means no order is loaded, and then no message is due.
            // The message comes after the tabs are set, so the order is already laid out behind
            // it.
            if (!d.NR_OS.isEmpty() && d.NR_OS != QLatin1String("0") &&
                BOTOES_DA_DECISAO(pse, d.CS.texto(), d.CCSP.texto(), d.SPS.texto()).nenhum())
                mensagem(RECUSA_SEM_DECISAO(pse, d.CCSP.texto(), d.SPS.texto(), d.NR_OS), EXCLAMACAO,
                         QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
        } else if (estadoEh("CONCLUIR") || estadoEh("CONCLUIR_OSI")) {
            FRASTATUS_MERIDANO->setVisible(true);
            FRASTATUS_MERIDANO->setTitle(QStringLiteral(
                "STATUS MERIDANO - NA ABA Supervisor SELECIONE A AÇÃO E A AVALIAÇÃO TECNICA E TECLE SALVAR"));
            mostrarAba(TABGERAL, ABA_OS, {FRAORDEMSERVICO});
            // Only the first CTRLEPF page is opened in this state, with its outsourcing frame; the
            // shipment pages stay hidden from the reset above.
            if (!ehNumero(estado_.NR_CTRLEPF, 0)) {
                mostrarAba(TABGERAL, ABA_CTRLEPF);
                TABCTRLEPF->setVisible(true);
                TABCTRLEPF->setTabVisible(0, true);
                FRACTRELPF_TERZ->setVisible(true);
                TABCTRLEPF->setTab(0);
            }
            mostrarAba(TABGERAL, ABA_TECNICO, {FRAFIM});
            mostrarAba(TABGERAL, ABA_SUPERVISOR, {FRASTEC});
            // The frame and the two combos are enabled together, because SEL may have left the
            // combos disabled and the save depends on choices made in them.
            FRASTEC->setEnabled(true);
            CMBACAO->setEnabled(true);
            CMBAVALIACAOTECNICA->setEnabled(true);
            if (plataforma::Processo::lido(pse) == PSE_STEC_LIBERAR_LAUDO) mostrarAba(TABGERAL, ABA_LAUDO, {FRALAUDO});
            TABGERAL->setTab(ABA_OS);
        }
    });
}

}  // namespace service
