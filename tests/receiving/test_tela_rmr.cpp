// The receipt protocol screen as the user drives it: opening, the three modes, the option
// lists, picking a protocol or sending, the states each option prepares and the checks.

#include "tela_rmr.h"

#include <QTest>

using namespace tela_rmr;

namespace {

// Fixes the state the other tests of this screen start from: opened once and modal, tab 10 alone
// on show, procedure 97501 loaded and no option chosen yet. The later tests repeat only the steps
// that lead away from this state.
TEST_F(TelaRmr, TheMainWindowOpensItOnTheInformationTab)
{
    DEREC_FRMPSS_RMR& t = abrir();
    // Asserted rather than expected, because the next three checks index entry 0 and an empty list
    // of openings would be read out of range.
    ASSERT_EQ(telas.aberturas().size(), 1u);
    EXPECT_EQ(telas.aberturas()[0].tela, "DEREC_FRMPSS_RMR");
    EXPECT_EQ(telas.aberturas()[0].contexto, "SERVICO");
    EXPECT_TRUE(telas.aberturas()[0].modal);
    EXPECT_EQ(t.windowTitle(), QStringLiteral("RMR - PROTOCOLO RECEBIMENTO MATERIAL PARA  REPARO"));
    EXPECT_EQ(t.pos(), QPoint(0, 0));
    EXPECT_EQ(t.size(), QSize(12000 / TWIPS_POR_PIXEL, 9000 / TWIPS_POR_PIXEL));
    EXPECT_EQ(G_FORM_ATUAL, "RMR RECBTO");
    EXPECT_EQ(G_CONTEXTO_RECEBIDO, "SERVICO");
    EXPECT_EQ(t.LBLPRC->text(), "97501");
    EXPECT_EQ(t.LBLSELECAO->text(), "RMR ENVIO DEREC");
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), QList<int>{10});
    EXPECT_EQ(t.TABGERAL->Tab(), 10);
    EXPECT_EQ(t.TABGERAL->TabCaption(10), QStringLiteral("Informação"));
    EXPECT_EQ(t.LBLAJUDA->text(), QStringLiteral("SELECIONE UMA DAS OPÇOES"));
    for (const char* b : {"BTSAIR", "BTCSTAR_RMR"}) EXPECT_TRUE(t.visivel(b)) << b;
    for (const char* b : {"BTCANCELAR", "BtConcluir", "BTFECHAR", "BTLIBERAR", "BTPESQUISAR"})
        EXPECT_FALSE(t.visivel(b)) << b;
    EXPECT_EQ(itens(*t.CMBSEL), (QStringList{"RC00-ENVIAR MATERIAL LABORATORIO", "RC01-ENVIAR MATERIAL P/CTRLP",
                                             "RC02-ENVIAR MATERIAL ESTOQUE", "RC03-ENVIAR MATERIAL CTRLQ",
                                             "RC04-ENVIAR MATERIAL FERRAMENTARIA", "RC05-IMPRIMIR ROSTO RMR",
                                             "RC06-RECEBER RMR RECUSADO", "RC07-CONSULTAR ENVIOS RMR"}));
    // the option list is chosen from, never typed into; other boxes take what is typed in upper case
    digitar(t, "CMBSEL", "rc00");
    EXPECT_EQ(t.CMBSEL->currentText(), "");
    EXPECT_EQ(t.LBLPSE->text(), "");
    // The counterpart of the refused typing above: the same helper does put a character into an
    // ordinary box, so the empty CMBSEL comes from the option list itself and not from keys that
    // went nowhere.
    digitar(t, "TXTNUMERO", "1");
    EXPECT_EQ(t.TXTNUMERO->text(), "1");
}

