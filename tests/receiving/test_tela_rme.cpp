// The internal transfer screen as the user drives it: opening in each department's mode, the
// mode switches, the lists of a process, a transfer shown by its number, and the checks.

#include "tela_rme.h"

#include <QTest>

using namespace tela_rme;

namespace {

// Drives the internal transfer screen through its controls and checks what the user would then see
// in labels, pages, lists and grids. Most tests open it with abrir, choose a process with processo
// and, where a single transfer matters, enter its number with numero; clicking the cancel button
// leads back to the start. Expected message boxes are announced through mensagens.esperar before
// the action that raises them. Two globals are shared with the screen: G_CONTEXTO carries the
// mode's context, and G_VER reads "VER" when an entry check stops the step and is empty when it
// passes.
const QString NAO_LOCALIZADO = QStringLiteral(
    "RME NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O PROTOCOLO DIGITADO ESTA "
    "CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO ");

// Opened without a menu name, the screen lands in the laboratory's mode, the same 97606 that
// MNU_RME_LABORATORIO gives in the next test.
TEST_F(TelaRme, TheMainWindowOpensItInTheLaboratoryModeOnTheWorkflow)
{
    DEREC_FRMPSS_RME& t = abrir();
    ASSERT_EQ(telas.aberturas().size(), 1u);
    EXPECT_EQ(telas.aberturas()[0].contexto, "LABORATORIO");
    EXPECT_EQ(t.windowTitle(), "PROTOCOLO RME");
    EXPECT_EQ(G_FORM_ATUAL, "DEREC-RME");
    EXPECT_EQ(G_OCIOSO, "NAO");
    EXPECT_EQ(t.LBLCFS->text(), "141");
    EXPECT_EQ(t.LBLPRC->text(), "97606");
    EXPECT_EQ(t.LBLSELECAO->text(), "RME LABORATORIO");
    EXPECT_EQ(t.LBLMSELECAO->text(), "RME");
    EXPECT_EQ(itens(*t.CMBSEL), (QStringList{"LB01-RECEBER RME NO LABORATORIO", "LB02-ENVIAR MATERIAL P/CTRLP",
                                             "LB03-ENVIAR MATERIAL P/CTRLQ", "LB06-RECEBER RME RECUSADO"}));
    // At the start page 7 stands alone, with the workflow in its grid; page 8, the search, joins
    // it once a process is chosen.
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), QList<int>{7});
    EXPECT_EQ(t.TABGERAL->Tab(), 7);
    EXPECT_EQ(t.LBLAJUDA->text(), QStringLiteral("SELECIONE UMA DAS OPÇOES"));
    for (const char* b : {"BtSair", "BTCSTAR_RME"}) EXPECT_TRUE(t.visivel(b)) << b;
    for (const char* b : {"BTCANCELAR", "BTLIBERAR", "BTESTOQUE", "BtAbortar", "BTCTRLP"})
        EXPECT_FALSE(t.visivel(b)) << b;
    // the workflow of the transfer processes
    EXPECT_EQ(t.GRIDDADOS->Cols(), 8);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 6), QStringLiteral("DADOS DA EMISSÃO "));
    // The comparison is by order as well as by content. Of these three, 4104 is missing from the
    // LB01 receipt list checked further down, so the workflow is wider than a single process's
    // list.
    EXPECT_EQ(coluna(*t.GRIDDADOS, 2), (QStringList{"4101", "4104", "4103"}));
    // the process list is chosen from, never typed into
    digitar(t, "CMBSEL", "l");
    // Every entry of the list begins with "LB", so an "l" would match if typing could select. The
    // empty LBLPSE shows that no process was taken up behind the empty box either.
    EXPECT_EQ(t.CMBSEL->text(), "");
    EXPECT_EQ(t.LBLPSE->text(), "");
}

