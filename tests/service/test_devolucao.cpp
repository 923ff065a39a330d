// The technician's parts return: the screen from the launcher panel to the conclusion or the abort,
// the checks of the reason and the quantity, the technician's own returnable parts of both
// processes, and the records: each step all or nothing, the origin item moved only from its open
// status, the quantities taken back by the abort.

#include "bancada_teste.h"

#include "service/supervisor/KORVANTE_FRMCTRLE_TECNICO.h"
#include "service/parts/KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO.h"
#include "service/parts/KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC.h"
#include "service/parts/KORVANTE_FRMESTOQUE_OUTRASSAIDAS.h"
#include "service/bench/bancada_telas_pendentes.h"
#include "service/parts/devolucao_pecas.h"
#include "support/oficina_devolucao.h"

#include "services/fluxo_processos.h"

#include "platform/globais.h"

#include <array>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO;

namespace {

using Tela = KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO;

// Title of the expected information boxes. The abort question carries "ATENÇÃO" instead, so its
// expectations pass that title themselves.
const QString TITULO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
const QString SEM_MOTIVO = QStringLiteral("FAVOR INFORMAR O MOTIVO DA DEVOLUÇÃO DO PRODUTO AO ESTOQUE");
const QString SEM_ITENS = QStringLiteral(
    "NÃO A ITEMS DISPONIVEIS PARA A DEVOLUÇÃO, POR FAVOR VERIFIQUE COM O SEU SUPERVISOR O STATUS DO PRODUTO O QUAL "
    "DESEJA DEVOLVER");
const QString SEM_QTDE = QStringLiteral("FAVOR INFORMAR A QTE DO PRODUTO");
// The double spaces around EXISTENTE belong to the text compared. DEVOLVER_ITEM answers the same
// words when it refuses a quantity above the balance, and the records test spells them out again,
// so a change of wording touches both places.
const QString MAIOR = QStringLiteral("A QUANTIDADE INFORMADA E MAIOR QUE A  EXISTENTE  DO PRODUTO");
const QString PERGUNTA_ABORTAR = QStringLiteral("ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO");
// The two process names are the entries picked in CMBSEL. A return saved under this one gets cVDA
// 10 in its header and works on the items of osvda_stp_arqpedido; the next one gets cVDA 9 and
// works on osvda_arqpedido.
const QString STP = QStringLiteral("DEVOLVER PEÇA STP");
const QString OSVDA = QStringLiteral("DEVOLVER PEÇA OSVDA");
// the status texts of the fixture's open items and of a returned part
const QString STATUS_STP_ABERTO = QStringLiteral("112 ITEM COM O TECNICO");
// These texts fit the data loaded by carregarDevolucao. The demo data words statuses 112 and 131
// differently, so DevolucaoDemo writes its own texts and cannot reuse these.
const QString STATUS_VENDA_ABERTO = QStringLiteral("131 PECA RETIRADA DO STP");

// Fixture of the screen and record tests. It loads the return's own data after the bench's setup,
// and the tests count on estoque_dev and estoque_central starting without rows. The helpers drive
// the screen by control name and read the origin items straight from the database, so that a check
// does not depend on what the screen shows.
class Devolucao : public bancada::Teste {
protected:
    void SetUp() override
    {
        bancada::Teste::SetUp();
        oficina::carregarDevolucao();
    }

    // Tests that go through a table of cases call Unload at the end of each turn and ask for the
    // screen again here, so that a case does not start in the state the previous one ended in.
    static Tela& abrirTela() { return tela<Tela>(); }

    // The question of the abort answered OK, then the box that tells what it wrote: the return
    // cancelled and, when it held parts, the status they are back at.
    void esperarAborto(long long nr, const QString& statusDasPecas = {})
    {
        // Call it before the click or the close that starts the abort: both boxes are queued in
        // the order they appear. For return 5 with STATUS_STP_ABERTO the second one reads
        // "DEVOLUÇÃO NR >> 5 ABORTADA - AS PEÇAS VOLTARAM AO STATUS 112 ITEM COM O TECNICO";
        // without a status the text ends at ABORTADA, which is the case of a return with no item
        // written.
        mensagens.esperar(PERGUNTA_ABORTAR, OK_CANCELAR, "ATENÇÃO", RESP_OK);
        const QString abortada = QStringLiteral("DEVOLUÇÃO NR >> %1 ABORTADA").arg(nr);
        mensagens.esperar(statusDasPecas.isEmpty()
                              ? abortada
                              : abortada + QStringLiteral(" - AS PEÇAS VOLTARAM AO STATUS ") + statusDasPecas,
                          OK_SOMENTE | INFORMACAO, TITULO);
    }

    // A new return of the process saved with its reason; answers its number.
    static long long salvar(Tela& d, const QString& processo, const QString& motivo = QStringLiteral("SOBRA"))
    {
        // Choosing the process takes the screen to NOVO, and a save that is accepted takes it to
        // INCLUIR with the number in LBLNR_DEV. That label reads "NOVO" until then, which
        // toLongLong turns into 0, so a refused save answers 0. The reason is typed after what the
        // box already holds.
        escolherTexto(d, "CMBSEL", processo);
        digitar(d, "TXTOBSESRVACAO", motivo);
        clicar(d, "BtSalvar");
        EXPECT_EQ(d.LBLPROCESSO->text(), "INCLUIR");
        return d.LBLNR_DEV->text().toLongLong();
    }

    // The keys of the returnable list (column 0), in its order.
    static QStringList listadas(const Tela& d)
    {
        QStringList r;
        // Row 0 is the heading, so the key at index i of the answer stands in grid row i + 1. The
        // callers that go back from a key to its row add that 1.
        for (int l = 1; l < d.GRIDDEVOLUCAO->Rows(); ++l) r << d.GRIDDEVOLUCAO->TextMatrix(l, 0);
        return r;
    }

    // The returnable item of that key clicked.
    static void escolherItem(Tela& d, long long chave)
    {
        // A key that is not listed gives indexOf -1 and so row 0, the heading, which the assertion
        // below rejects before any click. An ASSERT leaves just this helper: the calling test goes
        // on, with the failure recorded.
        const int linha = static_cast<int>(listadas(d).indexOf(QString::number(chave))) + 1;
        ASSERT_GT(linha, 0) << chave;
        clicarGrade(d, "GRIDDEVOLUCAO", linha, 3);
        ASSERT_EQ(d.LBLPROCESSO->text(), "SEL");
    }

    // The item chosen, the quantity typed and confirmed.
    static void devolver(Tela& d, long long chave, const QString& qtde)
    {
        // Nothing is checked after the confirmation, and no box is queued: it is meant for
        // quantities the screen accepts. The callers check the state ADICIONAR or the origin item
        // themselves.
        escolherItem(d, chave);
        digitar(d, "TXTQTDE", qtde);
        clicar(d, "BTCONFIRMAR");
    }