// Each mode swaps two things together, the procedure in LBLPRC and the options in CMBSEL: 97501 at
// opening becomes 97901 for the detail and 97599 for the reversal. G_CONTEXTO follows along, as
// DETALHAR and then CMER.
TEST_F(TelaRmr, DetailAndMaintenanceModes)
{
    DEREC_FRMPSS_RMR& t = abrir();
    clicar(t, "BTCSTAR_RMR");
    EXPECT_EQ(G_CONTEXTO, "DETALHAR");
    EXPECT_EQ(t.LBLPRC->text(), "97901");
    EXPECT_TRUE(t.visivel("BTFECHAR"));
    EXPECT_EQ(t.BTFECHAR->text(), "Fechar Detalhe");
    EXPECT_FALSE(t.visivel("BTCSTAR_RMR"));
    EXPECT_EQ(itens(*t.CMBSEL), QStringList{"DT01-DETALHAR RMR"});
    // in the detail mode the search is offered, but no list
    opcao(t, "DT01-DETALHAR RMR");
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), QList<int>{6});

    // a right click on the screen brings up its menu; "ESTORNAR" lists the reversal processes
    QTest::mouseClick(&t, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(menus.mostrados(), std::vector<QString>{"MNU_RMR"});
    clicar(t, "BTCANCELAR");
    clicar(t, "MNU_ESTORNAR");
    EXPECT_EQ(G_CONTEXTO, "CMER");
    EXPECT_EQ(t.LBLCMER->text(), "ESTORNAR");
    EXPECT_EQ(t.LBLPRC->text(), "97599");
    EXPECT_EQ(itens(*t.CMBSEL), (QStringList{"ES01-ESTORNAR ENVIO RMR", "ES02-ESTORNAR LIBERACAO LABORATORIO"}));
    // Chosen straight from the reversal mode, with no cancel in between. The whole list is
    // compared, so an ES option left behind by the previous mode would fail here.
    clicar(t, "MNU_REIMPRIMIR");
    EXPECT_EQ(itens(*t.CMBSEL), (QStringList{"RI01-REIMPRIMIR ENVIO RMR", "RI02-REIMPRIMIR ENVIO RMR COMPLETO",
                                             "RI03-REIMPRIMIR PROTOCOLO DE ENVIO"}));
}

// Choosing the option fills the list at once, while choosing a filter only offers the search. The
// rows therefore go from 5001 and 5002, through the filter choice unchanged, to none after the
// search is clicked.
TEST_F(TelaRmr, ChoosingASendingOptionListsTheProtocolsWaitingForIt)
{
    DEREC_FRMPSS_RMR& t = abrir();
    opcao(t, "RC00-ENVIAR MATERIAL LABORATORIO");
    EXPECT_EQ(t.LBLPSE->text(), "176");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_EQ(t.LBLMSELECAO->text(), "RMR");
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), (QList<int>{6, 7}));
    EXPECT_EQ(t.TABGERAL->Tab(), 6);
    EXPECT_EQ(t.CMBTIPORAZAO->currentText(), "CLIENTE");
    EXPECT_EQ(t.CMBORDENAR->currentText(), "Nr Protocolo");
    EXPECT_EQ(t.CMBFILTRO->currentText(), QStringLiteral("Data Emissão"));
    EXPECT_EQ(itens(*t.CMBTIPO_RMR),
              (QStringList{"CONTROLE PRODUÇÃO", "CTRLEPF", "ORDEM INTERNA", "RETORNO", "SERVIÇO"}));
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"5001", "5002"}));
    // Row 0 of the grid holds the captions, and coluna gives only the rows below it. That is why
    // two protocols read as two values here and an empty list still has one row further down.
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 10), "STATUS DO PROCESSO MERIDANO");
    EXPECT_EQ(t.GRIDDADOS->ColWidth(3), 4000);
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 2 Items");
    EXPECT_TRUE(t.visivel("LBLITENSELECIONADOS"));

    // a click on the header row does nothing
    t.TABGERAL->setTab(7);
    suporte::clicarGrade(t, "GRIDDADOS", 0, 2);
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    // the type filter offers the search, which then lists only that type
    t.TABGERAL->setTab(6);
    escolherTexto(t, "CMBTIPO_RMR", "CTRLEPF");
    EXPECT_EQ(t.LBLIDtRMR->text(), "3");
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    // Still both protocols, although type 3 is already chosen: the filter must not touch the grid
    // before BTPESQUISAR is clicked.
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"5001", "5002"}));
    // An expected message is announced before the click that raises it. Here no waiting protocol
    // is of type 3, so the search reports an empty list, leaves the header row alone and hides
    // both its own button and the count.
    mensagens.esperar(SEM_ITENS);
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_FALSE(t.visivel("BTPESQUISAR"));
    EXPECT_FALSE(t.visivel("LBLITENSELECIONADOS"));
}

