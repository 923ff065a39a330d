// The other stock exits: the screen from the supervisor's parts control to the close or the abort
// of a temporary order, the service-order lookup with its key choice and filter, the checks of the
// withdrawal, and the records of the close (all or nothing, exact totals, the order's own items)
// and of the exit orders that no step of the screen runs yet.

#include "bancada_teste.h"
#include "support/grade_que_falha.h"

#include "service/parts/KORVANTE_FRMACESSO_ESTOQUE.h"
#include "service/parts/KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC.h"
#include "service/parts/KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO.h"
#include "service/parts/KORVANTE_FRMESTOQUE_OUTRASSAIDAS.h"
#include "service/supervisor/KORVANTE_FRMCTRLE_PECA_SUPERVISOR.h"
#include "service/supervisor/KORVANTE_FRMSTECNICO.h"
#include "service/parts/documentos_pecas.h"
#include "service/parts/outras_saidas.h"
#include "support/oficina_controlepecas.h"
#include "support/oficina_outrassaidas.h"

#include "core/passo_guardado.h"
#include "platform/globais.h"
#include "platform/grade.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::KORVANTE_FRMACESSO_ESTOQUE;

namespace {

using Tela = service::KORVANTE_FRMESTOQUE_OUTRASSAIDAS;

// The captions are used as whole texts, both to choose in CMBSEL and as arguments of the record
// functions, so a changed blank or accent breaks the match. The exit-order test shows that a
// caption also settles the stored type: the SIPG and DESCARTE ones give their own word, this one
// gives Null.
const QString OSVDA = QStringLiteral("01-OSVDA OFF-CTRLI ENCERRADO");
const QString SIPG = QStringLiteral("02-SIPG-SOLICITAÇÃO INTERNA PEÇA GERENTE");
const QString DESCARTE = QStringLiteral("03-DESCARTE - PEÇA COM DEFEITO");
// Ends in a blank because the tests append the order number to it, as in "VERIFIQUE A OS>> 3742".
const QString NAO_ENCERRADA = QStringLiteral(
    "ESTA ORDEM DE SERVIÇO NÃO SE ENCONTRA ENCERRADA , POR FAVOR UTILIZE O PROCESSO CORRETO,MAIORES DETALHES "
    "VERIFIQUE A OS>> ");
const QString SEM_POSICAO =
    QStringLiteral("NÃO FOI LOCALIZADO O ARQUIVO NA TABELA POSIÇÃO OS - FAVOR INFORMAR AO SUPERVISOR");
// The same question is expected from two ways out of an open order, BtAbortar and the closing of
// the window.
const QString PERGUNTA_ABORTAR = QStringLiteral("ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO");

class OutrasSaidas : public bancada::Teste {
protected:
    void SetUp() override
    {
        bancada::Teste::SetUp();
        oficina::carregarOutrasSaidas();
        oficina::carregarControlePecas();  // the parts control the exits are opened from
    }

    // The screen as the supervisor's parts control opens it.
    Tela& abrirTela()
    {
        // Goes through the button instead of fetching the screen directly, so that the opening
        // itself runs and is recorded in telas.aberturas(); tela<Tela>() then only picks up the
        // screen.
        clicar(tela<service::KORVANTE_FRMCTRLE_PECA_SUPERVISOR>(), "BTOUTRASSAIDAS");
        return tela<Tela>();
    }

    // The closed-order exit chosen and the order looked up by the key of that option.
    static void procurar(Tela& t, const QString& numero, const char* opcao = "OPTCTRLI")
    {
        // The process has to be chosen first: this shows FRACONTROLE, the block with the key
        // options and the number box, which a successful lookup hides again. That is why a second
        // lookup on the same screen starts from here too.
        escolherTexto(t, "CMBSEL", OSVDA);
        clicar(t, opcao);
        // digitar adds to what the box already holds, so without this a second lookup would search
        // for both numbers run together.
        t.TXTNUMERO->clear();
        digitar(t, "TXTNUMERO", numero);
        // 13 is Enter, which sends the lookup.
        teclar(t, "TXTNUMERO", 13);
    }

    // A withdrawal for the order on the screen: the justification, "Retirar", and in the stock
    // window the part picked `qtde` times over (none when empty) before going back.
    // `naJanela` looks at the window first.
    void retirar(Tela& t, const QString& qtde, std::function<void(KORVANTE_FRMACESSO_ESTOQUE&)> naJanela = {})
    {
        // The handler has to be registered before BtRetirar is clicked, because the stock window
        // opens and is worked through inside that click. It holds its own copies of the quantity
        // and of the callback. The cast rests on the name it is registered under.
        telas.aoAbrir("KORVANTE_FRMACESSO_ESTOQUE", [qtde, naJanela](Form& f) {
            auto& j = static_cast<KORVANTE_FRMACESSO_ESTOQUE&>(f);
            if (naJanela) naJanela(j);
            // With an empty quantity the window is opened and left without a pick, which leaves a
            // temporary order that has a header and no items.
            if (!qtde.isEmpty()) {
                digitar(j, "TXTPESQUISA", "BATERIA NOTEBOOK");
                teclar(j, "TXTPESQUISA", 13);
                // A failed ASSERT leaves only this lambda, not the test: neither the pick nor
                // BTVOLTAR would then be done. It guards the grid click below, which takes
                // whatever part stands in row 1.
                ASSERT_EQ(j.GRIDESTOQUE->TextMatrix(1, 1), "BATERIA NOTEBOOK");
                clicarGrade(j, "GRIDESTOQUE", 1, 1);
                digitar(j, "TXTQTDE", qtde);
                clicar(j, "BTCONFIRMAR");
            }
            clicar(j, "BTVOLTAR");
        });
        // BtRetirar stays hidden until there is some text in the justification, so the typing
        // comes before the click.
        digitar(t, "TXTOBSERVACAO", "PECA PARA ESTOQUE");
        clicar(t, "BtRetirar");
    }

