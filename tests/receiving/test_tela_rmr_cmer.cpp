// The dispatch maintenance opened from the main window on the workshop's sendings: the process
// choice by context, the list of live sendings, the display of a sending and its reversal.

#include "support/oficina.h"
#include "support/suporte.h"

#include "telas_teste.h"

#include <QRegularExpression>

#include "receiving/DEREC_FRMPSS_RMR_CMER.h"
#include "receiving/itens_rmr.h"
#include "receiving/telas.h"

#include "core/ABERTURA.h"
#include "core/sessao.h"
#include "core/telas.h"

using namespace plataforma;
using namespace plataforma::ui;
using receiving::DEREC_FRMPSS_RMR_CMER;
using suporte::clicar;
using suporte::consultar;
using suporte::contar;
using suporte::digitar;
using suporte::executar;
using suporte::ImpressorasTeste;
using suporte::teclar;
using telas_teste::abasVisiveis;
using telas_teste::escolherTexto;
using telas_teste::itens;

namespace {

const QString SEM_ITENS = QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL");

// Shared ground of the tests: each starts from the workshop's data with the main window open, and
// drives the screen through abrir, opcao and numero in that order. A process has to be chosen
// before a sending's number is entered, and the screen's state is read back from LBLPROCESSO.
class TelaRmrCmer : public suporte::Teste {
protected:
    void SetUp() override
    {
        // The base set-up comes first. The screens are registered before abrir looks them up by
        // name, and the workshop's tables are loaded before the update of confmrd_derec that
        // follows.
        suporte::Teste::SetUp();
        receiving::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        oficina::carregar();
        executar("UPDATE confmrd_derec SET DIAS_RMR = '9000'");
        suporte::janelaPrincipal("1");
        // SESSAO's result is held in a local object, so the user and company set on it take effect
        // through DEFINIR_SESSAO; the other fields stay as they were. The sender and log texts
        // asserted further down show this DEMO user.
        core::Sessao s = core::SESSAO();
        s.USUARIO = "DEMO";
        s.EMPRESA = "OFICINA MODELO LTDA";
        core::DEFINIR_SESSAO(s);
    }