TEST_F(TelaRme, EachDepartmentsEntryOpensItsModeWhichNoDialogChanges)
{
    // Each row pairs a menu entry with the context and LBLPRC it must give. The last column is a
    // process to choose, so that the screen has left its start before the cancel button is tried.
    const struct {
        const char *menu, *contexto, *prc, *primeiro;
    } casos[] = {{"MNU_RME_CTRLP", "CTRLE PRODUCAO", "97601", "CP01-RECEBER RME NO CTRLP"},
                 {"MNU_RME_EMBALAGEM", "EMBALAGEM", "97602", "EB01-RECEBER RME NA EMBALAGEM"},
                 {"MNU_RME_CTRLQ", "CTRL QUALIDADE", "97605", "CQ03-ENVIAR MATERIAL P/ESTOQUE"},
                 {"MNU_RME_LABORATORIO", "LABORATORIO", "97606", "LB01-RECEBER RME NO LABORATORIO"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.menu);
        // Forgets the openings of the previous pass; otherwise at(0) below would still be the
        // first department's opening.
        telas.limpar();
        DEREC_FRMPSS_RME& t = abrir(c.menu);
        EXPECT_EQ(telas.aberturas().at(0).contexto, c.contexto);
        EXPECT_EQ(t.LBLPRC->text(), c.prc);
        // True for the 97601 row and false for the other three, so the button's absence is checked
        // as well as its presence.
        EXPECT_EQ(t.visivel("BTESTOQUE"), QString(c.prc) == "97601") << "production control's department buttons";
        processo(t, QString::fromUtf8(c.primeiro));
        // a dialog the screen opened left another context behind
        G_CONTEXTO = "DEREC-RME";
        // Returning to the start must rebuild the mode the screen was opened in, not one read from
        // the global just overwritten: a packaging screen opened as 97602 stays 97602 although
        // G_CONTEXTO says "DEREC-RME".
        clicar(t, "BTCANCELAR");
        EXPECT_EQ(t.LBLPRC->text(), c.prc);
        EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
        clicar(t, "BtSair");
    }
}

TEST_F(TelaRme, TheDetailButtonAndThePopUpMenuSwitchTheMode)
{
    DEREC_FRMPSS_RME& t = abrir();
    // The detail button takes effect at once and goes further than the menu entries do: the
    // process is already chosen and the screen waits at INFORMAR, on page 8, for a number.
    clicar(t, "BTCSTAR_RME");
    EXPECT_EQ(G_CONTEXTO, "DETALHAR");
    EXPECT_EQ(t.LBLPRC->text(), "97902");
    EXPECT_EQ(t.LBLPSE->text(), "5310");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_EQ(t.CMBSEL->text(), "DT01-DETALHAR RME");
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), QList<int>{8});
    EXPECT_EQ(t.TABGERAL->Tab(), 8);

    // the right click brings the menu up, open to every user; a mode chosen away from the start
    // takes effect at the next return to it
    QTest::mouseClick(&t, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(menus.mostrados(), std::vector<QString>{"MNU_RME_EB"});
    // The screen is at INFORMAR here, so the choice is held back: LBLPRC stays 97902 after the
    // click and becomes 97699 when the cancel button returns to the start.
    clicar(t, "MNU_ESTORNAR");
    EXPECT_EQ(t.LBLPRC->text(), "97902");
    clicar(t, "BTCANCELAR");
    EXPECT_EQ(t.LBLPRC->text(), "97699");
    EXPECT_EQ(t.LBLENTRFORM->text(), "ESTORNAR");
    EXPECT_EQ(itens(*t.CMBSEL), QStringList{"ES01-ESTORNAR RME"});
    // This time the screen already stands at its start, so the list changes without a cancel in
    // between.
    clicar(t, "MNU_REIMPRIMIR");
    EXPECT_EQ(itens(*t.CMBSEL), QStringList{"RI01-REIMPRIMIR RME"});
    mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"));
    // without the installation's maintenance process the repair mode lists nothing and says so
    suporte::executar("DELETE FROM meridano_doc_pse_processo WHERE PSE = 9441");
    // The message announced above belongs to this click. With the PSE 9441 row deleted, the mode
    // still switches to REPARO, but its list is empty.
    clicar(t, "MNU_REPARO");
    EXPECT_TRUE(itens(*t.CMBSEL).isEmpty());
    EXPECT_EQ(t.LBLENTRFORM->text(), "REPARO");
}

