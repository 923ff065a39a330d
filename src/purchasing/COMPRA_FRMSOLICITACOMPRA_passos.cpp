// The purchase request screen: the buttons, the grids' clicks and the pop-up menu.

#include "COMPRA_FRMSOLICITACOMPRA.h"

#include "ESTOQUE_FRMACESSO_SOLCPRA.h"

#include "service/parts/KORVANTE_FRMACESSO_ESTOQUE.h"

#include "purchasing/codigos.h"

#include "processo/linhas.h"

#include "core/consultas.h"
#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace purchasing {

// ---------------------------------------------------------------------------------------------
// handlers

void COMPRA_FRMSOLICITACOMPRA::BTAJUDA_Click()
{
    // The screen is found by name in the registry, so this file needs no header for it; a changed
    // name would only show at run time.
    trap("P-0030-00100", "BTAJUDA_Click", [] { Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true); });
}

void COMPRA_FRMSOLICITACOMPRA::BTSTATUSCOMPRA_Click()
{
    trap("P-0030-00007", "BTSTATUSCOMPRA_Click",
         [] { Registro::telaPorNome(QStringLiteral("COMPRA_FRMSTATUSCOMPRA")).Show(true); });
}

void COMPRA_FRMSOLICITACOMPRA::BTCANCELAR_Click()
{
    // Also the last step of the closing, the conclusion and the abort, which all end by returning
    // the screen to its start.
    trap("P-0030-00101", "BTCANCELAR_Click", [this] { irPara("INICIAR"); });
}

void COMPRA_FRMSOLICITACOMPRA::BtSair_Click()
{
    trap("P-0030-00102", "BtSair_Click", [this] { Unload(); });
}

void COMPRA_FRMSOLICITACOMPRA::BtSalvar_Click()
{
    trap("P-0030-00103", "BtSalvar_Click", [this] {
        CONSISTE();
        // Only the requesting process saves here; in any other one the button stops after the
        // checks.
        if (G_VER == QLatin1String("VER") || !noProcesso(PSE_SOLICITAR)) return;
        // Must come before the message and the change of state, since it is what puts the new
        // number in LBLnScpra.
        GRAVAR_COMPRA_SCPRA();
        // the request written is named before the stock lookup opens for its items
        mensagem(QStringLiteral("SOLICITAÇÃO DE COMPRA NR %1 GRAVADA - INCLUA AGORA OS ITEMS DO PEDIDO NO ESTOQUE, "
                                "QUE SE ABRE EM SEGUIDA")
                     .arg(LBLnScpra->text()));
        irPara("INCLUIR");
    });
}

void COMPRA_FRMSOLICITACOMPRA::BTESTOQUE_Click()
{
    trap("P-0030-00009", "BTESTOQUE_Click", [this] {
        if (manutencaoRecusada()) return;
        G_PROCESSO = LBLPROCESSO->text();
        // The current action word is parked here while the lookup is open and is put back on the
        // last line.
        LBLNIVELATUAL->setText(LBLPROCESSO->text());
        G_CONTEXTO = QStringLiteral("SOLICITA COMPRA");
        auto& lookup = Registro::tela<ESTOQUE_FRMACESSO_SOLCPRA>();
        // Reloads the items on return, so the grid, the totals and the closing button follow what
        // was included in the lookup.
        lookup.aoVoltar = [this] { CARREGAR_GRIDSCPRA_ARQPEDIDO(); };
        // The process and the request number are handed over before the lookup is sent to its
        // starting state.
        lookup.LBLPSE->setText(LBLPSE->text());
        lookup.LBLNRPEDIDO->setText(LBLnScpra->text());
        lookup.irPara("INICIAR");
        lookup.Show(true);
        LBLPROCESSO->setText(LBLNIVELATUAL->text());
    });
}

void COMPRA_FRMSOLICITACOMPRA::BTCSTESTOQUE_Click()
{
    // the stock lookup as a consultation of the part's stock: nothing of it comes back here
    trap("P-0030-00006", "BTCSTESTOQUE_Click",
         [] { service::KORVANTE_FRMACESSO_ESTOQUE::abrirConsulta(QStringLiteral("CST-SOLCPRA")); });
}

void COMPRA_FRMSOLICITACOMPRA::GRIDPEDIDO_Click()
{
    trap("P-0030-00019", "GRIDPEDIDO_Click", [this] {
        const ItemSolicitacao* item = processo::linhaDaGrade(itens, GRIDPEDIDO->Row());
        if (!item) return;  // the empty row of a request without items
        LBLnScpra->setText(QString::number(item->NR_SCPRA));
        // The same click leads the requester to the maintenance of the item and the supervisor to
        // its positioning; other processes just rebuild the screen.
        if (noProcesso(PSE_SOLICITAR)) irPara("REPARO");
        else if (noProcesso(PSE_ANALISAR)) irPara("POSICIONAR");
        else INICIAR_TELA();
    });
}