    // The screen as the main window's "RMR - MANUTENÇÃO ENVIO" entry opens it.
    DEREC_FRMPSS_RMR_CMER& abrir(const char* entrada)
    {
        // The entry's suffix, ESTORNAR or REIMPRIMIR, completes the menu item's name and decides
        // which processes CMBSEL offers. The cast below is unchecked, so the registered name and
        // the class have to agree.
        clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMR_CMER_") + QLatin1String(entrada));
        return static_cast<DEREC_FRMPSS_RMR_CMER&>(Registro::telaPorNome("DEREC_FRMPSS_RMR_CMER"));
    }
    // Chooses a process by its caption. A failed ASSERT leaves this helper alone, not the test
    // that called it, so the steps after the call still run and may fail in turn.
    static void opcao(DEREC_FRMPSS_RMR_CMER& t, const QString& legenda)
    {
        // A screen still showing a sending is cancelled first, which brings it back to INICIAR and
        // lets one test go through several sendings on the same screen. On a freshly opened screen
        // no click is made.
        if (t.LBLPROCESSO->text() != QLatin1String("INICIAR")) clicar(t, "BTCANCELAR");
        const int i = t.CMBSEL->findText(legenda);
        ASSERT_GE(i, 0) << legenda.toStdString();
        suporte::escolher(t, "CMBSEL", i);
    }
    static void numero(DEREC_FRMPSS_RMR_CMER& t, const QString& n)
    {
        // Typing the number does not load anything by itself: key 13, Enter, is what makes the
        // screen look for the sending.
        digitar(t, "TXTNUMERO", n);
        teclar(t, "TXTNUMERO", 13);
    }
    // Reads one value as text: the first field of the query's result. It is meant for statements
    // that yield a single row, such as a status selected by its key.
    static QString valor(const QString& sql) { return consultar(sql).campo(0).texto(); }
};

TEST_F(TelaRmrCmer, TheReversalEntryOffersOnlyTheReversalsAndListsTheLiveSendings)
{
    // Status 999 marks sending 1 as finished, which takes it off the list; left as loaded it would
    // come first, its protocol 5001 being the lowest.
    executar("UPDATE derec_rmr_posicao SET SPS = 999 WHERE nENVIO = 1");
    DEREC_FRMPSS_RMR_CMER& t = abrir("ESTORNAR");
    EXPECT_EQ(t.windowTitle(), QStringLiteral("CMER-CENTRAL DE MANUTENÇÃO ESTORNO REIMPRESSÃO -RMR"));
    EXPECT_EQ(t.LBLPRC->text(), "97599");
    EXPECT_TRUE(t.visivel("FRADADOS"));
    EXPECT_EQ(t.legenda("LBL(0)"), "CMER-PROTOCOLO RMR");
    EXPECT_EQ(t.legenda("LBL(7)"), QStringLiteral("7-FERRAMENTARIA -PERMITE ESTORNAR A LIBERAÇÃO DO PROTOCOLO"));
    EXPECT_EQ(itens(*t.CMBSEL), (QStringList{"ES01-ESTORNAR ENVIO RMR", "ES02-ESTORNAR LIBERACAO LABORATORIO"}));
    EXPECT_TRUE(t.visivel("BtSair"));
    EXPECT_FALSE(t.visivel("BTCANCELAR"));

    opcao(t, "ES02-ESTORNAR LIBERACAO LABORATORIO");
    EXPECT_EQ(t.LBLPSE->text(), "9407");
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), (QList<int>{6, 7}));
    EXPECT_EQ(t.controleComFoco(), t.TXTNUMERO);
    // The reference stays on the same grid for the whole test. CARREGAR_GRIDRMR refills that grid
    // with its own columns, so the later checks through g see 11 columns instead of 10.
    const Grade& g = *t.GRIDDADOS;
    ASSERT_EQ(g.Cols(), 10);
    EXPECT_EQ(g.TextMatrix(0, 9), "STATUS MERIDANO");
    QStringList envios;
    // Row 0 holds the titles, so the data starts at 1 and Rows() is one more than the number of
    // sendings. The same holds for the other grids checked here.
    for (int l = 1; l < g.Rows(); ++l) envios << g.TextMatrix(l, 0);
    // the finished sending 1 and the cancelled 7 are not listed; by protocol number
    EXPECT_EQ(envios, (QStringList{"3", "5", "4", "2", "6"}));
    EXPECT_EQ(g.TextMatrix(1, 9), valor("SELECT STATUS FROM ztr_status WHERE SPS = 299"));
    // Units and sendings both come to 5 here, so these two lines cannot tell a sum from a count;
    // the test with nine hundred sendings does.
    EXPECT_EQ(t.LBLQTDE_REG->text(), "Qtde Total de Unidades >> 5");
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 5 Items");

    // the receipt list no control shows: the protocols waiting to be sent
    t.CARREGAR_GRIDRMR();
    ASSERT_EQ(g.Cols(), 11);
    EXPECT_EQ(g.TextMatrix(0, 10), "STATUS DO PROCESSO MERIDANO");
    QStringList protocolos;
    for (int l = 1; l < g.Rows(); ++l) protocolos << g.TextMatrix(l, 0);
    EXPECT_TRUE(protocolos.contains("5001") && protocolos.contains("5002") && !protocolos.contains("5005"));
    EXPECT_EQ(t.LBLQTDE_REG->text(), "Qtde Total de Unidades >> 5");
}

TEST_F(TelaRmrCmer, TheListStopsAtNineHundredSendingsAndSumsTheirQuantities)
{
    // The 901 new sendings of protocol 5002 alone pass the limit of 900. Sending 1 is left live
    // this time and its protocol 5001 sorts first, so it takes one place and 899 of the new ones
    // fill the rest.
    for (int i = 0; i < 901; ++i)
        executar(
            "INSERT INTO DEREC_RMR_POSICAO (RMR, dPSS, cSetor, QTDE, SPS, SIT_REG) VALUES (5002, 10, 21, 2, 200, 'E')");
    DEREC_FRMPSS_RMR_CMER& t = abrir("ESTORNAR");
    opcao(t, "ES01-ESTORNAR ENVIO RMR");
    // 900 sendings and the title row. The total covers the listed sendings alone: 1 + 899 * 2 =
    // 1799 units, although more are in the table.
    EXPECT_EQ(t.GRIDDADOS->Rows(), 901);
    // by protocol number: the sending of 5001 (one piece), then 899 of 5002 (two)
    EXPECT_EQ(t.LBLQTDE_REG->text(), QStringLiteral("Qtde Total de Unidades >> %1").arg(1 + 899 * 2));
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 900 Items");
}