    // SPS and QTD_DEV of an origin item.
    static std::pair<QString, QString> origem(const char* tabela, const char* chave, long long valor)
    {
        // Table and column names cannot be bound as parameters, so they are put into the text, and
        // the callers pass fixed names; the key's value is bound. Both columns come back as text,
        // which is why the expectations are written like {"112", "1"}.
        const db::Recordset rs =
            linha(QStringLiteral("SELECT SPS, QTD_DEV FROM %1 WHERE %2 = ?").arg(tabela, chave), {valor});
        return {rs["SPS"].texto(), rs["QTD_DEV"].texto()};
    }
    static std::pair<QString, QString> itemStp(long long chave)
    {
        return origem("osvda_stp_arqpedido", "IDpSTP", chave);
    }
    // The balance of a request item: what the technician still holds of it.
    static QString saldoStp(long long chave)
    {
        // It moves against QTD_DEV: one battery returned out of two takes the balance from 2 to 1
        // and QTD_DEV from 0 to 1, and the abort turns both back. Checking one of the two alone
        // would miss a move that wrote half of it.
        return linha("SELECT QTD_SALDO FROM osvda_stp_arqpedido WHERE IDpSTP = ?", {chave})["QTD_SALDO"].texto();
    }
    static std::pair<QString, QString> itemVenda(long long chave)
    {
        return origem("osvda_arqpedido", "IDpOSVDA", chave);
    }
};

TEST_F(Devolucao, TheLauncherOpensTheScreenAtItsStart)
{
    // The checks run while the launcher opens the screen, so the hook has to be set before the
    // click. Had the click opened nothing, they would not run at all and the test would pass
    // empty; the assertion on the openings after the click rules that out.
    telas.aoAbrir("KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO", [](Form& f) {
        auto& d = static_cast<Tela&>(f);
        EXPECT_EQ(G_FORM_ATUAL, QStringLiteral("DEVOLUÇÃO PEÇA -TECNICO"));
        EXPECT_EQ(d.LBLPROCESSO->text(), "INICIAR");
        EXPECT_EQ(d.LBLPRC->text(), "37501");
        EXPECT_TRUE(d.visivel("FRAOPCAO"));
        EXPECT_TRUE(d.visivel("GRIDDADOS"));
        EXPECT_FALSE(d.visivel("TABGERAL"));
        EXPECT_EQ(d.GRIDDADOS->Cols(), 8);
        EXPECT_EQ(d.GRIDDADOS->Rows(), 1) << "the workflow grid is laid out, not loaded";
        // The heading ends with a space, which is part of the text compared.
        EXPECT_EQ(d.GRIDDADOS->TextMatrix(0, 6), QStringLiteral("DADOS DA EMISSÃO "));
        EXPECT_EQ(itensCombo(d, "CMBSEL"),
                  (QStringList{"DEVOLVER PEÇA AVULSA", "DEVOLVER PEÇA OSVDA", "DEVOLVER PEÇA STP"}));
        for (const char* b : {"BtSalvar", "BTCONFIRMAR", "BtConcluir", "BtAbortar", "BTCANCELAR"})
            EXPECT_FALSE(d.visivel(b)) << b;
        EXPECT_TRUE(d.visivel("BtSair"));
        EXPECT_TRUE(d.visivel("BTAJUDA"));
    });
    clicar(tela<service::KORVANTE_FRMCTRLE_TECNICO>(), "BtDevolver");
    ASSERT_FALSE(telas.aberturas().empty());
    EXPECT_EQ(telas.aberturas().back().tela, "KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO");
    EXPECT_EQ(G_CONTEXTO, "CTRL TECNICO");
}

TEST_F(Devolucao, AReturnOfRequestPartsFromTheReasonToTheConclusion)
{
    // The test takes the screen through its states in turn: NOVO once the process is chosen,
    // INCLUIR once the header is saved, SEL with an item chosen, ADICIONAR once an item is
    // written, and INICIAR again after the conclusion.
    Tela& d = abrirTela();
    escolherTexto(d, "CMBSEL", STP);
    ASSERT_EQ(d.LBLPROCESSO->text(), "NOVO");
    EXPECT_EQ(d.LBLPSE->text(), "1571");
    EXPECT_EQ(d.LBLNR_DEV->text(), "NOVO");
    EXPECT_EQ(d.LBLEMITENTE->text(), "TECNICO SETE");
    EXPECT_EQ(d.LBLDT_EMISSAO->text(), "17/12/2026");
    EXPECT_EQ(d.LBLVENDA->text(), QStringLiteral("SOLICITACAO TECNICA PEÇA"));
    EXPECT_EQ(d.LBLTIPOESTOQUE->text(), QStringLiteral("03-ESTOQUE REPARO - PRODUTO USADO NO SERVIÇO"));
    // The expected box is queued before the click that raises it. The refusal must leave the
    // screen in NOVO with no header written, so that the same return can still be saved once the
    // reason is typed.
    mensagens.esperar(SEM_MOTIVO, OK_SOMENTE | INFORMACAO, TITULO);
    clicar(d, "BtSalvar");
    EXPECT_EQ(d.LBLPROCESSO->text(), "NOVO");
    EXPECT_EQ(contar("estoque_dev"), 0);

    // the reason takes several lines, and no more than its column's 255 characters
    digitar(d, "TXTOBSESRVACAO", QString(300, QLatin1Char('x')));
    EXPECT_EQ(d.TXTOBSESRVACAO->text().size(), 255);
    d.TXTOBSESRVACAO->clear();
    digitar(d, "TXTOBSESRVACAO", "sobra");
    // Key 13 is Enter: it breaks the line in the reason instead of leaving the box. The salvar
    // that follows picks the same process again and types "gaveta 2" after the break, which is how
    // the two lines reach OBSERVACAO.
    teclar(d, "TXTOBSESRVACAO", 13);
    const long long nr = salvar(d, STP, "gaveta 2");
    ASSERT_GT(nr, 0);
    const db::Recordset h = linha("SELECT * FROM estoque_dev WHERE NR_DEV = ?", {nr});
    EXPECT_EQ(h["cVDA"].texto(), "10");
    EXPECT_EQ(h["OBSERVACAO"].texto(), "SOBRA\nGAVETA 2") << "the screen types in upper case";
    EXPECT_EQ(h["CUS"].texto(), "7");
    EXPECT_EQ(h["SPS"].texto(), "121");
    EXPECT_EQ(h["SIT_REG"].texto(), "E");
    EXPECT_EQ(h["DT_EM"].data(), QDate(2026, 12, 17));
    // IDestq together with SIT_REG tells where a return stands: 'E' with a Null IDestq is under
    // way, 'E' with a movement's key is concluded, 'X' is aborted. A header written with a
    // movement already in it would count as concluded from the start.
    EXPECT_TRUE(h["IDestq"].ehNulo());
    EXPECT_FALSE(d.habilitado("FRAPEDIDO"));

    // technician 7's open request items only, with their request and status
    const QStringList chaves = listadas(d);
    EXPECT_TRUE(chaves.contains("35811") && chaves.contains("35812"));
    EXPECT_FALSE(chaves.contains("35821")) << "technician 8's";
    EXPECT_FALSE(chaves.contains("35813")) << "not delivered";
    EXPECT_FALSE(chaves.contains("7021")) << "another technician's";
    // The query counts which of the listed keys belong to an open item of technician 7. A count
    // equal to the length of the list proves that nothing foreign was listed, whatever else the
    // data holds; that the expected items are present is what the checks above are for.
    EXPECT_EQ(consultar(QStringLiteral("SELECT COUNT(*) AS N FROM osvda_stp_arqpedido A JOIN osvda_stp H ON H.NR_STP = "
                                       "A.NR_STP WHERE A.IDpSTP IN (%1) AND H.CUS = 7 AND A.SPS = 112")
                            .arg(chaves.join(',')))["N"]
                  .inteiro(),
              chaves.size());
    // The order of the list is not fixed here, so the row is looked up by its key; the 1 skips the
    // heading.
    const int l = static_cast<int>(chaves.indexOf("35811")) + 1;
    EXPECT_EQ(d.GRIDDEVOLUCAO->Cols(), 12);
    EXPECT_EQ(d.GRIDDEVOLUCAO->TextMatrix(l, 2), "B100");
    EXPECT_EQ(d.GRIDDEVOLUCAO->TextMatrix(l, 9), "3581");
    EXPECT_EQ(d.GRIDDEVOLUCAO->TextMatrix(l, 10), "35811");
    EXPECT_EQ(d.GRIDDEVOLUCAO->TextMatrix(l, 11), "ITEM COM O TECNICO");
    EXPECT_EQ(d.GRIDDEVOLUCAO->TextMatrix(static_cast<int>(chaves.indexOf("35812")) + 1, 5), "") << "a Null";

    escolherItem(d, oficina::ITEM_STP_BATERIA);
    EXPECT_EQ(d.LBLCODIGO->text(), "B100");
    EXPECT_EQ(d.LBLCODPROD->text(), "3581");
    EXPECT_EQ(d.LBLDESCRPECA->text(), "BATERIA");
    EXPECT_EQ(d.LBLDESCRPECA->FontSize(), 18);
    EXPECT_EQ(d.LBLQTDE->text(), "2");
    EXPECT_EQ(d.LBLEMITENTE->text(), "TECNICO SETE");
    EXPECT_EQ(d.LBLDT_EMISSAO->text(), "17/12/2026");
    EXPECT_EQ(d.LBLHR_EMISSAO->text(), "10:00:00");
    digitar(d, "TXTQTDE", "1");
    clicar(d, "BTCONFIRMAR");
    ASSERT_EQ(d.LBLPROCESSO->text(), "ADICIONAR");
    // CTRL names the key column of the origin table and NR_CTRL holds the key, so one item table
    // serves both processes: IDpSTP with 35811 here, IDpOSVDA for a part of a service order.
    const db::Recordset i = linha("SELECT * FROM estoque_dev_arqpedido WHERE NR_DEV = ?", {nr});
    EXPECT_EQ(i["ITEM"].texto(), "1");
    EXPECT_EQ(i["CTRL"].texto(), "IDpSTP");
    EXPECT_EQ(i["NR_CTRL"].texto(), "35811");
    EXPECT_EQ(i["CODPROD"].texto(), "3581");
    EXPECT_EQ(i["QTDE"].texto(), "1");
    EXPECT_EQ(i["SPS"].texto(), "121");
    EXPECT_EQ(i["SIT_REG"].texto(), "E");
    EXPECT_EQ(itemStp(oficina::ITEM_STP_BATERIA), (std::pair<QString, QString>{"112", "1"}))
        << "one of two returned: the other stays his";
    EXPECT_EQ(saldoStp(oficina::ITEM_STP_BATERIA), "1");
    EXPECT_TRUE(listadas(d).contains("35811")) << "still open for the part he holds";

    devolver(d, oficina::ITEM_STP_CABO, "1");
    // The cable's one part is given back, yet the item keeps status 112 until the conclusion. It
    // leaves the list because its balance is used up, not because its status changed.
    EXPECT_EQ(itemStp(oficina::ITEM_STP_CABO), (std::pair<QString, QString>{"112", "1"})) << "Null counts as 0";
    EXPECT_FALSE(listadas(d).contains("35812")) << "nothing of it left with him";
    EXPECT_EQ(d.GRIDPEDIDO->Cols(), 7);
    // The heading and the two items written.
    ASSERT_EQ(d.GRIDPEDIDO->Rows(), 3);
    EXPECT_EQ(d.GRIDPEDIDO->TextMatrix(2, 1), "2");
    EXPECT_EQ(d.GRIDPEDIDO->TextMatrix(2, 4), "CABO DE FORCA");
    EXPECT_EQ(d.GRIDPEDIDO->TextMatrix(2, 6), "PECA DEVOLVIDA") << "the header's status";
    EXPECT_EQ(d.LBLITEM->text(), "2");
    EXPECT_EQ(d.LBLQTDEITEM->text(), "2");
    EXPECT_TRUE(d.TABGERAL->TabVisible(Tela::ABA_PRODUTOS));

    // The next key of estoque_central has to be read before the click, because the conclusion
    // takes it. The count of 1 item staying with the technician is the battery, with one of two
    // returned; the cable is fully returned and is not counted.
    mensagens.esperar(QStringLiteral("DEVOLUÇÃO NR >> %1 CONCLUIDA - ENTRADA NO ESTOQUE CENTRAL NR >> %2 - STATUS 121 "
                                     "PECA DEVOLVIDA - 1 ITEM CONTINUA COM O TECNICO COM O SALDO NÃO DEVOLVIDO - "
                                     "STATUS 112 ITEM COM O TECNICO")
                          .arg(nr)
                          .arg(proximaChave("estoque_central")),
                      OK_SOMENTE | INFORMACAO, TITULO);
    clicar(d, "BtConcluir");
    EXPECT_TRUE(mensagens.consumido())
        << "the conclusion tells the return's number, movement and status, and what stays with the technician";
    EXPECT_EQ(d.LBLPROCESSO->text(), "INICIAR");
    ASSERT_EQ(contar("estoque_central"), 1) << "one movement, whatever the number of items";
    const db::Recordset m = linha("SELECT * FROM estoque_central");
    EXPECT_EQ(m["IDtRS"].texto(), "3");
    EXPECT_EQ(m["CRS"].texto(), "7");
    EXPECT_EQ(m["CTRL"].texto(), "DEV");
    EXPECT_EQ(m["NR_CTRL"].inteiro(), nr);
    EXPECT_EQ(m["CUS"].texto(), "7");
    EXPECT_EQ(m["SPS"].texto(), "121");
    EXPECT_EQ(m["SIT_REG"].texto(), "E");
    EXPECT_TRUE(m["cMIOE"].ehNulo() && m["TE"].ehNulo());
    // The link goes both ways: the movement holds the return's number in NR_CTRL, and the header
    // takes the movement's key in IDestq, which marks it as concluded.
    EXPECT_EQ(linha("SELECT IDestq FROM estoque_dev WHERE NR_DEV = ?", {nr})["IDestq"].inteiro(),
              m["IDestq"].inteiro());
    EXPECT_EQ(itemStp(oficina::ITEM_STP_BATERIA).first, "112") << "he still holds one battery";
    EXPECT_EQ(itemStp(oficina::ITEM_STP_CABO).first, "121") << "the cable is all back: the item closes";
    EXPECT_EQ(linha("SELECT SPS FROM osvda_stp WHERE NR_STP = 3581")["SPS"].inteiro(), 120) << "the request stays open";
    // one battery and the cable free on the shelf again, each linked to the return
    EXPECT_EQ(contar("fiscal_lfrelestqserv", "NR_STP = 3581 AND SPS = 112 AND CODPROD = 3581"), 1);
    EXPECT_EQ(contar("fiscal_lfrelestqserv", "NR_STP = 3581 AND SPS = 112 AND CODPROD = 3582"), 0);
    // Request 3581 started with three units at 112, two batteries and one cable. One battery stays
    // there and two units, one of each product, are now at 105 with neither a request nor an order
    // on them: 1 + 0 + 2 makes the three again, so no unit was lost or doubled.
    EXPECT_EQ(contar("fiscal_lfrelestqserv", "NR_STP = 0 AND NR_CTRLS = 0 AND SPS = 105 AND CODPROD IN (3581, 3582)"),
              2);
    EXPECT_EQ(contar("estoque_dev_relestq", "NR_DEV = ? AND SIT_REG = 'E'", {nr}), 2);
}

TEST_F(Devolucao, TheSaveNeedsAReasonAndReturnablePartsOfTheUser)
{
    struct Caso {
        const char* processo;
        const char* motivo;
        const char* antes;  // a statement run first
        QString mensagem;
    };
    // The statements are not undone between cases, so the order counts: the first case still has
    // parts to return and is stopped by the empty reason alone. The third hands technician 7's
    // requests to user 9, and the fourth closes the items of sale 3583, so each leaves its own
    // process without a part to list.
    const Caso casos[] = {
        {"DEVOLVER PEÇA STP", "", "", SEM_MOTIVO},
        {"DEVOLVER PEÇA AVULSA", "SOBRA", "", SEM_ITENS},
        {"DEVOLVER PEÇA STP", "SOBRA", "UPDATE osvda_stp SET CUS = 9 WHERE CUS = 7", SEM_ITENS},
        {"DEVOLVER PEÇA OSVDA", "SOBRA", "UPDATE osvda_arqpedido SET SPS = 121 WHERE OSVDA = 3583", SEM_ITENS},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.processo) + " / " + c.antes);
        if (*c.antes) executar(c.antes);
        Tela& d = abrirTela();
        escolherTexto(d, "CMBSEL", QString::fromUtf8(c.processo));
        digitar(d, "TXTOBSESRVACAO", c.motivo);
        mensagens.esperar(c.mensagem, OK_SOMENTE | INFORMACAO, TITULO);
        clicar(d, "BtSalvar");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(d.LBLPROCESSO->text(), "NOVO");
        EXPECT_EQ(contar("estoque_dev"), 0);
        // Without it the next case would find this one's process and reason still on the screen.
        d.Unload();
    }
}

