// The bench's steps pressed as the technician presses them: the save of a start and of a finish,
// the stop, the support request, the new OIP order, the withdrawal of parts with its close and its
// abort, and the field handlers of the finishing, OIP, support and call-card pages. Each step is
// all or nothing, and a step on a unit that another workstation moved writes nothing.

#include "bancada_teste.h"

#include "services/estoque.h"
#include "support/outra_estacao.h"

#include "core/passo_guardado.h"
#include "platform/globais.h"

#include <QLayout>

#include <map>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::KORVANTE_FRMTECNICO;

namespace {

// Drives the bench screen by its control names and then reads the database, so a step is judged by
// the rows it left as well as by the page. The two withdrawal helpers play the other window
// themselves and return the bench on its withdrawal page with items picked. The tests of the close
// and the abort start from there.
class Passos : public bancada::Teste {
protected:
    // Reads the status from the table and not from the bench's labels, so a page that shows a step
    // as done cannot hide a write that did not happen.
    static long long sps(long long nrOs)
    {
        return linha("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = ?", {nrOs})["SPS"].inteiro();
    }

    // The bench withdrawing parts from the stock for order 1002: the stock access screen, played
    // here, files 2 × 501 and raises their counters.
    KORVANTE_FRMTECNICO& retirarDoEstoque()
    {
        KORVANTE_FRMTECNICO& b = abrir();
        pesquisar(b, "P004712");
        clicar(b, "BtRetirar");
        // The handler has to be registered before BTESTOQUE is pressed, because that press opens
        // the window it plays. It runs inside the click, so the item and the counters are in place
        // when the click returns.
        telas.aoAbrir("KORVANTE_FRMACESSO_ESTOQUE", [](Form& estoque) {
            // The item must carry the key the bench gave its own temporary order. Under another
            // PedServ neither the bench's grid nor its abort would find it.
            const long long pedServ = estoque.legenda("LBLNRPEDIDO").toLongLong();
            executar(
                "INSERT INTO zxtemp_osvda_arqpedido (PedServ, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, "
                "QTD_SALDO, vCPECA, vUnCom, SPS, SIT_REG) VALUES (?, 1, 501, 2, 0, 0, 0, 0, 10, 10, 129, 'E')",
                {pedServ});
            // Moves the counters of product 501 by the same quantity as the row's QTDE, 2. With
            // the row alone, an abort would have nothing to take back and the counter checks would
            // say nothing about it.
            EXPECT_TRUE(services::MOVIMENTAR_ESTOQUE_PRODUTO("INCLUIR", "3", 501, Decimal(2), 9, 99, "99", "99", 999999,
                                                             "CTRL", pedServ));
            clicar(estoque, "BTVOLTAR");
        });
        clicar(b, "BTESTOQUE");
        return b;
    }

    // The bench withdrawing 2 × 501 and 1 × 502 of request 700 for order 1002.
    KORVANTE_FRMTECNICO& retirarDaRequisicao()
    {
        KORVANTE_FRMTECNICO& b = abrir();
        pesquisar(b, "P004712");
        clicar(b, "BtRetirar");
        telas.aoAbrir("KORVANTE_FRMACESSO_STP", [](Form& retirada) {
            // Both items go under the bench's temporary order, and the same key is then written to
            // NR_CTRLS of the request's units at 639. That links the picked rows to the physical
            // units a close delivers or an abort gives back.
            const long long pedServ = retirada.legenda("LBLNRPEDIDO").toLongLong();
            executar(
                "INSERT INTO zxtemp_osvda_arqpedido (PedServ, ITEM, CODPROD, QTDE, NR_STP, IDpSTP, vCPECA, SPS, "
                "SIT_REG) VALUES (?, 1, 501, 2, 700, 7001, 10, 999, 'E'), (?, 2, 502, 1, 700, 7002, 25, 999, 'E')",
                {pedServ, pedServ});
            // the request's units it took (2 × 501, 1 × 502), held by this temporary order
            executar("UPDATE fiscal_lfrelestqserv SET NR_CTRLS = ? WHERE NR_STP = 700 AND SPS = 639", {pedServ});
            clicar(retirada, "BTVOLTAR");
        });
        clicar(b, "BTSTP");
        return b;
    }
};

// The withdrawal window names no sale number before the bench closes the order: the picks go to
// the bench's temporary order, whose key is no parts sale.
TEST_F(Passos, TheWithdrawalWindowReadsNovoForTheSaleToCome)
{
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004712");
    clicar(b, "BtRetirar");
    // The expectations about the window sit inside the handler and would be skipped in silence if
    // the window did not open. This flag, checked after the press, turns that case into a failure.
    bool aberta = false;
    telas.aoAbrir("KORVANTE_FRMACESSO_STP", [&aberta](Form& retirada) {
        aberta = true;
        EXPECT_EQ(retirada.legenda("LBLMPEDIDO"), "NR OSVDA >>");
        EXPECT_TRUE(retirada.visivel("LBLNR_OSVDA"));
        EXPECT_EQ(retirada.legenda("LBLNR_OSVDA"), "NOVO");
        EXPECT_FALSE(retirada.visivel("LBLNRPEDIDO")) << "the temporary order's key stays behind";
        EXPECT_FALSE(retirada.legenda("LBLNRPEDIDO").isEmpty());
        clicar(retirada, "BTVOLTAR");
    });
    clicar(b, "BTSTP");
    EXPECT_TRUE(aberta);
}

// --- the save

TEST_F(Passos, AStartIsSavedAndTheBenchReturnsToItsStartPage)
{
    // With the workflow row of 1001 gone, the row read further down can only be one this save
    // inserted, not an old one that happens to hold the same text.
    executar("DELETE FROM fluxo_trabalho WHERE NR_CTRL = 1001");
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "4711");
    ASSERT_EQ(b.LBLPROCESSO->text(), "INICIO");
    certificar(b);
    // The message the save will show is announced before the press, with the order and the status
    // it should reach, because the press itself raises it.
    esperarGravada(1001, 211);
    clicar(b, "BtSalvar");
    EXPECT_EQ(sps(1001), 211);
    EXPECT_EQ(linha("SELECT STATUS FROM os_arquivo_servico_reldetalhe WHERE NR_OS = 1001 ORDER BY ITEM DESC")["STATUS"]
                  .texto(),
              "TECNICO INICIA O REPARO DO PRODUTO");
    // An open period is a row without an end, DT_FTEC null. The start must leave exactly one, in
    // the name of technician 7, since a later stop looks for it to close it.
    EXPECT_EQ(contar("os_arquivo_servico_relfichatecnica", "NR_OS = 1001 AND DT_FTEC IS NULL AND CF_TEC = 7"), 1);
    auto f = linha("SELECT * FROM fluxo_trabalho WHERE NR_CTRL = 1001");
    EXPECT_EQ(f["COMENTARIO"].texto(), QStringLiteral("TECNICO EM SERVIÇO"));
    EXPECT_EQ(f["PSE"].inteiro(), 175);
    EXPECT_EQ(contar("os_infoservice", "NR_OS = 1001"), 1) << "the workshop asks for the customer notes";