    // An empty label converts to 0, so 0 means that no temporary order is on the screen. Callers
    // read the number before a step that may clear the screen or close it.
    static long long pedServ(const Tela& t) { return t.LBLPedSERV->text().toLongLong(); }
};

// --- opening, process choice and lookup
// The three parts screens lay out the same workflow grid, each under its own screen's code, by
// which support finds the screen the failure came from.
TEST_F(OutrasSaidas, EachPartsScreensWorkflowGridLayoutFailsUnderItsScreensCode)
{
    // Generic because the three screens are unrelated types here that share only the member names
    // GRIDDADOS and AJUSTAR_GRIDFLUXO_TRABALHO. `nr` is the running number of the error report,
    // which goes on from 1 to 3 within the test and does not restart with each screen.
    const auto falhar = [this](auto& t, const char* codigo, long long nr) {
        SCOPED_TRACE(codigo);
        GradeDeTelaQueFalha falha;
        Grade* propria = t.GRIDDADOS;
        // The screen's grid pointer is swapped for a grid that fails, so the layout routine breaks
        // without any change to the screen itself. The real pointer must be put back before
        // `falha` goes out of scope, or the screen would be left pointing at a destroyed object.
        t.GRIDDADOS = &falha;
        mensagens.esperarRelatorioErro(nr, QString::fromLatin1(codigo), QStringLiteral("AJUSTAR_GRIDFLUXO_TRABALHO"));
        // The error report ends the program, which the test bench shows as this exception; the
        // expectation above therefore has to be set before the call.
        EXPECT_THROW(t.AJUSTAR_GRIDFLUXO_TRABALHO(), ProgramaEncerrado);
        t.GRIDDADOS = propria;
        EXPECT_TRUE(mensagens.consumido());
    };
    falhar(abrirTela(), "K-0374-00031", 1);
    falhar(tela<service::KORVANTE_FRMESTOQUE_DEVOLUCAO_TECNICO>(), "K-0375-00020", 2);
    falhar(tela<service::KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC>(), "K-0376-00044", 3);
}


TEST_F(OutrasSaidas, TheSupervisorFindsAClosedOrderByItsInternalControlNumber)
{
    // The technician's screen leads to the parts control, which leads to the exits, so at least
    // two openings must be on record before the last one is examined.
    clicar(tela<service::KORVANTE_FRMSTECNICO>(), "BtAguarda");
    Tela& t = abrirTela();
    ASSERT_GE(telas.aberturas().size(), 2u);
    EXPECT_EQ(telas.aberturas().back().tela, "KORVANTE_FRMESTOQUE_OUTRASSAIDAS");
    EXPECT_EQ(G_FORM_ATUAL, "OUTRAS SAIDAS");
    EXPECT_EQ(t.LBLPRC->text(), "37401");
    // the manager's internal request, which nothing could ever close, is not offered though the
    // catalogue lists it
    EXPECT_EQ(itensCombo(t, "CMBSEL"), (QStringList{OSVDA, DESCARTE}));
    EXPECT_EQ(t.GRIDDADOS->Cols(), 8) << "the workflow grid laid out";
    EXPECT_FALSE(t.visivel("FRACONTROLE"));
    EXPECT_FALSE(t.visivel("TABGERAL"));
    EXPECT_TRUE(t.visivel("BtSair"));

    // a process the screen does not handle brings it back to its start
    escolherTexto(t, "CMBSEL", DESCARTE);
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(t.LBLPSE->text(), "1457");

    escolherTexto(t, "CMBSEL", OSVDA);
    EXPECT_EQ(t.LBLPROCESSO->text(), "CTRLI");
    // This 9 travels on: the withdrawal writes it to IDtVDA and CVDA of the temporary header, and
    // the close to the same columns of the sale.
    EXPECT_EQ(t.LBLCODVDA->text(), "9");
    EXPECT_TRUE(t.visivel("FRACONTROLE"));
    EXPECT_TRUE(t.OPTCTRLI->isChecked());
    EXPECT_EQ(t.LBLMOSTRAOS->text(), "CTRL INTERNO");
    EXPECT_EQ(t.LBLMOSTRAOS->BackColor(), 0xC0FFC0) << "light green";
    EXPECT_EQ(t.controleComFoco(), t.TXTNUMERO);

    // a process without a rule of its own after the choice keeps the layout
    escolherTexto(t, "CMBSEL", DESCARTE);
    EXPECT_EQ(t.LBLPROCESSO->text(), "CTRLI");
    EXPECT_TRUE(t.visivel("FRACONTROLE"));

    // The bare number finds the order whose internal control number is P003741, so the prefix and
    // the leading zeros may be left out. The refusal test types the full form, P003743, with the
    // same option.
    procurar(t, "3741");
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(t.LBLOS->text(), "3741");
    EXPECT_FALSE(t.visivel("FRACONTROLE"));
    EXPECT_TRUE(t.TABGERAL->TabVisible(Tela::ABA_VENDA));
    // The parts tab stays hidden until a withdrawal has opened a temporary order; the sale test
    // checks that it shows then.
    EXPECT_FALSE(t.TABGERAL->TabVisible(Tela::ABA_PECAS));
    EXPECT_TRUE(t.TABGERAL->TabVisible(Tela::ABA_OS));
    EXPECT_EQ(t.LBLAJUDA->text(), "INFORME A JUSTIFICATIVA");
    const std::pair<Rotulo*, const char*> esperados[] = {
        {t.LBLCTRLINTERNO, "P003741"},
        {t.LBLSERIE, "SN-3741"},
        {t.LBLSERIAL_CLIENTE, "SC-3741"},
        {t.LBLCODIGO, "NB-3746"},
        {t.LBLNOMEPRODUTO, "NOTEBOOK OUTRAS SAIDAS"},
        {t.LBLTIPOEQUIPA, "12"},
        {t.LBLPN_CLIENTE, "PN-3746"},
        {t.LBLSETOR, "LAB OUTRAS SAIDAS"},
        {t.LBLTIPORAZAO, "CLIENTE"},
        {t.LBLCLIENTE, "CLIENTE CEM LTDA"},
        {t.LBLCRS, "100"},
        {t.LBLNR_NFE, "4455"},
        {t.LBLDT_NFE, "05/12/2026"},
        {t.LBLNRFENTRADA, "3741"},
        {t.LBLDATAENTRADA, "07/12/2026"},
        {t.LBLHORAENTRADA, "08:15:00"},
        {t.LBLFUNCIONARIO_RCBTO, "TECNICO SETE"},
        {t.LBLCODTEC, "8"},
        {t.LBLSTATUSOS, "ENCERRADA"},
        {t.LBLSTATUS_PRODUTO, "REPARADO"},
        {t.LBLNOMECCSP, "GARANTIA"},
        {t.LBLCOBRA, "N"},
        {t.LBLIBM, "N"},
        {t.LBLNR_CTRLEPF, "0"},
        {t.LBLDIAS, "10"},
        {t.LBLcVDA, "9"},
        {t.LBLVENDA, "VENDA PEÇAS OS"},
        {t.LBLPEDIDO, "Novo"},
        {t.LBLTE, "3"},
        {t.LBLTIPOESTOQUE, "03-ESTOQUE REPARO - PRODUTO USADO NO SERVIÇO"},
        {t.LBLFCDTHR_EMISSAO, "TECNICO SETE-17/12/2026-10:00:00"},
    };
    // The expected texts carry accents and are plain byte strings, hence fromUtf8. The object name
    // is added to the message because a bare mismatch would not tell which of the labels differs.
    for (const auto& [rotulo, texto] : esperados)
        EXPECT_EQ(rotulo->text(), QString::fromUtf8(texto)) << rotulo->objectName().toStdString();
    EXPECT_EQ(t.LBLSITITEM->BackColor(), 0xC0FFC0);
    EXPECT_FALSE(t.visivel("LBLPNCORRETO"));
    EXPECT_FALSE(t.visivel("BtRetirar")) << "not before a justification";
    // One character is enough to bring up the button; the text has no minimum length.
    digitar(t, "TXTOBSERVACAO", "X");
    EXPECT_TRUE(t.visivel("BtRetirar"));
}

// The justification is read whole in its box of several lines, and takes no more than 255
// characters; the help and the detailed search, which this screen has not, say so when pressed.
TEST_F(OutrasSaidas, TheJustificationBoxAndTheButtonsWithoutAWorkOfTheirOwn)
{
    Tela& t = abrirTela();
    procurar(t, "3741");
    ASSERT_EQ(t.LBLPROCESSO->text(), "SEL");
    // Typed in one go, 300 characters must be cut to 255 and not refused as a whole.
    digitar(t, "TXTOBSERVACAO", QString(300, QLatin1Char('X')));
    EXPECT_EQ(t.TXTOBSERVACAO->text().size(), 255);
    t.TXTOBSERVACAO->clear();
    digitar(t, "TXTOBSERVACAO", "PRIMEIRA LINHA");
    teclar(t, "TXTOBSERVACAO", 13);
    digitar(t, "TXTOBSERVACAO", "SEGUNDA");
    EXPECT_EQ(t.TXTOBSERVACAO->text(), "PRIMEIRA LINHA\nSEGUNDA") << "Enter starts a line, it sends nothing";
    EXPECT_TRUE(t.visivel("BtRetirar"));

    for (const char* botao : {"BTAJUDA", "BTDETALHADO"}) {
        SCOPED_TRACE(botao);
        if (std::string(botao) == "BTDETALHADO") {
            escolherTexto(t, "CMBSEL", OSVDA);  // the key block, where "+DET" stands
            ASSERT_TRUE(t.visivel("BTDETALHADO"));
        }
        mensagens.esperar(MSG_NAO_DISPONIVEL, OK_SOMENTE | INFORMACAO, TITULO_NAO_DISPONIVEL);
        clicar(t, botao);
        EXPECT_TRUE(mensagens.consumido());
    }
}

TEST_F(OutrasSaidas, TheNumberBoxTakesTheKeysOfTheChosenKind)
{
    Tela& t = abrirTela();
    escolherTexto(t, "CMBSEL", OSVDA);
    // One key pressed under one option: the caption and colour the option must show, and whether
    // the key reaches the box.
    struct Caso {
        const char* opcao;
        const char* legenda;
        long long cor;
        int tecla;
        bool passa;
    };
    // Only the internal control number takes the letter P, and only as a capital: 'p' is refused,
    // not converted. The order and serial options refuse P as well, and the comma, the point and
    // another letter are refused where they are tried.
    const Caso casos[] = {
        {"OPTCTRLI", "CTRL INTERNO", 0xC0FFC0, 'P', true},     {"OPTCTRLI", "CTRL INTERNO", 0xC0FFC0, '7', true},
        {"OPTCTRLI", "CTRL INTERNO", 0xC0FFC0, 'p', false},    {"OPTOS", "ORDEM DE SERVIÇO", 0xC0FFFF, 'P', false},
        {"OPTOS", "ORDEM DE SERVIÇO", 0xC0FFFF, ',', false},   {"OPTSERIE", "NUMERO DE SERIE", 0xFFFFC0, 'P', false},
        {"OPTSERIE", "NUMERO DE SERIE", 0xFFFFC0, '.', false}, {"OPTSERIE", "NUMERO DE SERIE", 0xFFFFC0, 'A', false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.opcao) + " " + char(c.tecla));
        clicar(t, c.opcao);
        EXPECT_EQ(t.LBLMOSTRAOS->text(), QString::fromUtf8(c.legenda));
        EXPECT_EQ(t.LBLMOSTRAOS->BackColor(), c.cor);
        // setText puts the P in without passing the key filter, so each case starts from the same
        // text. A refused key leaves "P"; an accepted one gives "PP" or "P7".
        t.TXTNUMERO->setText("P");
        teclar(t, "TXTNUMERO", c.tecla);
        EXPECT_EQ(t.TXTNUMERO->text(), c.passa ? QStringLiteral("P") + QChar(c.tecla) : QStringLiteral("P"));
    }
    // The last case refused 'A', so the box still holds the single "P" and one Backspace must
    // empty it. The serial option is still chosen, the one where a capital P could not have been
    // typed.
    teclar(t, "TXTNUMERO", 8);
    EXPECT_EQ(t.TXTNUMERO->text(), "") << "Backspace passes";
}