// The quantity is a count of whole parts, as the repair stock moves them, within what the
// technician holds: a fraction would change the item's counters by what no unit moves.
TEST_F(Devolucao, TheQuantityIsWholePartsWithinTheBasis)
{
    struct Caso {
        long long item;
        const char* antes;
        const char* digitado;
        QString mensagem;  // empty: accepted
    };
    // The refusal quotes the quantity as it was typed, decimal comma included, so the expected
    // text is built from the same characters the case types.
    const auto naoPecas = [](const char* t) {
        return QStringLiteral("A QTDE INFORMADA >> %1 NÃO É UMA QUANTIDADE DE PEÇAS: INFORME UM NUMERO INTEIRO DE 1 EM "
                              "DIANTE")
            .arg(QString::fromUtf8(t));
    };
    // The whole-number check comes before the balance: "1,5" is more than the one cable he holds,
    // yet the answer is that it is no count of parts. "3" batteries against a balance of 2 is
    // whole and so gets MAIOR, and a Null balance counts as nothing held, so that even 1 is too
    // many. "2,0" has a comma but is the whole number 2 and is accepted. The case that sets the
    // balance to Null must be followed by the one that sets it to 2 again.
    const Caso casos[] = {
        {oficina::ITEM_STP_CABO, "", "", SEM_QTDE},
        {oficina::ITEM_STP_CABO, "", "0", naoPecas("0")},
        {oficina::ITEM_STP_CABO, "", "12a", naoPecas("12a")},
        {oficina::ITEM_STP_CABO, "", "0,5", naoPecas("0,5")},
        {oficina::ITEM_STP_CABO, "", "1,5", naoPecas("1,5")},
        {oficina::ITEM_STP_BATERIA, "", "3", MAIOR},
        {oficina::ITEM_STP_BATERIA, "UPDATE osvda_stp_arqpedido SET QTD_SALDO = NULL WHERE IDpSTP = 35811", "1", MAIOR},
        {oficina::ITEM_STP_BATERIA, "UPDATE osvda_stp_arqpedido SET QTD_SALDO = 2 WHERE IDpSTP = 35811", "2,0", {}},
        {oficina::ITEM_STP_CABO, "", "1", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.item) + " " + c.digitado);
        if (*c.antes) executar(c.antes);
        Tela& d = abrirTela();
        const long long nr = salvar(d, STP);
        escolherItem(d, c.item);
        // The message for "12a" quotes the letter, so the text must reach the screen whole. Typed
        // key by key with digitar, the box would drop the letter, as the next test shows.
        informarNumero(d, "TXTQTDE", c.digitado);
        if (!c.mensagem.isEmpty()) mensagens.esperar(c.mensagem, OK_SOMENTE | INFORMACAO, TITULO);
        clicar(d, "BTCONFIRMAR");
        EXPECT_TRUE(mensagens.consumido());
        if (c.mensagem.isEmpty()) {
            EXPECT_EQ(d.LBLPROCESSO->text(), "ADICIONAR");
            EXPECT_EQ(contar("estoque_dev_arqpedido", "NR_DEV = ?", {nr}), 1);
        } else {
            // A refused quantity leaves the item chosen and the box empty. This differs from an
            // item that is no longer open, where the screen goes back to the list in INCLUIR.
            EXPECT_EQ(d.LBLPROCESSO->text(), "DEVOLVER") << "the item stays for another quantity";
            EXPECT_TRUE(d.visivel("BTCONFIRMAR"));
            EXPECT_EQ(d.TXTQTDE->text(), "");
            EXPECT_EQ(contar("estoque_dev_arqpedido", "NR_DEV = ?", {nr}), 0);
        }
        // The return is aborted in refused and accepted cases alike, so the next case finds the
        // origin items as they were. A refused case wrote no item, hence no status in the box of
        // the abort.
        esperarAborto(nr, c.mensagem.isEmpty() ? STATUS_STP_ABERTO : QString());
        clicar(d, "BtAbortar");
        EXPECT_TRUE(mensagens.consumido());
        d.Unload();
    }
    EXPECT_EQ(itemStp(oficina::ITEM_STP_CABO), (std::pair<QString, QString>{"112", "0"})) << "every case aborted";
}

TEST_F(Devolucao, TheQuantityBoxTakesDigitsAndOneComma)
{
    Tela& d = abrirTela();
    salvar(d, STP);
    escolherItem(d, oficina::ITEM_STP_BATERIA);
    // Of the point and the two commas one comma is left, and the letters are dropped, which gives
    // "1,5". The box filters characters and does not judge the value: 1,5 can be typed, and it is
    // the confirmation that refuses it.
    digitar(d, "TXTQTDE", "1.,a,5x");
    EXPECT_EQ(d.TXTQTDE->text(), "1,5");
}