TEST_F(TelaRmr, ARowOfTheListOpensTheProtocolItShows)
{
    DEREC_FRMPSS_RMR& t = abrir();
    opcao(t, "RC00-ENVIAR MATERIAL LABORATORIO");
    ASSERT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"5001", "5002"}));
    t.TABGERAL->setTab(7);
    // Rows count from the header at 0, so row 2 is the second protocol, 5002. Column 3 is clicked
    // on purpose away from the number in column 0: the row decides which protocol opens, not the
    // cell.
    suporte::clicarGrade(t, "GRIDDADOS", 2, 3);
    EXPECT_EQ(t.TXTNUMERO->text(), "5002");
    EXPECT_EQ(t.LBLRMR->text(), "5002");
}

// The loop adds the 950 protocols 10000 to 10949, more than the list may hold. It stops at 900,
// which gives 901 grid rows with the header, and the count line reports the 900 listed rather than
// the number that would qualify.
TEST_F(TelaRmr, TheListHoldsAt900Protocols)
{
    QStringList valores;
    for (int n = 10000; n < 10950; ++n) valores << QStringLiteral("(%1, 1, 49, 'E', '2024-06-01')").arg(n);
    // Inserted before the option is chosen, since that choice is what reads the list. The joined
    // values make it one statement instead of 950.
    suporte::executar("INSERT INTO DEREC_RMR (RMR, IDtRMR, SPS, SIT_REG, DT_EM) VALUES " + valores.join(", "));
    DEREC_FRMPSS_RMR& t = abrir();
    opcao(t, "RC00-ENVIAR MATERIAL LABORATORIO");
    EXPECT_EQ(t.GRIDDADOS->Rows(), 901);
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 900 Items");
}

// G_VER carries the verdict on the number: "VER" when it is refused and empty when it is accepted.
// A refusal must also leave the process at SEL and the tab at 6, so the user can correct the
// number in place.
TEST_F(TelaRmr, ATypedNumberPicksTheProtocolAndANumberOfNoneIsNotFound)
{
    DEREC_FRMPSS_RMR& t = abrir();
    opcao(t, "RC00-ENVIAR MATERIAL LABORATORIO");
    // letters, commas and full stops never reach the box
    digitar(t, "TXTNUMERO", "5a0,0.1");
    // Of the seven characters typed, the letter, the comma and the full stop are dropped, which
    // leaves 5, 0, 0 and 1 in their order.
    EXPECT_EQ(t.TXTNUMERO->text(), "5001");
    t.TXTNUMERO->clear();

    // setText bypasses the key presses that filter typing, so these values reach the check made on
    // Enter. The first is too large for 32 bits, the second for 64 bits, and the third holds a
    // letter; all must end as not found rather than wrap round or be cut to a number that exists.
    for (const char* colado : {"99999999999", "99999999999999999999999", "12A"}) {
        t.TXTNUMERO->setText(colado);  // pasted
        mensagens.esperar(NAO_LOCALIZADO, INFORMACAO, AUSENCIA);
        teclar(t, "TXTNUMERO", 13);
        EXPECT_EQ(G_VER, "VER") << colado;
        EXPECT_EQ(t.LBLPROCESSO->text(), "SEL") << colado;
        EXPECT_EQ(t.TABGERAL->Tab(), 6) << colado;  // the screen stays as it was
    }
    // an empty box is refused without a message
    t.TXTNUMERO->clear();
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(G_VER, "VER");

    t.TXTNUMERO->setText("5001");
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(G_VER, "");
    EXPECT_EQ(t.LBLRMR->text(), "5001");
    EXPECT_EQ(t.LBLPROCESSO->text(), "ENVIAR");
    EXPECT_EQ(t.LBLdPSS->text(), "10");
    EXPECT_EQ(t.CMBDESTINO_PSS->currentText(), "10-LABORATORIO");
    EXPECT_TRUE(t.CMBDESTINO_PSS->isEnabled());
    EXPECT_EQ(itens(*t.CMBDESTINO_PSS),
              (QStringList{QStringLiteral("2-CONTROLE PRODUÇÃO"), "10-LABORATORIO", "11-FERRAMENTARIA"}));
    // An accepted number replaces the choosing tabs 6 and 7 with the protocol's own tabs 0 to 3.
    // The cancel below takes those away again and returns to tab 10 alone.
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(t.TABGERAL->Tab(), 3);
    EXPECT_EQ(t.LBLAJUDA->text(), "VERIFIQUE O PROTOCOLO,CONFIRA O PARTNUMBER");
    EXPECT_TRUE(t.visivel("BTCANCELAR"));
    clicar(t, "BTCANCELAR");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), QList<int>{10});
}

