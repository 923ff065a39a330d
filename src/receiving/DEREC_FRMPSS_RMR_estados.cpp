// What the receipt protocol screen shows for each action word and option, and the preparation
// of the step the user is about to take.

#include "DEREC_FRMPSS_RMR.h"
#include "codigos.h"

#include "comum.h"

#include "services/interno.h"

#include "core/consultas.h"
#include "platform/regras.h"
#include "platform/texto.h"

namespace receiving {

namespace {

using plataforma::umDe;
using plataforma::texto::umDe;

// The options that release a sending.
bool liberacao(const QString& pse)
{
    // PSE_RMR_LIBERAR_ESTOQUE counts as a release here, though MOSTRAR_OBJETOS excludes it by hand
    // when it locks the sending detail. An option added to this list also changes the search list,
    // the step word and the tab that opens.
    return umDe(plataforma::Processo::lido(pse),
                {PSE_RMR_LIBERAR_CTRLP, PSE_RMR_LIBERAR_LABORATORIO, PSE_RMR_LIBERAR_FERRAMENTARIA,
                 PSE_RMR_LIBERAR_CTRLQ, PSE_RMR_LIBERAR_ESTOQUE});
}
// The options that send a protocol to a destination: 176 to 180.
bool envio(const QString& pse)
{
    return umDe(plataforma::Processo::lido(pse),
                {PSE_RMR_ENVIAR_LABORATORIO, PSE_RMR_ENVIAR_ESTOQUE, PSE_RMR_ENVIAR_CTRLQ, PSE_RMR_ENVIAR_CTRLP,
                 PSE_RMR_ENVIAR_FERRAMENTARIA});
}
// The reprint options on a sending (9411 is handled as 9410).
bool reimpressao(const QString& pse)
{
    // Both reprint options are searched by sending, get BTREIMPRIMIR and keep the sending detail
    // locked.
    return umDe(plataforma::Processo::lido(pse), {PSE_RMR_REIMPRIMIR_ENVIO, PSE_RMR_REIMPRIMIR_ENVIO_COMPLETO});
}

}  // namespace

// Hides the thirteen action buttons, then shows those that fit the word in LBLPROCESSO. Buttons
// left hidden here come back through other handlers: ATUALIZAR_PESQUISA shows BTPESQUISAR, and a
// click on the stock relation grid shows BTIMPRELEST.
void DEREC_FRMPSS_RMR::MOSTRAR_BOTOES()
{
    trap("D-0144-00005", "MOSTRAR_BOTOES", [this] {
        for (Botao* b : {BTCANCELAR, BTSAIR, BtConcluir, BtAbortar, BTRECUSAR, BTLIBERAR, BTCSTAR_RMR, BTIMPRELEST,
                         BTPESQUISAR, BTIMPRIMIR, BTESTORNAR, BTREIMPRIMIR, BTFECHAR})
            b->hide();
        BTDESMARCAR->show();
        const QString processo = LBLPROCESSO->text();
        if (processo == QLatin1String("INICIAR")) {
            // At the start there is nothing to cancel, so BTCANCELAR stays hidden. The detail
            // procedure gets BTFECHAR and every other one BTCSTAR_RMR.
            BTSAIR->show();
            (plataforma::Procedimento::lido(LBLPRC->text()) == PRC_RMR_DETALHE ? BTFECHAR : BTCSTAR_RMR)->show();
        } else if (processo == QLatin1String("SEL")) {
            BTCANCELAR->show();
            BTSAIR->show();
            // The two print buttons exclude each other, and other options get neither. With
            // PSE_RMR_IMPRIMIR_ROSTO the first test fails and BTIMPRIMIR is shown.
            if (reimpressao(LBLPSE->text())) BTREIMPRIMIR->show();
            else if (plataforma::Processo::lido(LBLPSE->text()) == PSE_RMR_IMPRIMIR_ROSTO) BTIMPRIMIR->show();
        } else {
            // Taken by INFORMAR, SEL_DET, FECHAR and any other word, including the step words
            // MOSTRAR_OBJETOS writes, such as ENVIAR.
            BTSAIR->show();
            BTCANCELAR->show();
        }
    });
}

// Opens the protocol's own pages on tab 0. It only shows things and hides nothing, so it relies on
// the reset in MOSTRAR_OBJETOS having run first.
void DEREC_FRMPSS_RMR::mostrarPrenota()
{
    mostrarAba(TABGERAL, 0, {});
    TABPRENOTA->show();
    for (int i = 0; i <= 4; ++i) TABPRENOTA->setTabVisible(i, true);
    for (QWidget* m : {FRAPRENOTA_RMR, FRAPRENOTA_RMERC, FRAPRENOTA_PRENOTAFISCAL, FRAPRENOTA_NFE}) m->show();
    TABFISCAL->show();
    TABFISCAL->setTabVisible(0, true);
    FRAPRENOTA_ENTRADAXML->show();
    // The second fiscal page appears only for a document of own issue. LBLIDF_EM must already hold
    // the value of the protocol in hand, since for any other value the page simply stays as the
    // reset left it, hidden.
    if (plataforma::Codigo::lido(LBLIDF_EM->text()) == EMISSAO_PROPRIA) {
        TABFISCAL->setTabVisible(1, true);
        FRAPRENOTA_REGNFE->show();
    }
    TABPRENOTA->setTabVisible(5, true);
    FRAPRENOTA_TRANSPORTE->show();
    TABPRENOTA->setTab(0);
}

// Loads the item grid for the protocol type in LBLIDtRMR and adds the tabs that type needs.
// Passing false for relacaoEstoque still shows tab 8 but skips loading its grid.
void DEREC_FRMPSS_RMR::mostrarItens(bool relacaoEstoque)
{
    const QString tipo = LBLIDtRMR->text();
    // Exactly one of the two item grids is loaded: the order grid for a purchase, GRIDRELRMR for
    // every other type.
    if (plataforma::Codigo::lido(tipo) == IDtRMR_AQUISICAO) CARREGAR_GRIDLFPEDIDO();
    else CARREGAR_GRIDRELRMR();
    if (TIPO_COM_RELACAO_ESTOQUE(tipo)) {
        mostrarAba(TABGERAL, 8, {FRARELESTOQUE});
        // This load has no trap of its own, so a failure is reported under the trap of
        // MOSTRAR_OBJETOS.
        if (relacaoEstoque) CARREGAR_GRIDRELESTOQUE();
    }
    if (plataforma::Codigo::lido(tipo) == IDtRMR_DEVOLUCAO_MERCADORIA) mostrarAba(TABGERAL, 9, {FRADevMerc});
}

// Redraws the screen from LBLPROCESSO and LBLPSE: buttons, full reset, then the branch for the
// action word. The SEL branch may replace SEL with the step word (ENVIAR, LIBERAR, LIBERAR
// RECUSA), and no branch here handles those. Calling it again without setting the word back would
// therefore leave the tabs and frames hidden.
void DEREC_FRMPSS_RMR::MOSTRAR_OBJETOS()
{
    trap("D-0144-00006", "MOSTRAR_OBJETOS", [this] {
        // Has to run before the branches below, because it reads LBLPROCESSO and the SEL branch
        // may overwrite that label.
        MOSTRAR_BOTOES();

        // the reset: every tab and frame hidden, the number entry shown
        FRAOPCAO->hide();
        CMBSEL->setEnabled(true);
        TABGERAL->show();
        // Each branch turns on just the tabs it needs, so one left visible here would carry over
        // from the previous step.
        for (int i = 0; i < TABGERAL->Tabs(); ++i) TABGERAL->setTabVisible(i, false);
        TABPRENOTA->hide();
        for (int i = 0; i <= 5; ++i) TABPRENOTA->setTabVisible(i, false);
        TABFISCAL->hide();
        for (int i = 0; i <= 1; ++i) TABFISCAL->setTabVisible(i, false);
        for (QWidget* m : std::initializer_list<QWidget*>{FRAPRENOTA_RMR,
                                                          FRAPRENOTA_RMERC,
                                                          FRAPRENOTA_PRENOTAFISCAL,
                                                          FRAPRENOTA_NFE,
                                                          FRAPRENOTA_ENTRADAXML,
                                                          FRAPRENOTA_REGNFE,
                                                          FRAPRENOTA_TRANSPORTE,
                                                          FRADESTINATARIO,
                                                          FRADADOSPRODUTO,
                                                          FRAENVIO_DETALHE,
                                                          FRAPRENOTA_DESTINO,
                                                          FRADADOS_RMX_RECUSA,
                                                          FRARECUSA,
                                                          FRAESTORNAR,
                                                          FRAPESQUISA,
                                                          FRARAZAOSOCIAL,
                                                          FRAMOSTRARRS,
                                                          FRAPRODUTO,
                                                          FRAPRODUTO_SELECIONADO,
                                                          FRANOTAENTRADA,
                                                          FRANOTAENTRADA_SELECIONADA,
                                                          FRARESULTADO,
                                                          FRARELESTOQUE,
                                                          FRADevMerc,
                                                          FRAESTATISTICA,
                                                          FRADADOS})
            m->hide();
        // the sending history shows only where the detail loads it: a protocol picked for a step
        // never shows the sendings of the one the detail showed before
        FRAENVIO->hide();
        // a step shown read-only before leaves no frame locked for the next one
        for (Moldura* m : {FRAENVIO_DETALHE, FRAPRENOTA_DESTINO, FRARECUSA}) m->setEnabled(true);
        FRACONTROLE->show();

        // Local copies keep the branching on the word the call started with, even after
        // LBLPROCESSO is rewritten below.
        const QString processo = LBLPROCESSO->text();
        const QString pse = LBLPSE->text();
        // The tab to open at the end; -1 means the action word matched no branch and the current
        // tab is kept.
        int aba = -1;
        // no protocol in hand: the status strip shows none of the one shown before
        if (processo == QLatin1String("INICIAR") || processo == QLatin1String("INFORMAR"))
            for (Rotulo* r : {LBLSPS, LBLSTATUS_MERIDANO}) r->clear();

        if (processo == QLatin1String("INICIAR")) {
            FRAOPCAO->show();
            LBLAJUDA->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES"));
            TABGERAL->setTabCaption(10, QStringLiteral("Informação"));
            mostrarAba(TABGERAL, 10, {FRADADOS});
            aba = 10;
        } else if (processo == QLatin1String("INFORMAR")) {
            FRAOPCAO->show();
            LBLAJUDA->show();
            LBLAJUDA->setText(
                QStringLiteral("De UM Duplo Clik ,no Item da Grid Correspondente ao RMR OU  ENVIO que Deseje Liberar ,ou "
                               "Utilize a ABA PESQUISA ,INFORME O NUMERO TECLE ENTER") +
                comum::AJUDA_FILTRO_PESQUISAR);
            mostrarAba(TABGERAL, 6, {FRAPESQUISA, FRARAZAOSOCIAL, FRADATAS});
            // the product filter's entry face, with no product of an earlier search
            painel.BTAPAGADOR_Click();
            OPTTIPO_SERVICO_Click();
            OPTBUSCA_PNCLIENTE_Click();
            FRACONTROLE->show();
            FRANOTAENTRADA->show();
            TXTNUMERO->clear();
            // the release reversal picks the released sending
            const bool porEnvio =
                liberacao(pse) ||
                umDe(plataforma::Processo::lido(pse),
                     {PSE_RMR_RECEBER_RECUSADO, PSE_RMR_CONSULTAR_ENVIOS, PSE_RMR_ESTORNAR_LIBERACAO_LABORATORIO}) ||
                reimpressao(pse);
            // Tells the user which number to type. Releasing from the laboratory asks for an ENVIO
            // and lists sendings, while sending to stock asks for an RMR and lists protocols.
            LBLMSELECAO->setText(porEnvio ? QStringLiteral("ENVIO") : QStringLiteral("RMR"));
            // Drops the previous selection. With LBLCRS empty, the invoice number filter also
            // checks its number without a party.
            for (Rotulo* r : {LBLIDtRMR, LBLnENVIO, LBLRMR, LBLcSetor, LBLCRS, LBLIDtRS}) r->clear();
            TXTNUMERO->clear();
            CMBRAZAOSOCIAL->setTextValue({});
            if (plataforma::Procedimento::lido(LBLPRC->text()) != PRC_RMR_DETALHE) {
                mostrarAba(TABGERAL, 7, {FRARESULTADO});
                // The detail procedure skips this block and gets no result list.
                // PSE_RMR_CONSULTAR_ENVIOS has its grid only adjusted here, with no CARREGAR call.
                if (!porEnvio) CARREGAR_GRIDRMR();
                else if (plataforma::Processo::lido(pse) == PSE_RMR_CONSULTAR_ENVIOS) AJUSTAR_GRIDENVIO_RMR();
                else CARREGAR_GRIDENVIO_RMR();
            }
            SetFocus(TXTNUMERO);
            aba = 6;
        } else if (processo == QLatin1String("SEL")) {
            FRAOPCAO->show();
            LBLAJUDA->show();
            LBLAJUDA->setText(QStringLiteral("VERIFIQUE O PROTOCOLO,CONFIRA O PARTNUMBER"));
            mostrarPrenota();
            mostrarAba(TABGERAL, 1, {FRADESTINATARIO});
            mostrarAba(TABGERAL, 2, {FRADADOSPRODUTO});
            mostrarAba(TABGERAL, 3, {FRAENVIO_DETALHE});

            // the step: only the sending options prepare a new sending
            if (plataforma::Processo::lido(pse) == PSE_RMR_RECEBER_RECUSADO) {
                // The first of two chains over the same option: this one sets up the step and the
                // sending detail, the next one the destination and refusal tabs. Both test pse, so
                // rewriting LBLPROCESSO here does not affect the second.
                LBLPROCESSO->setText("LIBERAR RECUSA");
                LBLFC_DT_HR_RNCP->setText(carimbo());
            } else if ((liberacao(pse) && plataforma::Processo::lido(pse) != PSE_RMR_LIBERAR_ESTOQUE) ||
                       reimpressao(pse)) {
                // The sending already exists and is only looked at. A stock release does not come
                // here, so its detail stays enabled from the reset.
                FRAENVIO_DETALHE->setEnabled(false);
            } else if (envio(pse)) {
                // LBLdPSS must be filled before the lookup below, which uses it as the code to
                // find the destination's text.
                if (const auto destino = DESTINO_DO_ENVIO_RMR(pse)) LBLdPSS->setText(destino->texto());
                CMBDESTINO_PSS->setTextValue(
                    core::BUSCAR_TEXTO_POR_CODIGO(LBLdPSS, "ztr_protocolo_destino", "dPSS", "DESTINO_PSS"));
                // Called by hand after the text is set, so the choice made by code goes through
                // the same handler as one made by the user.
                CMBDESTINO_PSS_Click();
                presetarEnvioNovo();
                LBLPROCESSO->setText("ENVIAR");
            }

            // release and refusal
            if (plataforma::Processo::lido(pse) == PSE_RMR_RECEBER_RECUSADO) {
                mostrarAba(TABGERAL, 4, {FRAPRENOTA_DESTINO});
                // The refusal is answered on tab 5; the destination is shown for reference and
                // cannot be changed.
                FRAPRENOTA_DESTINO->setEnabled(false);
                mostrarAba(TABGERAL, 5, {FRARECUSA, FRARECUSA_RECEBE, FRARECUSA_NC});
            } else if (liberacao(pse)) {
                // Unlike in the refusal case, the destination frame stays enabled, as the position
                // is chosen there. All five release options pass here, stock included.
                mostrarAba(TABGERAL, 4, {FRAPRENOTA_DESTINO});
                LBLFC_DT_HR_EM_LDP->setText(carimbo());
                LBLPROCESSO->setText("LIBERAR");
                // the laboratory's two answers, by the buttons that give them
                if (plataforma::Processo::lido(pse) == PSE_RMR_LIBERAR_LABORATORIO)
                    LBLAJUDA->setText(QStringLiteral("VERIFIQUE O PROTOCOLO,CONFIRA O PARTNUMBER - SELECIONE A POSIÇÃO "
                                                     "NA ABA DESTINO E TECLE LIBERAR, OU SELECIONE NÃO CONFORME E O "
                                                     "MOTIVO NA ABA RECUSA E TECLE RECUSAR"));
            } else if (!LBLIDtRMR->text().isEmpty()) {
                // Reached by the remaining options, such as sendings and reprints, and only when a
                // protocol type is loaded. For a sending, LBLPROCESSO already reads ENVIAR by now.
                VERIFICAR_RMR();
            }

            mostrarItens(true);
            // Opens where the user has to act: a laboratory release on tab 4, a refused sending on
            // tab 5, a sending or reprint on tab 3.
            aba = liberacao(pse) ? 4 : plataforma::Processo::lido(pse) == PSE_RMR_RECEBER_RECUSADO ? 5 : 3;

            // the reversal of the protocol or sending shown: its reason and justification, asked
            // afresh for each one, and the confirmation that offers "Estornar"
            if (modoEstorno()) {
                // Tab 6 is the search tab in INFORMAR. It can serve both uses because the reset
                // hides the search frames first.
                mostrarAba(TABGERAL, 6, {FRAESTORNAR});
                CMBJUSTIFICATIVA->setTextValue({});
                LBLCES->clear();
                TXTJUSTIFICATIVA->clear();
                CHKESTORNO->setValue(0);
            }
        } else if (processo == QLatin1String("SEL_DET") || processo == QLatin1String("FECHAR")) {
            FRASTATUS_MERIDANO->show();
            mostrarPrenota();
            // mostrarPrenota does not choose a fiscal page, so this returns to the first one, the
            // page that is visible whatever the issuer.
            TABFISCAL->setTab(0);
            mostrarAba(TABGERAL, 1, {FRADESTINATARIO});
            mostrarAba(TABGERAL, 2, {FRADADOSPRODUTO});
            // Consultation puts the sending history on tab 3, where SEL puts the detail of a
            // single sending.
            mostrarAba(TABGERAL, 3, {FRAENVIO});
            CARREGAR_GRIDRMR_POSICAO();
            // in consultation the stock relation stays empty for purchase type 2
            mostrarItens(plataforma::Codigo::lido(LBLTE->text()) != TE_COMPRA_RELACAO_FIXA);
            // FECHAR opens on the sending history and SEL_DET on the protocol itself.
            aba = processo == QLatin1String("FECHAR") ? 3 : 0;
        }
        // Selected last, once the branch has made the tab visible and filled it.
        if (aba >= 0) TABGERAL->setTab(aba);
    });
}

}  // namespace receiving
