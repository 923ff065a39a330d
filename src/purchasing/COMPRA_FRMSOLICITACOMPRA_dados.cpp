// The purchase request screen: the process chosen and the number typed, the request shown, its
// two grids and the writers of the request, its items and its workflow row.

#include "COMPRA_FRMSOLICITACOMPRA.h"

#include "purchasing/codigos.h"

#include "core/sessao.h"

#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "processo/linhas.h"
#include "services/grades.h"

using namespace plataforma;
using namespace plataforma::ui;
using services::grade::Coluna;
using services::grade::SEM_ALINHAMENTO;

namespace purchasing {

// ---------------------------------------------------------------------------------------------
// lookup

void COMPRA_FRMSOLICITACOMPRA::CMBSEL_Click()
{
    trap("P-0030-00009", "CMBSEL_Click", [this] {
        if (!guardarProcessoEscolhido()) return;
        // The action word has to be in place before INICIAR_TELA runs. Under the request procedure
        // a process other than these two keeps the word it already had; any other procedure gets
        // "INFORMAR".
        if (doProcedimento(PRC_SOLICITACAO)) {
            if (noProcesso(PSE_SOLICITAR)) LBLPROCESSO->setText(QStringLiteral("NOVO"));
            else if (noProcesso(PSE_ANALISAR)) LBLPROCESSO->setText(QStringLiteral("SUPERVISOR"));
        } else {
            LBLPROCESSO->setText(QStringLiteral("INFORMAR"));
        }
        INICIAR_TELA();
    });
}

void COMPRA_FRMSOLICITACOMPRA::TXTNUMERO_KeyPress(int& KeyAscii)
{
    trap("P-0030-00045", "TXTNUMERO_KeyPress", [this, &KeyAscii] {
        // Backspace (8) and digits pass untouched, Enter (13) starts the search, and any other key
        // is zeroed through the reference: "7" (55) stays 55, "A" (65) becomes 0.
        if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
        if (KeyAscii != 13) {
            KeyAscii = 0;
            return;
        }
        // The word comes first because CONSISTE chooses its checks by it; the "SEL" branch also
        // copies the typed number to LBLnScpra.
        LBLPROCESSO->setText(QStringLiteral("SEL"));
        CONSISTE();
        if (G_VER != QLatin1String("VER")) INICIAR_TELA();
    });
}

void COMPRA_FRMSOLICITACOMPRA::MOSTRAR_DADOS()
{
    trap("P-0030-00012", "MOSTRAR_DADOS", [this] {
        // A label that gives no number, or a number with no stored request, leaves the header
        // fields untouched. The item grid below is loaded in either case.
        if (const auto numero = NUMERO_SOLICITACAO(LBLnScpra->text())) {
            if (const auto s = BUSCAR_SOLICITACAO(*numero)) {
                LBLTIPOSCPRA->setText(s->TIPO_SCPRA);
                // the request's own issue, never the line an earlier new request left
                LBLFC_DT_HR_EM_SCPRA->setText(s->EMITIDA_POR);
                // The name is dereferenced on the strength of the code's test alone, so the lookup
                // must fill both or neither. The department and stock pairs below follow the same
                // rule.
                if (s->CUS) {
                    LBLCFSCPRA->setText(*s->CUS);
                    LBLCOMPRADOR->setText(*s->NOME);
                }
                CMBSTATUSSCPRA->setTextValue(s->STATUS_PEDIDO);
                if (s->DOE) {
                    LBLDOE->setText(*s->DOE);
                    LBLDEPARTAMENTO->setText(*s->NOME_DEPTO);
                }
                if (s->TE) {
                    LBLCODESTQ->setText(*s->TE);
                    LBLTIPODEESTOQUE->setText(*s->NOME_ESTOQUE);
                }
                TXTJUSTIFICATIVA->setText(s->JUSTIFICATIVA);
                // Keeps the status as it was read; the conclusion and the abort hand it back with
                // their write.
                SPS_CARREGADO = s->SPS;
            }
        }
        CARREGAR_GRIDSCPRA_ARQPEDIDO();
    });
}

// ---------------------------------------------------------------------------------------------
// grids

void COMPRA_FRMSOLICITACOMPRA::AJUSTAR_GRIDSCPRA()
{
    trap("P-0030-00028", "AJUSTAR_GRIDSCPRA", [this] {
        BTIMPRIMIR->hide();
        // The list and the grid are emptied together because GRIDDADOS_Click finds the request by
        // its row in this list; old entries would answer for rows no longer shown.
        solicitacoes.clear();
        GRIDDADOS->Clear();
        GRIDDADOS->setCols(9);
        // Only the heading row remains, and the grid stays disabled until CARREGAR_GRIDSCPRA has
        // rows to put in it.
        GRIDDADOS->setRows(1);
        GRIDDADOS->setRow(0);
        // The nine entries go with setCols(9) above; a column added or removed changes both.
        static constexpr Coluna COLUNAS[] = {{"SCPRA", 1000, 4},
                                             {"TIPO SCPRA", 3500, 1},
                                             {"DATA/HORA", 1800, 4},
                                             {"SOLICITANTE", 3000, 4},
                                             {"STATUS DO PEDIDO", 2000, 4},
                                             {"TE", 800, 4},
                                             {"DEPARTAMENTO", 2000, 4},
                                             {"JUSTIFICATIVA", 7000, SEM_ALINHAMENTO},
                                             {"STATUS MERIDANO", 10000, 1}};
        services::grade::escreverCabecalhos(*GRIDDADOS, COLUNAS);
        GRIDDADOS->setEnabled(false);
    });
}

void COMPRA_FRMSOLICITACOMPRA::CARREGAR_GRIDSCPRA()
{
    trap("P-0030-00029", "CARREGAR_GRIDSCPRA", [this] {
        AJUSTAR_GRIDSCPRA();
        std::optional<long long> numero;
        // For a request not yet numbered the label holds "NOVO", and the search then receives no
        // number at all.
        if (LBLnScpra->text() != QLatin1String("NOVO")) numero = NUMERO_SOLICITACAO(LBLnScpra->text());
        // A type given by the context replaces the one in the label; a context without a type
        // leaves the label as it was. The next line reads the label back, so the search uses
        // whichever of the two stands.
        if (const auto tipo = IDTIPO_DO_CONTEXTO(G_CONTEXTO_RECEBIDO)) LBLIDtSCPRA->setText(QString::number(*tipo));
        const auto tipo = NUMERO_SOLICITACAO(LBLIDtSCPRA->text());
        // The last argument tells the search whether the screen is in the analysis process.
        solicitacoes = BUSCAR_SOLICITACOES(numero, tipo, noProcesso(PSE_ANALISAR));
        // With nothing found the grid keeps the state AJUSTAR_GRIDSCPRA gave it: headings only,
        // disabled, and no print button.
        if (solicitacoes.empty()) return;
        processo::escreverLinhas(*GRIDDADOS, solicitacoes);
        GRIDDADOS->setEnabled(true);
        // Printing is offered only in the two consultation states, and only when the list has
        // rows.
        if (emAcao("CONSULTANDO") || emAcao("CONSULTAS")) BTIMPRIMIR->show();
    });
}

void COMPRA_FRMSOLICITACOMPRA::AJUSTAR_GRIDSCPRA_PEDIDO()
{
    trap("P-0030-00030", "AJUSTAR_GRIDSCPRA_PEDIDO", [this] {
        GRIDPEDIDO->Clear();
        GRIDPEDIDO->setCols(18);
        // Starts with the heading and one blank row, unlike the request list. A request without
        // items therefore shows a row that can be clicked but has no item behind it, and one with
        // a single item also counts two rows, which BtExcluir_Click relies on.
        GRIDPEDIDO->setRows(2);
        GRIDPEDIDO->setRow(1);
        static constexpr Coluna COLUNAS[] = {{"SCPRA", 800, 4},
                                             {"ITEM", 900, 4},
                                             {"CÓDIGO", 900, 4},
                                             {"CÓDPROD", 900, 4},
                                             {"DESCRIÇÃO DA PEÇA", 4600, 1},
                                             {"QTDE SOL", 1000, 4},
                                             {"STATUS SCPRA", 1400, 4},
                                             {"POSIÇÃO SCPRA", 2000, 1},
                                             {"QTDE SCPRA", 1200, 4},
                                             {"DADOS DO SUPERVISOR", 4000, 1},
                                             {"POSIÇÃO DE COMPRAS", 2000, 1},
                                             {"STATUS CPRA", 1400, 4},
                                             {"QTDE CPRA", 1000, 4},
                                             {"QTDE ATDE", 1000, 4},
                                             {"QTDE PDTE", 1000, 4},
                                             {"QTDE", 1000, 4},
                                             {"DADOS DE COMPRAS", 4000, 1},
                                             {"STATUS DO PROCESSO", 10000, 1}};
        services::grade::escreverCabecalhos(*GRIDPEDIDO, COLUNAS);
        GRIDPEDIDO->setEnabled(false);
    });
}

void COMPRA_FRMSOLICITACOMPRA::CARREGAR_GRIDSCPRA_ARQPEDIDO()
{
    trap("P-0030-00031", "CARREGAR_GRIDSCPRA_PEDIDO", [this] {
        AJUSTAR_GRIDSCPRA_PEDIDO();
        // Emptied before the number is tested, so a label without a valid number cannot leave the
        // previous request's items behind for the totals, the clicks and the writers.
        itens.clear();
        if (const auto numero = NUMERO_SOLICITACAO(LBLnScpra->text())) itens = BUSCAR_ITENS_SOLICITACAO(*numero);
        // Without items the help offers only the stock and the abort, and neither closing button
        // is shown by this method.
        if (itens.empty()) {
            LBLAJUDA->setFontSize(10);
            LBLAJUDA->setText(
                QStringLiteral("TECLE ESTOQUE PARA ACESSAR O ESTOQUE , E INCLUIR NOVOS ITEMS NO PEDIDO , OU "
                               "CASO QUEIRA ABORTAR O PROCESSO , TECLE ABORTAR."));
        } else {
            processo::escreverLinhas(*GRIDPEDIDO, itens);
            LBLAJUDA->setFontSize(8);
            LBLAJUDA->setText(
                QStringLiteral("TECLE ESTOQUE PARA ACESSAR O ESTOQUE , E INCLUIR NOVOS ITEMS NO PEDIDO , OU TECLE "
                               "ENCERRAR PARA ENCERRAR "
                               "O PEDIDO ATUAL , SE DESEJAR ALTERAR ALGUM ITEM , DE UM DUPLO CLICK NO ITEM DESEJADO E "
                               "SIGA AS INSTRUÇOES "
                               ",CASO QUEIRA ABORTAR O PROCESSO , TECLE ABORTAR."));
            // The closing buttons depend on the items just read. The requester may close as soon
            // as one item exists; in the analysis the conclusion is shown or hidden by
            // ITENS_DECIDIDOS, so each reload after an approval or a refusal decides it again.
            if (noProcesso(PSE_SOLICITAR)) BTENCERRARPEDIDO->show();
            else if (noProcesso(PSE_ANALISAR)) BtConcluir->setVisible(ITENS_DECIDIDOS(itens));
        }
        // Totalled for an empty list too, so the labels do not keep the figures of the request
        // shown before.
        const TotaisItens t = TOTALIZAR_ITENS(itens);
        LBLITEMS->setText(QString::number(t.ITEMS));
        LBLQTDEITEM->setText(t.QTDE.textoPonto(0));
        GRIDPEDIDO->show();
        // Enabled even when there are no items: GRIDPEDIDO_Click ignores a row that has no item.
        GRIDPEDIDO->setEnabled(true);
    });
}

// ---------------------------------------------------------------------------------------------
// writers

void COMPRA_FRMSOLICITACOMPRA::GRAVAR_COMPRA_SCPRA()
{
    trap("P-0030-00033", "GRAVAR_COMPRA_SCPRA", [this] {
        // "NOVO" inserts a request; any other word falls through to the conclusion of the existing
        // one below.
        if (emAcao("NOVO")) {
            // A request with no stock type chosen is written with "0" instead of an empty text.
            // This must precede the structure below, which takes the label's text.
            if (LBLCODESTQ->text().isEmpty()) LBLCODESTQ->setText(QStringLiteral("0"));
            // Has to run before the structure is built, because the status it leaves in LBLSPS_NEW
            // is the last value placed there.
            ATUALIZAR_STATUS_MERIDANO();
            NovaSolicitacao s{LBLIDtSCPRA->text(),    LBLCODESTQ->text(),       LBLDOE->text(),
                              CMBSTATUSSCPRA->text(), TXTJUSTIFICATIVA->text(), LBLSPS_NEW->text()};
            const long long numero = purchasing::GRAVAR_COMPRA_SCPRA(s);
            // From here the request has its number: the item, workflow and abort steps all take it
            // from this label.
            LBLnScpra->setText(QString::number(numero));
            // The request was written, not read, so the status just stored is noted here as the
            // loaded one; an abort that follows passes it on.
            SPS_CARREGADO = LBLSPS_NEW->text();
            return;
        }
        // the justification always; the status when the rule gave one
        const auto numero = NUMERO_SOLICITACAO(LBLnScpra->text());
        if (!numero) return;
        // the items as the grid listed them: the conclusion stands on them
        CONCLUIR_SOLICITACAO(*numero, TXTJUSTIFICATIVA->text(), regras::inteiro(LBLSPS_NEW->text()), SPS_CARREGADO,
                             itens);
    });
}

void COMPRA_FRMSOLICITACOMPRA::mostrarItemDaGrade(const ControlesItem& c) const
{
    // A row with no item behind it yields a default item, so the controls are overwritten with its
    // values instead of keeping those of the item shown before.
    const ItemSolicitacao* listado = processo::linhaDaGrade(itens, GRIDPEDIDO->Row());
    const ItemSolicitacao i = listado ? *listado : ItemSolicitacao{};
    // The caller passes the controls to fill, so one routine can serve more than one panel of the
    // screen.
    c.item->setText(i.item());
    c.codigo->setText(i.codigo());
    c.codprod->setText(i.codprod());
    c.descricao->setText(i.descricao());
    c.quantidade->setText(i.quantidadeSolicitada());
    c.status->setTextValue(i.statusScpra());
}

const ItemSolicitacao* COMPRA_FRMSOLICITACOMPRA::itemEscolhido(const QString& numeroItem) const
{
    // Compared as text, since the label was filled from the same item(). The pointer returned
    // leads into itens and is good only until CARREGAR_GRIDSCPRA_ARQPEDIDO reloads that list.
    for (const auto& i : itens)
        if (i.item() == numeroItem) return &i;
    return nullptr;
}

void COMPRA_FRMSOLICITACOMPRA::GRAVAR_COMPRA_SCPRA_ARQPEDIDO()
{
    trap("P-0030-00036", "GRAVAR_COMPRA_SCPRA_PEDIDO", [this] {
        const auto numero = NUMERO_SOLICITACAO(LBLnScpra->text());
        const auto codprod = regras::inteiro(LBLCODPROD->text());
        const auto item = regras::inteiro(LBLITEM->text());
        // All three must be readable numbers; otherwise the method ends without writing and
        // without a message.
        if (!numero || !codprod || !item) return;
        // the item as the grid listed it: another workstation's write in between refuses the step
        const ItemSolicitacao* escolhido = itemEscolhido(LBLITEM->text());
        if (!escolhido) return;
        // The action word selects the write: "ALTERAR" changes the quantity and returns, while the
        // approval and refusal share the path below it.
        if (emAcao("ALTERAR")) {
            const auto qtde = QUANTIDADE_PEDIDA(TXTQTDENOVA->text());
            if (!qtde) return;
            // Three outcomes come back. A refusal text is shown and ends the step; rows written
            // give the change message, for example item 2 of request 15 "QUANTIDADE DE 10 PARA
            // 25", plus a notice if a position was undone; zero rows says nothing was written.
            const AlteracaoItem a =
                ALTERAR_ITEM_SOLICITACAO(*numero, *codprod, *item, *qtde, CMBSTATUS_ITEM->text(), *escolhido);
            if (!a.recusa.isEmpty()) {
                mensagem(a.recusa, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
                return;
            }
            // the change says what it wrote (and the position it undid), or that it found no item to write
            mensagem(a.linhas > 0
                         ? QStringLiteral("ITEM %1 DA SOLICITAÇÃO DE COMPRA NR %2 ALTERADO: QUANTIDADE DE %3 PARA %4")
                                   .arg(LBLITEM->text(), LBLnScpra->text(), LBLQTDE->text(), TXTQTDENOVA->text()) +
                               (a.posicaoDesfeita ? QStringLiteral(". ") + AVISO_VOLTOU_ANALISE(*a.posicaoDesfeita)
                                                  : QString())
                         : QStringLiteral("NADA FOI GRAVADO: O ITEM %1 DA SOLICITAÇÃO DE COMPRA NR %2 NÃO FOI "
                                          "ALTERADO (NÃO LOCALIZADO OU JÁ COM ESTA QUANTIDADE)")
                               .arg(LBLITEM->text(), LBLnScpra->text()));
            return;
        }
        PosicaoItem p;
        p.MOSTRADO = *escolhido;
        // Whatever is not "APROVAR" counts as a refusal here, so a new action word that reaches
        // this point would refuse the item.
        p.APROVAR = emAcao("APROVAR");
        // The refusal step empties this box beforehand, and the quantity is then left unassigned
        // rather than parsed from an empty text.
        if (!TXTQTDENOVA->text().isEmpty()) p.QTDE = QUANTIDADE_PEDIDA(TXTQTDENOVA->text());
        p.PRIORIDADE = CMBSTATUS_ITEM->text();
        // The status must have been worked out by ATUALIZAR_STATUS_MERIDANO before this call;
        // toLongLong() turns a text that is not a number into 0.
        p.SPS = LBLSPS_NEW->text().toLongLong();
        POSICIONAR_ITEM_SOLICITACAO(p);
    });
}

bool COMPRA_FRMSOLICITACOMPRA::GRAVAR_FLUXO_TRABALHO()
{
    // Becomes true only on the last line of the block, so a missing number or a refusal reports
    // false and the caller does not announce a closing.
    bool gravado = false;
    trap("P-0030-00038", "GRAVAR_FLUXO_TRABALHO", [this, &gravado] {
        const auto numero = NUMERO_SOLICITACAO(LBLnScpra->text());
        if (!numero) return;
        FluxoSolicitacao f{*numero, LBLSPS_NEW->text(), LBLCFS->text(), G_FORM_ATUAL, G_CONTEXTO_RECEBIDO};
        QString recusa;
        const long long pse = purchasing::GRAVAR_FLUXO_TRABALHO(f, &recusa);
        if (!recusa.isEmpty()) {
            mensagem(recusa, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
            return;
        }
        // The label now holds the process the write returned, and BTENCERRARPEDIDO_Click uses it
        // to name where the request went.
        LBLPSE->setText(QString::number(pse));
        gravado = true;
    });
    return gravado;
}

void COMPRA_FRMSOLICITACOMPRA::IMPRESSAO()
{
    trap("P-0030-00012", "IMPRESSAO", [this] {
        const auto numero = NUMERO_SOLICITACAO(LBLnScpra->text());
        if (!numero) return;
        // The header is taken from the controls and the items from the list in memory, with no new
        // read, so the request must already be shown when this runs.
        ImpressaoSolicitacao c{*numero,
                               LBLTIPOSCPRA->text(),
                               LBLCFSCPRA->text(),
                               CMBSTATUSSCPRA->text(),
                               LBLCODESTQ->text(),
                               TXTJUSTIFICATIVA->text(),
                               LBLDEPARTAMENTO->text()};
        GRAVAR_IMPRESSAO_SCPRA(c, itens);
        // the sheet is printed from these rows by the family's program for it: the user is told
        // what was written, never left with a button that did nothing to see
        mensagem(QStringLiteral("SOLICITAÇÃO DE COMPRA NR %1 GRAVADA PARA IMPRESSÃO COM SUCESSO - %2 ITEM(S)")
                     .arg(*numero)
                     .arg(itens.size()),
                 OK_SOMENTE | INFORMACAO);
    });
}

}  // namespace purchasing