    EXPECT_EQ(b.LBLPROCESSO->text(), "REINICIAR");
    EXPECT_EQ(b.windowTitle(), "PAGINA INICIAL");
    // The bench is ready for the next unit: the number field is empty and has the focus, so the
    // technician can type or scan without touching the mouse.
    EXPECT_EQ(b.TXTNUMERO->text(), "");
    EXPECT_EQ(b.controleComFoco(), b.TXTNUMERO);
    EXPECT_TRUE(b.visivel("GRIDDADOS"));
}

// Where a button of the action bar stands on the bench once the bar has laid out the buttons
// shown.
QRect lugarNaBarra(KORVANTE_FRMTECNICO& b, const char* nome)
{
    // The button must exist under this name, since the pointer is used without a check. The place
    // is given in the bench window's coordinates, which lets rectangles of different buttons be
    // compared with each other and passed to childAt.
    auto* botao = b.findChild<QWidget*>(QString::fromLatin1(nome));
    QLayout* fileira = botao->parentWidget()->layout();
    // A layout recomputes lazily, after a show or hide has been processed by the event loop.
    // Invalidating and activating it here forces the pass now; otherwise the rectangles could be
    // those from before the tick and a button that moved would go unnoticed.
    fileira->invalidate();
    fileira->activate();
    return QRect(botao->mapTo(&b, QPoint(0, 0)), botao->size());
}

// The certification's tick brings the start's "INICIAR" in and moves no button of the bar: the
// technician who ticks it and presses where "Salvar" stands saves the start.
TEST_F(Passos, TheCertificationsTickMovesNoButtonAndAPressOnSalvarSaves)
{
    executar("DELETE FROM fluxo_trabalho WHERE NR_CTRL = 1001");
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "4711");
    ASSERT_EQ(b.LBLPROCESSO->text(), "INICIO");
    escolherAba(b, "TABGERAL", KORVANTE_FRMTECNICO::ABA_INICIO);
    const char* const mostrados[] = {"BtSalvar", "BTCANCELAR", "BTSAIR", "BTAJUDA"};
    // The places are taken before the tick, as they are the reference for both the comparison and
    // the press below.
    std::map<QString, QRect> antes;
    for (const char* n : mostrados) antes[QString::fromLatin1(n)] = lugarNaBarra(b, n);
    clicar(b, "CHKTECNICO");
    ASSERT_TRUE(b.visivel("BTINICIAR"));
    // Compares the rectangles as text such as "10,4 80x24", so a failure prints both places in a
    // readable form.
    const auto onde = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    for (const char* n : mostrados)
        EXPECT_EQ(onde(lugarNaBarra(b, n)), onde(antes[QString::fromLatin1(n)])) << n << " moved";
    // Unmoved neighbours are not enough: the new button could still be laid over "Salvar" and take
    // its press.
    EXPECT_FALSE(lugarNaBarra(b, "BTINICIAR").intersects(antes["BtSalvar"]));

    // pressed where "Salvar" stood before the tick
    QWidget* sobOPonteiro = b.childAt(antes["BtSalvar"].center());
    // childAt gives the widget that a mouse press at that point would reach. The press that
    // follows goes by this widget's name, so the test fails here if something else now covers the
    // old centre of "Salvar".
    ASSERT_TRUE(sobOPonteiro);
    ASSERT_EQ(sobOPonteiro->objectName(), "BtSalvar");
    esperarGravada(1001, 211);
    clicar(b, sobOPonteiro->objectName());
    EXPECT_EQ(sps(1001), 211);
    EXPECT_EQ(b.LBLPROCESSO->text(), "REINICIAR");
}

// Runs a start on 1001 and a stop on 1002 with the switch off. The status check on 1001 shows that
// the start really ran; without it, zero notes would also be the result of a save that did
// nothing.
TEST_F(Passos, WithoutTheCustomerNotesSwitchNoStepWritesANote)
{
    executar("UPDATE confmrd_revkorvante SET INFOSERVICE = 'N'");
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "4711");
    certificar(b);
    esperarGravada(1001, 211);
    clicar(b, "BtSalvar");
    pesquisar(b, "P004712");
    // With the service the fixture gives account 19, the stop of 1002 ends at 225. The test of the
    // stop's records sets service 1 instead and ends at 221.
    mensagens.esperar(service::MSG_REPARO_PARADO(QStringLiteral("1002"), QStringLiteral("225")), INFORMACAO);
    clicar(b, "BTPARAR");
    EXPECT_EQ(sps(1001), 211);
    EXPECT_EQ(contar("os_infoservice"), 0);
}

// Covers two ways a save can fail. First a required field is empty and the check stops it before
// any write; then the fields are complete but a writer fails halfway, and what the earlier writers
// stored has to go too. Order 1002 must stay at 215 both times.
TEST_F(Passos, AFailedCheckWritesNothingAndAFailingWriterLeavesNoneOfTheSavesRows)
{
    // the warranty of the factory (service 1), whose finish gives the unit its next status: the
    // save reaches its writers
    executar("UPDATE osztr_conta SET CS = '1' WHERE CCSP = 19");
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004712");
    clicar(b, "BTREPARO");
    ASSERT_EQ(b.LBLPROCESSO->text(), "FINALIZAR");
    // Taken once and compared after both failures, so neither the refused check nor the broken
    // save may add a history line.
    const long long historico = contar("os_arquivo_servico_reldetalhe");
    mensagens.esperar(
        QStringLiteral("Informação Obrigatoria Ausente !! Solução Técnica do Técnico !! não Foi Informado * Informação "
                       "Obrigatorio!,Por Favor Informe a Informação Solicitada"),
        EXCLAMACAO, QStringLiteral("Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario"));
    clicar(b, "BtSalvar");
    // The failed check leaves the global flag empty, which is how the save knows it must not go on
    // to its writers.
    EXPECT_EQ(G_VER, "");
    EXPECT_EQ(b.LBLPROCESSO->text(), "FINALIZAR") << "the page stays";
    EXPECT_EQ(sps(1002), 215);
    EXPECT_EQ(contar("os_arquivo_servico_reldetalhe"), historico);

    executar(
        "CREATE TRIGGER fluxo_preso BEFORE UPDATE ON fluxo_trabalho FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'fluxo preso'");
    // The trigger belongs to the database schema and would outlive this test, breaking updates of
    // the workflow in others. The destructor drops it however the test ends, also when a failed
    // ASSERT returns early.
    struct Remover {
        ~Remover() { executar("DROP TRIGGER IF EXISTS fluxo_preso"); }
    } remover;
    // Fills what the first press lacked, so the second one passes the check and reaches the
    // blocked workflow update.
    escolherTexto(b, "CMBSOLUCAO", "TROCA DE CAPACITOR");
    digitar(b, "TXTDEFEITOENCONTRADO", "CAPACITOR ESTUFADO");
    digitar(b, "TXTOBS_CONCLUIR", "CAPACITOR C12 SUBSTITUIDO");
    // The report must name the writer that failed, GRAVAR_FLUXO_TRABALHO. An error from another
    // step would mean the save broke before or after the place this test is about.
    mensagens.esperarRelatorioErro(1, "K-0088-04084", "GRAVAR_FLUXO_TRABALHO");
    // A writer's database error ends the program, which the test environment shows as this
    // exception. The counts that follow are read after it and so show what the broken save left
    // behind.
    EXPECT_THROW(clicar(b, "BtSalvar"), ProgramaEncerrado);
    EXPECT_EQ(sps(1002), 215);
    EXPECT_EQ(contar("os_arquivo_servico_reldetalhe"), historico);
    EXPECT_EQ(contar("os_arquivo_servico", "NR_OS = 1002"), 0);
    EXPECT_EQ(contar("os_infoservice"), 0);
    EXPECT_EQ(contar("ctrlq_arquivo"), 0);
}