TEST_F(TelaRmrCmer, ASendingIsShownWithItsProtocolAndNothingOfTheOneBefore)
{
    // These two marks make sending 3 a refused one, which brings up page 5 and its refusal reason.
    // They are set before the screen opens, and sending 1 is shown first so that its data could be
    // left behind.
    executar("UPDATE derec_rmr_posicao SET SIT_LDP = '2', sRNCP = '1' WHERE nENVIO = 3");
    DEREC_FRMPSS_RMR_CMER& t = abrir("ESTORNAR");
    opcao(t, "ES01-ESTORNAR ENVIO RMR");
    numero(t, "1");
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), (QList<int>{0, 1, 2, 3, 4, 10}));
    struct Caso {
        const char* controle;
        QString legenda;
    };
    // Each pair is a control and the text it has to show. The labels and the combos are read alike
    // through legenda, so one loop checks them all and names the control that differs.
    const Caso casos[] = {{"LBLRMR", "5001"},
                          {"LBLnENVIO", "1"},
                          {"LBLNOME_PRENOTA", QStringLiteral("PRENOTA DE SERVIÇO")},
                          {"LBLTRANSPORTADORA", "TRANSPORTES RAPIDOS"},
                          {"LBLVNRXML", "77"},
                          {"LBLNR_NFE", "000001234"},
                          {"CMBDESTINO_PSS", "10-LABORATORIO"},
                          {"CMBNOME_SETOR", "LAB NOTEBOOK"},
                          {"LBLFC_DT_HR_ENVIO", "DEMO - 11/03/2024 - 09:30:00"},
                          {"LBLEMITENTE", "CLIENTE TESTE LTDA"}};
    for (const Caso& c : casos) EXPECT_EQ(t.legenda(c.controle), c.legenda) << c.controle;
    // the sending's items
    EXPECT_EQ(t.GRIDRELDADOS->Rows(), 2);
    EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(1, 1), "004");
    EXPECT_EQ(t.LBLQTDEITENS->text(), "1");

    // a refused sending of another protocol: its refusal page, none of the first one's data
    opcao(t, "ES01-ESTORNAR ENVIO RMR");
    numero(t, "3");
    EXPECT_EQ(t.LBLRMR->text(), "5005");
    EXPECT_TRUE(abasVisiveis(*t.TABGERAL).contains(5));
    EXPECT_EQ(t.legenda("CMBRECUSA"), "MATERIAL DIVERGENTE");
    // Each of these controls has no value for protocol 5005, and most were just checked with
    // sending 1's data. A display that fills without first emptying would still show the earlier
    // sending here.
    for (const char* c :
         {"LBLNOME_PRENOTA", "LBLTRANSPORTADORA", "LBLVNRXML", "LBLNR_NFE", "LBLEMITENTE", "CMBNOME_SETOR"})
        EXPECT_EQ(t.legenda(c), "") << c;

    // an entry invoice protocol lists its invoice's items and shows its stock relation page
    opcao(t, "ES01-ESTORNAR ENVIO RMR");
    numero(t, "2");
    EXPECT_EQ(t.LBLIDtRMR->text(), "8");
    EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(0, 5), "PN CLIENTE");
    // Ten invoice items and the title row, in agreement with the count of 10 in the label below.
    EXPECT_EQ(t.GRIDRELDADOS->Rows(), 11);
    EXPECT_EQ(t.LBLQTDEITENS->text(), "10");
    EXPECT_TRUE(abasVisiveis(*t.TABGERAL).contains(8));

    // a purchase knows its purchase type as an entry invoice does: its stock relation loads
    opcao(t, "ES01-ESTORNAR ENVIO RMR");
    numero(t, "4");
    EXPECT_EQ(t.LBLIDtRMR->text(), "5");
    EXPECT_EQ(t.LBLTE->text(), "1");
    ASSERT_TRUE(abasVisiveis(*t.TABGERAL).contains(8));
    // the units marked active only: 7002 (no mark) and the cancelled 57003 are left out
    EXPECT_EQ(t.GRIDRELESTOQUE->Rows(), 3);
    EXPECT_EQ(t.GRIDRELESTOQUE->TextMatrix(1, 0), "57001");
    EXPECT_TRUE(t.visivel("BTIMPRELEST"));
}