TEST_F(OutrasSaidas, ALookupTheGateOrTheOrderRefuses)
{
    // Besides the message, a case fixes how far the lookup got: `acao` is the state left in
    // LBLPROCESSO, and `os` tells whether an order number was already taken when the refusal came.
    struct Caso {
        const char* opcao;
        const char* numero;
        QString mensagem;
        const char* acao;
        bool chaveVisivel;  // the key block stays for another number
        const char* os;     // LBLOS afterwards
    };
    // An empty number is refused before the state leaves CTRLI, while a number that was searched
    // for leaves SEL. The gate's refusals put "0" in LBLOS; P003743 passes the gate and fails only
    // at its position row, so 3743 stays there and the key block is gone. 99999999999 does not fit
    // in 32 bits and must still end as "not found", not as an overflow.
    const Caso casos[] = {
        {"OPTOS", "3742", NAO_ENCERRADA + "3742", "SEL", true, "0"},
        {"OPTOS", "99999999999", bancada::NAO_LOCALIZADA, "SEL", true, "0"},
        {"OPTCTRLI", "P003743", SEM_POSICAO, "SEL", false, "3743"},  // the gate takes a cancelled order
        {"OPTSERIE", "", QStringLiteral("FAVOR INFORMAR O NUMERO DE SERIE DO EQUIPAMENTO"), "CTRLI", true, ""},
        {"OPTOS", "", QStringLiteral("FAVOR INFORMAR O NUMERO DA OS"), "CTRLI", true, ""},
    };
    Tela& t = abrirTela();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.opcao) + " " + c.numero);
        // Not-found comes with the information style and the other refusals with the plain OK one,
        // so the style is picked from the message.
        mensagens.esperar(c.mensagem, c.mensagem == bancada::NAO_LOCALIZADA ? INFORMACAO : OK_SOMENTE);
        // The cases share one screen. Choosing the process again inside procurar brings back the
        // key block that the third case hides.
        procurar(t, c.numero, c.opcao);
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(t.LBLPROCESSO->text(), c.acao);
        EXPECT_EQ(t.visivel("FRACONTROLE"), c.chaveVisivel);
        EXPECT_EQ(t.LBLOS->text(), c.os);
        EXPECT_EQ(t.LBLCTRLINTERNO->text(), "") << "no order shown";
    }
}

TEST_F(OutrasSaidas, AStockUnitShowsNoCustomerAndADivergentItemItsCorrectPart)
{
    Tela& t = abrirTela();
    // A customer's order is shown first on purpose: only then can the test tell what the stock
    // unit overwrites (the customer's name) from what it leaves standing (LBLCRS).
    procurar(t, "3741");
    procurar(t, "3744", "OPTOS");
    EXPECT_EQ(t.LBLOS->text(), "3744");
    EXPECT_EQ(t.LBLCLIENTE->text(), "PRODUTO DO ESTOQUE");
    EXPECT_EQ(t.LBLCRS->text(), "100") << "the party of the order shown before stays";
    EXPECT_EQ(t.LBLSITITEM->BackColor(), 0xFF);
    EXPECT_TRUE(t.visivel("LBLMOSTRARPNCORRETO"));
    EXPECT_EQ(t.LBLPNCORRETO->text(), "PN-CERTO");
}

// --- the withdrawal, the close and the abort

