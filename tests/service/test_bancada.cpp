// The technician bench driven as the technician drives it: opened from the main window, the
// search and the work list, the load of an order, the pages and buttons by status, the checks,
// the idle timer, the budget bench's return and the exit.

#include "bancada_teste.h"

#include "service/budget/KORVANTE_FRMORCA_TECNICO.h"

#include "core/ABERTURA.h"
#include "core/sessao.h"
#include "registers/telas.h"
#include "platform/globais.h"
#include "services/status_fluxo.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using bancada::NAO_LOCALIZADA;
using service::KORVANTE_FRMTECNICO;

namespace {

// Text and title of the idle question, used together by the idle-timer test. The capitals, the run
// of exclamation marks and the spaces belong to the expected text, so a change of wording in the
// bench has to be repeated here.
const QString OCIOSO = QStringLiteral(
    "ATENÇÃO !!!!!!!! Acesso Ocioso do Sistema !!!! O Sistema Detectou que o Mesmo Ficou um Bom Tempo Sem Utilização");
const QString TITULO_OCIOSO = QStringLiteral("Atenção Tecle SIM P/ENCERRAR o Sistema e NÃO Para CONTINUAR UTILIZANDO");

using Bancada = bancada::Teste;

// Pins the state the start page is left in. The other tests build on it: they search from here,
// and BTCANCELAR brings the bench back to the process word INICIAR between two orders.
TEST_F(Bancada, TheTechnicianOpensTheStartPageFromTheMainWindow)
{
    KORVANTE_FRMTECNICO& b = abrir();
    // An ASSERT, because the next line indexes the first opening; with an EXPECT an empty list
    // would be read out of range instead of ending the test.
    ASSERT_EQ(telas.aberturas().size(), 1u);
    EXPECT_EQ(telas.aberturas()[0].tela, "KORVANTE_FRMTECNICO");
    EXPECT_EQ(G_FORM_ATUAL, "TECNICO");
    // Written with the tilde for the bench itself. The tests that open other screens from here
    // expect "NAO" without it, so a comparison has to use the right spelling for the moment.
    EXPECT_EQ(G_OCIOSO, QStringLiteral("NÃO"));
    EXPECT_EQ(b.windowTitle(), "PAGINA INICIAL");
    EXPECT_EQ(b.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(b.LBLPSE->text(), "175");
    EXPECT_EQ(b.LBLCFS->text(), "88");
    EXPECT_EQ(b.LBLSELECAO->text(), "BANCADA TECNICA");
    EXPECT_EQ(b.LBLPRC->text(), "88101");
    EXPECT_EQ(b.LBLCODTEC->text(), "7");
    EXPECT_EQ(b.CMBOPSERVICO->text(), QStringLiteral("OSE - ORDEM DE SERVIÇO EXTERNO"));
    EXPECT_EQ(b.CMBOPSERVICO->ListCount(), 3);

    // internal-control search, light green
    EXPECT_TRUE(b.OPTCTRLI->Value());
    EXPECT_EQ(b.LBLCTRL->text(), "CTRLI");
    EXPECT_EQ(b.LBLMOSTRAOS->text(), "CONTROLE INTERNO");
    // Colours are held with red in the lowest byte, then green, then blue. 0xC0FFC0 reads the same
    // in both directions; the order matters for 0xC0FFFF, a light yellow, and for 0xFF, pure red.
    EXPECT_EQ(b.LBLMOSTRAOS->BackColor(), 0xC0FFC0);
    EXPECT_EQ(b.LBLAJUDA->text(), "INFORME O NUMERO DO CTRL INTERNO PXXXXXX , TECLE ENTER");

    // his own workflow rows of the bench's process, not user 8's nor a closed one
    EXPECT_TRUE(b.visivel("GRIDDADOS"));
    EXPECT_FALSE(b.visivel("TABGERAL"));
    // Compared as a set, so the test does not depend on the order in which the list shows its
    // rows.
    EXPECT_EQ(ordensDaLista(b), (std::set<QString>{"1002", "1003"}));
    EXPECT_EQ(b.GRIDDADOS->TextMatrix(0, 0), "NR OS");
    EXPECT_EQ(b.GRIDDADOS->TextMatrix(0, 9), "STATUS DO PROCESSO MERIDANO");

    // A list comparison: both the buttons shown and their sequence as botoes() returns them must
    // match, so a button too many fails just like one that is absent.
    EXPECT_EQ(botoes(b), QStringList({"BTPRODUCAO", "BTDOCTEC", "BTCTRLETECNICO", "BTOS", "BTORCA", "BTLAUDOTECNICO",
                                      "BTSAIR", "BTAJUDA"}));
}

// The work list holds the technician's service orders only: another document's workflow row
// waiting for the bench (a receipt protocol's) is no order to open.
TEST_F(Bancada, TheWorkListHoldsOnlyServiceOrders)
{
    // The row copies what makes an order appear in the list: process 175, user 7 and a live
    // record. CTRL 'RMR' is what sets it apart, so a list that filtered without the document kind
    // would show a third entry, 900.
    executar(
        "INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, IDflx, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, HR_EM, SPS, "
        "SIT_REG) VALUES ('RMR', 900, 4, 'RMR AGUARDA TECNICO', 'NORMAL', 175, 7, '2026-12-05', '12:00:00', 201, 'E')");
    KORVANTE_FRMTECNICO& b = abrir();
    EXPECT_EQ(ordensDaLista(b), (std::set<QString>{"1002", "1003"}));
}

TEST_F(Bancada, TheNumberFieldTakesOnePAsAControlNumberAndOnlyDigitsAsAnOrderNumber)
{
    KORVANTE_FRMTECNICO& b = abrir();
    // Typed key by key, so the filter sees each character: p becomes P, the second P is refused, 1
    // is taken, and the comma, the point and the X are dropped. What remains is P1.
    digitar(b, "TXTNUMERO", "pP1,.X");
    EXPECT_EQ(b.TXTNUMERO->text(), "P1");
    // Key code 8 is Backspace. It takes the 1 off P1 and also lifts the block on a further P, so
    // the P typed next gives PP.
    teclar(b, "TXTNUMERO", 8);
    digitar(b, "TXTNUMERO", "P");
    EXPECT_EQ(b.TXTNUMERO->text(), "PP") << "Backspace lets one P more through";

    clicar(b, "OPTOS");
    EXPECT_EQ(b.LBLCTRL->text(), "OS");
    EXPECT_EQ(b.LBLMOSTRAOS->BackColor(), 0xC0FFFF);
    EXPECT_EQ(b.TXTNUMERO->text(), "") << "choosing the order mode empties the field";
    // Order mode takes digits alone: from 10a0Pz2 the letters a, P and z fall out and 1002 is
    // left.
    digitar(b, "TXTNUMERO", "10a0Pz2");
    EXPECT_EQ(b.TXTNUMERO->text(), "1002");

    // a scanned serial may carry any letter, also P
    clicar(b, "OPTSERIE");
    EXPECT_EQ(b.TXTNUMERO->text(), "1002") << "the serial mode keeps the text";
    // Emptied by hand, since the switch to serial mode left 1002 in the field and the typed serial
    // would otherwise be added to it.
    b.TXTNUMERO->clear();
    // Serial mode still raises letters to capitals and drops the point, but keeps the hyphen and
    // both P's: sp-p9. becomes SP-P9.
    digitar(b, "TXTNUMERO", "sp-p9.");
    EXPECT_EQ(b.TXTNUMERO->text(), "SP-P9");
}

TEST_F(Bancada, EnterOnAnEmptyFieldAsksForTheNumberOfTheMode)
{
    KORVANTE_FRMTECNICO& b = abrir();
    // The expected message is announced before the key press, because the dialog comes up while
    // Enter (key code 13) is still being handled. The same order holds wherever esperar is used.
    mensagens.esperar("FAVOR INFORMAR O NUMERO DO CONTROLE INTERNO");
    teclar(b, "TXTNUMERO", 13);
    clicar(b, "OPTOS");
    mensagens.esperar("FAVOR INFORMAR O NUMERO DA OS");
    teclar(b, "TXTNUMERO", 13);
    clicar(b, "OPTSERIE");
    mensagens.esperar("FAVOR INFORMAR O NUMERO DE SERIE DO EQUIPAMENTO");
    teclar(b, "TXTNUMERO", 13);
    clicar(b, "OPTORDEMPRODUCAO");
    teclar(b, "TXTNUMERO", 13);  // nothing for the production order
    EXPECT_EQ(b.LBLPROCESSO->text(), "INICIAR");
}

// Status 201 skips the selection step: the search leads at once to the process word INICIO and
// process 250, with Salvar on offer. An order in work or stopped comes up as SEL instead, as the
// tests for 1002 and 1003 show.
TEST_F(Bancada, AUnitInTheQueueOpensStraightIntoWork)
{
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "4711");
    EXPECT_EQ(b.LBLOS->text(), "1001");
    EXPECT_EQ(b.LBLPROCESSO->text(), "INICIO");
    EXPECT_EQ(b.LBLPSE->text(), "250");
    EXPECT_EQ(b.LBLSPS->text(), "201");
    EXPECT_EQ(botoes(b), QStringList({"BtSalvar", "BTCANCELAR", "BTSAIR", "BTAJUDA"}));
    EXPECT_TRUE(b.visivel("TABGERAL"));
    EXPECT_EQ(b.TABGERAL->Tab(), KORVANTE_FRMTECNICO::ABA_ORDEM);
    EXPECT_TRUE(b.TABGERAL->TabVisible(KORVANTE_FRMTECNICO::ABA_INICIO));
    EXPECT_TRUE(b.visivel("FRAHELP"));
    EXPECT_FALSE(b.visivel("FRAOS"));
    // the order's page in front, the line under the pages says where Salvar waits
    EXPECT_TRUE(b.visivel("LBLMSGTECNICO"));
    EXPECT_EQ(b.legenda("LBLMSGTECNICO"),
              QStringLiteral("CONFIRA A ORDEM DE SERVIÇO, NA ABA INICIAR REPARO MARQUE OS ITEMS CERTIFICADOS E TECLE "
                             "SALVAR PARA INICIAR O REPARO"));
    // The log row serves as a counter of drawings: showing the status writes one, so a load that
    // went through the display twice would leave two.
    EXPECT_EQ(contar("MERIDANO_LOG_DETALHE", "ACAO = 'MOSTRAR STATUS'"), 1) << "drawn once";
}

TEST_F(Bancada, AnOrderInWorkShowsItsDataGridsStripAndSteps)
{
    // The technician stored on the order is made 8 while user 7 is logged in, so the 7 expected in
    // LBLCODTEC can come from the session alone. The other two values feed the product and order
    // situation labels checked below.
    executar("UPDATE os_arquivo_posicao SET CF_TEC = 8, S_PROD = 1, SIT_OS = 2 WHERE NR_OS = 1002");
    executar("UPDATE osztr_sitproduto SET SITUACAO = 'EM REPARO' WHERE S_PROD = '1'");
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004712");
    EXPECT_EQ(b.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(b.LBLOS->text(), "1002");
    EXPECT_EQ(b.LBLSPS->text(), "215");
    EXPECT_EQ(b.LBLSPS_NEW->text(), "215");
    EXPECT_EQ(b.LBLSTATUSMERIDANO->text(), "EM MANUTENCAO");
    EXPECT_EQ(b.LBLCODTEC->text(), "7") << "the user who takes the steps, not the technician who worked on it before";
    EXPECT_EQ(b.LBLSPROD->text(), "1");
    EXPECT_EQ(b.LBLSTATUS_PRODUTO->text(), "EM REPARO");
    EXPECT_EQ(b.LBLSITOS->text(), "2");
    EXPECT_EQ(b.LBLSTATUSOS->text(), "OS EM ANDAMENTO");  // the installation's text of the order situation
    EXPECT_EQ(b.LBLNOMEPRODUTO->text(), "PLACA DE SERVICO T1");
    EXPECT_EQ(b.LBLPN_CLIENTE->text(), "PN-T1");
    EXPECT_EQ(b.LBLCOBRAPARTNUMBER->text(), "PN-T1");
    EXPECT_EQ(b.LBLTIPOEQUIPA->text(), "3");
    EXPECT_EQ(b.LBLPM->text(), "S");
    EXPECT_EQ(b.LBLCTRLINTERNO->text(), "P004712");
    EXPECT_EQ(b.LBLSERIE->text(), "SN-A2");
    EXPECT_EQ(b.LBLSERIAL_CLIENTE->text(), "SC-1002");
    EXPECT_EQ(b.LBLCCSP->text(), "19");
    EXPECT_EQ(b.LBLNOMECCSP->text(), "GARANTIA");
    EXPECT_EQ(b.LBLCS->text(), "2");
    EXPECT_EQ(b.LBLSITITEM->text(), "OK");
    EXPECT_EQ(b.LBLSITITEM->BackColor(), 0xC0FFC0);
    EXPECT_FALSE(b.visivel("LBLPNCORRETO"));
    EXPECT_EQ(b.LBLTIPORAZAO->text(), "CLIENTE");
    EXPECT_EQ(b.LBLCLIENTE->text(), "CLIENTE CEM LTDA");
    EXPECT_EQ(b.LBLCRS->text(), "100");
    EXPECT_EQ(b.LBLIDtRS->text(), "1");
    EXPECT_EQ(b.LBLIBM->text(), "N");
    EXPECT_EQ(b.LBLCOBRA->text(), "N");
    EXPECT_EQ(b.LBLIDtOpFiscal->text(), "0");
    EXPECT_EQ(b.LBLDATAENTRADA->text(), "01/12/2026");
    // Days since the entry, counted to the test's current date: from 01/12/2026 to 17/12/2026 is
    // 16. The finishing test shows the same 17/12/2026 as the end of the repair.
    EXPECT_EQ(b.LBLDIAS->text(), "16");
    EXPECT_EQ(b.LBLOSMASTER->text(), "0");
    EXPECT_EQ(b.LBLSPS_MASTER->text(), "0");
    EXPECT_EQ(b.LBLNR_CTRLEPF->text(), "0");
    // the latest work period is the one shown
    EXPECT_EQ(b.LBLDATAIREPTEC->text(), "04/12/2026");
    EXPECT_EQ(b.LBLHORAIREP->text(), "14:00:00");

    // Rows() counts the heading row as well, so 5 means four entries and data starts at row 1. By
    // the same count the parts grid with 1 row holds its headings and nothing else.
    EXPECT_EQ(b.GRIDRELSERVICO->Rows(), 5);
    EXPECT_EQ(b.GRIDRELSERVICO->TextMatrix(1, 2), "OS ABERTA");
    EXPECT_EQ(b.GRIDFICHATEC->Rows(), 4);
    EXPECT_EQ(b.GRIDPEDIDO->Rows(), 1) << "no parts sold";
    EXPECT_EQ(b.GRIDPEDIDO->TextMatrix(0, 0), "IDpOSVDA");
    EXPECT_EQ(contar("MERIDANO_LOG_DETALHE", "ACAO = 'MOSTRAR STATUS' AND FORMULARIO = 'TECNICO' AND CUS = 7"), 1);

    // the strip: each stage by its letter, the caption behind them
    const QString faixa = services::DESCREVER_STATUS_FLUXO(215);
    // The status description is positional: characters 0 to 17 are one letter for each of the 18
    // stages, and the caption starts at 18. A gives green (0xC000), L gives orange (33023 is
    // 0x80FF, red 255 and green 128), and any other letter gives red. A change in the length of
    // the letter part would shift the caption too.
    for (int n = 0; n < 18; ++n) {
        const long long cor = faixa[n] == 'A' ? 0xC000 : faixa[n] == 'L' ? 33023 : 0xFF;
        EXPECT_EQ(b.LBLMS[n]->BackColor(), cor) << n;
    }
    EXPECT_EQ(b.LBLSTATUSPARADO->text(), faixa.mid(18, 40));

    EXPECT_EQ(botoes(b), QStringList({"BTREPARO", "BTPARAR", "BtRetirar", "BTSUPORTE", "BTOIP", "BTCANCELAR", "BTSAIR",
                                      "BTAJUDA"}));
    EXPECT_TRUE(b.visivel("TABGERAL"));
    EXPECT_EQ(b.TABGERAL->Tab(), KORVANTE_FRMTECNICO::ABA_ORDEM);
    EXPECT_TRUE(b.TABGERAL->TabVisible(KORVANTE_FRMTECNICO::ABA_PEDIDO));
    EXPECT_FALSE(b.TABGERAL->TabVisible(KORVANTE_FRMTECNICO::ABA_FIM));
    EXPECT_TRUE(b.visivel("FRAMOSTRA"));
    EXPECT_FALSE(b.visivel("GRIDDADOS"));

    // without internal production orders for the product, no OIP button
    executar("UPDATE sis_produto_servico SET PM = 'N' WHERE CODPROD = 10");
    // Back to the start page and in again, so that the order is loaded afresh and the changed PM
    // is read; the first load had it as S.
    clicar(b, "BTCANCELAR");
    EXPECT_EQ(b.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(b.LBLCODTEC->text(), "7");
    pesquisar(b, "P004712");
    EXPECT_FALSE(b.visivel("BTOIP"));
}

// The unit's external-repair record: the live one, else the last one closed; none shows 0.
TEST_F(Bancada, TheUnitsLiveExternalRepairRecordIsShown)
{
    KORVANTE_FRMTECNICO& b = abrir();
    struct Caso {
        const char* nome;
        const char* registros;  // the rows of os_ctrlepf of 1002
        const char* numero;
    };
    // In these rows E marks the live record and F a closed one. The first case gives 9 although 12
    // is higher, because 12 is marked X and 5 is closed. The second has no live record, so the
    // higher closed number, 7, wins over 5. In the third the live record belongs to order 1003 and
    // must not show up for 1002.
    const Caso casos[] = {
        {"a closed record and the live one", "(5, 1002, 952, 'F'), (9, 1002, 380, 'E'), (12, 1002, 900, 'X')", "9"},
        {"only closed ones", "(5, 1002, 952, 'F'), (7, 1002, 953, 'F')", "7"},
        {"another unit's", "(9, 1003, 380, 'E')", "0"},
    };
    for (const Caso& c : casos) {
        // Adds the case's name to a failure inside the loop, where the line number alone would not
        // tell which set of rows was in use.
        SCOPED_TRACE(c.nome);
        // Emptied on each pass, or the live record 9 of the first case would still win in the
        // second.
        executar("DELETE FROM os_ctrlepf");
        executar(QStringLiteral("INSERT INTO os_ctrlepf (NR_CTRLEPF, NR_OS, SPS, SIT_REG) VALUES ") +
                 QLatin1String(c.registros));
        pesquisar(b, "P004712");
        EXPECT_EQ(b.LBLNR_CTRLEPF->text(), c.numero);
        // Leaves the order, so that the next pass searches from the start page again.
        clicar(b, "BTCANCELAR");
    }
}

// A refusal leaves the bench ready for another number: the field is emptied and no order is held.
// G_VER carries the outcome, with "VER" for a refusal, the same word that CONSISTE leaves behind.
TEST_F(Bancada, RefusedNumbersEmptyTheField)
{
    KORVANTE_FRMTECNICO& b = abrir();
    mensagens.esperar("POR FAVOR UTILIZE O FORMULARIO DE ORÇAMENTO PARA LANÇAR ESTE PROCESSO ");
    pesquisar(b, "P004714");
    EXPECT_EQ(b.TXTNUMERO->text(), "");
    EXPECT_EQ(b.LBLOS->text(), "0");
    EXPECT_EQ(G_VER, "VER");
    // No status row in the log: the refusal comes before the order is displayed, whereas a
    // successful load writes one.
    EXPECT_EQ(contar("MERIDANO_LOG_DETALHE"), 0);

    // a finished order, and the production-order kind, which has no lookup
    mensagens.esperar(NAO_LOCALIZADA, INFORMACAO);
    pesquisar(b, "4715");
    clicar(b, "OPTORDEMPRODUCAO");
    mensagens.esperar(NAO_LOCALIZADA, INFORMACAO);
    // 1002 is an order that exists and opens in the other modes, so the message here is due to the
    // search kind and not to the number.
    pesquisar(b, "1002");
    EXPECT_EQ(b.TXTNUMERO->text(), "");
}

TEST_F(Bancada, ADivergentItemShowsTheCorrectPartInRed)
{
    // TC = 'S' lets the lookup of the correct part number accept product 11. The second half of
    // the test takes the mark away again and the code falls from 11 to 0.
    executar("UPDATE sis_produto SET TC = 'S' WHERE CODPROD = 11");
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "4716");
    EXPECT_EQ(b.LBLOS->text(), "1006");
    EXPECT_EQ(b.LBLSITITEM->text(), "DIVERGENTE");
    EXPECT_EQ(b.LBLSITITEM->BackColor(), 0xFF);
    EXPECT_TRUE(b.visivel("LBLPNCORRETO"));
    EXPECT_TRUE(b.visivel("LBLMOSTRARPNCORRETO"));
    EXPECT_EQ(b.LBLPNCORRETO->text(), "PN-X9");
    EXPECT_EQ(b.LBLCODPROD_DIV->text(), "11");

    // a part number no live service product carries: the lookup says so, the code is 0
    executar("UPDATE sis_produto SET TC = NULL WHERE CODPROD = 11");
    clicar(b, "BTCANCELAR");
    mensagens.esperar("O PN CLIENTE Divergente Informado Não Possui Cadastro", INFORMACAO,
                      "Aviso ao Usuario do Sistema");
    pesquisar(b, "4716");
    EXPECT_EQ(b.LBLCODPROD_DIV->text(), "0");
}

// Two production orders are loaded in turn. 1012 is for stock: it has no master and no customer,
// so the party labels stay empty. 1007 hangs on master order 1008, whose status 225 is shown
// beside it, and has a customer.
TEST_F(Bancada, AnInternalProductionOrderShowsItsMasterAndAStockProductNoCustomer)
{
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "4722");
    EXPECT_EQ(b.LBLOS->text(), "1012");
    EXPECT_EQ(b.LBLCLIENTE->text(), "PRODUTO DO ESTOQUE");
    EXPECT_EQ(b.LBLTIPORAZAO->text(), "") << "the party labels stay as the start page left them";
    EXPECT_EQ(b.LBLCRS->text(), "");
    EXPECT_EQ(b.LBLOSMASTER->text(), "0");

    clicar(b, "BTCANCELAR");
    pesquisar(b, "4717");
    EXPECT_EQ(b.LBLOS->text(), "1007");
    EXPECT_EQ(b.LBLCCSP->text(), "10");
    EXPECT_EQ(b.LBLOSMASTER->text(), "1008");
    EXPECT_EQ(b.LBLSPS_MASTER->text(), "225");
    EXPECT_EQ(b.LBLTIPORAZAO->text(), "CLIENTE");
}

TEST_F(Bancada, TheWorkListOpensTheOrderClickedAndNothingOnAClickUnderItsRows)
{
    KORVANTE_FRMTECNICO& b = abrir();
    // a click on the grey area under the last row: the current row's unit is not opened
    ASSERT_GT(b.GRIDDADOS->Rows(), 1);
    // Makes a data row current on purpose. A click handler that went by the current row alone
    // would open that order when the empty area below is clicked; the checks that follow show that
    // nothing moves.
    b.GRIDDADOS->setRow(1);
    clicarForaDasLinhas(b, "GRIDDADOS");
    EXPECT_EQ(b.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(b.LBLOS->text(), "");
    EXPECT_EQ(b.TXTNUMERO->text(), "");
    EXPECT_TRUE(b.visivel("GRIDDADOS"));
    EXPECT_TRUE(mensagens.mostradas().empty());

    // The row is looked up by its order number, since its place in the list is not fixed. The
    // search starts below the headings and has no end of its own: it relies on 1003 being listed,
    // which the start page test pins.
    int linha = 1;
    while (b.GRIDDADOS->TextMatrix(linha, 0) != "1003") ++linha;
    // The click lands in column 2, while the order number stands in column 0: the whole row serves
    // to open the order.
    clicarGrade(b, "GRIDDADOS", linha, 2);
    // The list hands over an order number, so the search switches itself from control number to
    // order mode; left in CTRLI, 1003 would be looked up as a control number.
    EXPECT_TRUE(b.OPTOS->Value());
    EXPECT_EQ(b.LBLCTRL->text(), "OS");
    EXPECT_EQ(b.LBLOS->text(), "1003");
    EXPECT_EQ(b.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(botoes(b), QStringList({"BTINICIAR", "BTCANCELAR", "BTSAIR", "BTAJUDA"}));
    EXPECT_TRUE(b.visivel("FRAINFORMACAOTEC")) << "an external order stopped at 221";

    // the start from a stopped status moves to the work page
    clicar(b, "BTINICIAR");
    EXPECT_EQ(b.LBLPROCESSO->text(), "INICIO");
    EXPECT_EQ(b.LBLPSE->text(), "250");
    EXPECT_EQ(botoes(b), QStringList({"BtSalvar", "BTCANCELAR", "BTSAIR", "BTAJUDA"}));
}

TEST_F(Bancada, AnInternalKindOfOrderShowsOnlyTheOrderAndItsParts)
{
    KORVANTE_FRMTECNICO& b = abrir();
    // Choosing the second kind also moves the search to order mode and renames the order frame, so
    // the number typed next is an order number.
    escolher(b, "CMBOPSERVIÇO", 1);
    EXPECT_EQ(b.LBLSERVICO->text(), "OSI");
    EXPECT_TRUE(b.OPTOS->Value());
    EXPECT_EQ(b.FRAOS->title(), "OS-INTERNA");
    pesquisar(b, "1003");
    EXPECT_EQ(b.LBLOS->text(), "1003");
    EXPECT_FALSE(b.visivel("FRAINFORMACAOTEC"));
    EXPECT_TRUE(b.TABGERAL->TabVisible(KORVANTE_FRMTECNICO::ABA_ORDEM));
    EXPECT_TRUE(b.TABGERAL->TabVisible(KORVANTE_FRMTECNICO::ABA_PEDIDO));
    // The remaining pages by index, all hidden. Order 1003 is the same one that shows
    // FRAINFORMACAOTEC when opened as an external order, so the difference comes from the kind
    // chosen above.
    for (int aba : {1, 2, 3, 4, 6, 7}) EXPECT_FALSE(b.TABGERAL->TabVisible(aba)) << aba;
}

TEST_F(Bancada, UnchangedKeepsTheOrdersOwnStatusAfterAnotherOrdersStart)
{
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "4711");
    // The rule is called directly, without saving, to leave a computed 211 in LBLSPS_NEW. That
    // value must not survive into the next order.
    b.ATUALIZAR_STATUS_MERIDANO("INICIO");  // the start of 1001, service code 2
    EXPECT_EQ(b.LBLSPS_NEW->text(), "211");
    clicar(b, "BTCANCELAR");
    pesquisar(b, "4713");
    EXPECT_EQ(b.LBLSPS_NEW->text(), "221");
    // When no rule applies, the new status has to stay the loaded order's own 221. A value kept
    // from the order before would show as 211 here.
    b.ATUALIZAR_STATUS_MERIDANO("FINALIZAR");  // no row of service code 2 applies
    EXPECT_EQ(b.LBLSPS_NEW->text(), "221");
}

TEST_F(Bancada, TheStatusRuleReadsTheQualitySwitchForAFinishOfServiceCodeOne)
{
    // Account 19 normally carries service code 2, as the test of an order in work shows. The
    // change comes before the search because the code is taken over when the order is loaded.
    executar("UPDATE osztr_conta SET CS = '1' WHERE CCSP = 19");
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004712");
    finalizar(b);
    EXPECT_EQ(b.LBLSPR->text(), "1");
    b.ATUALIZAR_STATUS_MERIDANO("FINALIZAR");
    EXPECT_EQ(G_CTRLQ, "S");
    EXPECT_EQ(b.LBLSPS_NEW->text(), "400");
    executar("UPDATE confmrd_revkorvante SET CTRLQ = 'N'");
    // The same order is still open and nothing was reloaded, so the switch is read from the table
    // on each call: S gave 400, N gives 273.
    b.ATUALIZAR_STATUS_MERIDANO("FINALIZAR");
    EXPECT_EQ(G_CTRLQ, "N");
    EXPECT_EQ(b.LBLSPS_NEW->text(), "273");
}

TEST_F(Bancada, TheFinishingPageIsPreparedForTheAccount)
{
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004712");
    finalizar(b);
    EXPECT_EQ(b.TABGERAL->Tab(), KORVANTE_FRMTECNICO::ABA_FIM);
    // The page opens with a result already chosen, and LBLSTS and LBLNDF are set to match it, so
    // the technician can save without touching the list.
    EXPECT_EQ(b.CMBSITUACAO->text(), "UNIDADE PRONTA-REPARADA");
    EXPECT_EQ(b.LBLSTS->text(), "1");
    EXPECT_EQ(b.LBLNDF->text(), "N");
    QStringList solucoes;
    for (int i = 0; i < b.CMBSOLUCAO->ListCount(); ++i) solucoes << b.CMBSOLUCAO->itemText(i);
    EXPECT_EQ(solucoes, QStringList({"AJUSTE MECANICO", "TROCA DE CAPACITOR"}));
    EXPECT_TRUE(b.visivel("FRACONCLUSAOTECNICA"));
    EXPECT_TRUE(b.visivel("FRADEFEITOAPRESENTADO"));
    EXPECT_EQ(b.LBLNRPEDIDO->text(), "0");
    EXPECT_FALSE(b.TABGERAL->TabVisible(KORVANTE_FRMTECNICO::ABA_PEDIDO));
    // The customer card stays hidden because LBLCOBRA is N for this customer; the test with the
    // ZUZIV row turns it to SIM and finds the page visible.
    EXPECT_FALSE(b.TABGERAL->TabVisible(KORVANTE_FRMTECNICO::ABA_FICHA_CLIENTE));
    EXPECT_EQ(b.LBLDTFIMREP->text(), "17/12/2026");
    EXPECT_EQ(b.LBLHORAFIMREP->text(), "10:00:00");
    EXPECT_EQ(botoes(b), QStringList({"BtSalvar", "BTCANCELAR", "BTSAIR", "BTAJUDA"}));

    // a unit back from an external repair's tests chooses between the two results only
    clicar(b, "BTCANCELAR");
    // Changed while no order is open; the search below then loads 1002 with status 219, which
    // swaps the whole list of results and the line of instructions.
    executar("UPDATE os_arquivo_posicao SET SPS = 219 WHERE NR_OS = 1002");
    pesquisar(b, "P004712");
    finalizar(b);
    QStringList resultados;
    for (int i = 0; i < b.CMBSITUACAO->ListCount(); ++i) resultados << b.CMBSITUACAO->itemText(i);
    EXPECT_EQ(resultados, QStringList({"TESTES CTRLEPF-PRODUTO-OK", "TESTES CTRLEPF-PRODUTO REPROVADO"}));
    EXPECT_EQ(b.LBLMSGTECNICO->text(), QStringLiteral("INFORME A POSIÇÃO TECNICA DOS TESTES REALIZADOS NOS PRODUTOS "
                                                      "RETORNADOS DO PROCESSO DE CTRLEPF"));
    EXPECT_TRUE(b.visivel("FRAINFORMACAOTEC"));
}

TEST_F(Bancada, TheFinishRefusesCopiedTextsOnce)
{
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004712");
    finalizar(b);
    // CTR and the three texts are all the finish needs for this order: with the same setup the
    // last call below passes. The remark copied from the defect is therefore the single reason for
    // the refusal.
    b.estado().CTR = "11";
    b.CMBSOLUCAO->setTextValue("TROCA DE CAPACITOR");
    b.TXTDEFEITOENCONTRADO->setText("CAPACITOR ESTUFADO");
    b.TXTOBS_CONCLUIR->setText("CAPACITOR ESTUFADO");
    mensagens.esperar(
        "Por Favor Informe Corretamente a Descrição do Defeito Encontrado , Não Copie e Cole as "
        "Informaçoes",
        EXCLAMACAO, "Erro de Validação - Anote o Erro .: 204");
    // CONSISTE gives its verdict through G_VER: "VER" when a check has refused, an empty string
    // when all have passed. Callers have to look at it after the call.
    b.CONSISTE();
    EXPECT_EQ(G_VER, "VER");
    EXPECT_EQ(mensagens.mostradas().size(), 1u);

    // the same text as the solution
    b.TXTOBS_CONCLUIR->setText("TROCA DE CAPACITOR");
    mensagens.esperar(
        "Por Favor Informe Corretamente a Descrição do Defeito Encontrado , Não Copie e Cole as "
        "Informaçoes",
        EXCLAMACAO, "Erro de Validação - Anote o Erro .: 204");
    b.CONSISTE();
    EXPECT_EQ(G_VER, "VER");

    // Differs from both the defect and the solution, the two texts it was compared with above, and
    // so it passes.
    b.TXTOBS_CONCLUIR->setText("CAPACITOR C12 SUBSTITUIDO");
    b.CONSISTE();
    EXPECT_EQ(G_VER, "");
}

TEST_F(Bancada, AFinishOfAccount19WithoutAProductionOrderIsRefused)
{
    // The value 3 is what brings in the demand for a production order. Without this row
    // LBLIDtOpFiscal is 0 for the same customer, and the finish in the test before passes with no
    // such order.
    executar("INSERT INTO sis_rs_cliente_financeiro_fatserv (cRS, IDtOpFiscal) VALUES (100, 3)");
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004712");
    EXPECT_EQ(b.LBLIDtOpFiscal->text(), "3");
    finalizar(b);
    b.estado().CTR = "11";
    b.CMBSOLUCAO->setTextValue("TROCA DE CAPACITOR");
    b.TXTDEFEITOENCONTRADO->setText("CAPACITOR ESTUFADO");
    b.TXTOBS_CONCLUIR->setText("CAPACITOR C12 SUBSTITUIDO");
    const QString op = "Não Foi Localizado a Ordem de Produção (OP) ,Por Favor Informe ao Supervisor Tecnico ";
    mensagens.esperar(op, INFORMACAO, "Erro de Validação - Anote o Erro .: 110");
    b.CONSISTE();
    EXPECT_EQ(G_VER, "VER");

    // with its production order the repair sheet is asked for, then the parts sale it demands
    executar("INSERT INTO ind_op_arq_reparo (NR_OP, RMR, CODPROD, SIT_REG) VALUES (77, 900, 10, 'E')");
    mensagens.esperar(
        "Não Foi Localizado a Ficha de Reparo ,Por Favor Solicite ao Supervisor Técnico o Cadastro da "
        "Ficha de Reparo para Prosseguir com o Faturamento ",
        INFORMACAO, "Erro de Validação - Anote o Erro .: 118");
    b.CONSISTE();
    // TMPO = 'S' makes the replacement part obligatory, so the sheet that settles refusal 118 is
    // also what raises 108.
    executar("INSERT INTO sis_produto_fichareparo (CODPROD, NR_FTR, TMPO, SIT_REG) VALUES (10, 1, 'S', 'E')");
    mensagens.esperar(
        "Não Foi Localizado o Pedido de Venda OSVDA ,Partnumber Com Troca Obrigatoria ,Não Tem  Pedido de "
        "Insumo Obrigatorio,Realize o Pedido do Item Para Poder encerrar Esta OS",
        INFORMACAO, "Erro de Validação - Anote o Erro .: 108");
    b.CONSISTE();
    EXPECT_EQ(G_VER, "VER");
    executar("UPDATE sis_produto_fichareparo SET TMPO = NULL");  // Null counts as "N"
    b.CONSISTE();
    EXPECT_EQ(G_VER, "");
    EXPECT_EQ(b.LBLcNOP_ENTRADA->text(), "");
}

TEST_F(Bancada, AZuzivCustomerCardIsRequiredUnlessItIsMissing)
{
    executar("INSERT INTO sis_rs_cliente_especifico_zuziv (CRS, ZUZIV) VALUES (100, 'SIM')");
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004712");
    EXPECT_EQ(b.LBLCOBRA->text(), "SIM");
    finalizar(b);
    EXPECT_TRUE(b.TABGERAL->TabVisible(KORVANTE_FRMTECNICO::ABA_FICHA_CLIENTE));
    b.estado().CTR = "11";
    b.CMBSOLUCAO->setTextValue("TROCA DE CAPACITOR");
    b.TXTDEFEITOENCONTRADO->setText("CAPACITOR ESTUFADO");
    b.TXTOBS_CONCLUIR->setText("CAPACITOR C12 SUBSTITUIDO");
    // Two fields of the card are filled and the finish is still refused: a partly completed card
    // does not count. The refusal also brings the card's page to the front.
    b.TXTTEC_MATR->setText("M-77");
    b.MSKCOBRADATA->setTextValue("05/03/2024");
    mensagens.esperar("E Obrigatorio Preencher os Campos Uso do Reparador/Fornecedor -Na Ficha de Cliente", EXCLAMACAO,
                      "Erro de Validação - Anote o Erro .: 205");
    b.CONSISTE();
    EXPECT_EQ(G_VER, "VER");
    EXPECT_EQ(b.TABGERAL->Tab(), KORVANTE_FRMTECNICO::ABA_FICHA_CLIENTE);
    // Marking the card as absent lifts the requirement; the fields stay as they were and the
    // finish passes.
    b.CHKCOBRAAUSENTE->setValue(1);
    b.CONSISTE();
    EXPECT_EQ(G_VER, "");
}

TEST_F(Bancada, ANewOipOrderNeedsAFreeControlNumber)
{
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004712");
    // The process word in LBLPROCESSO decides what INICIAR_TELA draws, so it has to be set first.
    // The support test reaches its page by the same two steps.
    b.LBLPROCESSO->setText("INCLUIR_OIP");
    b.INICIAR_TELA();
    EXPECT_EQ(b.TABGERAL->Tab(), KORVANTE_FRMTECNICO::ABA_OIP);
    EXPECT_EQ(botoes(b), QStringList({"BTGERAR", "BTCANCELAR", "BTSAIR", "BTAJUDA"}));
    ASSERT_EQ(b.CMBPRODUTOOIP->ListCount(), 1);
    EXPECT_EQ(b.CMBPRODUTOOIP->itemText(0), "PECA 501");
    EXPECT_EQ(b.CMBACAO->ListCount(), 2);
    escolher(b, "CMBPRODUTOOIP", 0);
    b.estado().CODPRODOIP = "501";
    // This control number already belongs to another unit, so the new order may not take it;
    // P009001 further down is free and passes.
    digitar(b, "TXTCTRLINTERNOOIP", "P004713");
    escolher(b, "CMBACAO", 0);
    mensagens.esperar("CTRL INTERNO REPIDITO - P004713- FAVOR VERIFICAR ", INFORMACAO, "Atenção !");
    b.CONSISTE();
    EXPECT_EQ(G_VER, "VER");

    b.TXTCTRLINTERNOOIP->setText("P009001");
    b.CONSISTE();
    EXPECT_EQ(G_VER, "");

    // a second production order of the same product for the order
    executar("INSERT INTO OS (NR_OS, CODPROD, CTRL_INTERNO, CCSP, SIT_REG) VALUES (1020, 501, 'P009000', 10, 'E')");
    executar("INSERT INTO os_rel_oip (NR_OIP, NR_OS, SIT_REG) VALUES (1020, 1002, 'E')");
    mensagens.esperar("Ja Existe Uma Ordem de Serviço OS>>1020 CTRLINTERNO ->P009000 Aberta ,Por Favor Verifique  !",
                      INFORMACAO, "Erro de Validação - Anote o Erro .: 206");
    b.CONSISTE();
    EXPECT_EQ(G_VER, "VER");
}

TEST_F(Bancada, TheSupportPageAsksForTypeAndTextAndTheOtherWordsPass)
{
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004712");
    b.LBLPROCESSO->setText("SUPORTE");
    b.INICIAR_TELA();
    EXPECT_EQ(b.TABGERAL->Tab(), KORVANTE_FRMTECNICO::ABA_SUPORTE);
    EXPECT_EQ(botoes(b), QStringList({"BTSOLICITARSUPOTEC", "BTCANCELAR", "BTSAIR", "BTAJUDA"}));
    ASSERT_EQ(b.CMBSUPORTE_TECNICO->ListCount(), 3);
    const QString ausente = QStringLiteral(
        " !! não Foi Informado * Informação Obrigatoria!,Por Favor Informe a "
        "Informação Solicitada");
    const QString titulo = QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario");
    // Type and text are both empty, yet one message is expected: the check stops at the type. Once
    // that is chosen, the next call asks for the text.
    mensagens.esperar(QStringLiteral("Informação Obrigatoria Ausente !! Tipo de Suporte Técnico Desejado") + ausente,
                      EXCLAMACAO, titulo);
    b.CONSISTE();
    EXPECT_EQ(G_VER, "VER");
    escolher(b, "CMBSUPORTE_TECNICO", 0);
    mensagens.esperar(QStringLiteral("Informação Obrigatoria Ausente !! Suporte Técnico Desejado") + ausente,
                      EXCLAMACAO, titulo);
    b.CONSISTE();
    digitar(b, "TXTSUPORTE_TECNICO", "PLACA NAO LIGA APOS TROCA");
    b.CONSISTE();
    EXPECT_EQ(G_VER, "");

    // closing a parts order of an IBM customer with no parts checks nothing; withdrawing and
    // starting pass at once
    for (const char* palavra : {"ENCERRAR PEDIDO", "RETIRAR", "INICIO"}) {
        b.estado().IBM = "S";
        b.estado().acao = palavra;
        // Set to the refusal word before each call, so that the empty string expected afterwards
        // has to come from CONSISTE and cannot be left over from the round before.
        G_VER = "VER";
        b.CONSISTE();
        EXPECT_EQ(G_VER, "") << palavra;
    }
}

TEST_F(Bancada, TheIdleQuestionComesAtTheFifthTickOfTheStartPage)
{
    // An open session row for the logged-in user. The exit at the end of the test has to turn it
    // from E to F and fill in its closing date.
    executar(QStringLiteral("INSERT INTO MERIDANO_LOG (TIPO_LOG, CUS, CMS, COMPUTADOR, SIT_REG) "
                            "VALUES ('MERIDANO', ?, 11, 'ESTACAO01', 'E')"),
             {core::SESSAO().cus()});
    KORVANTE_FRMTECNICO& b = abrir();
    for (int i = 1; i <= 4; ++i) b.TIM_A->tick();
    EXPECT_EQ(b.CONTADOR_OCIOSO, 4);
    mensagens.esperar(OCIOSO, SIM_NAO, TITULO_OCIOSO, RESP_NAO);
    // The fifth tick asks. NO puts the counter at 99 instead of 0, so the next single tick asks
    // again without another wait of five. The value 100, used when other screens are opened, keeps
    // the question away.
    b.TIM_A->tick();
    EXPECT_EQ(b.CONTADOR_OCIOSO, 99);
    mensagens.esperar(OCIOSO, SIM_NAO, TITULO_OCIOSO, RESP_SIM);
    b.TIM_A->tick();
    // The end of the program arises inside the timer's handler, so it does not come out of tick();
    // it is held and surfaces here. Without this line the exception would go unchecked.
    EXPECT_THROW(relancarPendente(), ProgramaEncerrado);
    EXPECT_EQ(contar("MERIDANO_LOG", "SIT_REG = 'E'"), 0) << "the session closes with the program";
    EXPECT_EQ(contar("MERIDANO_LOG", "SIT_REG = 'F' AND DT_FECHA IS NOT NULL"), 1);
}

TEST_F(Bancada, NoTickCountsOutsideTheStartPageOrWhileAnotherScreenIsInFront)
{
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004712");
    for (int i = 0; i < 6; ++i) b.TIM_A->tick();
    EXPECT_EQ(b.CONTADOR_OCIOSO, 0);

    clicar(b, "BTCANCELAR");
    // The hook runs while the help screen is being opened, so these six ticks reach the bench at a
    // moment when it is not in front. On the start page alone, five would be enough to raise the
    // question.
    telas.aoAbrir("SIS_FRMAJUDA", [&b](Form&) {
        for (int i = 0; i < 6; ++i) b.TIM_A->tick();
    });
    clicar(b, "BTAJUDA");
    EXPECT_EQ(b.CONTADOR_OCIOSO, 0);
    EXPECT_EQ(telas.aberturas().back().tela, "SIS_FRMAJUDA");

    // the library holds the question off until the next start page
    clicar(b, "BTDOCTEC");
    EXPECT_EQ(b.CONTADOR_OCIOSO, 100);
    for (int i = 0; i < 6; ++i) b.TIM_A->tick();
    EXPECT_EQ(b.CONTADOR_OCIOSO, 100);
    clicar(b, "BTCTRLETECNICO");
    EXPECT_EQ(G_OCIOSO, "NAO");
    EXPECT_EQ(telas.aberturas().back().tela, "KORVANTE_FRMCTRLE_TECNICO");
    // Loading an order brings the counter from 100 back to 0, so the hold set by the library does
    // not outlast the visit to the start page.
    pesquisar(b, "P004712");
    EXPECT_EQ(b.CONTADOR_OCIOSO, 0);
}

TEST_F(Bancada, TheBudgetBenchReturnsTheBenchToItsStartPage)
{
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004712");
    clicar(b, "BTCANCELAR");
    // A half-typed number left in the field as a marker: finding it gone at the end shows that the
    // start page was really set up again.
    digitar(b, "TXTNUMERO", "P0047");
    // Starts at a value the counter is not expected to have; if the budget bench never opened, the
    // comparison with 100 below would fail instead of passing unnoticed.
    int contadorNoOrcamento = -1;
    telas.aoAbrir("KORVANTE_FRMORCA_TECNICO", [&](Form& orcamento) {
        contadorNoOrcamento = b.CONTADOR_OCIOSO;
        EXPECT_EQ(G_OCIOSO, "NAO");
        EXPECT_EQ(G_FORM_ATUAL, "ORCA TECNICO");
        // the return no state of the budget bench offers
        auto& tela = dynamic_cast<service::KORVANTE_FRMORCA_TECNICO&>(orcamento);
        EXPECT_FALSE(tela.visivel("BTVOLTAR"));
        // The handler is called directly because the button is hidden and cannot be clicked. What
        // it does depends on G_CONTEXTO_RECEBIDO: the form stays loaded until that holds
        // "TECNICO", and then it unloads.
        tela.BTVOLTAR_Click();  // opened from elsewhere: nothing
        EXPECT_TRUE(Registro::carregada(&orcamento));
        G_CONTEXTO_RECEBIDO = "TECNICO";
        tela.BTVOLTAR_Click();
        EXPECT_FALSE(Registro::carregada(&orcamento));
    });
    clicar(b, "BTORCA");
    EXPECT_EQ(contadorNoOrcamento, 100);
    // Measured as 100 while the budget bench was open, so the 0 is the work of the return.
    // Together with INICIAR and the emptied field it shows that the bench went through its start
    // page again.
    EXPECT_EQ(b.CONTADOR_OCIOSO, 0);
    EXPECT_EQ(b.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(b.TXTNUMERO->text(), "");
}

TEST_F(Bancada, TheStartPageButtonsOpenTheirScreens)
{
    KORVANTE_FRMTECNICO& b = abrir();
    clicar(b, "BTPRODUCAO");
    EXPECT_EQ(telas.aberturas().back().tela, "KORVANTE_FRMFPRODUCAO_TECNICA");
    EXPECT_EQ(telas.aberturas().back().contexto, "PRODUCAO TECNICO");
    EXPECT_EQ(Registro::telaPorNome("KORVANTE_FRMFPRODUCAO_TECNICA").legenda("LBLPRC"), "17302");
    // the production sheet's repair-sheet register keeps the sheet's opening context
    registers::REGISTRAR_TELAS();
    // Opened from the production sheet and not from the bench, so the context has to travel one
    // screen further: the register must receive the "PRODUCAO TECNICO" with which the sheet itself
    // was opened.
    clicar(*Registro::porNome("KORVANTE_FRMFPRODUCAO_TECNICA"), "MNU_CADFICHAREPARO");
    EXPECT_EQ(telas.aberturas().back().tela, "KORVANTE_FRMCADASTRO_FICHADEREPARO");
    Form& ficha = *Registro::porNome("KORVANTE_FRMCADASTRO_FICHADEREPARO");
    EXPECT_EQ(ficha.legenda("LBLENTRFORM"), "PRODUCAO TECNICO");
    EXPECT_EQ(ficha.legenda("LBLPROCESSO"), "INICIAR");
    clicar(ficha, "BTSAIR");
    clicar(b, "BTOS");
    EXPECT_EQ(telas.aberturas().back().tela, QStringLiteral("KORVANTE_FRMORDEMSERVIÇO"));
    clicar(b, "BTLAUDOTECNICO");
    EXPECT_EQ(telas.aberturas().back().tela, "KORVANTE_FRMLAUDO_TECNICO");
}

TEST_F(Bancada, ExitRearmsTheMainWindowAndClosesTheBench)
{
    KORVANTE_FRMTECNICO& b = abrir();
    // Set to 3 so that the 0 expected after the exit shows a real reset; a counter that was
    // already 0 would prove nothing.
    tela<core::ABERTURA>().CONTADOR_OCIOSO = 3;
    clicar(b, "BTSAIR");
    // The bench had switched this flag to "NÃO" on opening. The exit has to turn it back, together
    // with the main window's counter, or that window would take up its idle count from the old
    // value.
    EXPECT_EQ(G_OCIOSO, "SIM");
    EXPECT_EQ(tela<core::ABERTURA>().CONTADOR_OCIOSO, 0);
    EXPECT_FALSE(Registro::carregada<KORVANTE_FRMTECNICO>());
}

}  // namespace