TEST_F(TelaRmrCmer, AnOwnIssueShowsTheRecipientsKindAndAFailingPartyDisplayReportsUnderItsOwnCode)
{
    // IDF_EM 0 turns the document of protocol 5001 into one of the house's own issue, so the party
    // is shown as its recipient. The last part of the test sets it to 1 and the registration line
    // disappears.
    executar(
        "UPDATE FISCAL_ARQLF SET IDF_EM = 0 WHERE NR_FISCAL IN "
        "(SELECT NR_FISCAL FROM FISCAL_ARQLF_ARQENTRADA WHERE RMR = 5001)");
    DEREC_FRMPSS_RMR_CMER& t = abrir("ESTORNAR");
    opcao(t, "ES01-ESTORNAR ENVIO RMR");
    numero(t, "1");
    EXPECT_EQ(t.legenda("LBLDESTINATARIO"), "CLIENTE TESTE LTDA");
    EXPECT_EQ(t.legenda("LBLIDcRS"), "1") << "the recipient's registration kind";
    EXPECT_EQ(t.legenda("LBLFC_DT_HR_RNF"), "") << "no NF-e registered";

    // the NF-e's registration: who registered it and when, on the document's registration page
    executar(
        "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, CF_RNF, DT_RNF, HR_RNF, SIT_REG) SELECT 9001, MIN(CUS), "
        "'2024-03-16', '10:05:00', 'E' FROM sis_srs_usuario WHERE NOME = 'DEMO'");
    // The document is read when the sending's number is entered, so after each change in the
    // tables the process is chosen and the number entered again.
    opcao(t, "ES01-ESTORNAR ENVIO RMR");
    numero(t, "1");
    EXPECT_EQ(t.legenda("LBLFC_DT_HR_RNF"), "DEMO-16/03/2024-10:05:00");
    EXPECT_TRUE(t.TABFISCAL->TabVisible(1));
    // a document of another issuer shows none
    executar("UPDATE FISCAL_ARQLF SET IDF_EM = 1 WHERE NR_FISCAL = 9001");
    opcao(t, "ES01-ESTORNAR ENVIO RMR");
    numero(t, "1");
    EXPECT_EQ(t.legenda("LBLFC_DT_HR_RNF"), "");

    // the party's table cannot be read: the party display's own code and name
    core::INSTALAR_RELATORIO_ERROS();
    opcao(t, "ES01-ESTORNAR ENVIO RMR");
    // The table is taken away after the process has been chosen, so that the failure falls on the
    // number's entry and is reported by the party display.
    executar("RENAME TABLE sis_rs_cliente TO sis_rs_cliente_fora");
    // The destructor gives the table its name back however the test is left. Without it a failed
    // step would leave sis_rs_cliente missing for whatever uses the same database next.
    struct Voltar {
        ~Voltar() { suporte::executar("RENAME TABLE sis_rs_cliente_fora TO sis_rs_cliente"); }
    } voltar;
    // The expectation has to stand before the failing step. 1 is the number of the report, this
    // being the first since reporting was installed; the report then ends the program, seen here
    // as ProgramaEncerrado.
    mensagens.esperarRelatorioErro(1, "D-0157-00014", "MOSTRAR_EMITDEST");
    EXPECT_THROW(numero(t, "1"), plataforma::ProgramaEncerrado);
}