TEST_F(Devolucao, TheAbortCancelsTheReturnAndTakesTheQuantitiesBack)
{
    Tela& d = abrirTela();
    const long long nr = salvar(d, STP);
    devolver(d, oficina::ITEM_STP_BATERIA, "1");
    ASSERT_EQ(itemStp(oficina::ITEM_STP_BATERIA), (std::pair<QString, QString>{"112", "1"}));
    EXPECT_EQ(saldoStp(oficina::ITEM_STP_BATERIA), "1");

    // First the question is answered with Cancel: the state, the header and the item written must
    // stay, since the same return is aborted for real further down.
    mensagens.esperar(PERGUNTA_ABORTAR, OK_CANCELAR, "ATENÇÃO", RESP_CANCELAR);
    clicar(d, "BtAbortar");
    EXPECT_EQ(d.LBLPROCESSO->text(), "ADICIONAR") << "Cancel changes nothing";
    EXPECT_EQ(contar("estoque_dev", "NR_DEV = ? AND SIT_REG = 'E'", {nr}), 1);

    // the origin item's quantity is read from the database, not from the grid
    d.GRIDPEDIDO->setTextMatrix(1, 5, "9");
    // The grid now claims 9 for an item written with 1. An abort that trusted the grid would take
    // QTD_DEV from 1 to -8; read from the database it goes from 1 to 0, and the balance from 1
    // back to 2.
    esperarAborto(nr, STATUS_STP_ABERTO);
    clicar(d, "BtAbortar");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(d.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(contar("estoque_dev", "NR_DEV = ? AND SIT_REG = 'X'", {nr}), 1);
    EXPECT_EQ(contar("estoque_dev_arqpedido", "NR_DEV = ? AND SIT_REG = 'E'", {nr}), 1)
        << "the header alone turns; its items stay as they were written";
    EXPECT_EQ(itemStp(oficina::ITEM_STP_BATERIA), (std::pair<QString, QString>{"112", "0"}));
    EXPECT_EQ(saldoStp(oficina::ITEM_STP_BATERIA), "2") << "the balance given back with it";
    // Movement and units are matters of the conclusion. Until then a return changes just the
    // counters of the origin item, so the abort has no stock to put back, and the two batteries
    // and the cable are still the 3 units at 112.
    EXPECT_EQ(contar("estoque_central"), 0);
    EXPECT_EQ(contar("fiscal_lfrelestqserv", "NR_STP = 3581 AND SPS = 112"), 3) << "no unit moved";
}

TEST_F(Devolucao, CancelAndTheCloseBoxAskBeforeLeavingASavedReturn)
{
    Tela& d = abrirTela();
    const long long nr = salvar(d, STP);
    escolherItem(d, oficina::ITEM_STP_BATERIA);
    // Cancel on a saved return asks the same question as the abort. Refused, it leaves the chosen
    // item in place, which is why the quantity can be typed next without choosing again.
    mensagens.esperar(PERGUNTA_ABORTAR, OK_CANCELAR, "ATENÇÃO", RESP_CANCELAR);
    clicar(d, "BTCANCELAR");
    EXPECT_EQ(d.LBLPROCESSO->text(), "SEL") << "Cancel stays";
    digitar(d, "TXTQTDE", "2");
    clicar(d, "BTCONFIRMAR");

    // Closing the window goes through the same question. The answer Cancel must stop the close
    // itself, and the assertion below ends the test if it does not, because the next steps still
    // use the screen.
    mensagens.esperar(PERGUNTA_ABORTAR, OK_CANCELAR, "ATENÇÃO", RESP_CANCELAR);
    d.close();
    ASSERT_TRUE(d.carregada()) << "the return stays on the screen";
    esperarAborto(nr, STATUS_STP_ABERTO);
    d.close();
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(contar("estoque_dev", "NR_DEV = ? AND SIT_REG = 'X'", {nr}), 1);
    EXPECT_EQ(itemStp(oficina::ITEM_STP_BATERIA), (std::pair<QString, QString>{"112", "0"}));

    // with no return saved the screen leaves without asking
    Tela& outra = abrirTela();
    // Choosing a process writes nothing: the header comes with BtSalvar. There is no record to
    // abort yet, so Cancel goes straight to INICIAR, and no box is queued.
    escolherTexto(outra, "CMBSEL", STP);
    clicar(outra, "BTCANCELAR");
    EXPECT_EQ(outra.LBLPROCESSO->text(), "INICIAR");
    clicar(outra, "BtSair");
    EXPECT_FALSE(outra.carregada());
}

TEST_F(Devolucao, ServiceOrderPartsOfTheTechnicianWithTheirRequests)
{
    Tela& d = abrirTela();
    const long long nr = salvar(d, OSVDA);
    EXPECT_EQ(linha("SELECT cVDA FROM estoque_dev WHERE NR_DEV = ?", {nr})["cVDA"].texto(), "9");
    const QStringList chaves = listadas(d);
    EXPECT_TRUE(chaves.contains("35831"));
    EXPECT_FALSE(chaves.contains("35841")) << "technician 8's sale";
    const int l = static_cast<int>(chaves.indexOf("35831")) + 1;
    // For this process columns 9 and 10 point to the request the part was taken from, 3581 and its
    // item 35812, while the item's own key stays in column 0. In the request process column 10
    // repeats the item's own key.
    EXPECT_EQ(d.GRIDDEVOLUCAO->TextMatrix(l, 9), "3581") << "the request behind the part";
    EXPECT_EQ(d.GRIDDEVOLUCAO->TextMatrix(l, 10), "35812");

    escolherItem(d, oficina::ITEM_VENDA_CABO);
    EXPECT_EQ(d.LBLQTDE->text(), "2") << "issued less returned";
    digitar(d, "TXTQTDE", "2");
    clicar(d, "BTCONFIRMAR");
    // The sale item starts with 1 already returned, and the screen offers 2. Returning both takes
    // QTD_DEV from 1 to 3, and the abort brings it back to 1, not to 0: what earlier returns gave
    // back is not this return's to undo.
    EXPECT_EQ(itemVenda(oficina::ITEM_VENDA_CABO), (std::pair<QString, QString>{"131", "3"}))
        << "closed only when the return is concluded";
    EXPECT_FALSE(listadas(d).contains("35831")) << "nothing of it left with him";
    EXPECT_EQ(linha("SELECT CTRL FROM estoque_dev_arqpedido WHERE NR_DEV = ?", {nr})["CTRL"].texto(), "IDpOSVDA");
    EXPECT_EQ(itemVenda(oficina::ITEM_VENDA_TECNICO_2).first, "131");

    esperarAborto(nr, STATUS_VENDA_ABERTO);
    clicar(d, "BtAbortar");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(itemVenda(oficina::ITEM_VENDA_CABO), (std::pair<QString, QString>{"131", "1"}));
}

TEST_F(Devolucao, AnItemTakenMeanwhileIsNotReturnedTwice)
{
    Tela& d = abrirTela();
    const long long nr = salvar(d, STP);
    escolherItem(d, oficina::ITEM_STP_BATERIA);
    // another workstation returned it first
    executar("UPDATE osvda_stp_arqpedido SET SPS = 121, QTD_DEV = 2, QTD_SALDO = 0 WHERE IDpSTP = 35811");
    // The list and the item's labels were filled before the update above, so the screen still
    // offers the battery. The refusal shows that the status is read again when the item is
    // written; the box names the 121 found there.
    digitar(d, "TXTQTDE", "1");
    mensagens.esperar(
        QStringLiteral("A PEÇA ESCOLHIDA NÃO ESTÁ EM PODER DO TECNICO: O ITEM ESTÁ NO STATUS 121 PECA "
                       "DEVOLVIDA - NADA FOI GRAVADO - ESCOLHA OUTRA PEÇA DA LISTA OU VERIFIQUE COM O SEU "
                       "SUPERVISOR"),
        OK_SOMENTE | INFORMACAO, TITULO);
    clicar(d, "BTCONFIRMAR");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(contar("estoque_dev_arqpedido", "NR_DEV = ?", {nr}), 0);
    EXPECT_EQ(itemStp(oficina::ITEM_STP_BATERIA), (std::pair<QString, QString>{"121", "2"}));
    EXPECT_EQ(d.LBLPROCESSO->text(), "INCLUIR") << "back to the list, which no longer holds it";
    EXPECT_FALSE(listadas(d).contains("35811"));
    // The refusal spoils just the one item. The same return goes on with another part from the
    // reloaded list.
    devolver(d, oficina::ITEM_STP_CABO, "1");
    EXPECT_EQ(d.LBLPROCESSO->text(), "ADICIONAR");
}

TEST_F(Devolucao, AFailureAfterTheItemInsertLeavesNeitherTheItemNorTheOriginChange)
{
    // The trigger raises its error once the row is already inserted, so the insert has been
    // carried out when the step fails. Zero rows and an untouched origin item afterwards show that
    // the whole step was rolled back.
    executar(
        "CREATE TRIGGER devolucao_presa AFTER INSERT ON estoque_dev_arqpedido FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'devolucao presa'");
    // The destructor drops the trigger on whichever way the test ends, a failed ASSERT or an
    // exception included. A trigger left behind would make each later insert into
    // estoque_dev_arqpedido fail, in other tests too.
    struct Remover {
        ~Remover() { executar("DROP TRIGGER IF EXISTS devolucao_presa"); }
    } remover;
    Tela& d = abrirTela();
    salvar(d, STP);
    escolherItem(d, oficina::ITEM_STP_BATERIA);
    digitar(d, "TXTQTDE", "1");
    mensagens.esperarRelatorioErro(1, "K-0375-00015", "GRAVAR_ESTOQUE_DEV_ARQPEDIDO");
    // The error path ends the program after its report, which reaches the test as this exception
    // through the click. Catching it here lets the checks of the database run afterwards.
    EXPECT_THROW(clicar(d, "BTCONFIRMAR"), ProgramaEncerrado);
    EXPECT_EQ(contar("estoque_dev_arqpedido"), 0);
    EXPECT_EQ(itemStp(oficina::ITEM_STP_BATERIA), (std::pair<QString, QString>{"112", "0"}));
}

// The origin item's move, on a return and on the abort that takes it back, is reported under its
// own code, and leaves the origin item as it stood.
struct FalhaOrigem {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters, digits or underscores, as GoogleTest asks.
    const char* nome;
    bool abortar;  // the item returned first, the failure in the abort's move back
    // The status and QTD_DEV expected after the failure. They equal what stood just before the
    // failing step: 0 returned when the return itself fails, 1 when the abort of a return already
    // written does.
    std::pair<QString, QString> origemDepois;
};

// GoogleTest finds this by the type's namespace and prints the case's name in place of the bytes
// of the struct.
void PrintTo(const FalhaOrigem& c, std::ostream* os)
{
    *os << c.nome;
}

// WithParamInterface adds the parameter to the fixture that exists already; TestWithParam would
// bring in a second base of the test class.
class FalhaOrigemDevolucao : public Devolucao, public ::testing::WithParamInterface<FalhaOrigem> {};

TEST_P(FalhaOrigemDevolucao, IsReportedUnderTheMovesOwnCode)
{
    const FalhaOrigem& c = GetParam();
    Tela& d = abrirTela();
    salvar(d, STP);
    // The item has to be returned before the trigger is created, because that return updates the
    // same table and would be the first to fail.
    if (c.abortar) devolver(d, oficina::ITEM_STP_BATERIA, "1");
    executar(
        "CREATE TRIGGER origem_presa BEFORE UPDATE ON osvda_stp_arqpedido FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'origem presa'");
    struct Remover {
        ~Remover() { executar("DROP TRIGGER IF EXISTS origem_presa"); }
    } remover;
    if (c.abortar) {
        // Just the question is queued, without the box of esperarAborto: the step fails before it
        // has a cancelled return to tell.
        mensagens.esperar(PERGUNTA_ABORTAR, OK_CANCELAR, "ATENÇÃO", RESP_OK);
        // The same code and name are expected in both branches, since the return and the abort
        // move the origin item by the same step. A failing insert of the item has a code of its
        // own, K-0375-00015.
        mensagens.esperarRelatorioErro(1, "K-0375-00028", "ATUALIZAR_PEDIDO_DEVOLUCAO");
        EXPECT_THROW(clicar(d, "BtAbortar"), ProgramaEncerrado);
    } else {
        escolherItem(d, oficina::ITEM_STP_BATERIA);
        digitar(d, "TXTQTDE", "1");
        mensagens.esperarRelatorioErro(1, "K-0375-00028", "ATUALIZAR_PEDIDO_DEVOLUCAO");
        EXPECT_THROW(clicar(d, "BTCONFIRMAR"), ProgramaEncerrado);
    }
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(itemStp(oficina::ITEM_STP_BATERIA), c.origemDepois);
}

// The last argument takes the test's suffix from the case, as in
// Passos/FalhaOrigemDevolucao.IsReportedUnderTheMovesOwnCode/Return.
INSTANTIATE_TEST_SUITE_P(Passos, FalhaOrigemDevolucao,
                         ::testing::Values(FalhaOrigem{"Return", false, {"112", "0"}},
                                           FalhaOrigem{"Abort", true, {"112", "1"}}),
                         [](const ::testing::TestParamInfo<FalhaOrigem>& i) { return std::string(i.param.nome); });

// A writer of the conclusion that fails is reported under its own code, and nothing of the
// conclusion stays: the movement, the header's link to it, the units' way back to the shelf.
TEST_F(Devolucao, AFailingWriterOfTheConclusionIsReportedUnderItsOwnCode)
{
    struct Caso {
        // The time, the event and the table, put as they stand into CREATE TRIGGER.
        const char* gatilho;
        const char* codigo;
        const char* nome;
    };
    const Caso casos[] = {
        {"BEFORE INSERT ON estoque_central", "K-0375-00030", "GRAVAR_ESTOQUE_CENTRAL"},
        {"BEFORE UPDATE ON estoque_dev", "K-0375-00025", "GRAVAR_ESTOQUE_DEV"},
    };
    // Both cases conclude the same return. This works just because a failed conclusion leaves it
    // under way with its item written; if the first failure left anything behind, the second case
    // would not start from the same place.
    Tela& d = abrirTela();
    const long long nr = salvar(d, STP);
    devolver(d, oficina::ITEM_STP_BATERIA, "1");
    const long long livres = contar("estoque_dev_relestq");
    // The number in the error report goes on counting within the test: the first case expects 1
    // and the second 2.
    long long erro = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.gatilho);
        executar(QStringLiteral("CREATE TRIGGER conclusao_presa %1 FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'conclusao presa'")
                     .arg(QLatin1String(c.gatilho)));
        // Declared inside the loop, so the trigger is gone at the end of each turn and the next
        // CREATE does not meet the same name.
        struct Remover {
            ~Remover() { executar("DROP TRIGGER IF EXISTS conclusao_presa"); }
        } remover;
        mensagens.esperarRelatorioErro(++erro, QString::fromLatin1(c.codigo), QString::fromLatin1(c.nome));
        EXPECT_THROW(clicar(d, "BtConcluir"), ProgramaEncerrado);
        EXPECT_TRUE(mensagens.consumido());
        // In the second case it is the header's update that fails, the one that links it to the
        // movement. The movement must be gone as well, or the stock would show an entry that no
        // return points to.
        EXPECT_EQ(contar("estoque_central"), 0);
        EXPECT_TRUE(linha("SELECT IDestq FROM estoque_dev WHERE NR_DEV = ?", {nr})["IDestq"].ehNulo());
        EXPECT_EQ(contar("estoque_dev_relestq"), livres);
        EXPECT_EQ(itemStp(oficina::ITEM_STP_BATERIA), (std::pair<QString, QString>{"112", "1"}));
    }
}