// Each entry of the right-click menu shows the mode it switched to: the help names it and what to
// choose, not only the list of processes changing under it.
TEST_F(TelaRme, EachRightClickEntryNamesTheModeItSwitchedTo)
{
    // The expected help text and process list of each entry. MNU_REPARO lists its process here
    // because the PSE 9441 row is left in place, unlike in the test before.
    const struct {
        const char* item;
        const char* modo;
        QStringList processos;
    } casos[] = {
        {"MNU_ESTORNAR", "MODO ESTORNAR RME: SELECIONE O PROCESSO DE ESTORNO NA LISTA E INFORME O NUMERO DO RME",
         {"ES01-ESTORNAR RME"}},
        {"MNU_REIMPRIMIR", "MODO REIMPRIMIR RME: SELECIONE NA LISTA A REIMPRESSÃO DO RME E INFORME O NUMERO DO RME",
         {"RI01-REIMPRIMIR RME"}},
        {"MNU_REPARO", "MODO MANUTENÇÃO RME: SELECIONE O PROCESSO DE MANUTENÇÃO NA LISTA E INFORME O NUMERO DO RME",
         {QStringLiteral("MN01-MANUTENÇÃO RME")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.item);
        // A new opening for each entry, so that the help starts from its default text and a pass
        // cannot succeed on what the previous one left.
        DEREC_FRMPSS_RME& t = abrir();
        EXPECT_EQ(t.LBLAJUDA->text(), QStringLiteral("SELECIONE UMA DAS OPÇOES"));
        clicar(t, c.item);
        // Still INICIAR: the entry changed the mode without choosing a process for the user.
        EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
        EXPECT_TRUE(t.visivel("LBLAJUDA"));
        EXPECT_EQ(t.LBLAJUDA->text(), QString::fromUtf8(c.modo));
        EXPECT_EQ(itens(*t.CMBSEL), c.processos);
        clicar(t, "BtSair");
    }
}

TEST_F(TelaRme, TheLaboratoryReceiptListsTheTransfersWaitingForIt)
{
    DEREC_FRMPSS_RME& t = abrir();
    processo(t, "LB01-RECEBER RME NO LABORATORIO");
    // The code of the chosen process. The entry checks in CONSISTE depend on this label together
    // with LBLPROCESSO.
    EXPECT_EQ(t.LBLPSE->text(), "225");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), (QList<int>{7, 8}));
    EXPECT_EQ(t.TABGERAL->Tab(), 7);
    EXPECT_EQ(t.GRIDDADOS->Cols(), 10);
    EXPECT_EQ(t.GRIDDADOS->TextMatrix(0, 7), "ENVIADO ORIGEM-POR-DATA E HORA");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), (QStringList{"4101", "4103"}));
    // the transfers are picked, not marked: no count of marks; the count of the list stands beside
    EXPECT_FALSE(t.visivel("LBLITENSELECIONADOS"));
    // LBLITEMS agrees with the two rows of the grid, while LBLQTDEITEMS gives 3 for the same list;
    // the two labels are not interchangeable.
    EXPECT_EQ(t.LBLITEMS->text(), "2");
    EXPECT_EQ(t.LBLQTDEITEMS->text(), "3");
    // the lists of the search and the types the laboratory receives
    EXPECT_EQ(t.CMBTIPORAZAO->text(), "CLIENTE");
    EXPECT_EQ(t.CMBORDENAR->text(), "Nr Protocolo");
    EXPECT_EQ(itens(*t.CMBDATA), (QStringList{"ANO", "DIA/MES/ANO", "DIA/MES", "DIA/ANO", "MES/ANO", "PERIODO"}));
    // no list reads a date: the date filter is not offered on the search page
    suporte::escolherAba(t, "TABGERAL", 8);
    EXPECT_TRUE(t.visivel("FRAPESQUISA"));
    // isVisibleTo asks whether the frame itself is hidden within FRAPESQUISA, whatever the state
    // of the pages above it. A plain isVisible would also be false whenever the page was not on
    // display.
    EXPECT_FALSE(t.FRADATAS->isVisibleTo(t.FRAPESQUISA));
    EXPECT_EQ(t.LBLcDepto_csta->text(), "4");
    EXPECT_EQ(itens(*t.CMBNOME_SETOR_CSTA), (QStringList{"LAB DESKTOP", "LAB NOTEBOOK"}));
    // The order is that of text, not of numbers: 14, 27, then 5. The trailing space of the second
    // entry is part of the expected value.
    EXPECT_EQ(itens(*t.CMBTIPO_RME), (QStringList{"14-IDPROD-MATERIAL DO ESTOQUE", "27-ORDEM DE SERVIÇO GAR P/REPARO ",
                                                  "5-ORDEM DE SERVICO-PRODUTOS DIVERGENTE P/REPARO"}));
    // what is typed reaches the boxes in upper case
    suporte::escolherAba(t, "TABGERAL", 8);
    // The accented letters must be raised too: "ação" becomes "AÇÃO", which an ASCII-only
    // conversion would miss.
    digitar(t, "TXTPNCLIENTE", "pn-ação");
    EXPECT_EQ(t.TXTPNCLIENTE->text(), QStringLiteral("PN-AÇÃO"));
}