// A step of the screen whose statement fails is reported under that step's own code and name, as
// the error log names them (the frame's steps had codes of their own numbering, and the log row
// of a reversal was reported as the button's).
TEST_F(TelaRmrCmer, AFailingStepIsReportedUnderItsOwnCode)
{
    // The sending and its item both have to be at 999, the released state, for the last case to
    // get through the reversal's checks and reach the log row.
    executar("UPDATE derec_rmr_posicao SET SPS = 999 WHERE nENVIO = 1");
    executar("UPDATE derec_rmr_reldados SET SPS = 999 WHERE nENVIO = 1");
    struct Caso {
        const char* nome;
        const char* falha;    // makes the step's statement fail
        const char* desfaz;   // undoes it
        const char* codigo;
        const char* procedimento;
    };
    // Each case breaks one statement and names the code and procedure that must be reported. The
    // first two rename a table that the step reads; the third puts a trigger on the log table that
    // refuses the insert, so reads of that table still work.
    const Caso casos[] = {
        {"the process list read again by Cancelar", "RENAME TABLE meridano_doc_pse_processo TO pse_fora",
         "RENAME TABLE pse_fora TO meridano_doc_pse_processo", "D-0479-00001", "IDENTIFICAR_FORMULARIO"},
        {"the reasons listed when a process is chosen", "RENAME TABLE ztr_estorno TO ztr_estorno_fora",
         "RENAME TABLE ztr_estorno_fora TO ztr_estorno", "D-0479-00004", "CARREGAR_COMBO"},
        {"the reversal's log row",
         "CREATE TRIGGER estorno_preso BEFORE INSERT ON sis_reg_estorno FOR EACH ROW "
         "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'registro preso'",
         "DROP TRIGGER IF EXISTS estorno_preso", "D-0479-00023", "GRAVAR_REG_ESTORNO"},
    };
    core::INSTALAR_RELATORIO_ERROS();
    // Error reporting is installed once for all the cases, so its numbers run on: the cases expect
    // reports 1, 2 and 3.
    long long relatorio = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DEREC_FRMPSS_RMR_CMER& t = abrir("ESTORNAR");
        // the report is expected where the step runs, after the boxes before it
        const auto relatorioEsperado = [&] { mensagens.esperarRelatorioErro(++relatorio, c.codigo, c.procedimento); };
        // The fault is put in just before the step under test, so that no earlier step trips on
        // it. Cancelar needs a process chosen first, the reasons fail during the choice itself,
        // and the log row fails only after the reversal has been confirmed.
        const auto passo = [&] {
            if (QLatin1String(c.procedimento) == QLatin1String("IDENTIFICAR_FORMULARIO")) {
                opcao(t, "ES02-ESTORNAR LIBERACAO LABORATORIO");
                executar(c.falha);
                relatorioEsperado();
                clicar(t, "BTCANCELAR");
            } else if (QLatin1String(c.procedimento) == QLatin1String("CARREGAR_COMBO")) {
                executar(c.falha);
                relatorioEsperado();
                opcao(t, "ES02-ESTORNAR LIBERACAO LABORATORIO");
            } else {
                opcao(t, "ES02-ESTORNAR LIBERACAO LABORATORIO");
                numero(t, "1");
                t.TABGERAL->setTab(10);
                clicar(t, "CHKESTORNO");
                escolherTexto(t, "CMBJUSTIFICATIVA", "LIBERACAO INDEVIDA");
                digitar(t, "TXTJUSTIFICATIVA", "devolvido por engano");
                // The question is expected before the error report because the boxes come in that
                // order: the user answers SIM, and only then is the log row written.
                mensagens.esperar(
                    QStringLiteral("CONFIRMA O ESTORNO Da Liberação do Protocolo RMR,Por Parte do Laboratorio ? "),
                    SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
                executar(c.falha);
                relatorioEsperado();
                clicar(t, "BTESTORNAR");
            }
        };
        // Declared outside the lambda, so the undo runs at the end of the loop's turn, after the
        // checks below and before the next case opens the screen.
        struct Desfazer {
            const char* sql;
            ~Desfazer() { suporte::executar(sql); }
        } desfazer{c.desfaz};
        EXPECT_THROW(passo(), plataforma::ProgramaEncerrado);
        // The failed reversal must leave nothing half done: no log row, and the sending still at
        // 999 instead of 200.
        EXPECT_EQ(contar("sis_reg_estorno"), 0);
        EXPECT_EQ(valor("SELECT SPS FROM derec_rmr_posicao WHERE nENVIO = 1"), "999");
        // the program ended: the next case starts from the main window again
        Registro::descarregarTudo();
        suporte::janelaPrincipal("1");
    }
}

TEST_F(TelaRmrCmer, ANumberNoSendingCarriesIsNotFound)
{
    DEREC_FRMPSS_RMR_CMER& t = abrir("ESTORNAR");
    // The first number is too large for a 32-bit integer, the second fits but belongs to no
    // sending. Both must give the same answer, not an overflow or a conversion error.
    for (const char* n : {"99999999999", "999"}) {
        SCOPED_TRACE(n);
        opcao(t, "ES01-ESTORNAR ENVIO RMR");
        mensagens.esperar(QStringLiteral("PROTOCOLO RMR NÃO LOCALIZADO"), INFORMACAO,
                          QStringLiteral("MERIDANO 18 - AUSENCIA DE INFORMAÇÃO"));
        numero(t, n);
        // The screen goes on to SEL even when nothing is found, with the sending's first page
        // hidden; the next turn's opcao therefore cancels before choosing again.
        EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
        EXPECT_FALSE(t.TABGERAL->TabVisible(0));
    }
}