TEST_F(OutrasSaidas, AClosedOrderExitFromTheWithdrawalToTheSale)
{
    // Follows one order through its three places: the temporary tables filled by the withdrawal,
    // the stock movement, and the sale with its items. The order number, the movement number and
    // the sale number are read from the labels and then used as keys for the queries.
    Tela& t = abrirTela();
    procurar(t, "3741");
    long long pedido = 0;
    retirar(t, "2", [&](KORVANTE_FRMACESSO_ESTOQUE& j) {
        // Taken inside the window, so the later comparison with LBLPedSERV proves that the screen
        // goes on with the very order the window worked on. The reference to the local is valid
        // because the callback runs during retirar.
        pedido = j.LBLNRPEDIDO->text().toLongLong();
        EXPECT_EQ(j.LBLOS->text(), "3741");
        EXPECT_EQ(j.LBLOPERACAO->text(), "OSVDA-ENCERRADA");
        EXPECT_EQ(j.LBLENTRFORM->text(), "S.TECNICO");
        EXPECT_EQ(j.LBLcVDA->text(), "9");
        EXPECT_EQ(j.LBLMPEDIDO->text(), "NR PedServ >>");
        EXPECT_EQ(G_CONTEXTO, "OUTRAS SAIDA");
        // the header is open before the first part
        const db::Recordset h =
            linha("SELECT NR_OS, IDtVDA, CVDA, CUS, SPS, SIT_REG FROM zxtemp_osvda WHERE PedServ = ?", {pedido});
        EXPECT_EQ(QStringList({h["NR_OS"].texto(), h["IDtVDA"].texto(), h["CVDA"].texto(), h["CUS"].texto(),
                               h["SPS"].texto(), h["SIT_REG"].texto()}),
                  QStringList({"3741", "9", "9", "7", "129", "E"}));
    });
    ASSERT_NE(pedido, 0);
    EXPECT_EQ(pedServ(t), pedido);
    // Two rows are the heading and one item: the two pieces picked make one line with quantity 2,
    // not two lines.
    ASSERT_EQ(t.GRIDPEDIDO->Rows(), 2);
    EXPECT_EQ(t.GRIDPEDIDO->Cols(), 9);
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 1), "3745");
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 3), "BATERIA NOTEBOOK");
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 4), "2");
    EXPECT_EQ(t.LBLITEM->text(), "1");
    EXPECT_EQ(t.LBLQTDEITEM->text(), "2");
    // The cost total, 2 × 10,00. The sale price does not enter here; it shows up in vTotPROD of
    // the sale, 2 × 12,50 = 25.
    EXPECT_EQ(t.LBLvPECA->text(), "20,00");
    EXPECT_TRUE(t.TABGERAL->TabVisible(Tela::ABA_PECAS));
    EXPECT_TRUE(t.visivel("BTENCERRARPEDIDO"));
    EXPECT_TRUE(t.visivel("BtAbortar"));
    EXPECT_FALSE(t.visivel("BtSair"));
    EXPECT_FALSE(t.FRAOPCAO->isEnabled()) << "no other order while this one is open";

    // once committed, the close says what it wrote: the sale, its order, its status and its parts
    mensagens.esperar("PEDIDO DE PEÇAS NR >>>> " + proximaChave("osvda") +
                          " GRAVADO COM SUCESSO PARA A ORDEM DE SERVIÇO 3741 - STATUS >> 120-PEDIDO GRAVADO >> "
                          "BT-3745 BATERIA NOTEBOOK (2 PCS)",
                      INFORMACAO);
    // The sale's number is allotted during this click, so the expected message had to be built
    // before it with proximaChave; read afterwards, the next key would no longer be the one the
    // message names.
    clicar(t, "BTENCERRARPEDIDO");
    EXPECT_TRUE(mensagens.consumido());
    const long long venda = t.LBLNRPEDIDO->text().toLongLong();
    const long long movimento = t.LBLIDestq->text().toLongLong();
    ASSERT_NE(venda, 0);
    // Movement and sale point at each other: CTRL and NR_CTRL hold "OSVDA" and the sale's number,
    // and the sale's IDestq holds the movement's number. Neither is complete without the other,
    // which is why the close must write both or none.
    const db::Recordset m = linha(
        "SELECT IDtRS, CRS, CTRL, NR_CTRL, CUS, SPS, SIT_REG, cMIOE, TE, CE, DT_EM "
        "FROM estoque_central WHERE IDestq = ?",
        {movimento});
    EXPECT_EQ(QStringList({m["IDtRS"].texto(), m["CRS"].texto(), m["CTRL"].texto(), m["NR_CTRL"].texto(),
                           m["CUS"].texto(), m["SPS"].texto(), m["SIT_REG"].texto(), m["DT_EM"].texto()}),
              QStringList({"3", "8", "OSVDA", QString::number(venda), "7", "120", "E", "17/12/2026"}));
    EXPECT_TRUE(m["cMIOE"].ehNulo() && m["TE"].ehNulo() && m["CE"].ehNulo());
    EXPECT_EQ(contar("estoque_central_saida", "IDestq = ? AND cVDA = 9 AND SIT_REG = 'E'", {movimento}), 1);
    const db::Recordset v = linha(
        "SELECT NR_OS, IDtVDA, CVDA, IDestq, vTotCPECA, vTotPROD, CUS, SPS, SIT_REG "
        "FROM osvda WHERE OSVDA = ?",
        {venda});
    // CUS is not carried along unchanged: the temporary header and the movement have 7, the sale
    // has 8. The totals are 2 × 10 = 20 at cost and 2 × 12,5 = 25 at the sale price.
    EXPECT_EQ(QStringList({v["NR_OS"].texto(), v["IDtVDA"].texto(), v["CVDA"].texto(), v["IDestq"].texto(),
                           v["vTotCPECA"].texto(), v["vTotPROD"].texto(), v["CUS"].texto(), v["SPS"].texto(),
                           v["SIT_REG"].texto()}),
              QStringList({"3741", "9", "9", QString::number(movimento), "20", "25", "8", "120", "E"}));
    const db::Recordset i = consultar(
        "SELECT ITEM, CODPROD, QTDE, vCPECA, vUnCom, SPS FROM osvda_arqpedido "
        "WHERE OSVDA = ?",
        {venda});
    ASSERT_EQ(i.recordCount(), 1);
    EXPECT_EQ(QStringList({i["ITEM"].texto(), i["CODPROD"].texto(), i["QTDE"].texto(), i["vCPECA"].texto(),
                           i["vUnCom"].texto(), i["SPS"].texto()}),
              QStringList({"1", "3745", "2", "10", "12,5", "120"}));
    // The close does not delete the temporary rows; it marks header and item with 999, which keeps
    // them apart from the open orders at 129.
    EXPECT_EQ(contar("zxtemp_osvda", "PedServ = ? AND SPS = 999", {pedido}), 1);
    EXPECT_EQ(contar("zxtemp_osvda_arqpedido", "PedServ = ? AND SPS = 999", {pedido}), 1);

    // After the close the screen is back at its start and can be left or used for another order:
    // the exit button returns and the process choice is enabled again.
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_TRUE(t.visivel("BtSair"));
    EXPECT_FALSE(t.visivel("BTENCERRARPEDIDO"));
    EXPECT_TRUE(t.FRAOPCAO->isEnabled());
}

// A writer of the close that fails leaves nothing of the close and is reported under its own
// code and name, by which support finds it; the temporary order stays open for another try.
TEST_F(OutrasSaidas, AFailingWriterOfTheCloseLeavesNothingAndIsReportedUnderItsOwnCode)
{
    Tela& t = abrirTela();
    procurar(t, "3741");
    // One withdrawal serves the whole loop. That works only because each failed close leaves the
    // order open, so a close that did not roll back would also upset the cases after it.
    retirar(t, "2");
    const long long pedido = pedServ(t);
    struct Caso {
        const char* gatilho;
        const char* codigo;
        const char* nome;
    };
    // Each trigger blocks one table of the close, and the report must carry the code and name of
    // the writer that failed; the last one, on the temporary header, is reported by the click
    // itself. The blank at the end of "GRAVAR_ESTOQUE_CENTRAL_SAIDA " belongs to the name that is
    // compared.
    const Caso casos[] = {
        {"BEFORE INSERT ON estoque_central", "K088065", "GRAVAR_ESTOQUE_CENTRAL"},
        {"BEFORE INSERT ON estoque_central_saida", "K088096", "GRAVAR_ESTOQUE_CENTRAL_SAIDA "},
        {"BEFORE INSERT ON osvda", "K088018", "GRAVAR_OSVDA"},
        {"BEFORE INSERT ON osvda_arqpedido", "K373021", "GRAVAR_OSVDA_ARQPEDIDO"},
        {"BEFORE UPDATE ON zxtemp_osvda", "K088006", "BTENCERRARPEDIDO_Click"},
    };
    long long nr = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.gatilho);
        // SIGNAL with state 45000 raises a database error from inside the trigger, so the blocked
        // statement fails as a real one would, within the transaction of the close.
        executar(QStringLiteral("CREATE TRIGGER escritor_preso %1 FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'escritor preso'")
                     .arg(QLatin1String(c.gatilho)));
        // Drops the trigger at the end of each pass, also when an exception leaves the loop. The
        // next case creates a trigger of the same name and would fail if this one were still
        // there.
        struct Remover {
            ~Remover() { executar("DROP TRIGGER IF EXISTS escritor_preso"); }
        } remover;
        mensagens.esperarRelatorioErro(++nr, QString::fromLatin1(c.codigo), QString::fromLatin1(c.nome));
        EXPECT_THROW(clicar(t, "BTENCERRARPEDIDO"), ProgramaEncerrado);
        EXPECT_TRUE(mensagens.consumido());
        // The same counts are made for each case, because a writer that fails late must also undo
        // what earlier writers had inserted: a blocked item insert, for instance, may leave
        // neither the movement nor the sale header.
        EXPECT_EQ(contar("estoque_central", "CTRL = 'OSVDA'"), 0);
        EXPECT_EQ(contar("estoque_central_saida"), 0);
        EXPECT_EQ(contar("osvda", "NR_OS = 3741"), 0);
        // Header still at 129 and item not at 999: the order is as open as before the click, so
        // the close can be tried again.
        EXPECT_EQ(contar("zxtemp_osvda", "PedServ = ? AND SPS = 129", {pedido}), 1);
        EXPECT_EQ(contar("zxtemp_osvda_arqpedido", "PedServ = ? AND SPS <> 999", {pedido}), 1);
    }
}