TEST_F(TelaRme, ATypedNumberShowsTheTransferLockedWithItsStepsAndItems)
{
    DEREC_FRMPSS_RME& t = abrir();
    processo(t, "LB01-RECEBER RME NO LABORATORIO");
    digitar(t, "TXTNUMERO", "41a01");  // letters are not taken
    EXPECT_EQ(t.TXTNUMERO->text(), "4101");
    // 13 is the code of the Enter key. Filling the box shows nothing by itself; Enter looks the
    // transfer up and moves the screen from INFORMAR to CONCLUIR.
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(t.LBLPROCESSO->text(), "CONCLUIR");
    // The list pages 7 and 8 give way to the transfer's own. Pages 0 to 3 also appear in the
    // packaging release, the refusal and the reversal, which add 5, 4 and 7 where this receipt
    // adds 6.
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), (QList<int>{0, 1, 2, 3, 6}));
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    for (const char* m : {"FRAPRENOTA_RME", "FRAENVIO_DETALHE", "FRADEPTO_SETOR"}) EXPECT_FALSE(t.habilitado(m)) << m;
    EXPECT_TRUE(t.habilitado("FRAPRODUTOS"));
    EXPECT_TRUE(t.visivel("FRASTATUS_MERIDANO"));
    EXPECT_EQ(t.LBLRME->text(), "4101");
    EXPECT_EQ(t.LBLSPS->text(), "289");
    EXPECT_EQ(t.LBLSTATUS_MERIDANO->text(), "AGUARDA LABORATORIO RECEBER");
    EXPECT_EQ(t.LBLTIPO_RME->text(), "5-ORDEM DE SERVICO-PRODUTOS DIVERGENTE P/REPARO");
    EXPECT_EQ(t.LBLFC_DT_HR_EM_RME->text(), "TECNICO SETE - 15/12/2026 - 09:00:00");
    EXPECT_EQ(t.LBLFC_DT_HR_ENVIO->text(), "TECNICO SETE - 15/12/2026 - 09:00:00");
    // The receipt's stamp is the present moment as the test sets it, since the receipt is being
    // made now; the emission and sending stamps above are those of the transfer.
    EXPECT_EQ(t.LBLFC_DT_HR_EM_LDP->text(), AGORA);
    EXPECT_EQ(t.CMBDESTINO_PSS->text(), "10-LABORATORIO");
    EXPECT_EQ(t.CMBNOME_DEPTO->text(), "LABORATORIO");
    EXPECT_EQ(t.CMBNOME_SETOR->text(), "LAB NOTEBOOK");
    EXPECT_EQ(t.CMBTIPO_ENTREGA->text(), "2-ELEVADOR");
    EXPECT_EQ(t.TXTOBS_ENVIO->text(), "URGENTE");
    EXPECT_EQ(t.LBLEMISSOR_DEPTO_SETOR->text(), QStringLiteral("Depto .: 15-CTRL PRODUÇÃO Setor .:6-RSTR"));
    // This transfer goes from its issuer to its destination with no department between, which the
    // route spells out instead of leaving the label blank.
    EXPECT_EQ(t.LBLPASSAGEM_DEPTO_SETOR->text(), QStringLiteral("NÃO TEM"));
    EXPECT_EQ(t.LBLDESTINO_DEPTO_SETOR->text(), "Depto .: 4-LABORATORIO INTERNO ");
    // the route's captions, and what the item counts tell
    for (auto [rotulo, legenda] :
         {std::pair{"LBLMEMISSOR", "EMISSOR"}, {"LBLMPASSAGEM", "PASSAGEM"}, {"LBLMDESTINATARIO", "DESTINO"}})
        EXPECT_EQ(t.legenda(rotulo), legenda);
    for (const QLabel* contagem : {t.LBLITEMS, t.LBLQTDEITEMS})
        EXPECT_EQ(contagem->toolTip(), QStringLiteral("INFORMA O TOTAL DE ITEMS EXISTENTES NA COTAÇÃO"));
    EXPECT_EQ(itens(*t.CMBPOSICAO_LDP), (QStringList{"LIBERADO", QStringLiteral("NÃO CONFORME")}));
    EXPECT_EQ(t.GRIDRELDADOS->Cols(), 19);
    EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(0, 18), "SPS");
    EXPECT_EQ(coluna(*t.GRIDRELDADOS, 7), (QStringList{"4301", "4302"}));
    // The counter agrees with the two item rows, 4301 and 4302, in the grid.
    EXPECT_EQ(t.CONTADOR_ITENS, 2);
    for (const char* b : {"BtSair", "BTCANCELAR"}) EXPECT_TRUE(t.visivel(b)) << b;
    EXPECT_FALSE(t.visivel("BTREIMPRIMIR"));

    // back at the start the workflow is shown; the frames shown read-only stay locked
    clicar(t, "BTCANCELAR");
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), QList<int>{7});
    EXPECT_FALSE(t.habilitado("FRAENVIO_DETALHE"));
}