// The rows a refused step must leave as they are.
QStringList somasDaBancada()
{
    // A checksum covers the contents of the whole table, so it also notices an updated row, which
    // a row count would miss. Two lists are equal only if all nine tables match, and the position
    // in the list tells which one differs.
    QStringList r;
    for (const char* t : {"os_arquivo_posicao", "os_arquivo_posicao_stp", "os_arquivo_servico",
                          "os_arquivo_servico_reldetalhe", "os_arquivo_servico_relfichatecnica", "os_infoservice",
                          "fluxo_trabalho", "ctrlq_arquivo", "os_stec_suporte_tecnico"})
        r << consultar(QStringLiteral("CHECKSUM TABLE ") + QLatin1String(t))["Checksum"].texto();
    return r;
}

// Salvar on the start's page without "TODOS OS ITEMS FORAM CERTIFICADOS" ticked writes no start
// stamp, no history line and no period: it says what is missing and shows the tick, which the
// page's help names.
TEST_F(Passos, AStartWithoutTheCertificationWritesNothingAndSaysWhy)
{
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "4711");
    ASSERT_EQ(b.LBLPROCESSO->text(), "INICIO");
    EXPECT_TRUE(b.legenda("LBLMHELP").contains("TODOS OS ITEMS FORAM CERTIFICADOS"));
    // Taken once the unit is on the page, so whatever opening the bench and searching may write is
    // not held against the refused save.
    const QStringList antes = somasDaBancada();
    mensagens.esperar(QStringLiteral("MARQUE \"TODOS OS ITEMS FORAM CERTIFICADOS\" NA ABA INICIAR REPARO PARA "
                                     "REGISTRAR O INICIO DO REPARO ,NADA FOI GRAVADO"),
                      EXCLAMACAO, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
    clicar(b, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(somasDaBancada(), antes);
    EXPECT_EQ(b.LBLPROCESSO->text(), "INICIO");
    EXPECT_EQ(b.TABGERAL->Tab(), KORVANTE_FRMTECNICO::ABA_INICIO) << "the tick in front";

    // ticked, the start is saved; the next unit's start asks for its own tick
    certificar(b);
    esperarGravada(1001, 211);
    clicar(b, "BtSalvar");
    // Puts 1003 at 201, waiting for a technician, so that the search opens it on the start page.
    // It is shown in the same window in which 1001 was just certified, where a tick left over
    // would let the start through unasked.
    executar("UPDATE os_arquivo_posicao SET SPS = 201 WHERE NR_OS = 1003");
    pesquisar(b, "P004713");
    ASSERT_EQ(b.LBLPROCESSO->text(), "INICIO");
    EXPECT_EQ(b.CHKTECNICO->Value(), 0);
}

// A start, a stop or a finish the status rule gives no next status (an account the bench's table
// does not name, a status whose stop gives none, an account without finish situations) is refused
// before anything is asked: the refusal says why and names the support request, which the bench
// then offers, and nothing is written. The support request takes the unit to the supervisor.
TEST_F(Passos, AStepWithoutANextStatusIsRefusedWritesNothingAndOffersTheSupportRequest)
{
    // Account 316 is created without a row of its own in osztr_sts, which leaves its finish page
    // no situation to choose. That is the state the third case needs.
    executar("INSERT INTO osztr_conta (CCSP, NOME_CCSP, CS, SIT_REG) VALUES (316, 'GARANTIA CONFIRMADA', '10', 'E')");
    struct Caso {
        const char* nome;
        // One or more SQL commands separated by "; ", which the loop splits and runs in order. A
        // text value holding that separator would be cut in two.
        const char* preparo;  // the unit 1002 (account 19) made so
        const char* pagina;  // the button that opens the step's page, if it has one
        const char* passo;   // the button that saves it
        const char* recusa;
    };
    const Caso casos[] = {
        {"a start of an account the table does not name",
         "UPDATE osztr_conta SET CS = '5' WHERE CCSP = 19; UPDATE os_arquivo_posicao SET SPS = 201 WHERE NR_OS = 1002",
         nullptr, "BtSalvar",
         "ESTA ORDEM DE SERVIÇO NÃO PODE SER INICIADA ,A CONTA DE SERVIÇO >> 19-GARANTIA ,SERVIÇO >> 5 ,NO STATUS >> 201-AGUARDANDO "
         "TECNICO ,NÃO TEM O PROXIMO STATUS DO PROCESSO ,NADA FOI GRAVADO ,"},
        {"a stop of a status whose stop gives none", "UPDATE os_arquivo_posicao SET SPS = 212 WHERE NR_OS = 1002",
         nullptr, "BTPARAR",
         "ESTA ORDEM DE SERVIÇO NÃO PODE SER PARADA ,A CONTA DE SERVIÇO >> 19-GARANTIA ,SERVIÇO >> 2 ,NO STATUS >> 212-TEC "
         "REPARANDO OIP ,NÃO TEM O PROXIMO STATUS DO PROCESSO ,NADA FOI GRAVADO ,TECLE ENCERRAR PARA FINALIZAR O REPARO ,OU "},
        {"a finish of an account without finish situations", "UPDATE OS SET CCSP = 316 WHERE NR_OS = 1002",
         "BTREPARO", "BtSalvar",
         "ESTA ORDEM DE SERVIÇO NÃO PODE SER FINALIZADA ,A CONTA DE SERVIÇO >> 316-GARANTIA CONFIRMADA NÃO TEM SITUAÇÃO "
         "DE FIM DE REPARO ,NADA FOI GRAVADO ,"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The first case, for example, becomes two commands: the account's service is set to 5,
        // then the order goes back to 201 so that it opens as a start.
        for (const QString& comando : QString::fromLatin1(c.preparo).split("; ")) executar(comando);
        KORVANTE_FRMTECNICO& b = abrir();
        pesquisar(b, "P004712");
        // The start and the stop are pressed from the page the search opens and have no button
        // here; the finish needs BTREPARO first.
        if (c.pagina) clicar(b, QString::fromLatin1(c.pagina));
        const QString palavra = b.LBLPROCESSO->text();
        // A start without the tick is refused for another reason and with another text, so the
        // certification has to be given for the refusal under test to appear.
        if (palavra == "INICIO") certificar(b);
        // Measured after the page is open and ticked, as late as possible, so the comparison
        // covers the press of the step alone.
        const QStringList antes = somasDaBancada();
        mensagens.esperar(QString::fromUtf8(c.recusa) + service::CAMINHO_SUPORTE, EXCLAMACAO,
                          QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
        clicar(b, QString::fromLatin1(c.passo));
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(somasDaBancada(), antes) << "the refused step wrote rows";
        EXPECT_EQ(b.LBLPROCESSO->text(), palavra) << "the unit stays on its page";
        // An ASSERT, since the rest of the loop presses this button and would fail in confusing
        // ways without it.
        ASSERT_TRUE(b.visivel("BTSUPORTE")) << "the way the refusal names";

        // the way on: the support request takes the unit to the supervisor's support queue
        const long long antesDoSuporte = sps(1002);
        clicar(b, "BTSUPORTE");
        escolherTexto(b, "CMBSUPORTE_TECNICO", "DUVIDA TECNICA");
        digitar(b, "TXTSUPORTE_TECNICO", "a bancada nao tem o proximo status");
        esperarGravada(1002, 265);
        clicar(b, "BTSOLICITARSUPOTEC");
        EXPECT_EQ(sps(1002), 265) << "from " << antesDoSuporte;
        EXPECT_EQ(contar("os_stec_suporte_tecnico", "NR_OS = 1002"), 1);
        b.Unload();
        executar("DELETE FROM os_stec_suporte_tecnico");
        // Returns account, service and status of 1002 to what the next case expects, because each
        // preparation changes just the values it needs. Without this, service 5 from the first
        // case would still apply in the second, whose refusal text names service 2.
        executar("UPDATE OS SET CCSP = 19 WHERE NR_OS = 1002");
        executar("UPDATE osztr_conta SET CS = '2' WHERE CCSP = 19");
        executar("UPDATE os_arquivo_posicao SET SPS = 215 WHERE NR_OS = 1002");
    }
}

// The bench holds the status it read at the search, and the save must notice that the table has
// moved on. The other workstation writes 211, the very status this start would give, so the status
// alone could not show a second save; the history and period counts do.
TEST_F(Passos, AUnitAnotherWorkstationMovedIsNotSavedTwice)
{
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "4711");
    ASSERT_EQ(b.LBLPROCESSO->text(), "INICIO");
    certificar(b);
    // another workstation starts the unit meanwhile
    executar("UPDATE os_arquivo_posicao SET SPS = 211 WHERE NR_OS = 1001");
    const long long historico = contar("os_arquivo_servico_reldetalhe", "NR_OS = 1001");
    mensagens.esperar(core::MSG_STATUS_ALTERADO, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    clicar(b, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(contar("os_arquivo_servico_reldetalhe", "NR_OS = 1001"), historico);
    EXPECT_EQ(contar("os_arquivo_servico_relfichatecnica", "NR_OS = 1001"), 0);
    // After the refusal the bench shows the unit as it now stands, already started, and not the
    // start page it had before.
    EXPECT_EQ(b.LBLPROCESSO->text(), "INICIAR");
}

TEST_F(Passos, TheFinishPresetsTheRepairAndStoresWhatQualityControlAsksFor)
{
    executar("UPDATE osztr_conta SET CS = '1' WHERE CCSP = 19");
    // quality control switched on, the unit goes to its audit; switched off, the finish itself
    // releases it for shipping (its availability row, which the shipment billing lists)
    struct Caso {
        const char* ctrlq;
        long long sps;
        long long intakes;
        long long liberadas;
    };
    // With "S" the finish goes to 400 and files one quality-control intake and no availability
    // row; with "N" it goes to 273 and the two counts are reversed.
    for (const Caso& c : {Caso{"S", 400, 1, 0}, Caso{"N", 273, 0, 1}}) {
        SCOPED_TRACE(c.ctrlq);
        executar("UPDATE confmrd_revkorvante SET CTRLQ = ?", {c.ctrlq});
        // Both cases finish the same order, so its status is put back to 215 and the two tables
        // that are counted are emptied; rows of the first case would otherwise spoil the second
        // count.
        executar("UPDATE os_arquivo_posicao SET SPS = 215 WHERE NR_OS = 1002");
        executar("DELETE FROM ctrlq_arquivo");
        executar("DELETE FROM os_disponivel");
        KORVANTE_FRMTECNICO& b = abrir();
        pesquisar(b, "P004712");
        clicar(b, "BTREPARO");
        // A repair opens with the repaired situation already chosen, and its repair situation 1
        // decides which solutions the next list offers.
        EXPECT_EQ(b.CMBSITUACAO->text(), "UNIDADE PRONTA-REPARADA");
        EXPECT_EQ(b.LBLSPR->text(), "1");
        QStringList solucoes;
        for (int i = 0; i < b.CMBSOLUCAO->ListCount(); ++i) solucoes << b.CMBSOLUCAO->itemText(i);
        // The whole list is compared, order included. "TESTES OK", the solution that goes with a
        // unit without defect, must not be among those of a repaired one.
        EXPECT_EQ(solucoes, QStringList({"AJUSTE MECANICO", "TROCA DE CAPACITOR"}));
        escolherTexto(b, "CMBSOLUCAO", "TROCA DE CAPACITOR");
        EXPECT_EQ(b.LBLCTR->text(), "11");
        digitar(b, "TXTDEFEITOENCONTRADO", "CAPACITOR ESTUFADO");
        digitar(b, "TXTOBS_CONCLUIR", "CAPACITOR C12 SUBSTITUIDO");
        esperarGravada(1002, c.sps);
        clicar(b, "BtSalvar");
        EXPECT_EQ(sps(1002), c.sps);
        EXPECT_EQ(contar("ctrlq_arquivo", "NR_OS = 1002"), c.intakes);
        EXPECT_EQ(contar("os_disponivel", "NR_OS = 1002 AND SRE = 'S' AND SIT_REG = 'E' AND CTRL_INTERNO = 'P004712'"),
                  c.liberadas);
        // Releasing 1002 must not release another order along with it.
        EXPECT_EQ(contar("os_disponivel", "NR_OS <> 1002"), 0);
        EXPECT_EQ(linha("SELECT CTR FROM os_arquivo_servico WHERE NR_OS = 1002")["CTR"].inteiro(), 11);
        clicar(b, "BTSAIR");
    }
}

// A stock product has no customer: its finish writes no party into the quality-control file,
// none of the order shown before either (a stop of another customer's unit, then the finish).
TEST_F(Passos, AStockProductsFinishWritesNoPartyOfTheOrderShownBefore)
{
    executar("UPDATE fiscal_lfrelretorno SET CMZ = 77 WHERE NR_OS = 1002");
    // Technician 8 differs from the user, 7, so the label can later tell a technician left over
    // from 1002 apart from the default.
    executar("UPDATE os_arquivo_posicao SET CF_TEC = 8 WHERE NR_OS = 1002");
    executar(
        "INSERT INTO osztr_sts (STS, NOME_STS, CCSP, SPR, SIT_REG) VALUES "
        "(13, 'CONTRATO REPARADO', 45, 1, 'E')");
    executar(
        "INSERT INTO OS_FICHACLIENTE (NR_OS, TPPROD, USO_REP, DATA) VALUES (1002, 'ATM', 'REPARADO', '2026-12-10')");
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004712");
    // These checks make sure the fields were really filled from 1002. If they had been empty from
    // the beginning, finding them empty for 1012 would show nothing.
    ASSERT_EQ(b.LBLCMZ->text(), "77");
    ASSERT_EQ(b.LBLIDtRS->text(), "1");
    ASSERT_TRUE(b.OPTTPPROD_ATM->Value());
    mensagens.esperar(service::MSG_REPARO_PARADO(QStringLiteral("1002"), QStringLiteral("225")), INFORMACAO);
    clicar(b, "BTPARAR");
    ASSERT_EQ(sps(1002), 225);

    // The second order is searched in the same window, without reopening the bench, since that is
    // the only way values of 1002 could survive into it.
    pesquisar(b, "P004722");
    ASSERT_EQ(b.LBLOS->text(), "1012");
    // nothing of 1002 stays: party, technician, call-sheet choices and date
    EXPECT_EQ(b.LBLIDtRS->text(), "");
    EXPECT_EQ(b.LBLCRS->text(), "");
    EXPECT_EQ(b.LBLCMZ->text(), "");
    EXPECT_EQ(b.LBLCODTEC->text(), "7") << "no technician on the position: the user";
    EXPECT_FALSE(b.OPTTPPROD_ATM->Value());
    EXPECT_FALSE(b.OPTCOBRAREPARADO->Value());
    EXPECT_EQ(b.MSKCOBRADATA->text(), "__/__/____");

    clicar(b, "BTREPARO");
    escolherTexto(b, "CMBSITUACAO", "CONTRATO REPARADO");
    escolherTexto(b, "CMBSOLUCAO", "TROCA DE CAPACITOR");
    digitar(b, "TXTDEFEITOENCONTRADO", "CAPACITOR ESTUFADO");
    digitar(b, "TXTOBS_CONCLUIR", "CAPACITOR C12 SUBSTITUIDO");
    esperarGravada(1012, 403);
    clicar(b, "BtSalvar");
    ASSERT_EQ(sps(1012), 403);
    // The columns must hold a database null. An empty text or a 0 would count as a party that was
    // written.
    auto q = linha("SELECT IDtRS, cRS, cMZ FROM ctrlq_arquivo WHERE NR_OS = 1012");
    EXPECT_TRUE(q["IDtRS"].ehNulo()) << q["IDtRS"].texto().toStdString();
    EXPECT_TRUE(q["cRS"].ehNulo());
    EXPECT_TRUE(q["cMZ"].ehNulo()) << q["cMZ"].texto().toStdString();
}

// With service 11, situation 20 and the master at 225, the finish runs the writer that adjusts the
// master. Two orders then change in one save: 1007 goes from 211 to 909 and its master 1008 from
// 225 to 215. The workflow row of 1007 must follow 909, not the master's 215.
TEST_F(Passos, TheMasterAdjustmentMovesTheMasterAndKeepsTheOrdersOwnWorkflowStatus)
{
    // 1007 is the OIP order of 1008 (at 225); its account's service is 11
    executar("UPDATE osztr_conta SET CS = '11' WHERE CCSP = 10");
    executar("INSERT INTO osztr_sts (STS, NOME_STS, CCSP, SPR, SIT_REG) VALUES (20, 'OIP REPARADA', 10, 5, 'E')");
    executar("UPDATE os_arquivo_posicao SET SPS = 211 WHERE NR_OS = 1007");
    executar(
        "INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, IDflx, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, HR_EM, SPS, "
        "SIT_REG) VALUES ('OS', 1007, 4, 'TECNICO EM SERVIÇO', 'NORMAL', 175, 7, '2026-12-05', '11:00:00', 211, 'E')");
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004717");
    // The master has to be seen at 225, waiting for this part; at a status that waits for nothing,
    // such as 400, no adjustment is made.
    ASSERT_EQ(b.LBLSPS_MASTER->text(), "225");
    clicar(b, "BTREPARO");
    escolherTexto(b, "CMBSITUACAO", "OIP REPARADA");
    ASSERT_EQ(b.LBLSTS->text(), "20");
    b.CMBSOLUCAO->setTextValue("AJUSTE MECANICO");
    // The solution's code is put into the bench's state by hand, together with the texts, because
    // this test is about the writers and not about the handlers of the finishing page.
    b.estado().CTR = "15";
    b.TXTDEFEITOENCONTRADO->setText("FONTE SEM SAIDA");
    b.TXTOBS_CONCLUIR->setText("FONTE AJUSTADA");
    esperarGravada(1007, 909);
    clicar(b, "BtSalvar");
    EXPECT_EQ(sps(1007), 909);
    EXPECT_EQ(sps(1008), 215) << "the master takes its next status";
    EXPECT_EQ(linha("SELECT SPS FROM fluxo_trabalho WHERE NR_CTRL = 1007 AND CTRL = 'OS'")["SPS"].inteiro(), 909)
        << "the OIP order's own row keeps its own next status";
}

// --- stop, support request, new OIP order

TEST_F(Passos, AStopRecordsTheStopAndReturnsWithoutAQuestion)
{
    executar("UPDATE osztr_conta SET CS = '1' WHERE CCSP = 19");
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004712");
    // There must be an open period before the stop, or finding none afterwards would not show that
    // the stop closed it.
    const long long abertos = contar("os_arquivo_servico_relfichatecnica", "NR_OS = 1002 AND DT_FTEC IS NULL");
    ASSERT_GT(abertos, 0);
    // what it wrote (the status and its text in the workshop), and no question
    mensagens.esperar(
        QStringLiteral("ORDEM DE SERVIÇO NR >>>> 1002 PARADA COM SUCESSO - STATUS >> 221-AGUARDANDO PECAS"),
        INFORMACAO);
    clicar(b, "BTPARAR");
    EXPECT_EQ(sps(1002), 221);
    // The stop files one active record in the name of technician 7, next to closing the period.
    // Both are needed: one says that the unit is stopped, the other ends the time worked.
    EXPECT_EQ(contar("os_arquivo_posicao_stp", "NR_OS = 1002 AND CF_PTEC = 7 AND SIT_REG = 'E'"), 1);
    EXPECT_EQ(contar("os_arquivo_servico_relfichatecnica", "NR_OS = 1002 AND DT_FTEC IS NULL AND CF_TEC = 7"), 0);
    EXPECT_EQ(linha("SELECT COMENTARIO FROM fluxo_trabalho WHERE NR_CTRL = 1002")["COMENTARIO"].texto(),
              QStringLiteral("OS AGUARDA REINICIO DE SERVIÇO TECNICO"));
    EXPECT_EQ(linha("SELECT STATUS FROM os_arquivo_servico_reldetalhe WHERE NR_OS = 1002 ORDER BY ITEM DESC")["STATUS"]
                  .texto(),
              QStringLiteral("TECNICO PARA O SERVIÇO"));
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(b.LBLPROCESSO->text(), "INICIAR");
}

// First presses the request with no type chosen, which must write nothing, then completes it. Type
// 3 takes order 1002 to 265, with SIT_OS 17 and a workflow text that says it waits for support.
TEST_F(Passos, ASupportRequestOfTypeHardwareWaitsForTheSupervisor)
{
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004712");
    clicar(b, "BTSUPORTE");
    ASSERT_EQ(b.LBLPROCESSO->text(), "SUPORTE");
    // a failed check empties the flag and writes nothing
    mensagens.esperar(QStringLiteral("Informação Obrigatoria Ausente !! Tipo de Suporte Técnico Desejado !! não Foi "
                                     "Informado * Informação Obrigatoria!,Por Favor Informe a Informação Solicitada"),
                      EXCLAMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario"));
    clicar(b, "BTSOLICITARSUPOTEC");
    EXPECT_EQ(G_VER, "");
    EXPECT_EQ(contar("os_stec_suporte_tecnico"), 0);

    escolherTexto(b, "CMBSUPORTE_TECNICO", "HARDWARE");
    EXPECT_EQ(b.LBLIDtSupTec->text(), "3");
    // The choice of a type alone does not offer "Salvar"; it appears once a text has been typed.
    EXPECT_FALSE(b.visivel("BtSalvar"));
    digitar(b, "TXTSUPORTE_TECNICO", "fonte queimando");
    EXPECT_TRUE(b.visivel("BtSalvar")) << "the support text can be saved too";
    esperarGravada(1002, 265);
    clicar(b, "BTSOLICITARSUPOTEC");
    EXPECT_EQ(sps(1002), 265);
    auto s = linha("SELECT * FROM os_stec_suporte_tecnico WHERE NR_OS = 1002");
    EXPECT_EQ(s["IDtSupTec"].inteiro(), 3);
    // The text was typed in small letters and is stored in capitals, as the screen's text fields
    // do with what is entered.
    EXPECT_EQ(s["SUPORTE_TECNICO"].texto(), "FONTE QUEIMANDO");
    EXPECT_EQ(linha("SELECT SIT_OS FROM os_arquivo_posicao WHERE NR_OS = 1002")["SIT_OS"].inteiro(), 17);
    EXPECT_EQ(linha("SELECT COMENTARIO FROM fluxo_trabalho WHERE NR_CTRL = 1002")["COMENTARIO"].texto(),
              "OS-AGUARDA SUPORTE TECNICO");
    EXPECT_EQ(b.LBLPROCESSO->text(), "REINICIAR");
}

// The action chosen decides what happens to order 1002. To await the repair marks it as master,
// links it to the new order and moves it to 225; to replace the part leaves it at 215 with no
// mark. The new order itself is made the same way in both cases.
TEST_F(Passos, AnOipOrderThatIsAwaitedMakesTheOrderItsMaster)
{
    struct Caso {
        const char* acao;
        long long spsMestre;
        const char* osm;
    };
    for (const Caso& c : {Caso{"AGUARDAR O REPARO", 225, "S"}, Caso{"SUBSTITUIR POR OUTRA", 215, ""}}) {
        SCOPED_TRACE(c.acao);
        // Puts status, master mark and OIP link back, so the second case does not inherit the
        // master mark of the first.
        executar("UPDATE os_arquivo_posicao SET SPS = 215 WHERE NR_OS = 1002");
        executar("UPDATE OS SET OSM = NULL, NR_OIP = NULL WHERE NR_OS = 1002");
        executar("DELETE FROM os_rel_oip WHERE NR_OS = 1002");
        KORVANTE_FRMTECNICO& b = abrir();
        pesquisar(b, "P004712");
        clicar(b, "BTOIP");
        ASSERT_EQ(b.LBLPROCESSO->text(), "INCLUIR_OIP");
        escolherTexto(b, "CMBPRODUTOOIP", "PECA 501");
        EXPECT_EQ(b.LBLCODPRODOIP->text(), "501");
        EXPECT_EQ(b.LBLPARTNUMBEROIP->text(), "");
        digitar(b, "TXTCTRLINTERNOOIP", "123");
        sairDoCampo(b);
        // Leaving the field completes the number: "123" is padded to six digits and gets the
        // letter in front, giving P000123. The order must be stored under this full form, not
        // under what was typed.
        EXPECT_EQ(b.TXTCTRLINTERNOOIP->text(), "P000123");
        digitar(b, "TXTOBSDEFOIP", "placa sem video");
        escolherTexto(b, "CMBACAO", c.acao);
        clicar(b, "BTGERAR");
        EXPECT_EQ(b.LBLPROCESSO->text(), "INICIAR");
        const long long nova = b.LBLOSOIP->text().toLongLong();
        auto o = linha("SELECT * FROM OS WHERE NR_OS = ?", {nova});
        EXPECT_EQ(o["CCSP"].inteiro(), 10);
        EXPECT_EQ(o["CODPROD"].inteiro(), 501);
        EXPECT_EQ(o["CTRL_INTERNO"].texto(), "P000123");
        EXPECT_EQ(sps(nova), 202);
        auto r = linha("SELECT * FROM os_rel_oip WHERE NR_OIP = ?", {nova});
        EXPECT_EQ(r["NR_OS"].inteiro(), 1002);
        EXPECT_EQ(r["ACAO"].texto(), c.acao);
        EXPECT_EQ(r["OBSERVACAO"].texto(), "PLACA SEM VIDEO");
        EXPECT_EQ(sps(1002), c.spsMestre);
        auto m = linha("SELECT OSM, NR_OIP FROM OS WHERE NR_OS = 1002");
        EXPECT_EQ(m["OSM"].texto(), c.osm);
        // The link to the new order is checked just for the awaited case, where the master mark is
        // expected.
        if (*c.osm) {
            EXPECT_EQ(m["NR_OIP"].inteiro(), nova);
        }
        // Both cases use the control number P000123, so the first case's order is removed before
        // the second makes its own.
        executar("DELETE FROM OS WHERE NR_OS = ?", {nova});
        clicar(b, "BTSAIR");
    }
}

// --- the parts withdrawal

TEST_F(Passos, TheStockWithdrawalIsAbortedExactlyOrKeptOnCancel)
{
    // The counters are read before the withdrawal, because the abort has to restore these exact
    // values; a value taken later would already include the 2 units.
    const Decimal qper = contador(501, "QPER"), pedido = contador(501, "QTD_PEDIDO"),
                  saldo = contador(501, "QTD_SALDO");
    KORVANTE_FRMTECNICO& b = retirarDoEstoque();
    const long long pedServ = b.LBLPedSERV->text().toLongLong();
    // Makes sure the withdrawal raised the counter. If it had not, the equality after the abort
    // would hold without anything having been undone.
    ASSERT_EQ(contador(501, "QPER"), qper + Decimal(2));
    EXPECT_EQ(b.LBLPROCESSO->text(), "RETIRAR");
    EXPECT_TRUE(b.visivel("BtAbortar"));
    EXPECT_FALSE(b.visivel("BTSAIR"));

    const QString pergunta = QStringLiteral("ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO");
    // Cancelling the question must change nothing: the counter stays 2 higher, the item stays
    // filed and the page stays open for the close or another abort.
    mensagens.esperar(pergunta, OK_CANCELAR, QStringLiteral("ATENÇÃO"), RESP_CANCELAR);
    clicar(b, "BtAbortar");
    EXPECT_EQ(contador(501, "QPER"), qper + Decimal(2));
    EXPECT_EQ(contar("zxtemp_osvda_arqpedido", "PedServ = ?", {pedServ}), 1);
    // The heading row and the one item.
    EXPECT_EQ(b.GRIDPEDIDO->Rows(), 2);
    EXPECT_EQ(b.LBLPROCESSO->text(), "RETIRAR");

    mensagens.esperar(pergunta, OK_CANCELAR, QStringLiteral("ATENÇÃO"), RESP_OK);
    // The message names what went back to the stock, product and quantity. The false sets this
    // path apart from that of a request, which passes true.
    esperarRetiradaDevolvida(pedServ, false, "PC-501 PECA 501 (2 PCS)");
    clicar(b, "BtAbortar");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(contador(501, "QPER"), qper);
    EXPECT_EQ(contador(501, "QTD_PEDIDO"), pedido);
    EXPECT_EQ(contador(501, "QTD_SALDO"), saldo);
    EXPECT_EQ(contar("zxtemp_osvda_arqpedido", "PedServ = ?", {pedServ}), 0);
    // The temporary order goes together with its items. The items of temporary order 77, which is
    // not this bench's, show that the deletion is limited to its own key.
    EXPECT_EQ(contar("zxtemp_osvda", "NR_OS = 1002"), 0) << "its own temporary order";
    EXPECT_EQ(contar("zxtemp_osvda_arqpedido", "PedServ = 77"), 1) << "another's stays";
    EXPECT_EQ(b.LBLPROCESSO->text(), "INICIAR");
}

// Closing the parts order moves no status of the order: a close another workstation made first
// (or a move of the order) refuses this one with the guard's message, and nothing is written twice.
TEST_F(Passos, ACloseOfAPartsOrderAnotherWorkstationClosedFirstIsRefused)
{
    struct Caso {
        const char* nome;
        const char* outra;
        // Tells the two refusals apart: a closed withdrawal is named with its number and order,
        // while a moved order gets the general message about a changed status.
        bool encerrada;  // the refusal names the withdrawal closed elsewhere
    };
    const Caso casos[] = {
        {"the temporary order closed", "UPDATE zxtemp_osvda SET SPS = 999 WHERE PedServ = ?", true},
        {"the order moved", "UPDATE os_arquivo_posicao SET SPS = 374 WHERE NR_OS = 1002 AND ? > 0", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        KORVANTE_FRMTECNICO& b = retirarDoEstoque();
        const long long pedServ = b.LBLPedSERV->text().toLongLong();
        // The counts are taken after the picking and right before the other workstation acts, so
        // they can be compared whatever the withdrawal itself, or the first case, has written.
        const long long vendas = contar("osvda", "NR_OS = 1002");
        const long long saidas = contar("estoque_central");
        const long long historico = contar("os_arquivo_servico_reldetalhe", "NR_OS = 1002");
        // Both commands run with the same single parameter. The second one has no use for the key
        // and takes it up in "? > 0", which is true for a real key.
        executar(QString::fromLatin1(c.outra), {pedServ});
        mensagens.limpar();
        mensagens.esperar(c.encerrada ? service::MSG_RETIRADA_ENCERRADA(pedServ, QStringLiteral("1002"))
                                      : core::MSG_STATUS_ALTERADO,
                          OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
        clicar(b, "BTENCERRARPEDIDO");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(contar("osvda", "NR_OS = 1002"), vendas);
        EXPECT_EQ(contar("estoque_central"), saidas);
        EXPECT_EQ(contar("os_arquivo_servico_reldetalhe", "NR_OS = 1002"), historico);
        b.Unload();
    }
}

// With no item picked there is nothing to lose, so the abort skips its question, still removes the
// temporary order and goes back to the unit's page.
TEST_F(Passos, AnAbortWithNothingPickedAsksNothing)
{
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004712");
    clicar(b, "BtRetirar");
    clicar(b, "BtAbortar");
    EXPECT_TRUE(mensagens.mostradas().empty());
    EXPECT_EQ(contar("zxtemp_osvda", "NR_OS = 1002"), 0);
    EXPECT_EQ(contar("zxtemp_osvda_arqpedido", "PedServ = 77"), 1) << "another order's items stay";
    EXPECT_EQ(b.LBLPROCESSO->text(), "INICIAR");
}

// Of the two items, 501 can be written off and 502 cannot, because its unit is at 112 instead of
// 639. The close must then undo 501 as well: no sale, the request's balance still 3, and both
// units of 501 still held at 639.
TEST_F(Passos, AFailedWriteOffOfTheRequestPathLeavesNothingOfTheClose)
{
    // the unit of 502 the withdrawal should have delivered is not there
    executar("UPDATE fiscal_lfrelestqserv SET SPS = 112 WHERE CODPROD = 502 AND NR_STP = 700");
    KORVANTE_FRMTECNICO& b = retirarDaRequisicao();
    const long long pedServ = b.LBLPedSERV->text().toLongLong();
    const long long historico = contar("os_arquivo_servico_reldetalhe", "NR_OS = 1002");
    mensagens.esperar(QStringLiteral("HOUVE FALHA NA ATUALIZAÇÃO DO ESTOQUE DO ITEM ,INFORME AO SEU SUPERVISOR"));
    clicar(b, "BTENCERRARPEDIDO");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(contar("osvda", "NR_OS = 1002"), 0);
    EXPECT_EQ(contar("osvda_stp_arqpedido_reldados"), 0);
    EXPECT_EQ(linha("SELECT QTD_SALDO FROM osvda_stp_arqpedido WHERE IDpSTP = 7001")["QTD_SALDO"].decimal(),
              Decimal(3));
    EXPECT_EQ(contar("fiscal_lfrelestqserv", "CODPROD = 501 AND NR_STP = 700 AND SPS = 639"), 2);
    EXPECT_EQ(contar("os_arquivo_servico_reldetalhe", "NR_OS = 1002"), historico);
    // The page stays on the withdrawal with its close button, so the technician can still abort
    // and nothing picked is left without an owner.
    EXPECT_EQ(b.LBLPROCESSO->text(), "RETIRAR");
    EXPECT_TRUE(b.visivel("BTENCERRARPEDIDO"));

    // the abort gives the delivered units back to the request
    const Decimal stp = contador(501, "QTD_STP");
    mensagens.esperar(QStringLiteral("ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO"), OK_CANCELAR,
                      QStringLiteral("ATENÇÃO"), RESP_OK);
    // the unit of 502 was not with the withdrawal: only what went back is named
    esperarRetiradaDevolvida(pedServ, true, "PC-501 PECA 501 (2 PCS)");
    clicar(b, "BtAbortar");
    EXPECT_TRUE(mensagens.consumido());
    // The two units that were held at 639 come back to 112, where one unit of 501 already stood,
    // which makes 3.
    EXPECT_EQ(contar("fiscal_lfrelestqserv", "CODPROD = 501 AND NR_STP = 700 AND SPS = 112"), 3);
    EXPECT_EQ(contador(501, "QTD_STP"), stp + Decimal(2));
    EXPECT_EQ(linha("SELECT QTD_SALDO FROM osvda_stp_arqpedido WHERE IDpSTP = 7001")["QTD_SALDO"].decimal(), Decimal(3))
        << "the withdrawal never touched the request's balances";
    // These items were filed with status 999, those picked from the stock with 129, and the abort
    // has to delete both kinds.
    EXPECT_EQ(contar("zxtemp_osvda_arqpedido", "PedServ = ?", {pedServ}), 0) << "whatever the items' status";
}

// --- field handlers

TEST_F(Passos, NoDefectFixesTheSolutionAndTypingIntoAChoiceOnlyComboDoesNothing)
{
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004712");
    clicar(b, "BTREPARO");
    digitar(b, "CMBSOLUCAO", "X");
    EXPECT_EQ(b.CMBSOLUCAO->text(), "");
    escolherTexto(b, "CMBSITUACAO", "SEM DEFEITO");
    // Choosing this situation sets the flag, code 10 and its text together, then locks the combo
    // so that the solution cannot contradict the situation.
    EXPECT_EQ(b.LBLNDF->text(), "S");
    EXPECT_EQ(b.LBLCTR->text(), "10");
    EXPECT_EQ(b.CMBSOLUCAO->text(), "TESTES OK");
    EXPECT_FALSE(b.habilitado("CMBSOLUCAO"));
    EXPECT_FALSE(b.habilitado("CMBSITPRODUTO"));

    // a returned unit chooses its reason
    escolherTexto(b, "CMBSITUACAO", "UNIDADE SEM CONSERTO");
    // The unrepaired unit brings the report tab to the front, and the reason chosen there, not a
    // solution, now supplies the code: 21 replaces the 10 from before.
    EXPECT_EQ(b.TABGERAL->Tab(), KORVANTE_FRMTECNICO::ABA_LAUDO);
    escolherTexto(b, "CMBSEMCONSERTO", "SEM PECA DE REPOSICAO");
    EXPECT_EQ(b.LBLCTR->text(), "21");

    // a situation without a status of its own takes no known kind
    escolherAba(b, "TABGERAL", KORVANTE_FRMTECNICO::ABA_FIM);
    // Empties the situation and leaves repair situation 1 in the state, so the unregistered name
    // meets the combination the conclusion table lists as no known kind. It must not pass for a
    // repair because of the 1.
    b.estado().STS = {};
    b.estado().SPR.ler("1");
    b.CMBSITUACAO->AddItem("SITUACAO SEM CADASTRO");
    mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO"));
    escolherTexto(b, "CMBSITUACAO", "SITUACAO SEM CADASTRO");
    EXPECT_TRUE(b.visivel("FRAINFORMACAOTEC"));
    EXPECT_FALSE(b.visivel("FRACONCLUSAOTECNICA"));
}

TEST_F(Passos, TheCallCardShortcutsAndTheCertificationBox)
{
    // Registers customer 100 as a special one before the bench searches the order, so that the
    // search finds the row.
    executar("INSERT INTO sis_rs_cliente_especifico_zuziv (CRS, ZUZIV) VALUES (100, 'SIM')");
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004712");
    clicar(b, "BTREPARO");
    escolherAba(b, "TABGERAL", KORVANTE_FRMTECNICO::ABA_FICHA_CLIENTE);
    clicar(b, "LBLMCOBRATECMATR");
    EXPECT_EQ(b.TXTTEC_MATR->text(), "ILEGIVEL");
    clicar(b, "LBLMDATACOBRA");
    // The expected date is written out, so it holds because the tests run with a fixed current
    // date.
    EXPECT_EQ(b.MSKCOBRADATA->text(), "17/12/2026");

    // the certification box (its frame is not offered by any page) offers the start
    clicar(b, "BTCANCELAR");
    pesquisar(b, "P004712");
    // The start button must be hidden before the box is ticked; if it were visible already, the
    // tick would not be what offers it.
    ASSERT_FALSE(b.visivel("BTINICIAR"));
    b.Check1->setValue(1);
    EXPECT_TRUE(b.visivel("BTINICIAR"));
}

}  // namespace