// This option has a single destination, so it is filled in and locked, unlike the laboratory
// option, where it can be changed. Codes and captions go in pairs: label "2" stands beside
// "2-ELEVADOR", label "1" beside "1-NORMAL", and both halves have to agree.
TEST_F(TelaRmr, ASendingToProductionControlIsPreparedWithItsDefaults)
{
    DEREC_FRMPSS_RMR& t = abrir();
    opcao(t, "RC01-ENVIAR MATERIAL P/CTRLP");
    clicarLista(t, 1);
    EXPECT_EQ(t.LBLRMR->text(), "5001");
    EXPECT_EQ(t.LBLPROCESSO->text(), "ENVIAR");
    EXPECT_EQ(t.LBLdPSS->text(), "2");
    EXPECT_EQ(t.CMBDESTINO_PSS->currentText(), QStringLiteral("2-CONTROLE PRODUÇÃO"));
    EXPECT_FALSE(t.CMBDESTINO_PSS->isEnabled());
    EXPECT_EQ(t.LBLnENVIO->text(), "NOVO");
    EXPECT_EQ(t.LBLIDtENTREGA->text(), "2");
    EXPECT_EQ(t.CMBTIPO_ENTREGA->currentText(), "2-ELEVADOR");
    EXPECT_EQ(t.LBLIDtENVIO->text(), "1");
    EXPECT_EQ(t.CMBTIPO_ENVIO->currentText(), "1-NORMAL");
    EXPECT_EQ(t.LBLFC_DT_HR_ENVIO->text(), "DEMO - 17/12/2026 - 10:00:00");
    EXPECT_EQ(itens(*t.CMBTIPO_ENTREGA), (QStringList{"1-EM MÃOS", "2-ELEVADOR"}));
    // back and on to the laboratory: the destination is no longer locked
    clicar(t, "BTCANCELAR");
    opcao(t, "RC00-ENVIAR MATERIAL LABORATORIO");
    clicarLista(t, 2);
    EXPECT_EQ(t.LBLRMR->text(), "5002");
    EXPECT_TRUE(t.CMBDESTINO_PSS->isEnabled());
}