TEST_F(TelaRme, AStoredTransferWithoutATypeLeavesTheTypeListAsItIs)
{
    // The row has a NULL type and no companion row in DEREC_RME_POSICAO, so one transfer exercises
    // both absences.
    suporte::executar(
        "INSERT INTO DEREC_RME (RME, IDtRME, IDtPSS, CUS, DT_EM, SPS, SIT_REG) VALUES (4108, NULL, 77, 55, "
        "'2026-12-17', 777, 'E')");
    DEREC_FRMPSS_RME& t = abrir();
    processo(t, "LB01-RECEBER RME NO LABORATORIO");
    const QString tipo = QStringLiteral("5-ORDEM DE SERVICO-PRODUTOS DIVERGENTE P/REPARO");
    t.CMBTIPO_RME->setTextValue(tipo);
    t.LBLRME->setText("4108");
    mensagens.esperar(receiving::SEM_ITENS_RME);
    // Called directly, with the number already in LBLRME, so the search box and its checks play no
    // part. The transfer has no items either, hence the message announced before it.
    t.MOSTRAR_DADOS();
    // A NULL type empties LBLIDtRME and LBLTIPO_RME but does not touch the list, which keeps the
    // text set before the call. The columns that do hold values, such as SPS 777, are shown as
    // usual.
    EXPECT_EQ(t.CMBTIPO_RME->text(), tipo);
    EXPECT_EQ(t.LBLIDtRME->text(), "");
    EXPECT_EQ(t.LBLTIPO_RME->text(), "");
    EXPECT_EQ(t.LBLIDtPSS->text(), "77");
    EXPECT_EQ(t.LBLSPS->text(), "777");
    EXPECT_EQ(t.CMBDESTINO_PSS->text(), "") << "no position row: no destination";
}

TEST_F(TelaRme, ANumberThatIsNoTransferGetsTheGatesMessageAndShowsNothing)
{
    DEREC_FRMPSS_RME& t = abrir();
    processo(t, "LB01-RECEBER RME NO LABORATORIO");
    teclar(t, "TXTNUMERO", 13);  // nothing typed: nothing happens
    EXPECT_EQ(G_VER, "VER");
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), (QList<int>{7, 8}));
    // The first number is above 2,147,483,647, the largest signed 32-bit value, so the lookup has
    // to cope with it and still answer "not found"; the second is of ordinary size. Both must end
    // the same way.
    for (const char* n : {"9999999999", "4105"}) {
        SCOPED_TRACE(n);
        t.TXTNUMERO->clear();
        mensagens.esperar(NAO_LOCALIZADO, INFORMACAO);
        numero(t, n);
        // The refused number stays in LBLRME, so a filled label does not mean that a transfer was
        // found; LBLPROCESSO at SEL and the unchanged pages tell that.
        EXPECT_EQ(t.LBLRME->text(), n);
        EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
        EXPECT_EQ(abasVisiveis(*t.TABGERAL), (QList<int>{7, 8}));
    }
    // pasted text that is no number
    t.TXTNUMERO->setText("41 01");
    // setText puts the text in without keystrokes, so the filter that dropped the letter from
    // "41a01" does not act and the space reaches the lookup.
    mensagens.esperar(NAO_LOCALIZADO, INFORMACAO);
    teclar(t, "TXTNUMERO", 13);
    // The space is kept. Were it stripped, the text would become 4101, an existing transfer, and
    // the wrong screen would open.
    EXPECT_EQ(t.LBLRME->text(), "41 01");
}