TEST_F(TelaRmrCmer, TheLaboratorysReleaseIsReversedInOneStepWithoutDetailRows)
{
    executar("UPDATE derec_rmr_posicao SET SPS = 999 WHERE nENVIO = 1");
    executar("UPDATE derec_rmr_reldados SET SPS = 999 WHERE nENVIO = 1");
    DEREC_FRMPSS_RMR_CMER& t = abrir("ESTORNAR");
    opcao(t, "ES02-ESTORNAR LIBERACAO LABORATORIO");
    numero(t, "1");
    t.TABGERAL->setTab(10);
    // The reversal button appears once the check box is ticked. The missing inputs are then
    // refused one at a time, the reason before the justification, and each refusal leaves the page
    // usable for the next attempt.
    EXPECT_FALSE(t.visivel("BTESTORNAR"));
    clicar(t, "CHKESTORNO");
    ASSERT_TRUE(t.visivel("BTESTORNAR"));
    mensagens.esperar("POR FAVOR INFORMAR O MOTIVO DO ESTORNO");
    clicar(t, "BTESTORNAR");
    escolherTexto(t, "CMBJUSTIFICATIVA", "LIBERACAO INDEVIDA");
    mensagens.esperar("POR FAVOR INFORMAR A JUSTIFICATIVA DO ESTORNO");
    clicar(t, "BTESTORNAR");
    EXPECT_EQ(t.controleComFoco(), t.TXTJUSTIFICATIVA);
    digitar(t, "TXTJUSTIFICATIVA", "devolvido por engano");
    // Both boxes are announced before the click, since the confirmation and the success message
    // come up within that one click.
    mensagens.esperar(QStringLiteral("CONFIRMA O ESTORNO Da Liberação do Protocolo RMR,Por Parte do Laboratorio ? "),
                      SIM_NAO, QStringLiteral("ATENÇÃO"), RESP_SIM);
    mensagens.esperar(QStringLiteral("ENVIO RMR NR >>>> ") + t.LBLnENVIO->text() +
                      QStringLiteral(" ESTORNADO COM SUCESSO - STATUS >> 200-ENVIADO AO LABORATORIO"));
    clicar(t, "BTESTORNAR");
    const auto log = consultar("SELECT * FROM sis_reg_estorno");
    ASSERT_EQ(log.recordCount(), 1);
    EXPECT_EQ(log["PSE"].texto(), "9407");
    EXPECT_EQ(log["CTRL"].texto(), "RMR");
    EXPECT_EQ(log["NR_CTRL"].texto(), "5001");
    EXPECT_EQ(log["CES"].texto(), "3");
    EXPECT_EQ(t.LBLREGESTORNO->text(), log["NR_REGEST"].texto());
    EXPECT_EQ(contar("sis_reg_estorno_detalhe"), 0);
    EXPECT_EQ(valor("SELECT SPS FROM derec_rmr_posicao WHERE nENVIO = 1"), "200");
    // GROUP_CONCAT joins the statuses of the sending's items, so a plain 200 also proves that
    // there is a single item with a status; two would read 200,200.
    EXPECT_EQ(valor("SELECT GROUP_CONCAT(SPS) FROM derec_rmr_reldados WHERE nENVIO = 1"), "200");
    EXPECT_EQ(t.LBLSPS_NEW->text(), "200");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");

    // leaving closes the screen
    clicar(t, "BtSair");
    EXPECT_FALSE(Registro::carregada<DEREC_FRMPSS_RMR_CMER>());
}

