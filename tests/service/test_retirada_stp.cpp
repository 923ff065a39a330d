// The parts withdrawal window: the bench's "STP" opens it on its temporary order, the technician
// lists his request items, picks one, sees its part, values and authorised quantity, and withdraws
// whole units into the temporary order: the item and the request's reserved units, all or nothing.

#include "bancada_teste.h"

#include "service/parts/KORVANTE_FRMACESSO_STP.h"
#include "service/parts/retirada_stp.h"
#include "support/oficina_retiradastp.h"
#include "support/outra_estacao.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::KORVANTE_FRMACESSO_STP;
using service::KORVANTE_FRMTECNICO;

namespace {

// The title the window puts on its notices about the quantity. The checks on used-up authorisation
// and on reserved units carry titles of their own, so the expected title also tells which check
// refused.
const QString TITULO_MENSAGEM = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
const QString TITULO_SUPERVISOR = QStringLiteral("ATENÇÃO - SOLICITE O SUPERVISOR TECNICO PARA LIBERAR O PEDIDO");

// Shared ground for the window tests: a seeded request 3960 of part 3961 with four units reserved
// to the technician, items 39601 and 39603 to draw them from, and temporary order 3977 to receive
// them. The helpers drive the window as a user would (open, search, pick, type, confirm), while
// the two readers look at the tables behind it, so a test can compare what is shown with what was
// written.
class Retirada : public bancada::Teste {
protected:
    void SetUp() override
    {
        // The base sets up first, because the rows loaded next are added on top of the bench's
        // own.
        bancada::Teste::SetUp();
        oficina::carregarRetiradaStp();
    }

    // The window as the bench opens it for order 1001 and its temporary order 3977.
    static KORVANTE_FRMACESSO_STP& abrirRetirada()
    {
        // The context is set before the window initialises, and the labels after it. They stand in
        // for what the bench hands over when it opens the window, so the tests can start here
        // without the bench. Each call also puts LBLSIT_ITEM back to OK, so a test of a divergent
        // unit must set its labels after this call.
        G_CONTEXTO = "TECNICO";
        auto& r = tela<KORVANTE_FRMACESSO_STP>();
        r.INICIAR_TELA();
        r.LBLNRPEDIDO->setText("3977");
        r.LBLOS->setText("1001");
        r.LBLSIT_ITEM->setText("OK");
        return r;
    }

    // The technician's items listed (any name typed) and the one of request item IDpSTP clicked.
    static void escolherItem(KORVANTE_FRMACESSO_STP& r, long long idpStp)
    {
        // The typed text does not filter: the list holds the technician's items whatever the name
        // is, and it is Enter (13) that runs the search. Row 0 is the caption row, so the scan
        // starts at 1, and column 9 carries the request item's number.
        digitar(r, "TXTPESQUISA", "QUALQUER");
        teclar(r, "TXTPESQUISA", 13);
        for (int l = 1; l < r.GRIDESTOQUE->Rows(); ++l) {
            if (r.GRIDESTOQUE->TextMatrix(l, 9) != QString::number(idpStp)) continue;
            clicarGrade(r, "GRIDESTOQUE", l, 2);
            // ASSERT and FAIL leave only this helper, not the test that called it. After a failed
            // pick the caller still runs its next steps, so the first failure reported is the one
            // to read.
            ASSERT_EQ(r.LBLPROCESSO->text(), "SEL");
            return;
        }
        FAIL() << "request item " << idpStp << " is not listed";
    }

    static void retirar(KORVANTE_FRMACESSO_STP& r, long long idpStp, const QString& qtde)
    {
        // Picks, types and confirms in one go, and checks nothing about the outcome, because the
        // same steps serve accepted and refused withdrawals. A test that must look at the window
        // between the pick and the confirmation has to spell the steps out itself.
        escolherItem(r, idpStp);
        // The box can still hold a quantity from before (it reads 1 after a withdrawal), so it is
        // emptied before the new one is typed.
        r.TXTQTDE->clear();
        informarNumero(r, "TXTQTDE", qtde);
        clicar(r, "BTCONFIRMAR");
    }