// A form holding the sendings and the laboratory's release offers the processes of both, none
// chosen; the process chosen names the mode, and a cancel goes back to the first procedure.
TEST_F(TelaRmr, TwoProceduresOfTheFormAreOfferedAndTheProcessChosenNamesTheMode)
{
    oficina::procedimentoRmr(97501);
    // Puts procedure 97505 on the same form as 97501. It has to happen before the screen opens,
    // because the options of both are already offered at opening: one of 97505 and eight of 97501,
    // nine in all.
    suporte::executar("UPDATE meridano_doc_ast_procedimento SET CFS = 144 WHERE PRC = 97505");
    DEREC_FRMPSS_RMR& t = abrir();
    EXPECT_EQ(t.LBLPRC->text(), "97501");
    EXPECT_EQ(itens(*t.CMBSEL),
              (QStringList{"LB02-LIBERAR MATERIAL LABORATORIO", "RC00-ENVIAR MATERIAL LABORATORIO",
                           "RC01-ENVIAR MATERIAL P/CTRLP", "RC02-ENVIAR MATERIAL ESTOQUE", "RC03-ENVIAR MATERIAL CTRLQ",
                           "RC04-ENVIAR MATERIAL FERRAMENTARIA", "RC05-IMPRIMIR ROSTO RMR", "RC06-RECEBER RMR RECUSADO",
                           "RC07-CONSULTAR ENVIOS RMR"}));
    EXPECT_EQ(t.CMBSEL->text(), "");
    EXPECT_EQ(t.LBLPSE->text(), "");

    opcao(t, "LB02-LIBERAR MATERIAL LABORATORIO");
    EXPECT_EQ(t.LBLPRC->text(), "97505");
    EXPECT_EQ(t.LBLSELECAO->text(), "RMR LIBERAR LABORATORIO");
    EXPECT_EQ(t.LBLcDepto->text(), "4") << "the release mode's own sector filter";
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    // In the release list column 0 is the sending and column 1 its protocol, whereas the sending
    // options show the protocol in column 0.
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(1, 1), "5001");

    opcao(t, "RC00-ENVIAR MATERIAL LABORATORIO");
    EXPECT_EQ(t.LBLPRC->text(), "97501");
    EXPECT_EQ(t.LBLSELECAO->text(), "RMR ENVIO DEREC");

    opcao(t, "LB02-LIBERAR MATERIAL LABORATORIO");
    clicar(t, "BTCANCELAR");
    EXPECT_EQ(t.LBLPRC->text(), "97501");
    // The cancel returns to 97501 but keeps all nine options on offer; a list cut down to the
    // eight of 97501 would make the release unreachable without reopening the screen.
    EXPECT_EQ(t.CMBSEL->count(), 9);
}

TEST_F(TelaRmr, ASendingOfTheLaboratoryIsPreparedForItsRelease)
{
    oficina::procedimentoRmr(97505);
    DEREC_FRMPSS_RMR& t = abrir();
    EXPECT_EQ(t.LBLPRC->text(), "97505");
    EXPECT_EQ(itens(*t.CMBSEL), QStringList{"LB02-LIBERAR MATERIAL LABORATORIO"});
    opcao(t, "LB02-LIBERAR MATERIAL LABORATORIO");
    EXPECT_EQ(t.LBLMSELECAO->text(), "ENVIO");
    EXPECT_EQ(t.LBLcDepto->text(), "4");
    EXPECT_EQ(itens(*t.CMBNOME_SETOR_CSTA), (QStringList{"LAB DESKTOP", "LAB NOTEBOOK"}));
    ASSERT_EQ(t.GRIDDADOS->Rows(), 2);
    QStringList linha;
    for (int c = 0; c < t.GRIDDADOS->Cols(); ++c) linha << t.GRIDDADOS->TextMatrix(1, c);
    EXPECT_EQ(linha, (QStringList{"1", "5001", "11/03/2024", "09:30:00", "10-LABORATORIO / LAB NOTEBOOK",
                                  "CLIENTE TESTE LTDA", "1234", "SERVIÇO", "1"}));
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 4), "DESTINO/SETOR");
    EXPECT_EQ(t.LBLQTDE_REG->text(), "Qtde Total de Unidades >> 1");
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 1 Items");

    clicarLista(t, 1);
    EXPECT_EQ(t.LBLnENVIO->text(), "1");
    EXPECT_EQ(t.LBLRMR->text(), "5001");
    EXPECT_EQ(t.LBLPROCESSO->text(), "LIBERAR");
    EXPECT_EQ(t.TABGERAL->Tab(), 4);
    EXPECT_EQ(t.TABGERAL->TabCaption(4), "Destino");
    EXPECT_FALSE(t.FRAENVIO_DETALHE->isEnabled());
    EXPECT_EQ(t.LBLFC_DT_HR_EM_LDP->text(), "DEMO - 17/12/2026 - 10:00:00");
    EXPECT_EQ(itens(*t.CMBPOSICAO_LDP), (QStringList{"LIBERADO", QStringLiteral("NÃO CONFORME")}));
    // the help line names the two answers by the buttons' captions, which each position brings
    EXPECT_EQ(t.LBLAJUDA->text(),
              QStringLiteral("VERIFIQUE O PROTOCOLO,CONFIRA O PARTNUMBER - SELECIONE A POSIÇÃO NA ABA DESTINO E TECLE "
                             "LIBERAR, OU SELECIONE NÃO CONFORME E O MOTIVO NA ABA RECUSA E TECLE RECUSAR"));
    // No answer button shows until a position is chosen. LIBERADO brings BTLIBERAR at once, while
    // NÃO CONFORME first needs a reason from CMBRECUSA before BTRECUSAR is checked.
    EXPECT_FALSE(t.visivel("BTLIBERAR"));
    escolherTexto(t, "CMBPOSICAO_LDP", "LIBERADO");
    EXPECT_TRUE(t.visivel("BTLIBERAR"));
    EXPECT_EQ(t.BTLIBERAR->text().remove(QLatin1Char('&')).trimmed(), "Liberar");
    escolherTexto(t, "CMBPOSICAO_LDP", QStringLiteral("NÃO CONFORME"));
    EXPECT_EQ(t.TABGERAL->TabCaption(5), "Recusa");
    // Without this assert an empty list of reasons would make itemText(0) return an empty string,
    // and the next line would choose nothing.
    ASSERT_GT(t.CMBRECUSA->count(), 0);
    escolherTexto(t, "CMBRECUSA", t.CMBRECUSA->itemText(0));
    EXPECT_TRUE(t.visivel("BTRECUSAR"));
    EXPECT_EQ(t.BTRECUSAR->text(), "Recusar");
}