TEST_F(OutrasSaidas, TheAbortThrowsAwayOnlyTheOpenOrderWhenTheUserConfirms)
{
    Tela& t = abrirTela();
    procurar(t, "3741");
    retirar(t, "1");
    // The first order is closed and kept as a witness: the abort of the second, for the same
    // service order, must not touch its temporary rows or its sale.
    const long long fechado = pedServ(t);
    mensagens.esperar("PEDIDO DE PEÇAS NR >>>> " + proximaChave("osvda") +
                          " GRAVADO COM SUCESSO PARA A ORDEM DE SERVIÇO 3741 - STATUS >> 120-PEDIDO GRAVADO >> "
                          "BT-3745 BATERIA NOTEBOOK (1 PCS)",
                      INFORMACAO);
    clicar(t, "BTENCERRARPEDIDO");
    const long long venda = t.LBLNRPEDIDO->text().toLongLong();

    procurar(t, "3741");
    // Read after the first close, so the piece that order took is already off the balance and the
    // two pieces of the second pick are the whole difference expected below.
    const Decimal livres = contador(oficina::PECA_SAIDA, "QTD_SALDO");
    retirar(t, "2");
    const long long aberto = pedServ(t);
    EXPECT_EQ(contador(oficina::PECA_SAIDA, "QTD_SALDO"), livres - Decimal(2)) << "the pick holds the parts";
    ASSERT_NE(aberto, fechado);
    // an item the stock window moved on is thrown away with its order all the same
    executar("UPDATE zxtemp_osvda_arqpedido SET SPS = 120 WHERE PedServ = ?", {aberto});
    mensagens.esperar(PERGUNTA_ABORTAR, OK_CANCELAR, "ATENÇÃO", RESP_CANCELAR);
    // The answer was fixed with the expectation above: this click gets Cancel and the next one OK,
    // so the same open order serves for both answers.
    clicar(t, "BtAbortar");
    EXPECT_EQ(contar("zxtemp_osvda", "PedServ = ?", {aberto}), 1) << "Cancel changes nothing";
    EXPECT_TRUE(t.visivel("BTENCERRARPEDIDO"));

    mensagens.esperar(PERGUNTA_ABORTAR, OK_CANCELAR, "ATENÇÃO", RESP_OK);
    clicar(t, "BtAbortar");
    EXPECT_EQ(contar("zxtemp_osvda", "PedServ = ?", {aberto}), 0);
    EXPECT_EQ(contar("zxtemp_osvda_arqpedido", "PedServ = ?", {aberto}), 0);
    EXPECT_EQ(contador(oficina::PECA_SAIDA, "QTD_SALDO"), livres) << "and the abort gives them back";
    // The witness order keeps its closed header, its closed item and the item of its sale, so the
    // deletion goes by PedServ and not by service order.
    EXPECT_EQ(contar("zxtemp_osvda", "PedServ = ? AND SPS = 999", {fechado}), 1);
    EXPECT_EQ(contar("zxtemp_osvda_arqpedido", "PedServ = ? AND SPS = 999", {fechado}), 1);
    EXPECT_EQ(contar("osvda_arqpedido", "OSVDA = ?", {venda}), 1);
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_TRUE(t.visivel("BtSair"));

    // an order without parts goes without a question; the close box asks while one is open
    procurar(t, "3741");
    // A header without items: the close button is not offered, so the abort is the way out, and it
    // runs with no message expected.
    retirar(t, "");
    const long long vazio = pedServ(t);
    EXPECT_FALSE(t.visivel("BTENCERRARPEDIDO"));
    clicar(t, "BtAbortar");
    EXPECT_EQ(contar("zxtemp_osvda", "PedServ = ?", {vazio}), 0);
    procurar(t, "3741");
    retirar(t, "1");
    // Kept in a local before the window is closed, since the check after the second close looks
    // only at the table and no longer at the screen.
    const long long ultimo = pedServ(t);
    mensagens.esperar(PERGUNTA_ABORTAR, OK_CANCELAR, "ATENÇÃO", RESP_CANCELAR);
    t.close();
    EXPECT_TRUE(Registro::carregada<Tela>()) << "Cancel keeps the screen";
    mensagens.esperar(PERGUNTA_ABORTAR, OK_CANCELAR, "ATENÇÃO", RESP_OK);
    t.close();
    EXPECT_EQ(contar("zxtemp_osvda", "PedServ = ?", {ultimo}), 0);
}

TEST_F(OutrasSaidas, TheWithdrawalIsRefusedWithoutALiveOrderToTakeThePartsFor)
{
    // `depoisDaBusca` runs between a good lookup and the withdrawal, standing for what changes
    // while the order is already on the screen.
    struct Caso {
        const char* nome;
        std::function<void(Tela&)> depoisDaBusca;
        QString mensagem;
    };
    // Two cases change the database and leave the labels as they were, so the withdrawal must read
    // the order again and not rely on what is shown. The first case empties the number box
    // instead, and there the order itself is still valid.
    const Caso casos[] = {
        {"no number", [](Tela& t) { t.TXTNUMERO->clear(); },
         QStringLiteral("POR FAVOR INFORME O NUMERO PARA PODER PROSSEGUIR")},
        {"back with the technician",
         [](Tela&) { executar("UPDATE os_arquivo_posicao SET SPS = 211 WHERE NR_OS = 3741"); },
         QStringLiteral("POR FAVOR UTILIZE O PEDIDO VIA PAGINA DO TECNICO")},
        {"cancelled meanwhile", [](Tela&) { executar("UPDATE OS SET SIT_REG = 'X' WHERE NR_OS = 3741"); },
         QStringLiteral("ORDEM DE SERVIÇO NÃO LOCALIZADO")},
    };
    Tela& t = abrirTela();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both rows are put back before each lookup, because a case leaves its change behind and
        // the lookup needs a live, closed order to get as far as the withdrawal.
        executar("UPDATE os_arquivo_posicao SET SPS = 600 WHERE NR_OS = 3741");
        executar("UPDATE OS SET SIT_REG = 'E' WHERE NR_OS = 3741");
        procurar(t, "3741");
        c.depoisDaBusca(t);
        mensagens.esperar(c.mensagem);
        digitar(t, "TXTOBSERVACAO", "JUSTIFICATIVA");
        clicar(t, "BtRetirar");
        EXPECT_TRUE(mensagens.consumido());
        // A refusal does not take the state back: it stays at RETIRAR, with no temporary order
        // written. The next pass gets out of it by looking the order up again.
        EXPECT_EQ(t.LBLPROCESSO->text(), "RETIRAR");
        EXPECT_EQ(t.LBLPedSERV->text(), "");
        EXPECT_EQ(contar("zxtemp_osvda", "NR_OS = 3741"), 0);
        // The empty check comes first because back() on an empty list is undefined.
        EXPECT_TRUE(telas.aberturas().empty() || telas.aberturas().back().tela != "KORVANTE_FRMACESSO_ESTOQUE");
    }
}