void COMPRA_FRMSOLICITACOMPRA::GRIDDADOS_Click()
{
    trap("P-0030-00020", "GRIDDADOS_Click", [this] {
        // Only in the analysis process does a click on the list open a request.
        if (!noProcesso(PSE_ANALISAR)) return;
        const LinhaSolicitacao* solicitacao = processo::linhaDaGrade(solicitacoes, GRIDDADOS->Row());
        if (!solicitacao) return;
        LBLnScpra->setText(QString::number(solicitacao->NR_SCPRA));
        // Goes to "SEL" without CONSISTE, unlike a typed number, because this one comes from a row
        // the search has just listed.
        irPara("SEL");
    });
}

void COMPRA_FRMSOLICITACOMPRA::BtAlterar_Click()
{
    trap("P-0030-00104", "BtAlterar_Click", [this] {
        // Asked before anything is changed, so a refusal leaves the panel and its buttons as they
        // were.
        if (manutencaoRecusada()) return;
        // With this word CONSISTE checks the new quantity and GRAVAR_COMPRA_SCPRA_ARQPEDIDO takes
        // its change branch.
        LBLPROCESSO->setText(QStringLiteral("ALTERAR"));
        FRAREPARO->setEnabled(true);
        for (Botao* b : {BtAlterar, BtExcluir, BTENCERRARPEDIDO, BTESTOQUE}) b->hide();
        BTANULAR->show();
        BTCONFIRMAR->show();
        FRAALTERAR->show();
        FRAALTERAR->setEnabled(true);
        // The box starts empty, so a confirmation with nothing typed is stopped by CONSISTE.
        TXTQTDENOVA->setText(QString());
        SetFocus(TXTQTDENOVA);
    });
}

void COMPRA_FRMSOLICITACOMPRA::BTCONFIRMAR_Click()
{
    trap("P-0030-00005", "BTCONFIRMAR_Click", [this] {
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        // The comparison is between texts: "10" against "10" closes the panel with no write, while
        // "010" counts as different and goes on to the checks.
        if (TXTQTDENOVA->text() != LBLQTDE->text()) {
            // Returns before BTANULAR_Click, so the panel stays open for another quantity.
            if (quantidadeRecusada(*TXTQTDENOVA)) return;
            GRAVAR_COMPRA_SCPRA_ARQPEDIDO();
            CARREGAR_GRIDSCPRA_ARQPEDIDO();
        }
        BTANULAR_Click();
    });
}