TEST_F(TelaRmr, ARefusedSendingIsTakenBack)
{
    DEREC_FRMPSS_RMR& t = abrir();
    opcao(t, "RC06-RECEBER RMR RECUSADO");
    // The list is one of sendings, so row 1 shows sending 6; opening it brings the protocol that
    // sending belongs to, 5012.
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), QStringList{"6"});
    clicarLista(t, 1);
    EXPECT_EQ(t.LBLPROCESSO->text(), "LIBERAR RECUSA");
    EXPECT_EQ(t.LBLRMR->text(), "5012");
    EXPECT_EQ(t.TABGERAL->Tab(), 5);
    EXPECT_FALSE(t.FRAPRENOTA_DESTINO->isEnabled());
    EXPECT_TRUE(t.FRARECUSA->isEnabled());
    EXPECT_TRUE(t.CMBPOSICAO_PSS_RNCP->isVisibleTo(&t));
    EXPECT_EQ(t.LBLFC_DT_HR_RNCP->text(), "DEMO - 17/12/2026 - 10:00:00");
    EXPECT_EQ(itens(*t.CMBPOSICAO_PSS_RNCP), (QStringList{"REENVIAR AO DESTINO", "RETER NO RECEBIMENTO"}));
}

TEST_F(TelaRmr, TheCoverSheetOptionOffersThePrintButton)
{
    DEREC_FRMPSS_RMR& t = abrir();
    opcao(t, "RC05-IMPRIMIR ROSTO RMR");
    numero(t, "5001");
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_TRUE(t.visivel("BTIMPRIMIR"));
    EXPECT_EQ(t.BTIMPRIMIR->text(), "&Imprimir");
    EXPECT_FALSE(t.visivel("BTREIMPRIMIR"));
    // Printing the cover sheet must not start a sending, and "NOVO" is the mark of one being
    // prepared.
    EXPECT_NE(t.LBLnENVIO->text(), "NOVO");
}