// --- the records

TEST_F(OutrasSaidas, TheCloseTakesExactTotalsAndTheLiveItemsOfItsOwnOrder)
{
    using namespace service;
    // Two temporary orders for the same service order, so that anything that selects by NR_OS
    // instead of PedServ would mix their items.
    const long long pedido = GRAVAR_ZXTEMP_OSVDA("3741", 9, "7");
    const long long outro = GRAVAR_ZXTEMP_OSVDA("3741", 9, "7");
    // Item 1 alone makes the totals: 2,5 × 10 = 25 and 2,5 × 12,5 = 31,25. Item 2 is cancelled
    // ('X') and must not count; item 3 has Null prices, so it adds its quantity and no value; the
    // 7 pieces belong to the other order.
    executar(
        "INSERT INTO zxtemp_osvda_arqpedido (PedServ, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, QTD_SALDO, "
        "vCPECA, vUnCom, SPS, SIT_REG) VALUES "
        "(?, 1, 3745, 2.5, 0, 0, 0, 0, 10, 12.5, 120, 'E'), (?, 2, 501, 1, 0, 0, 0, 0, 8, 10, 120, 'X'), "
        "(?, 3, 502, 4, 0, 0, 0, 0, NULL, NULL, 120, 'E'), (?, 1, 501, 7, 0, 0, 0, 0, 8, 10, 120, 'E')",
        {pedido, pedido, pedido, outro});

    Tela& t = abrirTela();
    // The grid loader takes no argument: it finds its order through this label, which a withdrawal
    // would have filled.
    t.LBLPedSERV->setText(QString::number(pedido));
    t.CARREGAR_GRIDOPEDIDO_TEMP();
    // The heading plus items 1 and 3. The quantity below is 2,5 + 4 = 6,5, so the item without
    // prices is listed and counted like any live one.
    EXPECT_EQ(t.GRIDPEDIDO->Rows(), 3) << "the live items of this order only";
    EXPECT_EQ(t.LBLQTDEITEM->text(), "6,5");
    EXPECT_EQ(t.LBLvPECA->text(), "25,00") << "2,5 × 10,00";
    // Compared as a Decimal and not as shown text, so a total passed through rounding or binary
    // floating point would be noticed.
    EXPECT_EQ(t.VALOR_TOTAL_PRODUTO, Decimal::dePonto("31.25"));

    const auto r = ENCERRAR_PEDIDO_SAIDA(pedido, "9");
    ASSERT_TRUE(r.has_value());
    const db::Recordset v = linha("SELECT vTotCPECA, vTotPROD, CUS FROM osvda WHERE OSVDA = ?", {r->OSVDA});
    EXPECT_EQ(v["vTotCPECA"].decimal(), Decimal::dePonto("25"));
    EXPECT_EQ(v["vTotPROD"].decimal(), Decimal::dePonto("31.25"));
    // Items 1 and 3 are copied to the sale: a missing price does not hold an item back, a
    // cancelled one stays behind.
    EXPECT_EQ(contar("osvda_arqpedido", "OSVDA = ?", {r->OSVDA}), 2);
    EXPECT_EQ(contar("zxtemp_osvda", "PedServ = ? AND SPS = 129", {outro}), 1) << "the other order stays open";

    // an order closed meanwhile is closed once only
    mensagens.esperar(core::MSG_STATUS_ALTERADO, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    // An empty result together with the message is how a close reports that the order is no longer
    // open; no second sale is written. The abort answers the same situation with false.
    EXPECT_FALSE(ENCERRAR_PEDIDO_SAIDA(pedido, "9").has_value());
    EXPECT_EQ(contar("osvda", "NR_OS = 3741"), 1);
    mensagens.esperar(core::MSG_STATUS_ALTERADO, OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    EXPECT_FALSE(ABORTAR_PEDIDO_SAIDA(pedido));
    // Three rows, the cancelled one included: a refused abort deletes nothing.
    EXPECT_EQ(contar("zxtemp_osvda_arqpedido", "PedServ = ?", {pedido}), 3);
}

// The sale header carries the totals of the items written with it, not those of the grid's last
// load: items added or thrown away after it, an order never listed, an item that reaches the
// temporary order while the close runs (a trigger on the header's insert lays it, as another
// workstation's pick committed between the two reads would).
TEST_F(OutrasSaidas, TheSalesTotalsAreThoseOfTheItemsWrittenWithIt)
{
    using namespace service;
    const struct {
        const char* caso;
        bool carregada;       // the grid loaded before the change
        const char* mudanca;  // what changes the temporary order after that load (its PedServ bound)
        const char* durante;  // the item laid while the close runs (none: "")
        // The totals by hand. Added item: 2 × 10 + 3 × 8 = 44 and 2 × 12,5 + 3 × 10 = 55. Thrown
        // away: no live item, so 0 and 0. Never loaded: 20 and 25. Arriving during the close: 20 +
        // 8,125 = 28,125 and 25 + 10,5 = 35,5.
        const char *custo, *venda;
    } casos[] = {
        {"an item added after the load", true,
         "INSERT INTO zxtemp_osvda_arqpedido (PedServ, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, QTD_SALDO, "
         "vCPECA, vUnCom, SPS, SIT_REG) VALUES (?, 2, 501, 3, 0, 0, 0, 0, 8, 10, 120, 'E')",
         "", "44", "55"},
        {"an item thrown away after the load", true,
         "UPDATE zxtemp_osvda_arqpedido SET SIT_REG = 'X' WHERE PedServ = ? AND ITEM = 1", "", "0", "0"},
        {"an order never loaded", false, "", "", "20", "25"},
        {"an item reaching the order while it closes", true, "",
         "INSERT INTO zxtemp_osvda_arqpedido (PedServ, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, "
         "QTD_SALDO, vCPECA, vUnCom, SPS, SIT_REG) SELECT PedServ, 2, 501, 1, 0, 0, 0, 0, 8.125, 10.5, 120, 'E' "
         "FROM zxtemp_osvda WHERE NR_OS = NEW.NR_OS AND SPS = 129",
         "28.125", "35.5"},
    };
    Tela& t = abrirTela();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A new order in each pass, since the close of the previous one moved it away from 129.
        const long long pedido = GRAVAR_ZXTEMP_OSVDA("3741", 9, "7");
        executar(
            "INSERT INTO zxtemp_osvda_arqpedido (PedServ, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, QTD_SALDO, "
            "vCPECA, vUnCom, SPS, SIT_REG) VALUES (?, 1, 3745, 2, 0, 0, 0, 0, 10, 12.5, 120, 'E')",
            {pedido});
        // When the load is skipped, the label and the grid still hold the order of the case
        // before. The close gets its order as an argument, so those leftovers must not reach the
        // totals.
        if (c.carregada) {
            t.LBLPedSERV->setText(QString::number(pedido));
            t.CARREGAR_GRIDOPEDIDO_TEMP();
            ASSERT_EQ(t.VALOR_TOTAL_CPECA, Decimal::dePonto("20")) << "the grid's last load";
        }
        // An empty string means that the case has no such step; the test looks at its first
        // character.
        if (*c.mudanca) executar(c.mudanca, {pedido});
        // Fires once the sale header is in. It finds the temporary order by service order and
        // status 129, which matches a single row because the orders of the earlier cases already
        // stand at 999.
        if (*c.durante)
            executar(QStringLiteral("CREATE TRIGGER item_chegando AFTER INSERT ON osvda FOR EACH ROW ") +
                     QString::fromUtf8(c.durante));
        // Runs in each pass, also in those without a trigger; IF EXISTS makes that harmless.
        struct Remover {
            ~Remover() { executar("DROP TRIGGER IF EXISTS item_chegando"); }
        } remover;
        const auto r = ENCERRAR_PEDIDO_SAIDA(pedido, "9");
        ASSERT_TRUE(r.has_value());
        const db::Recordset v = linha("SELECT vTotCPECA, vTotPROD FROM osvda WHERE OSVDA = ?", {r->OSVDA});
        // The sums are taken from the items really written. COALESCE is needed for the case
        // without live items, where SUM gives Null and the header holds 0.
        const db::Recordset i = linha(
            "SELECT COALESCE(SUM(QTDE * vCPECA), 0) AS CUSTO, COALESCE(SUM(QTDE * vUnCom), 0) AS VENDA "
            "FROM osvda_arqpedido WHERE OSVDA = ?",
            {r->OSVDA});
        // Both sides are turned into text with the same argument, so 20 from the column and
        // 20.0000 from a sum do not count as different.
        const auto texto = [](const db::Recordset& rs, const char* campo) { return rs[campo].decimal().textoPonto(4); };
        EXPECT_EQ(texto(v, "vTotCPECA"), Decimal::dePonto(c.custo).textoPonto(4));
        EXPECT_EQ(texto(v, "vTotPROD"), Decimal::dePonto(c.venda).textoPonto(4));
        EXPECT_EQ(texto(v, "vTotCPECA"), texto(i, "CUSTO")) << "the header agrees with its items";
        EXPECT_EQ(texto(v, "vTotPROD"), texto(i, "VENDA"));
    }
}

TEST_F(OutrasSaidas, ExitOrdersAreNumberedUnderTheLockAndAllocatedUnitByUnit)
{
    using namespace service;
    struct Caso {
        QString legenda;
        Valor tipo;
    };
    // The third caption has no type of its own and must store Null, not an empty text or the
    // caption itself.
    const Caso casos[] = {{SIPG, Valor("SIPG")}, {DESCARTE, Valor("DESCARTE")}, {OSVDA, Valor()}};
    // numbered after the highest exit order the workshop already holds
    long long esperado = linha("SELECT COALESCE(MAX(NR_OSPE), 0) + 1 AS N FROM estoque_ospe")["N"].inteiro();
    for (const Caso& c : casos) {
        const long long nr = GRAVAR_ESTOQUE_OSPE(c.legenda);
        EXPECT_EQ(nr, esperado);
        const db::Recordset h =
            linha("SELECT TIPO_OSPE, CF_VDA, SPS, SIT_REG, DT_EM FROM estoque_ospe WHERE NR_OSPE = ?", {nr});
        EXPECT_EQ(h["TIPO_OSPE"], c.tipo);
        EXPECT_EQ(QStringList({h["CF_VDA"].texto(), h["SPS"].texto(), h["SIT_REG"].texto(), h["DT_EM"].texto()}),
                  QStringList({"7", "120", "E", "17/12/2026"}));
        esperado = nr + 1;
    }
    // A cancelled order placed far above the others: its number is still taken into account, so
    // the next one is 3741 and the gap below is not filled.
    executar("INSERT INTO estoque_ospe (NR_OSPE, SIT_REG) VALUES (3740, 'X')");
    EXPECT_EQ(GRAVAR_ESTOQUE_OSPE(SIPG), 3741) << "one above the highest, gaps and cancelled ones included";

    // The four items cover a whole quantity, a fraction, a missing cost and a zero quantity. They
    // serve the total of the close, the split into units and the close by part code further down.
    executar(
        "INSERT INTO estoque_ospe_pedido (NR_OSPE, ITEM, C_PECA, CODPROD, QTDE, VCPECA, SPS, SIT_REG) VALUES "
        "(3741, 1, 'BT-3745', 3745, 3, 10, 120, 'E'), (3741, 2, 'PC-501', 501, 1.5, 4, 121, 'E'), "
        "(3741, 3, 'BT-3745', 3745, 1, NULL, 120, 'E'), (3741, 4, 'PC-502', 502, 0, 9, 120, 'E')");
    ENCERRAR_ESTOQUE_OSPE(3741, DESCARTE);
    const db::Recordset h = linha("SELECT VtotCPECA, SIT_REG FROM estoque_ospe WHERE NR_OSPE = 3741");
    EXPECT_EQ(h["VtotCPECA"].decimal(), Decimal::dePonto("36")) << "3 × 10 + 1,5 × 4; a Null cost counts nothing";
    EXPECT_EQ(h["SIT_REG"].texto(), "F");

    // A leftover unit row for an item the order does not have, so the check below can tell whether
    // the call replaces the earlier rows or only adds to them.
    executar(
        "INSERT INTO estoque_ospe_pedido_reldados (NR_OSPE, ITEM, SUBITEM, QTDE, SIT_REG) VALUES "
        "(3741, 9, '9', 9, 'E')");
    EXPECT_TRUE(GRAVAR_ESTOQUE_OSPE_PEDIDO_RELDADOS(3741, SIPG));
    // Quantity 3 gives units 1 to 3, 1,5 gives one unit because the half is dropped, 1 gives one
    // and 0 gives none: five rows in all. Each unit has QTDE 1 and takes the SPS of its item, 121
    // for item 2.
    const db::Recordset a = consultar(
        "SELECT ITEM, SUBITEM, C_PECA, QTDE, SPS, SIT_REG FROM estoque_ospe_pedido_reldados "
        "WHERE NR_OSPE = 3741 ORDER BY ITEM, SUBITEM");
    QStringList linhas;
    // Walks a copy because moveNext changes the recordset and `a` is const.
    for (db::Recordset r = a; !r.eof(); r.moveNext())
        linhas << QStringList({r["ITEM"].texto(), r["SUBITEM"].texto(), r["C_PECA"].texto(), r["QTDE"].texto(),
                               r["SPS"].texto(), r["SIT_REG"].texto()})
                      .join('|');
    EXPECT_EQ(linhas, QStringList({"1|1|BT-3745|1|120|E", "1|2|BT-3745|1|120|E", "1|3|BT-3745|1|120|E",
                                   "2|1|PC-501|1|121|E", "3|1|BT-3745|1|120|E"}))
        << "a row per item and whole unit; the earlier rows are gone";
    // The second call rewrites the same five units, now with the marks of a discard: closed, 'F',
    // and no status. A count of ten would mean that the first set had been kept.
    EXPECT_TRUE(GRAVAR_ESTOQUE_OSPE_PEDIDO_RELDADOS(3741, DESCARTE));
    EXPECT_EQ(contar("estoque_ospe_pedido_reldados", "NR_OSPE = 3741 AND SIT_REG = 'F' AND SPS IS NULL"), 5);
    mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADO O ARQUIVO EM OSVDA_ARQPEDIDO"));
    // Order 1 has no items to split, which is answered with the message and false.
    EXPECT_FALSE(GRAVAR_ESTOQUE_OSPE_PEDIDO_RELDADOS(1, SIPG));

    // Closes by order and part code, not by item: items 1 and 3 are both BT-3745, so one call
    // closes two rows and leaves the other parts open.
    ENCERRAR_ESTOQUE_OSPE_PEDIDO(3741, "BT-3745");
    EXPECT_EQ(contar("estoque_ospe_pedido", "NR_OSPE = 3741 AND SIT_REG = 'F'"), 2);

    executar("INSERT INTO osvda (OSVDA, NR_OS, SPS, SIT_REG) VALUES (3741, 3741, 120, 'E')");
    // A sale without items starts at 1. With items 1 and 5 it goes on at 6, although 5 is
    // cancelled: a cancelled number is not given out again, and the gap from 2 to 4 stays.
    EXPECT_EQ(GERAR_ITEM(3741), 1);
    executar(
        "INSERT INTO osvda_arqpedido (OSVDA, ITEM, CODPROD, SPS, SIT_REG) VALUES (3741, 1, 501, 120, 'E'), "
        "(3741, 5, 502, 120, 'X')");
    EXPECT_EQ(GERAR_ITEM(3741), 6);
}

TEST_F(OutrasSaidas, TheExitOrderGridListsTheItemsOfEachKind)
{
    using namespace service;
    executar("INSERT INTO osvda (OSVDA, NR_OS, SPS, SIT_REG) VALUES (3741, 3741, 120, 'E')");
    executar(
        "INSERT INTO osvda_arqpedido (IDpOSVDA, OSVDA, ITEM, C_PECA, CODPROD, QTDE, vCPECA, SPS, SIT_REG) VALUES "
        "(37411, 3741, 1, 'BT-3745', 3745, 2, 1234.5, 120, 'E')");
    executar("INSERT INTO osvda_stp (NR_STP, SIT_REG) VALUES (3741, 'E')");
    executar(
        "INSERT INTO osvda_stp_arqpedido (IDpSTP, NR_STP, ITEM, CODPROD, SIT_REG) VALUES (37411, 3741, 1, 3745, 'E')");
    // This row ties the STP item to the sale item 37411. The STP item above is inserted without
    // part code, quantity or cost, so what the grid shows for it must come from the sale item
    // through this link.
    executar("INSERT INTO osvda_stp_arqpedido_reldados (IDpSTP, IDpOSVDA, SIT_REG) VALUES (37411, 37411, 'E')");
    // The Null cost is there to show that both the unit value and the total stay blank in the
    // grid, not 0,00.
    executar(
        "INSERT INTO estoque_ospe_pedido (NR_OSPE, ITEM, C_PECA, CODPROD, QTDE, VCPECA, SPS, SIT_REG) VALUES "
        "(3741, 1, 'PC-501', 501, 1, NULL, 120, 'E')");
    struct Caso {
        QString legenda;
        QStringList linha;  // the first data row
    };
    // The total column is 2 × 1.234,50 = 2.469,00. Which columns are filled depends on the kind:
    // only the first has the service order at the end, and the STP one shows neither an order
    // number nor a status.
    const Caso casos[] = {
        {OSVDA, {"3741", "1", "BT-3745", "3745", "2", "1.234,50", "2.469,00", "", "", "PEDIDO GRAVADO", "3741"}},
        {QStringLiteral("04-STP-OFF-CTRLI ENCERRADO"),
         {"", "1", "BT-3745", "3745", "2", "1.234,50", "2.469,00", "", "", "", ""}},
        {SIPG, {"3741", "1", "PC-501", "501", "1", "", "", "", "", "PEDIDO GRAVADO", ""}},
    };
    // The loader takes any grid, so the one on the open screen is borrowed. The three kinds fill
    // it in turn, which also shows that each load replaces the rows of the one before.
    Grade& g = *abrirTela().GRIDPEDIDO;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.legenda.toStdString());
        ASSERT_EQ(CARREGAR_GRADE_PEDIDO_SAIDA(g, c.legenda, 3741), 1);
        ASSERT_EQ(g.Cols(), 11);
        EXPECT_EQ(g.TextMatrix(0, 5), QStringLiteral("Vl.UNITÁRIO"));
        QStringList linha;
        for (int col = 0; col < g.Cols(); ++col) linha << g.TextMatrix(1, col);
        EXPECT_EQ(linha, c.linha);
    }
    // An unknown caption lists nothing and still clears the grid: only the heading row is left of
    // the previous load.
    EXPECT_EQ(CARREGAR_GRADE_PEDIDO_SAIDA(g, QStringLiteral("OUTRA"), 3741), 0);
    EXPECT_EQ(g.Rows(), 1);
}