TEST_F(TelaRme, PackagingReleaseShowsThePassageAndTheCertificationOffersTheRelease)
{
    // Gives 4102 the SPS under which the EB02 list is expected to show it; this has to precede
    // processo, which fills the list.
    suporte::executar("UPDATE DEREC_RME SET SPS = 497 WHERE RME = 4102");
    DEREC_FRMPSS_RME& t = abrir("MNU_RME_EMBALAGEM");
    processo(t, QStringLiteral("EB02-LIBERAR RME P/EXPEDIÇÃO"));
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), QStringList{"4102"});
    numero(t, "4102");
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), (QList<int>{0, 1, 2, 3, 5}));
    EXPECT_EQ(abasVisiveis(*t.TABPASSAGEM), (QList<int>{0, 1}));
    // The passage has two inner pages and opens on the second. What came with the transfer is
    // locked, while the frame for the release accepts input.
    EXPECT_EQ(t.TABPASSAGEM->Tab(), 1);
    EXPECT_FALSE(t.habilitado("FRAPRENOTA_PASSAGEM"));
    EXPECT_TRUE(t.habilitado("FRAPRENOTA_PASSAGEM_RECEBER_OK"));
    EXPECT_EQ(t.LBLFC_DT_HR_EM_EPP->text(), AGORA);
    EXPECT_EQ(t.LBLSIT_ITEM->text(), "OK");
    suporte::escolherAba(t, "TABGERAL", 5);
    EXPECT_EQ(t.CHKOK->Value(), 0);
    // The box goes from 0 to ticked, and that brings the release button up.
    clicar(t, "CHKOK");
    EXPECT_TRUE(t.visivel("BTLIBERAR"));
    t.CHKOK->setValue(2);  // grey: the button stays as it is
    EXPECT_TRUE(t.visivel("BTLIBERAR"));
    clicar(t, "CHKOK");
    clicar(t, "CHKOK");
    // The button follows the box in both directions: once the two clicks have cleared the tick,
    // the release is withdrawn.
    EXPECT_FALSE(t.visivel("BTLIBERAR"));
}

TEST_F(TelaRme, TheRefusalListsGiveTheirCodesAndOfferTheirButtons)
{
    // SIT_LDP '2' is what makes 4106 a refused transfer for the CP07 list, so it is stored before
    // the process is chosen.
    suporte::executar("UPDATE DEREC_RME_POSICAO SET SIT_LDP = '2' WHERE RME = 4106");
    DEREC_FRMPSS_RME& t = abrir("MNU_RME_CTRLP");
    processo(t, "CP07-RECEBER RME RECUSADO");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), QStringList{"4106"});
    numero(t, "4106");
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), (QList<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(t.CMBRECUSA->text(), "MATERIAL AVARIADO") << "the stored reason, outside the list";
    EXPECT_EQ(t.LBLFC_DT_HR_RNCP->text(), "TECNICO OITO - 15/12/2026 - 16:30:00");
    EXPECT_EQ(itens(*t.CMBPOSICAO_PSS_LNCP), (QStringList{QStringLiteral("NÃO CONFORME"), "OK-LIBERADO"}));
    suporte::escolherAba(t, "TABGERAL", 4);

    // the reasons (listed when the material is refused) are chosen, never typed
    for (const char* r : {"MATERIAL DIVERGENTE", "MATERIAL AVARIADO"}) t.CMBRECUSA->AddItem(r);
    digitar(t, "CMBRECUSA", "m");
    // Both reasons begin with "M", and "MATERIAL DIVERGENTE" was added first; a box that searched
    // by letter would have jumped to it. The stored reason must survive the key.
    EXPECT_EQ(t.CMBRECUSA->text(), "MATERIAL AVARIADO");
    // A reason that came with the transfer does not offer the refusal; choosing one from the list
    // does, and also sets LBLsRNCP.
    EXPECT_FALSE(t.visivel("BTRECUSAR"));
    escolherTexto(t, "CMBRECUSA", "MATERIAL DIVERGENTE");
    EXPECT_EQ(t.LBLsRNCP->text(), "1");
    EXPECT_TRUE(t.visivel("BTRECUSAR"));

    escolherTexto(t, "CMBPOSICAO_PSS_LNCP", "OK-LIBERADO");
    EXPECT_EQ(t.LBLSIT_LNCP->text(), "1");
    EXPECT_TRUE(t.visivel("BTLIBERAR"));
    t.CMBPOSICAO_PSS_LNCP->AddItem("OUTRA");
    escolherTexto(t, "CMBPOSICAO_PSS_LNCP", "OUTRA");
    // An entry outside the known positions gives "0" and does not keep the "1" of the choice
    // before it.
    EXPECT_EQ(t.LBLSIT_LNCP->text(), "0");
}