TEST_F(TelaRmr, AReversalProcessShowsTheProtocolWithoutPreparingASending)
{
    DEREC_FRMPSS_RMR& t = abrir();
    clicar(t, "MNU_ESTORNAR");
    opcao(t, "ES01-ESTORNAR ENVIO RMR");
    EXPECT_EQ(t.LBLPSE->text(), "9236");
    EXPECT_EQ(itens(*t.CMBJUSTIFICATIVA), (QStringList{"ENVIO INDEVIDO", "SETOR ERRADO"}));
    // A reversal lists 5020 and 5021 besides the two protocols that the sending options offer.
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"5001", "5002", "5020", "5021"}));
    numero(t, "5001");
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(t.LBLRMR->text(), "5001");
    EXPECT_EQ(t.LBLnENVIO->text(), "");
    EXPECT_EQ(t.LBLdPSS->text(), "");
    EXPECT_FALSE(t.visivel("BtConcluir"));
}

TEST_F(TelaRmr, ReprintOptionsPickASending)
{
    DEREC_FRMPSS_RMR& t = abrir();
    clicar(t, "MNU_REIMPRIMIR");
    opcao(t, "RI02-REIMPRIMIR ENVIO RMR COMPLETO");
    EXPECT_EQ(t.LBLMSELECAO->text(), "ENVIO");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), QStringList{"1"});
    clicarLista(t, 1);
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_TRUE(t.visivel("BTREIMPRIMIR"));
    EXPECT_FALSE(t.FRAENVIO_DETALHE->isEnabled());
}