// --- the demo installation

class OutrasSaidasDemo : public suporte::Teste {
protected:
    // Starts from suporte::Teste and the demo data, without the orders and parts that the other
    // tests load, so this test uses its own order numbers and its own part.
    void SetUp() override
    {
        suporte::Teste::SetUp();
        carregarDemo();
        bancada::abrirSessao(QStringLiteral("1"), QStringLiteral("USUARIO DEMO"));
    }
};

TEST_F(OutrasSaidasDemo, TheDemoUserTakesAPartForAClosedUnitFromTheSupervisorMenu)
{
    // The handlers are registered before the single menu click at the end, because the screens
    // open inside one another during that click. They are found by screen name, so the order of
    // registration does not matter.
    telas.aoAbrir("KORVANTE_FRMSTECNICO", [](Form& f) { clicar(f, "BtAguarda"); });
    telas.aoAbrir("KORVANTE_FRMCTRLE_PECA_SUPERVISOR", [](Form& f) { clicar(f, "BTOUTRASSAIDAS"); });
    telas.aoAbrir("KORVANTE_FRMACESSO_ESTOQUE", [](Form& j) {
        // The search text is in lower case and still finds CAPACITOR 470UF, which the screen's
        // grid shows after the pick.
        digitar(j, "TXTPESQUISA", "capacitor");
        teclar(j, "TXTPESQUISA", 13);
        clicarGrade(j, "GRIDESTOQUE", 1, 2);
        digitar(j, "TXTQTDE", "1");
        clicar(j, "BTCONFIRMAR");
        clicar(j, "BTVOLTAR");
    });
    telas.aoAbrir("KORVANTE_FRMESTOQUE_OUTRASSAIDAS", [this](Form& f) {
        auto& t = static_cast<Tela&>(f);
        escolherTexto(t, "CMBSEL", OSVDA);
        // The message names order 88021 while 880021 is typed: the box takes the internal control
        // number, the option already checked once the process is chosen, and not the order number.
        mensagens.esperar(NAO_ENCERRADA + "88021");
        digitar(t, "TXTNUMERO", "880021");
        teclar(t, "TXTNUMERO", 13);
        // A refused number stays in the box, and typing would add to it.
        t.TXTNUMERO->clear();
        digitar(t, "TXTNUMERO", "880020");
        teclar(t, "TXTNUMERO", 13);
        EXPECT_EQ(t.LBLCLIENTE->text(), "CLIENTE DEMONSTRACAO LTDA");
        digitar(t, "TXTOBSERVACAO", "PECA PARA A UNIDADE DEVOLVIDA");
        clicar(t, "BtRetirar");
        // A failure here leaves the handler before the close and BtSair, so the checks after the
        // menu click would fail as well.
        ASSERT_EQ(t.GRIDPEDIDO->Rows(), 2);
        EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 3), "CAPACITOR 470UF");
        mensagens.esperar("PEDIDO DE PEÇAS NR >>>> " + proximaChave("osvda") +
                              " GRAVADO COM SUCESSO PARA A ORDEM DE SERVIÇO 88020 - STATUS >> 120-PEDIDO GRAVADO >> "
                              "PC-88501 CAPACITOR 470UF (1 PCS)",
                          INFORMACAO);
        clicar(t, "BTENCERRARPEDIDO");
        // Possible only after the close: BtSair is hidden while a temporary order is open.
        clicar(t, "BtSair");
    });
    // Runs the whole path, from the menu through the four screens and back; the expectations below
    // can only be checked once it has returned.
    clicar(tela<core::ABERTURA>(), "MNU_SUPERVISOR_TECNICO");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(contar("osvda", "NR_OS = 88020 AND SPS = 120"), 1);
    EXPECT_EQ(contar("estoque_central", "CTRL = 'OSVDA' AND CRS = 1 AND SPS = 120"), 1);
}

}  // namespace