TEST_F(TelaRme, TheReversalModeShowsItsPageAndTheReprintItsButton)
{
    DEREC_FRMPSS_RME& t = abrir();
    clicar(t, "MNU_ESTORNAR");
    processo(t, "ES01-ESTORNAR RME");
    numero(t, "4101");
    // Page 7 serves two purposes: it holds the result list elsewhere and the reversal here, so
    // FRAESTORNAR and FRARESULTADO must never show together.
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), (QList<int>{0, 1, 2, 3, 7}));
    EXPECT_EQ(t.TABGERAL->TabCaption(7), "Estornar");
    EXPECT_TRUE(t.visivel("FRAESTORNAR"));
    EXPECT_FALSE(t.visivel("FRARESULTADO"));
    EXPECT_FALSE(t.visivel("BTREIMPRIMIR"));
    suporte::escolherAba(t, "TABGERAL", 7);
    // The reason and justification are filled in just to be abandoned by the cancel; they give the
    // emptiness checks below something that could have been left behind.
    escolherTexto(t, "CMBJUSTIFICATIVA", "RME ENVIADO EM DUPLICIDADE");
    suporte::digitar(t, "TXTJUSTIFICATIVA", "DO RME ANTERIOR");
    clicar(t, "BTCANCELAR");
    EXPECT_EQ(t.TABGERAL->TabCaption(7), "Estornar") << "for the rest of the screen's life";
    // the next transfer shown for reversal starts with no reason nor justification of the one before
    processo(t, "ES01-ESTORNAR RME");
    // The same transfer again, so blank boxes can be put down to the reset on showing it and not
    // to a different transfer's data. LBLCES is emptied along with the two boxes.
    numero(t, "4101");
    EXPECT_EQ(t.CMBJUSTIFICATIVA->text(), QString());
    EXPECT_EQ(t.TXTJUSTIFICATIVA->text(), QString());
    EXPECT_EQ(t.LBLCES->text(), QString());
    clicar(t, "BTCANCELAR");

    clicar(t, "MNU_REIMPRIMIR");
    processo(t, "RI01-REIMPRIMIR RME");
    numero(t, "4101");
    EXPECT_TRUE(t.visivel("BTREIMPRIMIR"));
}