// The records on their own: what the stock still holds for the returns under way, the abort of
// what another step moved on, and a concluded return, which no abort touches.
TEST_F(Devolucao, TheAbortTakesBackOnlyWhatStillStandsOpen)
{
    using namespace service;
    // The balance of 5 is set above the two batteries the stock holds for the request, so that the
    // two limits can be told apart: after the first return, 2 is within the balance of 4 but not
    // within the units left, and 5 is beyond the balance itself.
    executar("UPDATE osvda_stp_arqpedido SET QTD_DEV = 2, QTD_SALDO = 5 WHERE IDpSTP = 35811");
    // An unknown process gives a null pointer, as 1572 does below, so dereferencing is right just
    // for the known ones: 1571 for request parts, 1570 for those of a sale.
    const ProcessoDevolucao& stp = *PROCESSO_DEVOLUCAO(1571);
    EXPECT_EQ(PROCESSO_DEVOLUCAO(1572), nullptr);

    const long long nr = GRAVAR_ESTOQUE_DEV(10, QStringLiteral("D'AGUA"));
    EXPECT_EQ(linha("SELECT OBSERVACAO FROM estoque_dev WHERE NR_DEV = ?", {nr})["OBSERVACAO"].texto(), "D'AGUA");
    // No value means the item was written; a text is the refusal to show, with nothing written.
    // Here QTD_DEV goes from 2 to 3 and the balance from 5 to 4.
    ASSERT_EQ(DEVOLVER_ITEM(stp, nr, 35811, 3581, Decimal(1)), std::nullopt);
    EXPECT_EQ(itemStp(35811), (std::pair<QString, QString>{"112", "3"}));
    EXPECT_EQ(saldoStp(35811), "4");
    // the request holds two batteries: one of them is on its way back already
    EXPECT_EQ(DEVOLVER_ITEM(stp, nr, 35811, 3581, Decimal(2)),
              std::optional<QString>(QStringLiteral(
                  "AS PEÇAS 3581 DO ITEM NÃO ESTÃO MAIS NO ESTOQUE DE REPARO EM NOME DO PEDIDO STP NR 3581 (HÁ 2) - "
                  "NADA FOI GRAVADO - CONCLUA OU ABORTE NA BANCADA O PEDIDO QUE AS RETIROU, OU INFORME AO SEU "
                  "SUPERVISOR")));
    // 5 is more than the balance of 4 and more than the two units too, and the answer is about the
    // balance: that limit is checked before the stock.
    EXPECT_EQ(DEVOLVER_ITEM(stp, nr, 35811, 3581, Decimal(5)),
              std::optional<QString>(QStringLiteral("A QUANTIDADE INFORMADA E MAIOR QUE A  EXISTENTE  DO PRODUTO")));
    ASSERT_EQ(DEVOLVER_ITEM(stp, nr, 35812, 3582, Decimal(1)), std::nullopt);
    // The two refusals in between used up no item number: the cable follows the battery as 2.
    EXPECT_EQ(
        consultar("SELECT GROUP_CONCAT(ITEM ORDER BY ITEM) AS I FROM estoque_dev_arqpedido WHERE NR_DEV = ?", {nr})["I"]
            .texto(),
        "1,2");
    // the cable's request item was closed meanwhile
    executar("UPDATE osvda_stp_arqpedido SET SPS = 999 WHERE IDpSTP = 35812");
    // The answer counts the two items of the return, though just the battery is moved back:
    // QTD_DEV 3 to 2, balance 4 to 5. The cable, closed at 999 meanwhile, keeps its QTD_DEV of 1.
    EXPECT_EQ(ABORTAR_DEVOLUCAO(nr), std::optional<long long>(2));
    EXPECT_EQ(itemStp(35811), (std::pair<QString, QString>{"112", "2"}));
    EXPECT_EQ(saldoStp(35811), "5");
    EXPECT_EQ(itemStp(35812), (std::pair<QString, QString>{"999", "1"})) << "a closed item stays as it closed";
    EXPECT_EQ(contar("estoque_dev_arqpedido", "NR_DEV = ? AND SIT_REG = 'E'", {nr}), 2) << "the header alone turns";
    // No value says that the return was not open to abort. It is not the same as 0, which an open
    // return without items answers.
    EXPECT_EQ(ABORTAR_DEVOLUCAO(nr), std::nullopt);
    EXPECT_EQ(itemStp(35811), (std::pair<QString, QString>{"112", "2"})) << "an aborted return is left alone";
    // its items, live under a cancelled header, are on their way back no more
    EXPECT_EQ(DEVOLVER_ITEM(stp, GRAVAR_ESTOQUE_DEV(10, {}), 35811, 3581, Decimal(2)), std::nullopt);
    // The return just written holds both batteries and is still under way, so the next one would
    // find none left to give back. Its items are deleted and the counters of the origin item set
    // again; the rows of return nr are kept.
    executar("DELETE FROM estoque_dev_arqpedido WHERE NR_DEV <> ?", {nr});
    executar("UPDATE osvda_stp_arqpedido SET QTD_DEV = 2, QTD_SALDO = 5 WHERE IDpSTP = 35811");

    const long long concluida = GRAVAR_ESTOQUE_DEV(10, {});
    // An empty reason is stored as Null, not as an empty text. The screen does not let it come to
    // this, since it asks for a reason before the save.
    EXPECT_TRUE(linha("SELECT OBSERVACAO FROM estoque_dev WHERE NR_DEV = ?", {concluida})["OBSERVACAO"].ehNulo());
    ASSERT_EQ(DEVOLVER_ITEM(stp, concluida, 35811, 3581, Decimal(1)), std::nullopt);
    // An empty recusa means the conclusion was written. emAberto counts the origin items that stay
    // with the technician, and IDestq is the key of the movement, compared with the header's
    // below.
    const ConclusaoDevolucao c = CONCLUIR_DEVOLUCAO(concluida);
    EXPECT_TRUE(c.recusa.isEmpty()) << c.recusa.toStdString();
    EXPECT_EQ(c.emAberto, 1);
    // Once the units are back on the shelf the abort finds nothing open: the header keeps 'E' and
    // its movement, and QTD_DEV stays at 3.
    EXPECT_EQ(ABORTAR_DEVOLUCAO(concluida), std::nullopt);
    EXPECT_EQ(contar("estoque_dev", "NR_DEV = ? AND SIT_REG = 'E' AND IDestq = ?", {concluida, c.IDestq}), 1);
    EXPECT_EQ(itemStp(35811), (std::pair<QString, QString>{"112", "3"}));
    EXPECT_EQ(CONCLUIR_DEVOLUCAO(concluida).recusa,
              QStringLiteral("A DEVOLUÇÃO NR >> %1 NÃO ESTÁ MAIS EM ABERTO, JÁ FOI CONCLUIDA OU ABORTADA - NADA FOI "
                             "GRAVADO - INICIE UMA NOVA DEVOLUÇÃO")
                  .arg(concluida));
}