    static long long unidades(long long sps)
    {
        // One row is one physical unit, so the count is a quantity. Units still with the
        // technician stand at 112, and a withdrawal moves them to 639 and marks them with the
        // temporary order's number in NR_CTRLS.
        return contar("fiscal_lfrelestqserv", "CODPROD = 3961 AND NR_STP = 3960 AND SPS = ?", {sps});
    }
    static Decimal comprometida()
    {
        // The part's counter of units committed to requests. It is kept apart from the unit rows,
        // so tests read it before and after to see that both moved together, or that neither did.
        return linha("SELECT QTD_STP FROM sis_produto_estoque_qtde WHERE CODPROD = 3961")["QTD_STP"].decimal();
    }
};

TEST_F(Retirada, TheBenchsStpOpensTheWindowOnItsSearchAndItsBackReloadsTheBench)
{
    // Without this row the installation has no preset search kind, which is why the window is
    // expected to open with N in the kind box.
    executar("DELETE FROM confmrd_vendas WHERE cRSS = 1");
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004712");
    clicar(b, "BtRetirar");
    // Filled in by the handler below, which runs only once the window opens. It proves that the
    // handler ran at all, and later that the second opening gives the same object.
    Form* aberta = nullptr;
    telas.aoAbrir("KORVANTE_FRMACESSO_STP", [&](Form& f) {
        auto& r = static_cast<KORVANTE_FRMACESSO_STP&>(f);
        aberta = &f;
        EXPECT_EQ(G_FORM_ATUAL, "ACESSO STP");
        EXPECT_EQ(r.LBLENTRFORM->text(), "TECNICO");
        EXPECT_EQ(r.LBLOS->text(), "1002");
        EXPECT_EQ(r.LBLNRPEDIDO->text(), b.LBLPedSERV->text());
        EXPECT_EQ(r.LBLMPEDIDO->text(), "NR OSVDA >>");
        EXPECT_EQ(r.BTVOLTAR->text(), QStringLiteral("TÉCNICO"));
        EXPECT_EQ(r.LBLPSE->text(), "1641");
        EXPECT_EQ(r.LBLPRC->text(), "15801");
        EXPECT_EQ(r.LBLcVDA->text(), "9");
        EXPECT_EQ(r.CMBCSTESTOQUE->text(), "N") << "no preset kind for the installation";
        EXPECT_EQ(r.TABGERAL->Tab(), KORVANTE_FRMACESSO_STP::ABA_PESQUISA);
        EXPECT_TRUE(r.visivel("BTVOLTAR"));
        // Confirming is offered only once an item is picked, so the button must be hidden while
        // the window stands on its search.
        EXPECT_FALSE(r.visivel("BTCONFIRMAR"));
        EXPECT_EQ(r.GRIDESTOQUE->Rows(), 1);

        // a kind with a name entry: the technician's request items, whatever is typed, by name
        escolherTexto(r, "CMBCSTESTOQUE", "DIRETO GRID");
        digitar(r, "TXTPESQUISA", "XYZ");
        EXPECT_EQ(r.GRIDESTOQUE->Rows(), 1) << "the press-Enter mode waits for Enter";
        teclar(r, "TXTPESQUISA", 13);
        QStringList itens;
        for (int l = 1; l < r.GRIDESTOQUE->Rows(); ++l) itens << r.GRIDESTOQUE->TextMatrix(l, 9);
        EXPECT_EQ(itens, QStringList({"39601", "39603", "39602", "7001", "7002"}))
            << "BATERIA before CABO before the PECA items; technician 8's item never";
        EXPECT_EQ(r.GRIDESTOQUE->TextMatrix(1, 1), "B100");
        EXPECT_EQ(r.GRIDESTOQUE->TextMatrix(1, 8), "2");
        // The pick searches again by itself, so the list checked above is rebuilt before the row
        // is clicked.
        retirar(r, 39601, "1");
        EXPECT_EQ(r.LBLPROCESSO->text(), "ADICIONAR");
        clicar(r, "BTVOLTAR");
        // Going back resets the window's state and empties the quantity. The window object
        // outlives its closing, so anything left here would greet the next opening.
        EXPECT_EQ(r.LBLPROCESSO->text(), "INICIAR");
        EXPECT_EQ(r.TXTQTDE->text(), "");
    });
    clicar(b, "BTSTP");
    // This is an ASSERT because the pointer is used on the next line: had the window never opened,
    // it would still be null.
    ASSERT_NE(aberta, nullptr);
    EXPECT_FALSE(aberta->isVisible());
    bool noPedido = false;
    for (int l = 1; l < b.GRIDPEDIDO->Rows(); ++l) noPedido |= b.GRIDPEDIDO->TextMatrix(l, 1) == "3961";
    EXPECT_TRUE(noPedido) << "the bench's temporary-order grid shows the part withdrawn";

    // a second opening finds the same window, loaded once; its close box goes back as "TÉCNICO" does
    telas.aoAbrir("KORVANTE_FRMACESSO_STP", [&](Form& f) {
        // Comparing addresses shows that the bench reuses the window instead of building another
        // one.
        EXPECT_EQ(&f, aberta);
        EXPECT_EQ(f.legenda("LBLPROCESSO"), "INICIAR");
        escolherTexto(f, "CMBCSTESTOQUE", "DIRETO GRID");
        escolherItem(static_cast<KORVANTE_FRMACESSO_STP&>(f), 39603);
        // Closes with an item picked and not confirmed, so the INICIAR expected next shows that
        // the close box drops a pending pick too.
        f.close();
        EXPECT_EQ(f.legenda("LBLPROCESSO"), "INICIAR");
    });
    // A marker value: loading the window writes ACESSO STP here, as the first opening showed. If
    // OUTRA is still there after the second opening, the load step did not run again.
    G_FORM_ATUAL = "OUTRA";
    clicar(b, "BTSTP");
    EXPECT_EQ(G_FORM_ATUAL, "OUTRA") << "the window is not loaded again";
    EXPECT_FALSE(aberta->isVisible());
}

TEST_F(Retirada, APickShowsThePartTheOrderTheTemporaryOrderAndTheValuesByIndexMode)
{
    // One index mode with the cost and sale value the pick must show. A null indice is written to
    // the settings row as NULL.
    struct Caso {
        const char* modo;
        const char* indice;
        const char* custo;
        const char* venda;
    };
    // All three start from a cost of 10,00. Mode 1 multiplies by the general index, 10 x 1.5 =
    // 15,00; mode 2 adds the category's margin, 10 + 25 % = 12,50; mode 7 has no index to apply
    // and shows 0,00 rather than the cost.
    const Caso casos[] = {
        {"1", "1.5", "10,00", "15,00"},    // the general index
        {"2", nullptr, "10,00", "12,50"},  // the category's margin of 25 %
        {"7", nullptr, "10,00", "0,00"},   // no index
    };
    for (const Caso& c : casos) {
        executar("UPDATE confmrd_revkorvante SET IAVSI = ?, INDGER_AVSI = ? WHERE cRSS = 1",
                 {QString::fromLatin1(c.modo), c.indice ? Valor(Decimal::dePonto(c.indice)) : Valor()});
        KORVANTE_FRMACESSO_STP& r = abrirRetirada();
        escolherItem(r, 39601);
        EXPECT_EQ(r.LBLvPECA->text(), c.custo) << c.modo;
        EXPECT_EQ(r.LBLvPECAMO->text(), c.venda) << c.modo;
        // Drops the pick so that the next round starts from the search again, with the new
        // settings read by a fresh pick.
        clicar(r, "BTCANCELAR");
    }
    KORVANTE_FRMACESSO_STP& r = abrirRetirada();
    escolherItem(r, 39601);
    // Everything one pick fills in, from the request item, the part, the order and the client down
    // to the emission data. The available balance and the authorised quantity both read 2 here but
    // come from different places, which the divergent case further down tells apart.
    const std::pair<const char*, const char*> esperados[] = {{"LBLIDpSTP", "39601"},
                                                             {"LBLNR_STP", "3960"},
                                                             {"LBLCODIGO", "B100"},
                                                             {"LBLDESCRPECA", "BATERIA B100"},
                                                             {"LBLCODPROD", "3961"},
                                                             {"LBLDISPONIVEL", "2"},
                                                             {"LBLQTDDISPOQES", "2"},
                                                             {"LBLCG", "0"},
                                                             {"LBLTE", "3"},
                                                             {"LBLOS", "1001"},
                                                             {"LBLCTRLINTERNO", "P004711"},
                                                             {"LBLcPROD", "PN-T1"},
                                                             {"LBLCLIENTE", "CLIENTE CEM LTDA"},
                                                             {"LBLEMITENTE", "TECNICO SETE"},
                                                             {"LBLDT_EMISSAO", "16/12/2026"},
                                                             {"LBLHR_EMISSAO", "15:30:00"},
                                                             {"LBLcVDA", "9"}};
    for (auto [rotulo, valor] : esperados) EXPECT_EQ(r.legenda(rotulo), QString::fromUtf8(valor)) << rotulo;
    EXPECT_EQ(r.TABGERAL->Tab(), KORVANTE_FRMACESSO_STP::ABA_PEDIDO);
    // The search tab is hidden while a pick is pending, so another item can be chosen only after
    // confirming or cancelling.
    EXPECT_FALSE(r.TABGERAL->TabVisible(KORVANTE_FRMACESSO_STP::ABA_PESQUISA));
    for (const char* b : {"BTVOLTAR", "BTCONFIRMAR", "BTCANCELAR"}) EXPECT_TRUE(r.visivel(b)) << b;

    // a unit marked divergent is measured by the divergent product's authorisation
    executar("INSERT INTO sis_produto_estoque_qes (CODPROD, C_PROD, QMS, SIT_REG) VALUES (3961, '11', 5, 'E')");
    clicar(r, "BTCANCELAR");
    // Both labels are set after the cancel and before the new pick, because the pick is what reads
    // them. The window is not opened anew here, since that would put OK back. The authorised
    // quantity then goes from 2 to the 5 of product 11.
    r.LBLSIT_ITEM->setText("DIVERGENTE");
    r.LBLCODPROD_DIV->setText("11");
    escolherItem(r, 39601);
    EXPECT_EQ(r.LBLQTDDISPOQES->text(), "5");
}

TEST_F(Retirada, TheAuthorisedQuantityIsTheLiveAuthorisationsOrOne)
{
    // the pair of the part and the divergent product '12', which nothing else of the fixture holds
    struct Caso {
        // Rows are separated by blanks and each is quantity/status: "7/X 3/E" makes a cancelled
        // row of 7 and a live row of 3, and the expected answer is 3, neither 10 nor 7.
        const char* linhas;  // rows of the pair: QMS/SIT_REG
        const char* esperado;
    };
    const Caso casos[] = {
        {"", "1"},           // no authorisation
        {"7/X", "1"},        // only a cancelled one: taken back
        {"7/X 3/E", "3"},    // the live one beside a cancelled one
        {"3/E", "3"},
    };
    for (const Caso& c : casos) {
        // Clears the pair first, since rows left by the previous case would count in this one.
        executar("DELETE FROM sis_produto_estoque_qes WHERE CODPROD = 3961 AND C_PROD = '12'");
        // Skipping empty parts matters for the first case: splitting an empty text would otherwise
        // give one empty row, with no status to read from it.
        for (const QString& l : QString::fromLatin1(c.linhas).split(' ', Qt::SkipEmptyParts)) {
            const QStringList partes = l.split('/');
            executar("INSERT INTO sis_produto_estoque_qes (CODPROD, C_PROD, QMS, SIT_REG) VALUES (3961, '12', ?, ?)",
                     {partes[0], partes[1]});
        }
        KORVANTE_FRMACESSO_STP& r = abrirRetirada();
        // Must follow the opening, which has just set this label to OK; with OK the pair with
        // product 12 would not be the one consulted.
        r.LBLSIT_ITEM->setText("DIVERGENTE");
        r.LBLCODPROD_DIV->setText("12");
        escolherItem(r, 39601);
        EXPECT_EQ(r.LBLQTDDISPOQES->text(), c.esperado) << c.linhas;
        clicar(r, "BTCANCELAR");
    }
}

TEST_F(Retirada, AWithdrawalAddsToTheTemporaryOrderAndHandsTheReservedUnitsToIt)
{
    // Raises the authorisation from 2 to 4, so that the three units withdrawn one by one below
    // stay within it and only the writing is tested.
    executar("UPDATE sis_produto_estoque_qes SET QMS = 4 WHERE CODPROD = 3961");
    executar("UPDATE confmrd_revkorvante SET IAVSI = '1', INDGER_AVSI = 1.5 WHERE cRSS = 1");
    // an earlier item of the order, cancelled, still holds its number
    executar(
        "INSERT INTO zxtemp_osvda_arqpedido (PedServ, ITEM, CODPROD, QTDE, SPS, SIT_REG) VALUES "
        "(3977, 4, 3961, 1, 999, 'X')");
    // Taken before the first withdrawal; the later checks expect this figure less 1 and then less
    // 3.
    const Decimal stp = comprometida();
    KORVANTE_FRMACESSO_STP& r = abrirRetirada();
    retirar(r, 39601, "1");
    ASSERT_EQ(r.LBLPROCESSO->text(), "ADICIONAR");
    EXPECT_TRUE(mensagens.mostradas().empty());
    auto item = consultar("SELECT * FROM zxtemp_osvda_arqpedido WHERE PedServ = 3977 AND SIT_REG = 'E'");
    ASSERT_EQ(item.recordCount(), 1);
    EXPECT_EQ(item["NR_STP"].inteiro(), 3960);
    EXPECT_EQ(item["IDpSTP"].inteiro(), 39601);
    // The cancelled item holds number 4, so the new one gets 5. Numbering looks at every item of
    // the order, cancelled ones included, though a cancelled item is not reused for the quantity.
    EXPECT_EQ(item["ITEM"].inteiro(), 5);
    EXPECT_EQ(item["CODPROD"].inteiro(), 3961);
    EXPECT_EQ(item["QTDE"].decimal(), Decimal(1));
    for (const char* c : {"QTD_DEV", "QTD_SPE", "QTD_BAIXA", "QTD_SALDO"}) EXPECT_EQ(item[c].decimal(), Decimal()) << c;
    EXPECT_EQ(item["vCPECA"].decimal(), Decimal(10));
    // The unit sale value is the cost times the general index set above: 10 x 1.5 = 15.
    EXPECT_EQ(item["vUnCom"].decimal(), Decimal(15));
    EXPECT_EQ(item["SPS"].inteiro(), 999);
    // The request had four units with the technician. One has left for 639 with this order's
    // number on it, so three remain, and the two counts together account for the move.
    EXPECT_EQ(unidades(112), 3);
    EXPECT_EQ(contar("fiscal_lfrelestqserv", "CODPROD = 3961 AND NR_STP = 3960 AND SPS = 639 AND NR_CTRLS = 3977"), 1);
    EXPECT_EQ(comprometida(), stp - Decimal(1));
    EXPECT_EQ(linha("SELECT QTD_SALDO FROM osvda_stp_arqpedido WHERE IDpSTP = 39601")["QTD_SALDO"].decimal(),
              Decimal(2))
        << "the request item is settled by the bench later";
    // the temporary order's items on tab 2, the search on tab 0
    EXPECT_EQ(r.TABGERAL->Tab(), KORVANTE_FRMACESSO_STP::ABA_PESQUISA);
    EXPECT_TRUE(r.TABGERAL->TabVisible(KORVANTE_FRMACESSO_STP::ABA_PRODUTOS));
    ASSERT_EQ(r.GRIDPEDIDO->Rows(), 2);
    EXPECT_EQ(r.LBLITEM->text(), "1");
    EXPECT_EQ(r.LBLQTDEITEM->text(), "1");
    EXPECT_EQ(r.TXTQTDE->text(), "1");

    // the same request item again: the same item grows
    retirar(r, 39601, "1");
    item = consultar("SELECT * FROM zxtemp_osvda_arqpedido WHERE PedServ = 3977 AND SIT_REG = 'E'");
    ASSERT_EQ(item.recordCount(), 1);
    EXPECT_EQ(item["QTDE"].decimal(), Decimal(2));
    // A new item starts with these two at zero. Growing it from 1 to 2 adds the extra unit to
    // QTDE, QTD_SPE and QTD_SALDO alike, which gives 2, 1 and 1.
    EXPECT_EQ(item["QTD_SPE"].decimal(), Decimal(1));
    EXPECT_EQ(item["QTD_SALDO"].decimal(), Decimal(1));
    // another request item of the same part: an item of its own
    retirar(r, 39603, "1");
    item = consultar("SELECT * FROM zxtemp_osvda_arqpedido WHERE PedServ = 3977 AND SIT_REG = 'E' ORDER BY ITEM");
    ASSERT_EQ(item.recordCount(), 2);
    // The rows come ordered by ITEM, so the first is number 5 of request item 39601 and the second
    // is the new one. Items are merged by request item, not by part: both are part 3961.
    item.moveNext();
    EXPECT_EQ(item["IDpSTP"].inteiro(), 39603);
    EXPECT_EQ(item["ITEM"].inteiro(), 6);
    // Three withdrawals of one unit out of four leave one, and the committed counter has gone down
    // by the same three.
    EXPECT_EQ(unidades(112), 1);
    EXPECT_EQ(comprometida(), stp - Decimal(3));
}

// The item takes the part's value as the window shows it, in two places, and the unit sale value
// of the cost as read, in four.
TEST_F(Retirada, TheItemTakesThePartsValueAsShownAndTheSaleValueOfTheCost)
{
    executar("UPDATE confmrd_revkorvante SET IAVSI = '1', INDGER_AVSI = 1.5 WHERE cRSS = 1");
    // Three decimals are chosen on purpose, so that the rounded and the unrounded cost give
    // different results.
    executar("UPDATE sis_produto_estoque_valor SET vAQCPRA = 10.125 WHERE CODPROD = 3961");
    KORVANTE_FRMACESSO_STP& r = abrirRetirada();
    // The steps are written out instead of using retirar, because the shown value has to be
    // checked between the pick and the confirmation.
    escolherItem(r, 39601);
    EXPECT_EQ(r.LBLvPECA->text(), "10,13");
    r.TXTQTDE->clear();
    informarNumero(r, "TXTQTDE", "1");
    clicar(r, "BTCONFIRMAR");
    ASSERT_EQ(r.LBLPROCESSO->text(), "ADICIONAR");
    const auto item = consultar("SELECT vCPECA, vUnCom FROM zxtemp_osvda_arqpedido WHERE PedServ = 3977 AND "
                                "SIT_REG = 'E'");
    ASSERT_EQ(item.recordCount(), 1);
    EXPECT_EQ(item["vCPECA"].decimal(), Decimal::dePonto("10.13"));
    // 10.125 x 1.5 = 15.1875, from the cost as read. Working from the shown 10,13 would give
    // 15.195, so this figure tells the two sources apart.
    EXPECT_EQ(item["vUnCom"].decimal(), Decimal::dePonto("15.1875"));
}

// A technician without request items at 112 lists none: the grid keeps its caption row, and the
// state it stood in (disabled from the start); the totals' captions say what they count.
TEST_F(Retirada, ASearchThatFindsNoItemLeavesTheGridAsItStood)
{
    // Moves the request items away from 112, the status the search lists, so the technician has
    // none left.
    executar("UPDATE osvda_stp_arqpedido SET SPS = 120");
    KORVANTE_FRMACESSO_STP& r = abrirRetirada();
    // Checked before the search as well, or the same check afterwards could not show that the
    // search left the state alone.
    ASSERT_FALSE(r.GRIDESTOQUE->isEnabled());
    digitar(r, "TXTPESQUISA", "QUALQUER");
    teclar(r, "TXTPESQUISA", 13);
    EXPECT_EQ(r.GRIDESTOQUE->Rows(), 1);
    EXPECT_FALSE(r.GRIDESTOQUE->isEnabled());
    for (const char* legenda : {"LBLMITEM", "LBLMQTDEITEM"})
        EXPECT_EQ(r.findChild<QWidget*>(QString::fromLatin1(legenda))->toolTip(),
                  QStringLiteral("INFORMA O TOTAL DE ITEMS EXISTENTES NA COTAÇÃO"))
            << legenda;
}

TEST_F(Retirada, TheCheckRefusesAndWritesNothing)
{
    // Both figures are 2: two units authorised and two already taken by the order's sales, so
    // nothing is left even for a single piece.
    const QString semSaldo = QStringLiteral(
        "NÃO HA SALDO DISPONIVEL PARA BAIXA DE PEÇAS NESTA OS ,JA FORAM BAIXADAS 2  QTDE PERMITIDA (QES) >> 2 "
        "E A JA SOLICITADA E >> 2 SALDO JA UTILIZADO");
    // One refusal: a statement that brings the data into the refusing state, the pick and
    // quantity, and the exact message expected. A resposta of -1 marks a plain notice; esvazia
    // says whether the window empties the quantity box afterwards.
    struct Caso {
        const char* nome;
        const char* preparo;  // nullptr: none
        long long idpStp;
        const char* qtde;
        QString texto;
        int estilo;
        QString titulo;
        int resposta;
        bool esvazia;  // the quantity is emptied
    };
    // The order of the cases matters. The last one deletes three of the four reserved units and
    // the loop does not put them back, so a case placed after it would find a single unit. In the
    // case answered Yes, 2 authorised less 1 sold leaves 1 for the 2 asked, and even a Yes writes
    // nothing.
    const Caso casos[] = {
        {"zero", nullptr, 39601, "0", QStringLiteral("A QTDE INFORMADA >> %1 NÃO É UMA QUANTIDADE DE PEÇAS: INFORME UM NUMERO INTEIRO DE 1 EM DIANTE").arg("0"), OK_SOMENTE | INFORMACAO, TITULO_MENSAGEM, -1,
         true},
        {"a fraction", nullptr, 39601, "1,5", QStringLiteral("A QTDE INFORMADA >> %1 NÃO É UMA QUANTIDADE DE PEÇAS: INFORME UM NUMERO INTEIRO DE 1 EM DIANTE").arg("1,5"), OK_SOMENTE | INFORMACAO,
         TITULO_MENSAGEM, -1, true},
        {"a pasted quantity that is no number", nullptr, 39601, "12a", QStringLiteral("A QTDE INFORMADA >> %1 NÃO É UMA QUANTIDADE DE PEÇAS: INFORME UM NUMERO INTEIRO DE 1 EM DIANTE").arg("12a"),
         OK_SOMENTE | INFORMACAO, TITULO_MENSAGEM, -1, true},
        {"above the balance", nullptr, 39601, "3", "Não Ha Quantidade Disponivel para Retirar o Produto ",
         OK_SOMENTE | INFORMACAO, TITULO_MENSAGEM, -1, true},
        {"an item without balance", "UPDATE osvda_stp_arqpedido SET QTD_SALDO = NULL WHERE IDpSTP = 39601", 39601, "1",
         "Não Ha Quantidade Disponivel para Retirar o Produto ", OK_SOMENTE | INFORMACAO, TITULO_MENSAGEM, -1, true},
        {"authorisation used up on the order's sales",
         "INSERT INTO osvda_arqpedido (OSVDA, ITEM, CODPROD, QTDE, SPS, SIT_REG) VALUES (3971, 1, 3961, 2, 131, 'E')",
         39603, "1", semSaldo, OK_SOMENTE | INFORMACAO, QStringLiteral("ERRO DE VALIDAÇÃO"), -1, false},
        {"more than is left authorised, answered Yes",
         "INSERT INTO osvda_arqpedido (OSVDA, ITEM, CODPROD, QTDE, SPS, SIT_REG) VALUES (3971, 1, 3961, 1, 131, 'E')",
         39601, "2",
         QStringLiteral(
             "A QTDE SOLICITADA >> 2  QTDE RETIRADA <>>1  POR FAVOR VERIFIQUE-NÃO FOI LIBERADO A SOLICITAÇÃO  "
             ",DESEJA MESMO SOLICITAR ESTA QTDE DE PEÇA ?"),
         SIM_NAO, TITULO_SUPERVISOR, RESP_SIM, false},
        {"fewer units reserved than asked",
         "DELETE FROM fiscal_lfrelestqserv WHERE CODPROD = 3961 AND NR_STP = 3960 AND SPS = 112 LIMIT 3", 39601, "2",
         QStringLiteral(
             "A Qtde de Peça Solicitada Em STP   (( 2 )) E Maior que a Quantidade Disponivel Em Estoque(( 1 "
             "))Por Favor Verifique a Quantidade Solicitada ,ou Verifique se O Estoque Ja Disponibilizou o Seu "
             "Pedido Emitido ,Caso o Produto Apareca no Seu Saldo Disponivel-Informe ao Supervisor do Sistema"),
         OK_SOMENTE | INFORMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 201"), -1, false},
    };
    // the order's parts sale the earlier withdrawals became
    executar("INSERT INTO osvda (OSVDA, NR_OS, IDtVDA, SPS, SIT_REG) VALUES (3971, 1001, 9, 131, 'E')");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The clean-up runs before the preparation, which would otherwise lose the rows it has
        // just inserted.
        executar("DELETE FROM zxtemp_osvda_arqpedido WHERE PedServ = 3977");
        executar("DELETE FROM osvda_arqpedido WHERE OSVDA = 3971");
        if (c.preparo) executar(c.preparo);
        const long long antes = contar("zxtemp_osvda_arqpedido", "PedServ = 3977");
        KORVANTE_FRMACESSO_STP& r = abrirRetirada();
        // The message has to be announced before the confirmation that raises it, so that the
        // answer is ready when the window asks.
        mensagens.esperar(c.texto, c.estilo, c.titulo, c.resposta);
        retirar(r, c.idpStp, c.qtde);
        EXPECT_TRUE(mensagens.consumido());
        // A refusal keeps the pick open with the confirm button at hand, so the technician can
        // correct the quantity without searching again.
        EXPECT_EQ(r.LBLPROCESSO->text(), "BAIXAR_STP");
        EXPECT_TRUE(r.visivel("BTCONFIRMAR"));
        EXPECT_EQ(r.TXTQTDE->text().isEmpty(), c.esvazia);
        EXPECT_EQ(contar("zxtemp_osvda_arqpedido", "PedServ = 3977"), antes);
        EXPECT_EQ(contar("fiscal_lfrelestqserv", "NR_CTRLS = 3977"), 0);
        clicar(r, "BTCANCELAR");
        // Undoes the case that set the balance to NULL. It runs after every case, as 2 is the
        // value the others expect.
        executar("UPDATE osvda_stp_arqpedido SET QTD_SALDO = 2 WHERE IDpSTP = 39601");
    }
}

// What the order already took is its parts sales: a withdrawal closed earlier ("Encerrar Pedido")
// became the sale, and its temporary order, left open on this road, counts no second time.
TEST_F(Retirada, AnEarlierClosedWithdrawalCountsOnceAgainstTheAuthorisation)
{
    // The sale and temporary order 3976 describe the same single unit. Counting only the sale, 1
    // of the 2 authorised is used and one more fits; counting both, the authorisation would be
    // used up and the withdrawal below refused.
    executar("INSERT INTO osvda (OSVDA, NR_OS, IDtVDA, SPS, SIT_REG) VALUES (3971, 1001, 9, 131, 'E')");
    executar(
        "INSERT INTO osvda_arqpedido (OSVDA, ITEM, CODPROD, QTDE, SPS, SIT_REG) VALUES (3971, 1, 3961, 1, 131, 'E')");
    executar(
        "INSERT INTO zxtemp_osvda (PedServ, NR_OS, IDtVDA, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
        "(3976, 1001, 10, 7, '2026-12-16', '14:00:00', 129, 'E')");
    executar(
        "INSERT INTO zxtemp_osvda_arqpedido (PedServ, ITEM, CODPROD, QTDE, NR_STP, IDpSTP, SPS, SIT_REG) VALUES "
        "(3976, 1, 3961, 1, 3960, 39601, 999, 'E')");
    KORVANTE_FRMACESSO_STP& r = abrirRetirada();
    retirar(r, 39601, "1");
    EXPECT_TRUE(mensagens.mostradas().empty());
    EXPECT_EQ(r.LBLPROCESSO->text(), "ADICIONAR");
    EXPECT_EQ(r.LBLQTDESOLICITADA->text(), "1");
    EXPECT_EQ(contar("zxtemp_osvda_arqpedido", "PedServ = 3977 AND CODPROD = 3961 AND SIT_REG = 'E'"), 1);
}

// A withdrawal of units of request 3960's part 3961 into a temporary order.
service::RetiradaStp retiradaDe(long long pedServ, long long idpStp, long long qtde)
{
    // Used to call the write directly, without the window and its checks, so that what the write
    // itself refuses can be tested. The values are fixed at cost 10 and sale 15.
    service::RetiradaStp r;
    r.PedServ = pedServ;
    r.NR_STP = 3960;
    r.IDpSTP = idpStp;
    r.CODPROD = 3961;
    r.QTDE = Decimal(qtde);
    r.vCPECA = Valor(Decimal(10));
    r.vUnCom = Valor(Decimal(15));
    r.SPS = 999;
    r.TE = "3";
    r.cVDA = 9;
    return r;
}

TEST_F(Retirada, ARefusedStockMoveLeavesNoItem)
{
    // the request's units were taken by another withdrawal meanwhile
    executar("UPDATE fiscal_lfrelestqserv SET SPS = 639 WHERE NR_STP = 3960");
    const service::RetiradaStp r = retiradaDe(3977, 39601, 1);
    const Decimal stp = comprometida();
    // The item and the stock move succeed or fail together. With no unit left at 112 the move is
    // refused, and the checks that follow make sure that neither the item nor the counter change
    // stays behind.
    EXPECT_EQ(service::GRAVAR_RETIRADA_STP(r), service::ResultadoRetirada::ESTOQUE_RECUSADO);
    EXPECT_EQ(contar("zxtemp_osvda_arqpedido", "PedServ = 3977"), 0);
    EXPECT_EQ(comprometida(), stp);
    EXPECT_EQ(contar("fiscal_lfrelestqserv", "NR_CTRLS = 3977"), 0);
}

// A request item no longer the technician's (given back or settled meanwhile) is not withdrawn: the
// window shows why and what to do, and nothing is written.
TEST_F(Retirada, AnItemClosedMeanwhileIsRefusedWithNothingWritten)
{
    // Only the request item changes status; its units stay at 112. The refusal therefore comes
    // from the item and not from the stock, which is why the result is RECUSADA with a text,
    // unlike in the test before.
    executar("UPDATE osvda_stp_arqpedido SET SPS = 121 WHERE IDpSTP = 39601");
    const Decimal stp = comprometida();
    QString recusa;
    EXPECT_EQ(service::GRAVAR_RETIRADA_STP(retiradaDe(3977, 39601, 1), &recusa), service::ResultadoRetirada::RECUSADA);
    EXPECT_EQ(recusa, QStringLiteral("A PEÇA ESCOLHIDA NÃO ESTÁ EM PODER DO TECNICO: O ITEM ESTÁ NO STATUS 121 PEÇA "
                                     "DEVOLVIDA - NADA FOI GRAVADO - ESCOLHA OUTRA PEÇA DA LISTA OU VERIFIQUE COM O "
                                     "SEU SUPERVISOR"));
    EXPECT_EQ(contar("zxtemp_osvda_arqpedido", "PedServ = 3977"), 0);
    EXPECT_EQ(comprometida(), stp);
    EXPECT_EQ(contar("fiscal_lfrelestqserv", "NR_CTRLS = 3977"), 0);
}

// Another workstation's withdrawal of three of the request's four reserved units into its own
// temporary order 3978.
void outraEstacaoRetira()
{
    // Leaves one unit of four, fewer than the two the window under test asks for.
    EXPECT_EQ(service::GRAVAR_RETIRADA_STP(retiradaDe(3978, 39603, 3)), service::ResultadoRetirada::GRAVADA);
}

TEST_F(Retirada, UnitsAnotherWorkstationWithdrewAfterTheyWereListedAreNotWithdrawnTwice)
{
    executar(
        "INSERT INTO zxtemp_osvda (PedServ, NR_OS, IDtVDA, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
        "(3978, 1002, 10, 7, '2026-12-16', '15:40:00', 129, 'E')");
    // the other workstation withdraws between this one's pick and its confirmation: already
    // committed (the check finds the units gone), or still writing (the withdrawal itself finds
    // them gone); each way, round after round
    suporte::emRodadas(3, [&](int, bool aoMesmoTempo) {
        // Each round starts with both temporary orders empty and all four units back at 112
        // without an order number; otherwise the second round would find its units already gone.
        executar("DELETE FROM zxtemp_osvda_arqpedido WHERE PedServ IN (3977, 3978)");
        executar("UPDATE fiscal_lfrelestqserv SET SPS = 112, NR_CTRLS = 0 WHERE NR_STP = 3960");
        KORVANTE_FRMACESSO_STP& r = abrirRetirada();
        // The pick comes before the other workstation acts, so the window works from a list that
        // is out of date when the confirmation arrives.
        escolherItem(r, 39601);
        r.TXTQTDE->clear();
        informarNumero(r, "TXTQTDE", "2");
        // The two orders of events are caught at different points and so give different messages.
        // In the race the write itself finds the units gone and names order 1002, the one
        // temporary order 3978 belongs to; when the other side has already committed, the window's
        // check stops it first.
        if (aoMesmoTempo) {
            // the loser of the race is told where its units went
            mensagens.esperar(QStringLiteral("AS PEÇAS FORAM RETIRADAS EM OUTRA ESTAÇÃO ENQUANTO ESTA CONFIRMAVA "
                                             "(RETIRADA DA OS 1002) ,O STP 3960 TEM AGORA 1 PCS DESTA PEÇA COM O "
                                             "TECNICO - NADA FOI GRAVADO - INFORME OUTRA QTDE OU ESCOLHA OUTRA PEÇA"),
                              OK_SOMENTE | INFORMACAO, TITULO_MENSAGEM);
        } else {
            mensagens.esperar(
                QStringLiteral("A Qtde de Peça Solicitada Em STP   (( 2 )) E Maior que a Quantidade Disponivel Em "
                               "Estoque(( 1 ))Por Favor Verifique a Quantidade Solicitada ,ou Verifique se O "
                               "Estoque Ja Disponibilizou o Seu Pedido Emitido ,Caso o Produto Apareca no Seu "
                               "Saldo Disponivel-Informe ao Supervisor do Sistema"),
                OK_SOMENTE | INFORMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 201"));
        }
        // The flag decides whether the other withdrawal is finished before the click or still
        // under way during it.
        suporte::aoRedor(aoMesmoTempo, outraEstacaoRetira, [&] { clicar(r, "BTCONFIRMAR"); });
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(contar("zxtemp_osvda_arqpedido", "PedServ = 3977"), 0);
        EXPECT_EQ(contar("fiscal_lfrelestqserv", "NR_CTRLS = 3977"), 0);
        // The three units went to the other order once, and the one below is still with the
        // technician: the four are all accounted for, none withdrawn twice.
        EXPECT_EQ(contar("fiscal_lfrelestqserv", "NR_STP = 3960 AND SPS = 639 AND NR_CTRLS = 3978"), 3);
        EXPECT_EQ(unidades(112), 1);
        clicar(r, "BTCANCELAR");
    });
}

// The demo installation: the demo user, at unit P880004 in repair, takes a capacitor of his
// request 88700 from the bench's "STP".
class RetiradaDemo : public suporte::Teste {
protected:
    void SetUp() override
    {
        // This class does not build on the bench's fixture, so after the base setup it loads the
        // demo data and opens the user's session itself.
        suporte::Teste::SetUp();
        carregarDemo();
        bancada::abrirSessao(QStringLiteral("1"), QStringLiteral("USUARIO DEMO"));
    }
};

TEST_F(RetiradaDemo, TheDemoUserWithdrawsACapacitorOfHisRequestFromTheBench)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_TECNICO"));
    KORVANTE_FRMTECNICO& b = tela<KORVANTE_FRMTECNICO>();
    digitar(b, QStringLiteral("TXTNUMERO"), QStringLiteral("P880004"));
    teclar(b, QStringLiteral("TXTNUMERO"), 13);
    clicar(b, "BtRetirar");
    // Registered before the bench's button is clicked, because the steps inside run while that
    // click is being handled. They end by going back, which returns control to the bench.
    telas.aoAbrir("KORVANTE_FRMACESSO_STP", [&](Form& f) {
        auto& r = static_cast<KORVANTE_FRMACESSO_STP&>(f);
        EXPECT_EQ(r.LBLSELECAO->text(), "ACESSO STP");
        digitar(r, "TXTPESQUISA", "F");
        teclar(r, "TXTPESQUISA", 13);
        // Looks the row up by request number in column 3 instead of assuming a position, as the
        // demo user may have items of other requests listed.
        int linha = 1;
        while (linha < r.GRIDESTOQUE->Rows() && r.GRIDESTOQUE->TextMatrix(linha, 3) != "88700") ++linha;
        // Stops before clicking a row that does not exist. It leaves only this handler, so the
        // checks after the bench's click still run.
        ASSERT_LT(linha, r.GRIDESTOQUE->Rows());
        clicarGrade(r, "GRIDESTOQUE", linha, 2);
        EXPECT_EQ(r.LBLDESCRPECA->text(), "CAPACITOR 470UF");
        EXPECT_EQ(r.LBLQTDDISPOQES->text(), "2");
        digitar(r, "TXTQTDE", "1");
        clicar(r, "BTCONFIRMAR");
        EXPECT_EQ(r.LBLPROCESSO->text(), "ADICIONAR");
        clicar(r, "BTVOLTAR");
    });
    clicar(b, "BTSTP");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(contar("zxtemp_osvda_arqpedido", "NR_STP = 88700 AND CODPROD = 88501 AND QTDE = 1 AND SIT_REG = 'E'"), 1);
    EXPECT_EQ(contar("fiscal_lfrelestqserv", "NR_STP = 88700 AND SPS = 639"), 1);
}

}  // namespace