TEST_F(TelaRmr, ASendingGoesToOneSectorNeverToAll)
{
    DEREC_FRMPSS_RMR& t = abrir();
    opcao(t, "RC00-ENVIAR MATERIAL LABORATORIO");
    numero(t, "5001");
    ASSERT_EQ(t.LBLPROCESSO->text(), "ENVIAR");
    t.LBLIDtRMR->setText("1");
    t.CMBNOME_SETOR->setTextValue("TODOS");
    t.LBLcSetor->setText("0");
    mensagens.esperar(QStringLiteral("Informação Obrigatoria Ausente !!  Selecione Um Setor  !! não Foi Informado * "
                                     "Informação Obrigatoria!,Por Favor Informe a Informação Solicitada"),
                      EXCLAMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario"));
    t.CONSISTE();
    EXPECT_EQ(G_VER, "VER");
    t.CMBNOME_SETOR->setTextValue("LAB NOTEBOOK");
    t.LBLcSetor->setText("21");
    t.CONSISTE();
    EXPECT_EQ(G_VER, "");
    // a missing sector is named as such and the sector is offered again
    t.LBLcSetor->clear();
    mensagens.esperar(
        QStringLiteral("Informação Obrigatoria Ausente !! Qual o Setor Deseja Enviar !! não Foi Informado "
                       "* Informação Obrigatorio!,Por Favor Informe a Informação Solicitada"),
        EXCLAMACAO, QStringLiteral("Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario"));
    t.CONSISTE();
    EXPECT_EQ(G_VER, "VER");
    EXPECT_EQ(t.CMBNOME_SETOR->currentText(), "");
    EXPECT_TRUE(t.CMBNOME_SETOR->isEnabled());
    EXPECT_EQ(t.TabIndex("CMBNOME_SETOR"), 0);
}

TEST_F(TelaRmr, AMissingEntryOfAStepPutsItsFieldFirstInTheTabOrder)
{
    // %1 takes the name of the missing entry and %2 the ending of the adjective, which the
    // messages vary between Obrigatorio and Obrigatoria. The window title differs as well: lista
    // or campo, depending on the entry.
    const QString falta = QStringLiteral("Informação Obrigatoria Ausente !! %1 !! não Foi Informado * Informação %2!,Por "
                                         "Favor Informe a Informação Solicitada");
    const QString lista = QStringLiteral("Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario");
    const QString campo = QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario");
    DEREC_FRMPSS_RMR& t = abrir();
    // a refused sending taken back: its position, then its observation
    opcao(t, "RC06-RECEBER RMR RECUSADO");
    numero(t, "6");
    ASSERT_EQ(t.LBLPROCESSO->text(), "LIBERAR RECUSA");
    // Both entries are missing at this point, yet one call reports only the position. The
    // observation is named by the next call, once the position is filled.
    mensagens.esperar(falta.arg(QStringLiteral("Posição do Recebimento"), QStringLiteral("Obrigatorio")), EXCLAMACAO,
                      lista);
    t.CONSISTE();
    EXPECT_EQ(G_VER, "VER");
    EXPECT_EQ(t.TabIndex("CMBPOSICAO_PSS_RNCP"), 0);
    escolherTexto(t, "CMBPOSICAO_PSS_RNCP", "RETER NO RECEBIMENTO");
    mensagens.esperar(falta.arg(QStringLiteral("Observação de Recusa"), QStringLiteral("Obrigatoria")), EXCLAMACAO,
                      campo);
    t.CONSISTE();
    EXPECT_EQ(G_VER, "VER");
    EXPECT_EQ(t.TabIndex("TXTOBS_LRCNP"), 0);
    // a refusal without its reason
    t.LBLPROCESSO->setText("RECUSAR");
    t.CMBRECUSA->setTextValue({});
    mensagens.esperar(falta.arg(QStringLiteral("Situação do Material"), QStringLiteral("Obrigatoria")), EXCLAMACAO,
                      campo);
    t.CONSISTE();
    EXPECT_EQ(G_VER, "VER");
    EXPECT_EQ(t.TabIndex("CMBRECUSA"), 0);
    EXPECT_EQ(t.TABGERAL->Tab(), 2);
    // a new sending of a protocol without type
    clicar(t, "BTCANCELAR");
    opcao(t, "RC00-ENVIAR MATERIAL LABORATORIO");
    numero(t, "5001");
    ASSERT_EQ(t.LBLPROCESSO->text(), "ENVIAR");
    t.LBLIDtRMR->clear();
    mensagens.esperar(falta.arg(QStringLiteral("Tipo de RMR"), QStringLiteral("Obrigatoria")), EXCLAMACAO, campo);
    t.CONSISTE();
    EXPECT_EQ(G_VER, "VER");
    EXPECT_EQ(t.TabIndex("CMBTIPO_RMR"), 0);
    EXPECT_EQ(t.TABGERAL->Tab(), 3);
    EXPECT_TRUE(mensagens.consumido());
}

TEST_F(TelaRmr, TheSendingSearchFiltersByTheProtocolsMonth)
{
    suporte::executar("INSERT IGNORE INTO meridano_anos (ANO, SIT_REG) VALUES ('2024', 'E')");
    DEREC_FRMPSS_RMR& t = abrir();
    opcao(t, "RC07-CONSULTAR ENVIOS RMR");
    EXPECT_EQ(t.LBLMSELECAO->text(), "ENVIO");
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);  // the search fills it
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 0), "ENVIO");
    escolherTexto(t, "CMBDATA", "MES/ANO");
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    // Only digits are typed and the box supplies the slash: 032024 becomes 03/2024.
    digitar(t, "MSKDATA", "032024");
    EXPECT_EQ(t.MSKDATA->text(), "03/2024");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), QStringList{"1"});

    // a period with its end box left empty stops the search, the list as it was
    escolherTexto(t, "CMBDATA", "PERIODO");
    // Only the start of the period is filled. The search must stop before it touches the grid, so
    // sending 1 from the previous search stays and the button remains on offer.
    digitar(t, "MSKDATAINICIO", "01032024");
    mensagens.esperar("FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO", INFORMACAO,
                      "ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), QStringList{"1"});
    EXPECT_TRUE(t.visivel("BTPESQUISAR"));
    // without a mode every sending comes
    clicar(t, "LBLMFILTRAR");
    clicar(t, "BTPESQUISAR");
    // by protocol number, then sending
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"1", "3", "5", "4", "2", "6"}));
    EXPECT_EQ(t.LBLQTDE_REG->text(), "Qtde Total de Unidades >> 6");
}

}  // namespace