// The repair stock holds its parts unit by unit, and the return moves exactly what it counts: a
// quantity that is no whole number of parts is refused with nothing written, and a whole one moves
// as many units back on the shelf as the counters and the origin item count. A return written
// with a fraction before (the item's counters changed by it) is refused at the conclusion, nothing
// moved, and its abort gives the origin item back exactly what it took.
TEST_F(Devolucao, TheReturnMovesAsManyUnitsAsItCounts)
{
    using namespace service;
    const ProcessoDevolucao& stp = *PROCESSO_DEVOLUCAO(1571);
    executar(
        "INSERT INTO sis_produto_estoque_qtde (CODPROD, QTD_ER, QTD_ATUAL, QTD_STP, QTD_PEDIDO, QTD_RSVA, SIT_REG) "
        "VALUES (3581, 4, 4, 3, 0, 0, 'E')");
    // The three counters in one value, so that a refused conclusion can be checked with a single
    // comparison further down.
    const auto contadores = [] {
        const db::Recordset q =
            linha("SELECT QTD_ER, QTD_ATUAL, QTD_STP FROM sis_produto_estoque_qtde WHERE CODPROD = 3581");
        return std::array<Decimal, 3>{q["QTD_ER"].decimal(), q["QTD_ATUAL"].decimal(), q["QTD_STP"].decimal()};
    };
    // A unit is free when it stands at 105 and no request holds it.
    const auto livres = [] { return contar("fiscal_lfrelestqserv", "CODPROD = 3581 AND SPS = 105 AND NR_STP = 0"); };
    const auto naoPecas = [](const char* t) {
        return QStringLiteral("A QTDE INFORMADA >> %1 NÃO É UMA QUANTIDADE DE PEÇAS: INFORME UM NUMERO INTEIRO DE 1 EM "
                              "DIANTE")
            .arg(QString::fromUtf8(t));
    };
    struct Caso {
        const char* qtde;
        QString recusa;  // empty: returned and concluded
    };
    // The quantities come with a decimal point and the refusals quote them with a comma. "2.9"
    // exceeds the balance of 2 but is refused as no whole number, as on the screen. Zero and -1
    // are whole but below the least count of 1, and get the same answer.
    const Caso casos[] = {
        {"0.5", naoPecas("0,5")}, {"1.5", naoPecas("1,5")}, {"2.9", naoPecas("2,9")}, {"0", naoPecas("0")},
        {"-1", naoPecas("-1")},   {"1", {}},                {"2", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.qtde);
        // Origin item, units and counters are put back at the head of each case, since an accepted
        // case leaves its batteries on the shelf. The second statement hands the units freed by
        // the case before back to request 3581.
        executar("UPDATE osvda_stp_arqpedido SET SPS = 112, QTD_DEV = 0, QTD_SALDO = 2 WHERE IDpSTP = 35811");
        executar("UPDATE fiscal_lfrelestqserv SET NR_STP = 3581, SPS = 112 WHERE CODPROD = 3581 AND SPS = 105");
        executar("UPDATE sis_produto_estoque_qtde SET QTD_ER = 4, QTD_ATUAL = 4, QTD_STP = 3 WHERE CODPROD = 3581");
        const Decimal q = Decimal::dePonto(c.qtde);
        const long long nr = GRAVAR_ESTOQUE_DEV(10, QStringLiteral("SOBRA"));
        const std::optional<QString> recusa = DEVOLVER_ITEM(stp, nr, 35811, 3581, q);
        if (!c.recusa.isEmpty()) {
            EXPECT_EQ(recusa, std::optional<QString>(c.recusa));
            EXPECT_EQ(contar("estoque_dev_arqpedido", "NR_DEV = ?", {nr}), 0) << "nothing written";
            EXPECT_EQ(itemStp(35811), (std::pair<QString, QString>{"112", "0"}));
            EXPECT_EQ(saldoStp(35811), "2");
            // An aborted return no longer counts as being under way, so it cannot take units from
            // the next case. The answer 0 is an abort that was done, of a return without items.
            ASSERT_EQ(ABORTAR_DEVOLUCAO(nr), std::optional<long long>(0));
            continue;
        }
        ASSERT_EQ(recusa, std::nullopt);
        // Taken after the item is written and before the conclusion, so the differences measure
        // the conclusion alone. With 2 batteries the free units go from 0 to 2, QTD_ER and
        // QTD_ATUAL from 4 to 6, and QTD_STP from 3 to 1.
        const std::array<Decimal, 3> antes = contadores();
        const long long livresAntes = livres();
        const ConclusaoDevolucao r = CONCLUIR_DEVOLUCAO(nr);
        ASSERT_TRUE(r.recusa.isEmpty()) << r.recusa.toStdString();
        const std::array<Decimal, 3> depois = contadores();
        EXPECT_EQ(Decimal(livres() - livresAntes), q) << "the units back on the shelf";
        EXPECT_EQ(depois[0] - antes[0], q) << "QTD_ER";
        EXPECT_EQ(depois[1] - antes[1], q) << "QTD_ATUAL";
        EXPECT_EQ(antes[2] - depois[2], q) << "QTD_STP";
        EXPECT_EQ(contar("estoque_dev_relestq", "NR_DEV = ?", {nr}), q.paraInteiro(Arredondamento::Truncar));
        EXPECT_EQ(linha("SELECT QTD_DEV FROM osvda_stp_arqpedido WHERE IDpSTP = 35811")["QTD_DEV"].decimal(), q);
    }

    // a return written with half a battery, its item's counters changed by the half
    executar("UPDATE osvda_stp_arqpedido SET SPS = 112, QTD_DEV = 0.5, QTD_SALDO = 1.5 WHERE IDpSTP = 35811");
    executar("UPDATE fiscal_lfrelestqserv SET NR_STP = 3581, SPS = 112 WHERE CODPROD = 3581 AND SPS = 105");
    const long long nr = GRAVAR_ESTOQUE_DEV(10, QStringLiteral("SOBRA"));
    // DEVOLVER_ITEM refuses a half, so the row is inserted directly, matching the counters set
    // above: 0.5 returned and 1.5 held make up the two batteries.
    executar(
        "INSERT INTO estoque_dev_arqpedido (NR_DEV, ITEM, CTRL, NR_CTRL, CODPROD, QTDE, SPS, SIT_REG) "
        "VALUES (?, 1, 'IDpSTP', 35811, 3581, 0.5, 121, 'E')",
        {nr});
    const std::array<Decimal, 3> antes = contadores();
    EXPECT_EQ(CONCLUIR_DEVOLUCAO(nr).recusa,
              QStringLiteral("A DEVOLUÇÃO NR >> %1 TEM A PEÇA 3581 COM A QTDE >> 0,5, QUE NÃO É UMA QUANTIDADE DE "
                             "PEÇAS: O ESTOQUE DE REPARO GUARDA AS PEÇAS POR UNIDADE - NADA FOI GRAVADO - ABORTE A "
                             "DEVOLUÇÃO E DEVOLVA AS PEÇAS INTEIRAS")
                  .arg(nr));
    EXPECT_EQ(contadores(), antes);
    // The units were all handed back to the request just above, so 0 free ones means that the
    // refused conclusion moved none, not even one for the half.
    EXPECT_EQ(livres(), 0);
    EXPECT_EQ(contar("estoque_dev", "NR_DEV = ? AND SIT_REG = 'E' AND IDestq IS NULL", {nr}), 1);
    EXPECT_EQ(contar("estoque_central", "NR_CTRL = ?", {nr}), 0);
    // The abort works on the quantity written and does not ask for a whole one: QTD_DEV goes from
    // 0.5 to 0 and the balance from 1.5 to 2. This is the way out for such a return, since it
    // cannot be concluded.
    EXPECT_EQ(ABORTAR_DEVOLUCAO(nr), std::optional<long long>(1));
    EXPECT_EQ(itemStp(35811), (std::pair<QString, QString>{"112", "0"}));
    EXPECT_EQ(saldoStp(35811), "2");
}