TEST_F(TelaRmrCmer, TheReleaseViewTellsEachItemsPosition)
{
    // Item 2 is released and item 3 has no status at all, which must read as still waiting. The
    // item added next has no service order, yet it has to be listed, with an empty order number.
    executar("UPDATE derec_rmr_reldados SET SPS = 999 WHERE RMR = 5001 AND ITEM = 2");
    executar("UPDATE derec_rmr_reldados SET SPS = NULL WHERE RMR = 5001 AND ITEM = 3");
    executar(
        "INSERT INTO DEREC_RMR_RELDADOS (RMR, ITEM, SUBITEM, NR_OS, nENVIO, SPS, OBSERVACAO, SIT_REG) "
        "VALUES (5001, 5, '0', NULL, 1, 999, 'SEM ORDEM', 'E')");
    const auto protocolo = receiving::LISTAR_ITENS_LIBERACAO_RMR(5001, 0, false);
    QStringList posicoes;
    for (const receiving::ItemLiberacaoRmr& i : protocolo)
        posicoes << i.ITEM + ":" + (i.liberado ? "LIBERADO" : "AG.LIBERAR") + ":" + i.NR_OS;
    EXPECT_EQ(posicoes, (QStringList{"1:AG.LIBERAR:5101", "2:LIBERADO:5102", "3:AG.LIBERAR:5103", "4:AG.LIBERAR:5104",
                                     "5:LIBERADO:"}));
    // The first two cells are left out; the ten compared here and those two make up the 12 columns
    // checked on the screen, with POSICAO in column 2.
    EXPECT_EQ(protocolo[0].celulas().mid(2), (QStringList{"AG.LIBERAR", "5101", "P005101", "SN-5101", "LAB NOTEBOOK",
                                                          "OK", "PN-100", "NB-100", "NOTEBOOK X", ""}));
    EXPECT_EQ(protocolo[4].OBSERVACAO, "SEM ORDEM");

    // on the screen, by the sending shown
    DEREC_FRMPSS_RMR_CMER& t = abrir("ESTORNAR");
    opcao(t, "ES01-ESTORNAR ENVIO RMR");
    numero(t, "1");
    t.CARREGAR_GRIDRELRMR_LIBERACAO();
    ASSERT_EQ(t.GRIDRELDADOS->Cols(), 12);
    EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(0, 2), "POSICAO");
    // The protocol has five items, but the screen keeps to those of sending 1: item 4, still
    // waiting, and the added item 5, released, under the title row.
    EXPECT_EQ(t.GRIDRELDADOS->Rows(), 3);
    EXPECT_EQ(t.GRIDRELDADOS->TextMatrix(2, 2), "LIBERADO");
    EXPECT_EQ(t.LBLQTDEITENS->text(), "2");
}

// ---------------------------------------------------------------------------------------------
// Reprints

QStringList linhas(const ImpressorasTeste::Pagina& p)
{
    QStringList r;
    for (int n = 0; n < p.linhas(); ++n) r << p.texto(n);
    return r;
}

// Counts the lines that contain the text, not its occurrences: a line with the text twice counts
// once. It overloads the helper of the same name that counts table rows.
int contar(const QStringList& l, const QString& texto)
{
    return static_cast<int>(std::count_if(l.begin(), l.end(), [&](const QString& x) { return x.contains(texto); }));
}

// Adds what a reprint needs to the workshop: a printer set for reports and enough items to fill
// more than one page.
class TelaRmrCmerReimpressao : public TelaRmrCmer {
protected:
    void SetUp() override
    {
        TelaRmrCmer::SetUp();
        executar(
            "INSERT INTO meridano_computador_printer (cCUMRD, SIT_REG, DEVICE_RELATORIO) VALUES (3, 'E', "
            "'RELATORIOS')");
        // RELATORIOS is installed second, so a sheet sent to whichever printer comes first would
        // show up as an error; the name has to come from the computer's row inserted above.
        impressoras.instalar({"OUTRA", "RELATORIOS"});
        // seventy more items: every sheet takes two pages
        for (int i = 10; i < 80; ++i) {
            // Items 10 to 79 are 70 rows; with the one sending 1 already has, its sheets print 71.
            // The invoice rows below do the same for document 9008, whose 10 items become 80.
            executar(
                "INSERT INTO DEREC_RMR_RELDADOS (RMR, ITEM, SUBITEM, NR_OS, nENVIO, QTDE, SPS, SIT_REG) "
                "VALUES (5001, ?, '0', 5101, 1, 1, 49, 'E')",
                {i});
            executar(
                "INSERT INTO FISCAL_ARQLF_RELNOTA (NR_FISCAL, Item, CODPROD, qCom, SIT_REG) VALUES (9008, ?, '5502', "
                "2, 'E')",
                {QString::number(i)});
        }
    }
};