TEST_F(TelaRme, TheEntryChecksOfEachStep)
{
    // The messages are put together as this opening, the name of the missing field and one of the
    // two endings below.
    const QString ausente = QStringLiteral("Informação Obrigatoria Ausente !! ");
    const QString fimUm =
        QStringLiteral(" !! não Foi Informado * Informação Obrigatoria!,Por Favor Informe a Informação Solicitada");
    // Differs from fimUm by one letter, "Obrigatorio" for "Obrigatoria", and goes with
    // tituloLista. The texts are compared as they stand, so the two must not be merged.
    const QString fimLista =
        QStringLiteral(" !! não Foi Informado * Informação Obrigatorio!,Por Favor Informe a Informação Solicitada");
    const QString tituloUm = QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario");
    const QString tituloLista = QStringLiteral("Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario");
    DEREC_FRMPSS_RME& t = abrir();
    // Puts the screen at a step by writing its two labels, lets preparar fill the fields, runs
    // CONSISTE and returns G_VER. The same screen serves every call, so fields filled in one case
    // are still there in the next.
    const auto checar = [&](const char* processo, const char* pse, std::function<void()> preparar) {
        t.LBLPROCESSO->setText(processo);
        t.LBLPSE->setText(pse);
        preparar();
        t.CONSISTE();
        return G_VER;
    };
    // A send with nothing missing: each list gets its text and, separately, the code label that
    // goes with it. The cases below start from this and take one piece away.
    const auto envioCompleto = [&] {
        t.CMBTIPO_RME->setTextValue("5-ORDEM DE SERVICO-PRODUTOS DIVERGENTE P/REPARO");
        t.LBLIDtRME->setText("5");
        t.CMBTIPO_ENTREGA->setTextValue("2-ELEVADOR");
        t.LBLIDtENTREGA->setText("2");
        t.CMBTIPO_ENVIO->setTextValue("1-NORMAL");
        t.LBLIDtENVIO->setText("1");
        t.CMBDESTINO_PSS->setTextValue("10-LABORATORIO");
        t.LBLdPSS->setText("10");
        t.CMBNOME_SETOR->setTextValue("LAB NOTEBOOK");
        t.LBLcSetor->setText("21");
    };

    mensagens.esperar(ausente + QStringLiteral("Posição do Recebimento do Material") + fimUm, EXCLAMACAO, tituloUm);
    EXPECT_EQ(checar("CONCLUIR", "213", [] {}), "VER");

    // the expedition's, the tooling shop's and quality control's receipts need the position at the
    // destination, which releases the transfer or refuses it back
    for (const char* pse : {"217", "1541", "5950"}) {
        mensagens.esperar(ausente + QStringLiteral("Posição do Destinatario") + fimUm, EXCLAMACAO, tituloUm);
        EXPECT_EQ(checar("CONCLUIR", pse, [] {}), "VER") << pse;
    }

    mensagens.esperar(ausente + QStringLiteral("Posição do Recebimento da Recusa") + fimUm, EXCLAMACAO, tituloUm);
    EXPECT_EQ(checar("CONCLUIR", "230", [] {}), "VER") << "every department's receipt of a refusal";

    // The complete send passes, which shows that the refusals after it come from the one field
    // each of them changes. The empty result after several "VER" also shows that CONSISTE clears
    // G_VER.
    EXPECT_EQ(checar("CONCLUIR", "209", envioCompleto), "");
    mensagens.esperar(QStringLiteral("POR FAVOR SELECIONE UM DEPTO,SE  DESEJA ENVIAR"), INFORMACAO,
                      QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO-INFORMAÇÃO OBRIGATORIA AUSENTE"));
    EXPECT_EQ(checar("CONCLUIR", "209", [&] { t.CMBNOME_SETOR->setTextValue("TODOS"); }), "VER");

    mensagens.esperar(ausente + QStringLiteral("Setor do Departamento") + fimLista, EXCLAMACAO, tituloLista);
    EXPECT_EQ(checar("CONCLUIR", "209",
                     [&] {
                         envioCompleto();
                         // The text "LAB NOTEBOOK" stays while its code goes, and the send is
                         // refused: the check relies on the code, not on what the list displays.
                         // The box is then emptied and given TabIndex 0.
                         t.LBLcSetor->clear();
                     }),
              "VER");
    EXPECT_EQ(t.CMBNOME_SETOR->text(), "");
    EXPECT_EQ(t.TabIndex("CMBNOME_SETOR"), 0);

    mensagens.esperar(ausente + QStringLiteral("Tipo de RME") + fimLista, EXCLAMACAO, tituloLista);
    EXPECT_EQ(checar("CONCLUIR", "227",
                     [&] {
                         // Needed again because the case before left the sector empty; without it
                         // the type would not be the only gap.
                         envioCompleto();
                         t.LBLIDtRME->clear();
                     }),
              "VER");
    // The refusal also brings forward page 3.
    EXPECT_EQ(t.TABGERAL->Tab(), 3);

    // quality control's send: a marked unit of the 52S customer without its label
    t.LBLPRC->setText("97605");
    Grade& g = *t.GRIDDADOS;
    g.setCols(35);
    // One heading row and three units.
    g.setRows(4);
    const struct {
        const char *marca, *os, *etiqueta, *s52;
    } linhas[] = {{"SIM", "3001", "IBM", "52S-1"}, {"", "3002", "IBM", ""}, {"SIM", "3003", "IBM", ""}};
    // the units the material list showed, and the user's marks
    t.materialMostrado.clear();
    // Grid row l + 1 belongs to materialMostrado[l], since row 0 is the heading. The unit's data
    // is set in the vector and the user's mark in column 0, so both must keep the same order.
    for (int l = 0; l < 3; ++l) {
        receiving::LinhaMaterialRme m;
        m.NR_CTRL = linhas[l].os;
        m.ETIQUETA = linhas[l].etiqueta;
        m.IBM_52S = linhas[l].s52;
        t.materialMostrado.push_back(m);
        g.setTextMatrix(l + 1, 0, linhas[l].marca);
    }
    mensagens.esperar("Por Favor Verifique a OS 3003 Esta sem 52S Informada");
    // Of the three units, 3001 is marked and has its 52S, 3002 lacks it but is not marked, and
    // 3003 is marked without it; so 3003 is the one named. The same rows pass under 5955, where
    // this check does not apply.
    EXPECT_EQ(checar("CONFIRMAR", "5956", [] {}), "VER");
    EXPECT_EQ(checar("CONFIRMAR", "5955", [] {}), "");

    mensagens.esperar(ausente + QStringLiteral("Justificativa do Estorno") + fimUm, EXCLAMACAO, tituloUm);
    // The reason is chosen but the written justification is still empty, and a reversal needs
    // both.
    EXPECT_EQ(checar("ESTORNAR", "9440", [&] { t.CMBJUSTIFICATIVA->setTextValue("ENVIO INDEVIDO"); }), "VER");
    EXPECT_EQ(checar("AT.ESPECIFICO", "225", [] {}), "") << "a word outside the checks passes";
}

}  // namespace