// What the conclusion does with each origin item and its units: the units given back go back on the
// shelf free, out of the request or the sale that held them, with the stock counters of the return;
// an item closes once nothing of it is left with the technician (all given back: 121; part of it
// went to a unit: 999), and its request once none of its items is open. Request 3590 holds one item
// of two batteries (its two units reserved); the sale 3591 one battery (its unit consumed).
TEST_F(Devolucao, TheConclusionPutsThePartsBackAndClosesWhatIsSpent)
{
    using namespace service;
    struct Caso {
        const char* nome;
        const char* antes;  // run after the fixture (the item as the steps before left it)
        long long processo, chave;
        const char* qtde;
        long long spsItem, spsPedido;
        long long livres;  // units back on the shelf
        long long emAberto;
    };
    // In the third case one battery has gone to a unit (balance 1, QTD_BAIXA 1) and the other is
    // returned: the balance ends at 0 with 1 of 2 given back, so the item closes at 999 and not
    // 121. Request 3590 closes with its one item in the second and third cases. In the sale's case
    // it stays at 120, because its own item is not touched.
    const Caso casos[] = {
        {"one of two: the other stays his", "", 1571, 35901, "1", 112, 120, 1, 1},
        {"both: the item and the request close", "", 1571, 35901, "2", 121, 999, 2, 0},
        {"the last one after one went to a unit",
         "UPDATE osvda_stp_arqpedido SET QTD_SALDO = 1, QTD_BAIXA = 1 WHERE IDpSTP = 35901; "
         "UPDATE fiscal_lfrelestqserv SET SPS = 640, CTRLS = 'OSVDA', NR_CTRLS = 3591 WHERE NR_STP = 3590 LIMIT 1",
         1571, 35901, "1", 999, 999, 1, 0},
        {"the sale's one battery", "", 1570, 35911, "1", 121, 120, 1, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar("DELETE FROM osvda_stp WHERE NR_STP = 3590");
        executar("DELETE FROM osvda_stp_arqpedido WHERE NR_STP = 3590");
        executar("DELETE FROM osvda WHERE OSVDA = 3591");
        executar("DELETE FROM osvda_arqpedido WHERE OSVDA = 3591");
        // Units freed by the case before have NR_STP and NR_CTRLS at 0, so neither of the first
        // two conditions finds them; the product does. Left in place they would add to the count
        // of free units.
        executar("DELETE FROM fiscal_lfrelestqserv WHERE NR_STP = 3590 OR NR_CTRLS = 3591 OR CODPROD = 3589");
        executar("DELETE FROM sis_produto_estoque_qtde WHERE CODPROD = 3589");
        executar("INSERT INTO osvda_stp (NR_STP, IDtVDA, CUS, SPS, SIT_REG) VALUES (3590, 10, 7, 120, 'E')");
        executar(
            "INSERT INTO osvda_stp_arqpedido (IDpSTP, NR_STP, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, "
            "QTD_SALDO, SPS, SIT_REG) VALUES (35901, 3590, 1, 3589, 2, 0, 2, 0, 2, 112, 'E')");
        executar("INSERT INTO osvda (OSVDA, NR_OS, IDtVDA, CUS, SPS, SIT_REG) VALUES (3591, 1002, 9, 7, 131, 'E')");
        executar(
            "INSERT INTO osvda_arqpedido (IDpOSVDA, OSVDA, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, "
            "QTD_SALDO, "
            "SPS, SIT_REG) VALUES (35911, 3591, 1, 3589, 1, 0, 1, 0, 0, 131, 'E')");
        executar(
            "INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) VALUES "
            "(3589, 3590, 112, 'E', '', 0), (3589, 3590, 112, 'E', '', 0), (3589, 0, 640, 'E', 'OSVDA', 3591)");
        executar(
            "INSERT INTO sis_produto_estoque_qtde (CODPROD, QTD_ER, QTD_ATUAL, QTD_STP, QTD_PEDIDO, QTD_RSVA, SIT_REG) "
            "VALUES (3589, 5, 5, 2, 0, 0, 'E')");
        // The steps of a case are run one statement at a time, parted at "; ", so a statement in
        // the table must not hold that pair of characters itself. An empty text gives no
        // statement.
        for (const QString& sql : QString::fromUtf8(c.antes).split(QStringLiteral("; "), Qt::SkipEmptyParts))
            executar(sql);
        // The header gets the cVDA the screen writes for the process: 10 for a request, 9 for a
        // sale.
        const long long nr = GRAVAR_ESTOQUE_DEV(c.processo == 1571 ? 10 : 9, QStringLiteral("SOBRA"));
        ASSERT_EQ(DEVOLVER_ITEM(*PROCESSO_DEVOLUCAO(c.processo), nr, c.chave, 3589, Decimal::dePonto(c.qtde)),
                  std::nullopt);
        const ConclusaoDevolucao r = CONCLUIR_DEVOLUCAO(nr);
        ASSERT_TRUE(r.recusa.isEmpty()) << r.recusa.toStdString();
        EXPECT_EQ(r.emAberto, c.emAberto);
        const char* tabela = c.processo == 1571 ? "osvda_stp_arqpedido" : "osvda_arqpedido";
        const char* chave = c.processo == 1571 ? "IDpSTP" : "IDpOSVDA";
        EXPECT_EQ(
            linha(QStringLiteral("SELECT SPS FROM %1 WHERE %2 = ?").arg(tabela, chave), {c.chave})["SPS"].inteiro(),
            c.spsItem);
        // Read in the sale's case too, where it must still be 120: closing an item of the sale may
        // not close the request beside it.
        EXPECT_EQ(linha("SELECT SPS FROM osvda_stp WHERE NR_STP = 3590")["SPS"].inteiro(), c.spsPedido);
        EXPECT_EQ(
            contar("fiscal_lfrelestqserv",
                   "CODPROD = 3589 AND SPS = 105 AND NR_STP = 0 AND NR_CTRLS = 0 AND CTRLS = '' AND SIT_REG = 'E'"),
            c.livres);
        EXPECT_EQ(contar("estoque_dev_relestq", "NR_DEV = ?", {nr}), c.livres) << "one return link a unit";
        const db::Recordset q =
            linha("SELECT QTD_ER, QTD_ATUAL, QTD_STP FROM sis_produto_estoque_qtde WHERE CODPROD = 3589");
        EXPECT_EQ(q["QTD_ER"].decimal(), Decimal(5) + Decimal::dePonto(c.qtde)) << "back on the shelf";
        EXPECT_EQ(q["QTD_ATUAL"].decimal(), Decimal(5) + Decimal::dePonto(c.qtde));
        // The sale's unit had already left the request's hold, so returning it raises the shelf
        // counters from 5 to 6 and leaves QTD_STP at 2. A request's battery lowers it, from 2 to 1
        // for one returned.
        EXPECT_EQ(q["QTD_STP"].decimal(), c.processo == 1571 ? Decimal(2) - Decimal::dePonto(c.qtde) : Decimal(2))
            << "no longer held by the request";
    }
}

// A return under way holds its item open: the settlement of a withdrawal that spends the rest does
// not close it, so that the abort gives the technician back what he kept; the conclusion closes it,
// part of it on a unit (999). The stock no longer holding the units (withdrawn for a unit meanwhile)
// refuses the conclusion with nothing written.
TEST_F(Devolucao, AReturnUnderWayHoldsItsItemOpenAndNeedsItsUnits)
{
    using namespace service;
    const ProcessoDevolucao& stp = *PROCESSO_DEVOLUCAO(1571);
    const long long nr = GRAVAR_ESTOQUE_DEV(10, QStringLiteral("SOBRA"));
    ASSERT_EQ(DEVOLVER_ITEM(stp, nr, 35811, 3581, Decimal(1)), std::nullopt);
    {
        // The settlement's two writes belong to one unit of work, and the commit keeps them. The
        // first spends the remaining balance, from 1 to 0, which is what would let the second
        // close the item if no return were under way.
        db::UnidadeTrabalho unidade;
        BAIXAR_ITEM_STP(35811, Decimal(1));
        ENCERRAR_ITEM_STP(35811, PSE_ACESSO_STP.valor());
        unidade.commit();
    }
    EXPECT_EQ(itemStp(35811).first, "112") << "the return under way still gives part of it back";
    EXPECT_EQ(saldoStp(35811), "0");

    // the withdrawal took the request's other battery to a unit meanwhile: one is left for the return
    executar("UPDATE fiscal_lfrelestqserv SET SPS = 639 WHERE NR_STP = 3581 AND CODPROD = 3581 AND SPS = 112 LIMIT 2");
    // Both batteries of the request are at 639 now, so the text counts 0 for the one the return
    // has to put back.
    EXPECT_EQ(CONCLUIR_DEVOLUCAO(nr).recusa,
              QStringLiteral("AS PEÇAS 3581 DO ITEM NÃO ESTÃO MAIS NO ESTOQUE DE REPARO EM NOME DO PEDIDO STP NR 3581 "
                             "(HÁ 0) - NADA FOI GRAVADO - CONCLUA OU ABORTE NA BANCADA O PEDIDO QUE AS RETIROU, OU "
                             "INFORME AO SEU SUPERVISOR"));
    EXPECT_EQ(contar("estoque_central"), 0);
    EXPECT_EQ(contar("estoque_dev", "NR_DEV = ? AND IDestq IS NULL AND SIT_REG = 'E'", {nr}), 1);
    // One unit at 112 again is enough for the one battery returned. The refusal left the return
    // under way, so the same number is concluded next, without writing the item again.
    executar("UPDATE fiscal_lfrelestqserv SET SPS = 112 WHERE NR_STP = 3581 AND CODPROD = 3581 AND SPS = 639 LIMIT 1");

    const ConclusaoDevolucao c = CONCLUIR_DEVOLUCAO(nr);
    ASSERT_TRUE(c.recusa.isEmpty()) << c.recusa.toStdString();
    EXPECT_EQ(c.fechados, 1);
    EXPECT_EQ(itemStp(35811).first, "999") << "spent: one given back, one on a unit";
}

TEST_F(Devolucao, TheWorkflowGridListsTheLiveEntriesOfProcesses176To179)
{
    // The catalogue is emptied for the four processes and gets 176 back alone, so that entry 902,
    // of process 179, has no name to show.
    executar("DELETE FROM meridano_doc_pse_processo WHERE PSE BETWEEN 176 AND 179");
    executar("INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (176, 37501, 'FLUXO PECAS', 'E')");
    // Entries 901 and 902 stand at the two ends of the range and are listed. 903 and 904 lie one
    // step outside it, at 175 and 180, and 905 is inside but cancelled. With the heading that
    // makes three rows.
    executar(
        "INSERT INTO fluxo_trabalho (NR_FLUXO, CTRL, NR_CTRL, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, HR_EM, SPS, "
        "SIT_REG) VALUES "
        "(901, 'DEV', 11, 'PRIMEIRO', 'NORMAL', 176, 7, '2026-12-16', '14:05:59', 121, 'E'), "
        "(902, 'DEV', 12, 'SEM USUARIO', 'NORMAL', 179, NULL, '2026-12-16', '14:05:59', 121, 'E'), "
        "(903, 'DEV', 13, 'FORA', 'NORMAL', 175, 7, '2026-12-16', '14:05:59', 121, 'E'), "
        "(904, 'DEV', 14, 'FORA', 'NORMAL', 180, 7, '2026-12-16', '14:05:59', 121, 'E'), "
        "(905, 'DEV', 15, 'CANCELADO', 'NORMAL', 177, 7, '2026-12-16', '14:05:59', 121, 'X')");
    Tela& d = abrirTela();
    d.CARREGAR_GRIDFLUXO_TRABALHO();
    ASSERT_EQ(d.GRIDDADOS->Rows(), 3);
    QStringList primeira;
    for (int c = 0; c < 8; ++c) primeira << d.GRIDDADOS->TextMatrix(1, c);
    // Column 5 joins the process and its catalogue name. Column 6 joins user, date and time, with
    // the seconds cut and not rounded: 14:05:59 shows as 14:05.
    EXPECT_EQ(primeira, (QStringList{"901", "DEV", "11", "PRIMEIRO", "NORMAL", "176-FLUXO PECAS",
                                     "TECNICO SETE-16/12/2026-14:05", "PECA DEVOLVIDA"}));
    EXPECT_EQ(d.GRIDDADOS->TextMatrix(2, 5), "") << "a process the catalogue does not hold";
    // Without a user the whole cell stays empty, date and time included, though the entry has
    // both.
    EXPECT_EQ(d.GRIDDADOS->TextMatrix(2, 6), "") << "no user";

    // the exits screen and the supervisor-technician's parts screen keep a loader of their own
    auto& saidas = static_cast<service::KORVANTE_FRMESTOQUE_OUTRASSAIDAS&>(
        Registro::telaPorNome(QStringLiteral("KORVANTE_FRMESTOQUE_OUTRASSAIDAS")));
    saidas.CARREGAR_GRIDFLUXO_TRABALHO();
    auto& stec = static_cast<service::KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC&>(
        Registro::telaPorNome(QStringLiteral("KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC")));
    stec.CARREGAR_GRIDFLUXO_TRABALHO();
    // The same first row is expected from all three screens. A change to the columns of one loader
    // has to be made in the other two as well, or this comparison fails.
    for (const Grade* g : {saidas.GRIDDADOS, stec.GRIDDADOS}) {
        ASSERT_EQ(g->Rows(), 3);
        QStringList linha;
        for (int c = 0; c < 8; ++c) linha << g->TextMatrix(1, c);
        EXPECT_EQ(linha, primeira);
    }
}

// Runs on the demo data instead of the return's fixture, so it builds on the plain test base and
// opens the session itself. The session is needed because the screen lists the parts of the user
// logged in.
class DevolucaoDemo : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        carregarDemo();
        bancada::abrirSessao(QStringLiteral("1"), QStringLiteral("USUARIO DEMO"));
    }
};