TEST_F(TelaRmrCmerReimpressao, TheReprintPrintsTheSheetOfTheProtocolsTypeWithTheStoredSender)
{
    struct Caso {
        const char* nome;
        const char* preparo;  // the protocol's type, by its sending
        const char* envio;
        const char* titulo;  // nullptr: nothing printed and nothing said
        int itens;
        bool marcaEmTodas;  // the reprint mark on every footer, or on the last only
    };
    // The cases share one database and run in this order, so their preparations add up: the fourth
    // changes protocol 5001 from type 7 to 10. The purchase is tied to document 9008 and so prints
    // the same 80 items as the entry invoice.
    const Caso casos[] = {
        {"service", "UPDATE derec_rmr SET IDtRMR = 7 WHERE RMR = 5001", "1",
         "0:           RMR     Destino -> 10-LABORATORIO", 71, false},
        {"stock products of an entry invoice", nullptr, "2",
         "0:                         RMR - PRODUTOS - ESTOQUE >>>>>>  5008", 80, true},
        {"stock products of a purchase",
         "INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (5007, 9008, 'E')", "4",
         "0:                         RMR - PRODUTOS - ESTOQUE >>>>>>  5007", 80, true},
        {"homologation", "UPDATE derec_rmr SET IDtRMR = 10 WHERE RMR = 5001", "1",
         "0:       RMR - SERVIÇO HOMOLOGAÇÃO - CTRLP >> 5001", 71, false},
        {"none for type 4", nullptr, "5", nullptr, 0, false},
    };
    DEREC_FRMPSS_RMR_CMER& t = abrir("REIMPRIMIR");
    // the procedure's reprints RI01 and RI02 belong to the receipt screen, which prints them; this
    // screen offers only the one it has a sheet for
    EXPECT_EQ(itens(*t.CMBSEL), QStringList{"RI03-REIMPRIMIR PROTOCOLO DE ENVIO"});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.preparo) executar(c.preparo);
        opcao(t, "RI03-REIMPRIMIR PROTOCOLO DE ENVIO");
        numero(t, c.envio);
        ASSERT_TRUE(t.visivel("BTREIMPRIMIR"));
        const size_t antes = impressoras.documentos().size();
        // For the type without a sheet no message is announced: the click must pass in silence and
        // leave the number of printed documents as it was, though the button is hidden all the
        // same.
        if (c.titulo) mensagens.esperar("Relatorio Reimpresso Com Sucesso!!!!");
        clicar(t, "BTREIMPRIMIR");
        EXPECT_FALSE(t.visivel("BTREIMPRIMIR"));
        if (!c.titulo) {
            EXPECT_EQ(impressoras.documentos().size(), antes);
            continue;
        }
        ASSERT_EQ(impressoras.documentos().size(), antes + 1);
        const auto& d = impressoras.ultimo();
        EXPECT_EQ(d.impressora, "RELATORIOS");
        // With a single page, a mark on every footer and a mark on the last one would look alike,
        // so at least two are required.
        ASSERT_GE(d.paginas.size(), 2u);
        QStringList tudo;
        // The pages are joined before counting, so the title check also says that the heading line
        // appears once in the document, not once on each page.
        for (const auto& p : d.paginas) tudo << linhas(p);
        EXPECT_EQ(contar(tudo, c.titulo), 1);
        // every row with an item, numbered from 1
        static const QRegularExpression VISTO(QStringLiteral("\\| 1(37|40):------$"));
        EXPECT_EQ(tudo.filter(VISTO).size(), c.itens);
        const bool homologacao = QString::fromUtf8(c.titulo).contains(QStringLiteral("HOMOLOGAÇÃO"));
        EXPECT_EQ(
            contar(tudo, QStringLiteral("Enviado Por .:") +
                             (homologacao ? QStringLiteral("DEMO-17/12/2026-10:00:00") : QStringLiteral("DEMO - "))),
            1);
        // the mark on the footers: of every page, or of the last one only; none on the homologation sheet
        const int rodapes = contar(tudo, QStringLiteral("Pág .:"));
        EXPECT_GE(rodapes, 2);
        // The service sheet has one mark in all, and the next line finds it on the last page, so
        // the earlier pages have none. The stock sheets have as many marks as footers, and the
        // homologation sheet has 0.
        EXPECT_EQ(contar(tudo, QStringLiteral("REIMPRESSÃO")), homologacao ? 0 : c.marcaEmTodas ? rodapes : 1);
        EXPECT_EQ(contar(linhas(d.paginas.back()), QStringLiteral("REIMPRESSÃO")), homologacao ? 0 : 1);
    }
}

}  // namespace