void COMPRA_FRMSOLICITACOMPRA::BtExcluir_Click()
{
    trap("P-0030-00105", "BtExcluir_Click", [this] {
        // The heading counts as a row: 2 rows mean a single item and the deletion is refused, 3
        // rows mean two items and it may go on.
        if (GRIDPEDIDO->Rows() <= 2) {
            mensagem(
                QStringLiteral("O SISTEMA NÃO PERMITE A EXCLUSÃO DE UM UNICO ITEM , NESTE CASO PROCEDA COM A "
                               "EXCLUSÃO DO PEDIDO"));
            return;
        }
        if (manutencaoRecusada()) return;
        if (mensagem(QStringLiteral("CONFIRMA A EXCLUSÃO DO ITEM DO PEDIDO DE SOLICITAÇÃO DE COMPRA ? "), SIM_NAO,
                     QStringLiteral("ATENÇÃO")) != RESP_SIM)
            return;
        const auto numero = NUMERO_SOLICITACAO(LBLnScpra->text());
        const auto codprod = regras::inteiro(LBLCODPROD->text());
        const auto item = regras::inteiro(LBLITEM->text());
        const ItemSolicitacao* escolhido = itemEscolhido(LBLITEM->text());
        if (numero && codprod && item && escolhido) {
            // the item as the grid listed it: another workstation's write in between refuses the deletion
            const QString recusa = EXCLUIR_ITEM_SOLICITACAO(*numero, *codprod, *item, *escolhido);
            if (!recusa.isEmpty()) mensagem(recusa, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
        }
        // Runs after a refused deletion too, so the grid shows the items as they are stored now.
        CARREGAR_GRIDSCPRA_ARQPEDIDO();
        BTANULAR_Click();
    });
}

void COMPRA_FRMSOLICITACOMPRA::BTANULAR_Click()
{
    trap("P-0030-00003", "BTANULAR_Click", [this] {
        // Serves both as the cancel button and as the closing step of the change, deletion,
        // approval and refusal. It restores the layout of the current process and changes nothing
        // in processes other than these two.
        if (noProcesso(PSE_SOLICITAR)) {
            FRAPRODUTOS->show();
            FRAREPARO->hide();
            for (Botao* b : {BtAlterar, BtExcluir, BTANULAR, BTCONFIRMAR}) b->hide();
            BTENCERRARPEDIDO->show();
            BTESTOQUE->show();
            LBLAJUDA->setText(AJUDA_ITENS + QStringLiteral(" ,OU TECLE ENCERRAR PEDIDO PARA FINALIZAR O PROCESSO"));
        } else if (noProcesso(PSE_ANALISAR)) {
            for (Botao* b : {BTAPROVAR, BtReprovar, BTANULAR}) b->hide();
            BTSAIR->show();
            BTCANCELAR->show();
            // Depends on CARREGAR_GRIDSCPRA_ARQPEDIDO having set the conclusion button, which is
            // why the approval and the refusal reload the items before calling this method.
            LBLAJUDA->setText(!BtConcluir->isHidden()
                                  ? QStringLiteral("TECLE CONCLUIR PARA FINALIZAR O PROCESSO OU SAIR PARA SAIR DO "
                                                   "PROCESSO ATUAL")
                                  : AJUDA_POSICAO);
            TABGERAL->setTabVisible(0, true);
            FRASOLITACPRA->show();
            FRASOLITACPRA->setEnabled(true);
            TABGERAL->setTabVisible(1, true);
            FRAPRODUTOS->show();
            FRAPRODUTOS->setEnabled(true);
            TABGERAL->setTabVisible(2, false);
            // The items' tab is selected once the tab of the positioning step is hidden, which
            // brings the supervisor back to the list.
            TABGERAL->setTab(1);
        }
    });
}

void COMPRA_FRMSOLICITACOMPRA::BTENCERRARPEDIDO_Click()
{
    trap("P-0030-00016", "BTENCERRARPEDIDO_Click", [this] {
        // This word makes CONSISTE demand the justification before the request is closed.
        LBLPROCESSO->setText(QStringLiteral("ENCERRAR"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        // The order counts: the workflow row is written only if maintenance is allowed, and a
        // failed write stops here, before the message announces a closing.
        if (manutencaoRecusada() || !GRAVAR_FLUXO_TRABALHO()) return;
        // the user is told the request left this screen and where it went
        const auto pse = regras::inteiro(LBLPSE->text());
        // LBLPSE already holds the process returned by the workflow write. A zero or unreadable
        // value gives no destination.
        QString destino = pse && *pse ? core::BUSCAR_SELECAO_POR_PSE(*pse) : QString();
        // These two answers stand for no destination; cleared, they let the message end at
        // "ENCERRADA" instead of showing them to the user.
        if (destino == QLatin1String("SEM PSE") || destino == QLatin1String("VERIFICAR CAMPO NULO")) destino.clear();
        mensagem(QStringLiteral("SOLICITAÇÃO DE COMPRA NR ") + LBLnScpra->text() + QStringLiteral(" ENCERRADA") +
                 (destino.isEmpty() ? QString() : QStringLiteral(" E ENCAMINHADA PARA ") + destino));
        BTCANCELAR_Click();
    });
}

void COMPRA_FRMSOLICITACOMPRA::BtConcluir_Click()
{
    trap("P-0030-00004", "btconcluir_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("CONCLUIR"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        if (noProcesso(PSE_ANALISAR) && analiseRecusada()) return;
        // The status goes first because the write below reads it from LBLSPS_NEW. With the word
        // "CONCLUIR" that write takes its conclusion branch, not the insertion.
        ATUALIZAR_STATUS_MERIDANO();
        GRAVAR_COMPRA_SCPRA();
        BTCANCELAR_Click();
    });
}

void COMPRA_FRMSOLICITACOMPRA::BtAbortar_Click()
{
    trap("P-0030-00008", "BtAbortar_Click", [this] {
        if (manutencaoRecusada()) return;
        if (mensagem(QStringLiteral("ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO"), OK_CANCELAR,
                     QStringLiteral("ATENÇÃO")) != RESP_OK)
            return;
        if (const auto numero = NUMERO_SOLICITACAO(LBLnScpra->text())) {
            // The status read with the request goes along with the cancellation. If the call
            // reports false the screen stays on the request, with no cancellation message.
            if (!ABORTAR_SOLICITACAO(*numero, SPS_CARREGADO)) return;
            // what the abort wrote: the request and its items are kept, cancelled
            mensagem(QStringLiteral("SOLICITAÇÃO DE COMPRA NR %1 CANCELADA COM TODOS OS SEUS ITENS").arg(*numero),
                     INFORMACAO);
        }
        // Also reached when there is no valid number: nothing is cancelled and the screen just
        // returns to its start.
        BTCANCELAR_Click();
    });
}

void COMPRA_FRMSOLICITACOMPRA::BTIMPRIMIR_Click()
{
    trap("P-0030-00013", "BTIMPRIMIR_Click", [this] {
        // Hidden before the rows are written, so a second click does not write them again; a new
        // load of the request list may show it again.
        BTIMPRIMIR->hide();
        BTSAIR->show();
        BTCANCELAR->show();
        IMPRESSAO();
    });
}

bool COMPRA_FRMSOLICITACOMPRA::analiseRecusada()
{
    // True means refused, with the user already told, so callers simply return. A missing number
    // is asked about as 0, whereas manutencaoRecusada lets it through.
    const QString recusa =
        RECUSA_ANALISE_SOLICITACAO(core::SESSAO().cus(), NUMERO_SOLICITACAO(LBLnScpra->text()).value_or(0));
    if (recusa.isEmpty()) return false;
    mensagem(recusa, EXCLAMACAO);
    return true;
}

bool COMPRA_FRMSOLICITACOMPRA::manutencaoRecusada()
{
    const auto numero = NUMERO_SOLICITACAO(LBLnScpra->text());
    if (!numero) return false;  // nothing to maintain: the step itself has nothing to write
    const QString recusa = RECUSA_MANUTENCAO_SOLICITACAO(core::SESSAO().cus(), *numero);
    // An empty text from the rule means the maintenance is allowed.
    if (recusa.isEmpty()) return false;
    mensagem(recusa, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    return true;
}

void COMPRA_FRMSOLICITACOMPRA::BTAPROVAR_Click()
{
    trap("P-0030-00046", "BTAPROVAR_Click", [this] {
        // The word is set first, as both the checks and the status rule depend on it. Every
        // refusal comes before the fields are copied and the item is written.
        LBLPROCESSO->setText(QStringLiteral("APROVAR"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        if (analiseRecusada()) return;
        if (quantidadeRecusada()) return;
        // The shared writer reads TXTQTDENOVA, LBLITEM and CMBSTATUS_ITEM, so the values of the
        // positioning panel are copied there before it is called.
        TXTQTDENOVA->setText(TXTQTDE->text());
        LBLITEM->setText(LBLITEMSEL->text());
        CMBSTATUS_ITEM->setTextValue(CMBSTATUS->text());
        ATUALIZAR_STATUS_MERIDANO();
        GRAVAR_COMPRA_SCPRA_ARQPEDIDO();
        // The reload precedes BTANULAR_Click: it decides whether the conclusion button shows, and
        // the help text set there follows that button.
        CARREGAR_GRIDSCPRA_ARQPEDIDO();
        BTANULAR_Click();
    });
}

void COMPRA_FRMSOLICITACOMPRA::BtReprovar_Click()
{
    trap("P-0030-00047", "BtReprovar_Click", [this] {
        // CONSISTE is not called here, since a refusal needs no quantity or status from the user.
        LBLPROCESSO->setText(QStringLiteral("REPROVAR"));
        if (analiseRecusada()) return;
        LBLITEM->setText(LBLITEMSEL->text());
        // Clears what an earlier step may have left: a 10 still in the box would otherwise be sent
        // as the quantity of the refused item.
        TXTQTDENOVA->setText(QString());
        CMBSTATUS_ITEM->setTextValue(QString());
        ATUALIZAR_STATUS_MERIDANO();
        GRAVAR_COMPRA_SCPRA_ARQPEDIDO();
        CARREGAR_GRIDSCPRA_ARQPEDIDO();
        BTANULAR_Click();
    });
}

void COMPRA_FRMSOLICITACOMPRA::trocarContexto(const char* palavra)
{
    // The word is stored before the restart, so the starting state finds the new context. It is
    // read as Latin-1, so text in another encoding would arrive garbled.
    LBLOUTROFORM->setText(QString::fromLatin1(palavra));
    irPara("INICIAR");
}

void COMPRA_FRMSOLICITACOMPRA::MNU_SCPRA_ESTORNAR_Click()
{
    trap("P-0030-00021", "MNU_SCPRA_ESTORNAR_Click ", [this] { trocarContexto("ESTORNAR"); });
}

void COMPRA_FRMSOLICITACOMPRA::MNU_SCPRA_REIMPRIMIR_Click()
{
    trap("P-0030-00022", "MNU_SCPRA_REIMPRIMIR_Click ", [this] { trocarContexto("REIMPRIMIR"); });
}

void COMPRA_FRMSOLICITACOMPRA::MNU_SCPRA_REPARO_Click()
{
    // Here "REPARO" is a context word kept in LBLOUTROFORM; GRIDPEDIDO_Click passes the same word
    // to irPara as a state of the screen.
    trap("P-0030-00023", "MNU_SCPRA_REPARO_Click ", [this] { trocarContexto("REPARO"); });
}

}  // namespace purchasing