TEST_F(DevolucaoDemo, TheDemoUserReturnsAPartOfEachKind)
{
    // Both returns are worked inside the opening of the screen, which BtSair ends. An ASSERT that
    // fails in here leaves just the hook; the checks after the click still run and report the
    // missing records.
    telas.aoAbrir("KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO", [this](Form& f) {
        auto& d = static_cast<Tela&>(f);
        for (const QString& processo : {OSVDA, STP}) {
            SCOPED_TRACE(processo.toStdString());
            escolherTexto(d, "CMBSEL", processo);
            digitar(d, "TXTOBSESRVACAO", "SOBRA DA BANCADA");
            clicar(d, "BtSalvar");
            // the demo user's one part of each, and the fuse withdrawn for the demo's unit to be
            // finished without repair (db/demo/37_peca_sem_reparo.sql, item 98201)
            const bool venda = processo == OSVDA;
            ASSERT_EQ(d.GRIDDEVOLUCAO->Rows(), venda ? 3 : 2) << "the demo user's parts";
            // The fuse may come first or second in the list. If it is in row 1 the other part is
            // in row 2, and the assertion below makes sure that the fuse is not the one returned.
            const int linha = venda && d.GRIDDEVOLUCAO->TextMatrix(1, 0) == QLatin1String("98201") ? 2 : 1;
            ASSERT_NE(d.GRIDDEVOLUCAO->TextMatrix(linha, 0), "98201");
            clicarGrade(d, "GRIDDEVOLUCAO", linha, 3);
            EXPECT_EQ(d.LBLQTDE->text(), "2");
            digitar(d, "TXTQTDE", "1");
            clicar(d, "BTCONFIRMAR");
            ASSERT_EQ(d.LBLPROCESSO->text(), "ADICIONAR");
            // one of two given back: the other stays his, at the status of his parts
            mensagens.esperar(QStringLiteral("DEVOLUÇÃO NR >> %1 CONCLUIDA - ENTRADA NO ESTOQUE CENTRAL NR >> %2 - "
                                             "STATUS 121 PEÇA DEVOLVIDA - 1 ITEM CONTINUA COM O TECNICO COM O SALDO "
                                             "NÃO DEVOLVIDO - STATUS %3")
                                  .arg(d.LBLNR_DEV->text(), proximaChave("estoque_central"),
                                       processo == OSVDA ? QStringLiteral("131 PEÇA RETIRADA DO STP")
                                                         : QStringLiteral("112 PEÇA COM O TECNICO")),
                              OK_SOMENTE | INFORMACAO, TITULO);
            // The return's number and the movement's next key were read into the expected text
            // before this click. They are read anew for the second process, whose conclusion takes
            // the key after the first one's.
            clicar(d, "BtConcluir");
        }
        clicar(d, "BtSair");
    });
    clicar(tela<service::KORVANTE_FRMCTRLE_TECNICO>(), "BtDevolver");
    EXPECT_TRUE(mensagens.consumido()) << "one box a conclusion, nothing else";
    // One box for each of the two conclusions. A question or a warning anywhere on the way would
    // raise the count.
    EXPECT_EQ(mensagens.mostradas().size(), 2u);
    EXPECT_EQ(contar("estoque_dev", "CUS = 1 AND IDestq IS NOT NULL"), 2);
    EXPECT_EQ(contar("estoque_central", "CTRL = 'DEV' AND CRS = 1"), 2);
    EXPECT_EQ(contar("estoque_dev_relestq", "SIT_REG = 'E'"), 2) << "a unit of each back on the shelf";
}

}  // namespace
