// The supervisor-technician's parts screen: opened from the parts control, its states, the service
// order, the stock search, the part's detail, the checks of the confirmation with the order's parts
// sales, and its record writers called directly.

#include "platform/regras.h"
#include "bancada_teste.h"

#include "dialogs/telas.h"
#include "service/supervisor/KORVANTE_FRMCTRLE_PECA_SUPERVISOR.h"
#include "service/parts/KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC.h"
#include "service/parts/pecas_stec.h"
#include "support/oficina_controlepecas.h"
#include "support/oficina_pecastec.h"

#include "core/alteracao_acesso.h"
#include "platform/globais.h"
#include "platform/grade.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;

namespace {

using Tela = service::KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC;

// The four process texts are the items of CMBSEL in their list order. The tests choose a process
// by its full text, so a changed caption has to be changed here too.
const QString INCLUIR = QStringLiteral("01-INCLUIR PEÇA OS");
const QString CONSULTAR = QStringLiteral("02-CONSULTAR PEÇA OS");
const QString ALTERAR = QStringLiteral("03-ALTERAR PEÇA OS");
const QString OUTRO = QStringLiteral("04-OUTRO PROCESSO");
const QString TITULO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
const QString TITULO_SUPERVISOR = QStringLiteral("ATENÇÃO - SOLICITE O SUPERVISOR TECNICO PARA LIBERAR O PEDIDO");
const QString NADA = QStringLiteral("NÃO FOI SELECIONADO NENHUM REGISTRO !");
// The order here is the order in which botoes() reports, so expected button lists must follow it:
// BTVOLTAR before BtSair, for instance.
const QStringList BOTOES = {"BTPESQUISAR", "BTCONFIRMAR", "BTCANCELAR", "BTVOLTAR", "BtSair"};

// Reads one grid column from row 1 down, because row 0 is the header. A grid that holds just its
// header (Rows() of 1) gives an empty list, and list index 0 stands for grid row 1.
QStringList coluna(const ModeloGrade& g, int c)
{
    QStringList r;
    for (int l = 1; l < g.Rows(); ++l) r << g.TextMatrix(l, c);
    return r;
}

// Fixture for the screen on the test data. The helpers build on one another: abrir() opens the
// screen, incluir() adds the process and the order, escolherPeca() picks a part and confirmar()
// enters a quantity and confirms. The screen instance outlives a cancel, so a test that goes round
// again must first bring it back to the start state with BTCANCELAR.
class PecasStec : public bancada::Teste {
protected:
    // The base set-up comes first, since the later steps load rows through what it prepares. The
    // dialog registration is needed by the tests in which a confirmation asks for the supervisor.
    void SetUp() override
    {
        bancada::Teste::SetUp();
        dialogs::REGISTRAR_TELAS();  // the authorisation dialog
        oficina::carregarControlePecas();
        oficina::carregarPecasStec();
    }

    // The screen as the parts control's "&Devolver" opens it.
    Tela& abrir()
    {
        // The click goes through the parent screen rather than creating this one directly, so the
        // opening itself is under test. Calling it again while the screen is still loaded gives
        // back the same object.
        clicar(tela<service::KORVANTE_FRMCTRLE_PECA_SUPERVISOR>(), "BtDevolver");
        return tela<Tela>();
    }

    // Walks BOTOES instead of the screen's controls, which keeps the result in a fixed order and
    // leaves out any button not named there.
    static QStringList botoes(Tela& t)
    {
        QStringList r;
        for (const QString& b : BOTOES)
            if (t.visivel(b)) r << b;
        return r;
    }

    // The include process with the order found by its internal control number ("" for none).
    Tela& incluir(const QString& ctrli = QStringLiteral("124"))
    {
        // Key 13 is Enter, which starts the search for the order. With an empty number nothing is
        // typed, and the process stays open without an order.
        Tela& t = abrir();
        escolherTexto(t, "CMBSEL", INCLUIR);
        if (!ctrli.isEmpty()) {
            digitar(t, "TXTNUMERO", ctrli);
            teclar(t, "TXTNUMERO", 13);
        }
        return t;
    }

    // A name search over the whole stock, the part of that name picked.
    static void escolherPeca(Tela& t, const QString& nome)
    {
        // The button is clicked just when the search page is hidden; a test may already have
        // opened it.
        if (!t.TABGERAL->TabVisible(Tela::ABA_PESQUISA)) clicar(t, "BTPESQUISAR");
        // OPTGERAL widens the list to parts without a balance. Without it "CABO STEC" and its like
        // would not be listed and could not be picked.
        clicar(t, "OPTGERAL");
        t.TXTPESQUISA->clear();
        digitar(t, "TXTPESQUISA", nome);
        teclar(t, "TXTPESQUISA", 13);
        // indexOf counts from 0 and gives -1 for a missing name, so adding 1 turns a hit into its
        // grid row and a miss into 0, the header row.
        const int linha = static_cast<int>(coluna(*t.GRIDESTOQUE, 1).indexOf(nome)) + 1;
        // Stops before the header would be clicked. ASSERT_GE needs a function that returns void,
        // and it leaves this helper alone: the calling test goes on with no part picked.
        ASSERT_GE(linha, 1) << nome.toStdString();
        clicarGrade(t, "GRIDESTOQUE", linha, 1);
    }

    // The box is cleared first so that the quantity is exactly the text given. Messages and
    // dialogs that the confirmation raises must be announced before this call.
    static void confirmar(Tela& t, const QString& qtde)
    {
        t.TXTQTDE->clear();
        digitar(t, "TXTQTDE", qtde);
        clicar(t, "BTCONFIRMAR");
    }

    // What the order's sales hold: one "sale/item" per row.
    static long long linhasVenda() { return contar("osvda_arqpedido", "OSVDA BETWEEN 37629 AND 37632"); }
};

// --- frame and states

TEST_F(PecasStec, TheDevolverButtonOpensTheStartStateAndEachProcessShowsItsButtons)
{
    Tela& t = abrir();
    EXPECT_EQ(telas.aberturas().back().tela, "KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC");
    EXPECT_EQ(G_FORM_ATUAL, QStringLiteral("DEVOLUÇÃO PEÇA -STECNICO"));
    EXPECT_EQ(t.LBLPRC->text(), "37601");
    EXPECT_EQ(itensCombo(t, "CMBSEL"), (QStringList{INCLUIR, CONSULTAR, ALTERAR, OUTRO}));
    EXPECT_EQ(botoes(t), QStringList{"BtSair"});
    EXPECT_TRUE(t.visivel("GRIDDADOS"));
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1) << "the workflow grid shows its header only";
    EXPECT_EQ(t.LBLAJUDA->text(), "SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA");
    EXPECT_FALSE(t.visivel("TABGERAL"));

    // One row per process: the word LBLPROCESSO must show, the visible buttons in BOTOES order,
    // and whether the order block and its tabs appear.
    struct Caso {
        QString processo;
        const char* palavra;
        QStringList botoes;
        bool abas;  // the tab control with "Pedido" and "Produto(s)" and the order block
    } const casos[] = {
        {INCLUIR, "INCLUIR", {"BTPESQUISAR", "BTCONFIRMAR", "BTCANCELAR", "BTVOLTAR"}, true},
        {ALTERAR, "ALTERAR", {"BTCANCELAR", "BtSair"}, false},
        {CONSULTAR, "CONSULTAR", {"BTCANCELAR", "BtSair"}, false},
        {OUTRO, "INICIAR", {"BtSair"}, false},
    };
    // The cases share one screen, so each has to end in the start state before the next process
    // can be chosen.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.palavra);
        escolherTexto(t, "CMBSEL", c.processo);
        EXPECT_EQ(t.LBLPROCESSO->text(), c.palavra);
        EXPECT_EQ(botoes(t), c.botoes);
        EXPECT_EQ(t.visivel("TABGERAL"), c.abas);
        EXPECT_EQ(t.visivel("FRACONTROLE"), c.abas);
        if (c.abas) {
            EXPECT_FALSE(t.TABGERAL->TabVisible(Tela::ABA_PESQUISA));
            EXPECT_TRUE(t.TABGERAL->TabVisible(Tela::ABA_PEDIDO));
            EXPECT_TRUE(t.TABGERAL->TabVisible(Tela::ABA_PRODUTOS));
            EXPECT_EQ(t.TABGERAL->Tab(), Tela::ABA_PEDIDO);
        }
        // "04-OUTRO PROCESSO" shows no cancel button and already stands at "INICIAR", so there is
        // nothing to cancel; the other three return there through the click.
        if (t.visivel("BTCANCELAR")) clicar(t, "BTCANCELAR");
        EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    }
    // The last case left the start state, so the include process is chosen afresh. Opening the
    // search swaps the order page for the search page and leaves BTVOLTAR as the one button, while
    // the process word stays "INCLUIR".
    escolherTexto(t, "CMBSEL", INCLUIR);
    clicar(t, "BTPESQUISAR");
    EXPECT_TRUE(t.TABGERAL->TabVisible(Tela::ABA_PESQUISA));
    EXPECT_FALSE(t.TABGERAL->TabVisible(Tela::ABA_PEDIDO));
    EXPECT_EQ(t.TABGERAL->Tab(), Tela::ABA_PESQUISA);
    EXPECT_EQ(botoes(t), QStringList{"BTVOLTAR"});
    EXPECT_EQ(t.LBLPROCESSO->text(), "INCLUIR");
    EXPECT_TRUE(mensagens.consumido());
}

TEST_F(PecasStec, TheOrderBlockFindsTheOrderByItsInternalControlNumber)
{
    Tela& t = incluir("124");
    // The typed 124 is padded to six digits behind a P, and the box shows the number in that form.
    EXPECT_EQ(t.TXTNUMERO->text(), "P000124");
    EXPECT_EQ(t.LBLOS->text(), "37620");
    EXPECT_EQ(t.LBLPEDIDO->text(), "37630") << "the newest live parts sale of the order";
    EXPECT_EQ(t.LBLCTRLINTERNO->text(), "P000124");

    // A second number is entered without cancelling. The sale label must then go blank, which
    // shows that 37630 of the order before does not linger.
    t.TXTNUMERO->clear();
    digitar(t, "TXTNUMERO", "37621");
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(t.LBLOS->text(), "37621");
    EXPECT_EQ(t.LBLPEDIDO->text(), "") << "an order without a live parts sale";
    EXPECT_TRUE(mensagens.consumido());
}

// --- the stock search

TEST_F(PecasStec, TheSearchKindsListTheirPartsOrSayNothingWasFound)
{
    Tela& t = incluir();
    clicar(t, "BTPESQUISAR");
    digitar(t, "TXTPESQUISA", "BAT");
    teclar(t, "TXTPESQUISA", 13);
    // "BAT" is just the start of the name, so a part of the name is enough for a match.
    EXPECT_TRUE(coluna(*t.GRIDESTOQUE, 1).contains("BATERIA STEC"));
    EXPECT_TRUE(t.GRIDESTOQUE->isEnabled());

    // typed pattern characters are matched as themselves
    t.TXTPESQUISA->clear();
    // Taken as a wildcard, the percent sign would match "BATERIA STEC". The expected message and
    // the header-only grid prove that it is not.
    digitar(t, "TXTPESQUISA", "BAT%STEC");
    // The expectation is set before Enter is pressed, because the message box comes up while the
    // key is being handled.
    mensagens.esperar(NADA, OK_SOMENTE | INFORMACAO, TITULO);
    teclar(t, "TXTPESQUISA", 13);
    EXPECT_EQ(t.GRIDESTOQUE->Rows(), 1);

    // Changing the search kind brings another input box into use, with its own caption and hint;
    // from here on the code is typed in TXTCODIGOESTOQUE.
    escolherTexto(t, "CMBCSTESTOQUE", "CODIGO");
    EXPECT_EQ(t.LBLMCODIGO->text(), "INFORME O CODIGO E TECLE ENTER ");
    EXPECT_EQ(t.FRACODIGOPECA->title(), QStringLiteral("INFORME O CODIGO DA PEÇA"));
    digitar(t, "TXTCODIGOESTOQUE", "ZZZ");
    mensagens.esperar(NADA, OK_SOMENTE | INFORMACAO, TITULO);
    teclar(t, "TXTCODIGOESTOQUE", 13);
    EXPECT_EQ(t.GRIDESTOQUE->Rows(), 1);
    t.TXTCODIGOESTOQUE->clear();
    digitar(t, "TXTCODIGOESTOQUE", "ST-CAB");
    mensagens.esperar(NADA, OK_SOMENTE | INFORMACAO, TITULO);  // no balance: not listed at "ATUAL"
    teclar(t, "TXTCODIGOESTOQUE", 13);
    EXPECT_EQ(t.GRIDESTOQUE->Rows(), 1);
    clicar(t, "OPTGERAL");
    // The code is still in the box, so Enter repeats the same search under the wider option and
    // now finds the part that was left out before.
    teclar(t, "TXTCODIGOESTOQUE", 13);
    EXPECT_EQ(coluna(*t.GRIDESTOQUE, 1), QStringList{"CABO STEC"});
    // For this part without a balance column 2 stays blank; it does not show a zero.
    EXPECT_EQ(coluna(*t.GRIDESTOQUE, 2), QStringList{""});

    escolherTexto(t, "CMBCSTESTOQUE", "PN CLIENTE");
    EXPECT_EQ(t.CMBPARTN->text(), "PADRAO");
    digitar(t, "TXTPNCLIENTE", "PN-ST-BAT");
    teclar(t, "TXTPNCLIENTE", 13);
    // The customer's part number leads to exactly one row, whose column 5 holds 37601, the same
    // product key the writer test uses as CODPROD.
    EXPECT_EQ(coluna(*t.GRIDESTOQUE, 5), QStringList{"37601"});
    EXPECT_TRUE(mensagens.consumido());
}

// --- the part's detail

TEST_F(PecasStec, APickedPartShowsItsStockPriceOrderSaleAndAuthorisedQuantity)
{
    Tela& t = incluir();
    escolherPeca(t, "BATERIA STEC");
    // "SEL" marks a picked part. It replaces "INCLUIR", and the search button disappears with it.
    EXPECT_EQ(t.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(t.LBLCODIGO->text(), "ST-BAT");
    EXPECT_EQ(t.LBLCLASSEFISCAL->text(), "85076000");
    // The last figure, 3, is the balance the confirmation checks against: a request for 4 is
    // refused with a message that names this 3.
    EXPECT_EQ((QStringList{t.LblEstoqueTOTAL->text(), t.LBLQTDESTOQSERV->text(), t.LBLPEDIDOTOTAL->text(),
                           t.LBLQTDSTP->text(), t.LblSaldoTOTAL->text()}),
              (QStringList{"5", "3", "1", "0", "3"}));
    EXPECT_EQ(t.LBLvPECAMO->text(), "10,00");
    EXPECT_EQ(t.LBLMOEDA->text(), "R$");
    EXPECT_EQ(t.LBLCOTMOEDA->text(), "1,00");
    EXPECT_EQ(t.LBLGARANTIA->text(), "FABRICACAO");
    EXPECT_EQ(t.LBLCTRLINTERNO->text(), "P000124");
    EXPECT_EQ(t.LBLPRODUTO->text(), "NOTEBOOK STEC");
    EXPECT_EQ(t.LBLCLIENTE->text(), "CLIENTE CEM LTDA");
    EXPECT_EQ(t.LBLCODTEC->text(), "8");
    EXPECT_EQ(t.LBLEMITENTE->text(), "TECNICO SETE") << "the sale's issuer is the user who issued it";
    EXPECT_EQ(t.LBLDT_EMISSAO->text(), "15/12/2026");
    // This is the authorised quantity (QES). A request for 3 fits the balance but exceeds this 2,
    // which is what leads to the supervisor question.
    EXPECT_EQ(t.LBLQTDDISPOQES->text(), "2");
    EXPECT_EQ(botoes(t), (QStringList{"BTCONFIRMAR", "BTCANCELAR", "BTVOLTAR"}));

    // a part without a counter row; a part picked without an order
    clicar(t, "BTCANCELAR");
    incluir();
    escolherPeca(t, "CABO STEC");
    // Missing stock figures must read as "0" and the price as "0,00", so the labels neither stay
    // blank nor keep the battery's values from the pick before.
    EXPECT_EQ((QStringList{t.LblEstoqueTOTAL->text(), t.LBLQTDESTOQSERV->text(), t.LBLPEDIDOTOTAL->text(),
                           t.LBLQTDSTP->text(), t.LblSaldoTOTAL->text()}),
              (QStringList{"0", "0", "0", "0", "0"}));
    EXPECT_EQ(t.LBLvPECAMO->text(), "0,00");
    clicar(t, "BTCANCELAR");
    // The empty braces make an empty QString, so incluir() types no number. The part can still be
    // picked, and the order label stays blank.
    Tela& semOs = incluir({});
    EXPECT_EQ(&semOs, &t);
    escolherPeca(semOs, "BATERIA STEC");
    EXPECT_EQ(semOs.LBLCODIGO->text(), "ST-BAT");
    EXPECT_EQ(semOs.LBLOS->text(), "");
    EXPECT_TRUE(mensagens.consumido());
}

// --- the confirmation

TEST_F(PecasStec, ConfirmingAPartListsTheOrdersSalesAndWritesNothing)
{
    Tela& t = incluir();
    escolherPeca(t, "BATERIA STEC");
    // Taken before the confirmation, so the comparison below does not depend on how many sale
    // items the test data holds.
    const long long antes = linhasVenda();
    confirmar(t, "1");
    EXPECT_TRUE(mensagens.consumido());
    // G_VER carries the result of the checks: empty after they pass, "VER" after a refusal.
    EXPECT_EQ(G_VER, "");
    EXPECT_EQ(linhasVenda(), antes);
    EXPECT_EQ(contar("os_orca_arqrelpeca", "NR_OS = 37620"), 0);
    EXPECT_TRUE(t.TABGERAL->TabVisible(Tela::ABA_PRODUTOS));
    // One row per sale item, not per sale: 37630 appears twice because it holds ST-BAT and ST-CAB.
    // The three columns checked here run in the same row order.
    EXPECT_EQ(coluna(*t.GRIDPEDIDO, 0), (QStringList{"37629", "37630", "37630"}));
    EXPECT_EQ(coluna(*t.GRIDPEDIDO, 2), (QStringList{"ST-EXT", "ST-BAT", "ST-CAB"}));
    EXPECT_EQ(coluna(*t.GRIDPEDIDO, 5), (QStringList{"ESTENDIDA", "FABRICACAO", "FABRICACAO"}));
    EXPECT_EQ(coluna(*t.GRIDPEDIDO, 6), (QStringList{"", "37641", "37641"}))
        << "each item shows the parts request its sale came from; a sale without one shows none";
    EXPECT_EQ(t.GRIDPEDIDO->TextMatrix(1, 7), "PEDIDO GRAVADO");
    EXPECT_FALSE(t.visivel("BTCONFIRMAR"));
    EXPECT_EQ(t.GRIDESTOQUE->Rows(), 1) << "the search is emptied for the next part";
}

// Goes through the refusals one at a time, with a fresh pick for each. The message, its style and
// title, the flag in G_VER and the fate of the typed quantity are checked, and after the whole run
// the sales must be unchanged.
TEST_F(PecasStec, TheChecksRefuseWhatCannotBeTaken)
{
    const QString SEM_QTDE = QStringLiteral("FAVOR INFORMAR A QTE DO PRODUTO");
    const QString GARANTIA = QStringLiteral(
        "ESTA OPERAÇÃO NÃO ESTA HABILITADA PARA ESTE TIPO DE PROCEDIMENTOS- POR "
        "FAVOR VERIFIQUE A PEÇA SOLICITADA - ACESSO NEGADO");
    // Style and title are part of each case because they differ: the "no balance" message has a
    // plain OK style and an empty title, unlike the rest.
    struct Caso {
        const char* peca;  // nullptr: no part picked
        const char* qtde;
        QString mensagem;
        int estilo;
        QString titulo;
        bool esvazia;  // the quantity is emptied
    } const casos[] = {
        {nullptr, "1", "NÃO FOI SELECIONADO UM ITEM !", OK_SOMENTE | INFORMACAO, TITULO, false},
        {"CHAVE STEC", "1", "FAVOR CADASTRAR A CLASSE FISCAL DO PRODUTO, OPÇÃO CADASTRO DE PEÇAS",
         OK_SOMENTE | INFORMACAO, TITULO, false},
        {"BATERIA STEC", "", SEM_QTDE, OK_SOMENTE | INFORMACAO, TITULO, true},
        {"BATERIA STEC", "0", QStringLiteral("A QTDE INFORMADA >> %1 NÃO É UMA QUANTIDADE DE PEÇAS: INFORME UM NUMERO INTEIRO DE 1 EM DIANTE").arg("0"), OK_SOMENTE | INFORMACAO, TITULO, true},
        {"BATERIA STEC", "0,5", QStringLiteral("A QTDE INFORMADA >> %1 NÃO É UMA QUANTIDADE DE PEÇAS: INFORME UM NUMERO INTEIRO DE 1 EM DIANTE").arg("0,5"), OK_SOMENTE | INFORMACAO, TITULO, true},
        {"BATERIA STEC", "1,5", QStringLiteral("A QTDE INFORMADA >> %1 NÃO É UMA QUANTIDADE DE PEÇAS: INFORME UM NUMERO INTEIRO DE 1 EM DIANTE").arg("1,5"), OK_SOMENTE | INFORMACAO, TITULO, true},
        {"BATERIA STEC", "12a", QStringLiteral("A QTDE INFORMADA >> %1 NÃO É UMA QUANTIDADE DE PEÇAS: INFORME UM NUMERO INTEIRO DE 1 EM DIANTE").arg("12a"), OK_SOMENTE | INFORMACAO, TITULO, true},
        {"TECLADO STEC", "1", "NÃO HA SALDO DISPONIVEL PARA ESTA PEÇA", OK_SOMENTE, {}, false},
        {"BATERIA STEC", "4",
         "NÃO HA SALDO SUFICIENTE EM ESTOQUE PARA PODER ATENDER O SEU PEDIDO , A QTDE INFORMADA >> 4 E MAIOR QUE O "
         "SALDO DISPONIVEL >>3 POR FAVOR SOLICITE A QTDE CORRETA !!!!",
         OK_SOMENTE | INFORMACAO, TITULO, true},
        {"FONTE STEC", "1", GARANTIA, OK_SOMENTE | INFORMACAO, TITULO, false},
        {"TELA STEC", "1",
         "ESTE PRODUTO ,NÃO ESTA AUTORIZADO A RETIRAR ESTA PEÇA DO ESTOQUE, POR FAVOR VERIFIQUE COM O SEU SUPERVISOR A "
         "POSSIBILIDADE DE INCLUIR ESTE PRODUTO NA LISTA DE PRODUTOS PERMITIDOS PARA ESTA PEÇA,POIS A MESMA POSSUI "
         "CONTROLE DE ACESSO A PEÇA - CPPM",
         OK_SOMENTE | INFORMACAO, TITULO, false},
    };
    const long long antes = linhasVenda();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.peca ? c.peca : "none");
        SCOPED_TRACE(c.qtde);
        Tela& t = incluir();
        // Without a part the order alone is loaded, which is the state in which the confirmation
        // asks for an item.
        if (c.peca) escolherPeca(t, QString::fromUtf8(c.peca));
        t.TXTQTDE->clear();
        // The refusal of "12a" quotes the text whole, so the letter has to reach the box and must
        // not be filtered out on the way.
        informarNumero(t, "TXTQTDE", QString::fromLatin1(c.qtde));
        mensagens.esperar(c.mensagem, c.estilo, c.titulo);
        clicar(t, "BTCONFIRMAR");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(G_VER, "VER");
        // A refusal caused by the quantity empties the box for a new entry; one caused by the
        // part, such as a missing fiscal class, leaves the typed "1" standing.
        EXPECT_EQ(t.TXTQTDE->text(), c.esvazia ? "" : QString::fromLatin1(c.qtde));
        // After a refusal the user must be able to confirm again. The case without a part is
        // exempt from this check.
        EXPECT_TRUE(t.visivel("BTCONFIRMAR") || !c.peca);
        // Returns the shared screen to its start state; the next round's incluir() depends on it.
        clicar(t, "BTCANCELAR");
    }
    EXPECT_EQ(linhasVenda(), antes);
}

// The battery has a balance of 3 and an authorised quantity of 2. Asking for 3 therefore passes
// the stock check (3 is not above 3) and stops at the authorisation check (3 is above 2). Only a
// "yes" followed by a supervisor's sign-in lets it through.
TEST_F(PecasStec, MoreThanTheAuthorisedQuantityNeedsTheSupervisor)
{
    const QString PERGUNTA = QStringLiteral(
        "A QTDE SOLICITADA >> 3  E MAIOR QUE A QTDE PERMITIDA (QES) >> 2 SENDO QUE O MAXIMO DO CONTROLE TECNICO "
        "(QMS) E >> 2 E A JA SOLICITADA E >> 1 ,DESEJA MESMO SOLICITAR ESTA QTDE DE PEÇA ?");
    struct Caso {
        const char* nome;
        int resposta;
        const char* usuario;  // nullptr: the dialog is cancelled
        const char* senha;
        bool passa;
    } const casos[] = {
        {"no", RESP_NAO, nullptr, nullptr, false},
        {"yes, cancelled", RESP_SIM, nullptr, nullptr, false},
        {"yes, a technician", RESP_SIM, "tecman", "tec3401", false},
        {"yes, the supervisor", RESP_SIM, "supman", "sup3402", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Tela& t = incluir();
        escolherPeca(t, "BATERIA STEC");
        // The handler must be in place before confirmar(), since the dialog opens inside that
        // click. It captures the case by value, so it does not depend on the loop variable after
        // this round. With the answer "no" the request ends at the question.
        telas.aoAbrir("SIS_FRMAUTORIZACAO", [c](Form& f) {
            if (!c.usuario) return clicar(f, "BTCANCELAR");
            digitar(f, "TXTUSUARIO", QString::fromLatin1(c.usuario));
            digitar(f, "TXTSENHA", QString::fromLatin1(c.senha));
            clicar(f, "BTCONFIRMAR");
        });
        mensagens.esperar(PERGUNTA, SIM_NAO, TITULO_SUPERVISOR, c.resposta);
        // A sign-in by someone who is not a supervisor brings a second message after the question.
        // Cancelling the dialog brings none, hence the test on usuario.
        if (c.usuario && !c.passa) mensagens.esperar(core::MSG_SEM_CADASTRO_SUPERVISOR);
        confirmar(t, "3");
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_EQ(G_VER, c.passa ? "" : "VER");
        clicar(t, "BTCANCELAR");
    }
}

// The stop comes from an open request and not from the stock: the message names the quantity still
// to be collected, 1, and the request, 37640. The refusal is again flagged by "VER" in G_VER.
TEST_F(PecasStec, AnOpenPartsRequestOfTheOrdersTechnicianStopsThePart)
{
    Tela& t = incluir();
    escolherPeca(t, "PLACA STEC");
    mensagens.esperar(QStringLiteral("O SISTEMA DETECTOU QUE VOCE POSSUI UM PEDIDO DE STP ,QUE AINDA NÃO FOI RETIRADO "
                                     "COM A QTDE DE 1 EM PROCESSO DE STP ,POR FAVOR RETIRE AS PEÇAS PELO PEDIDO STP "
                                     ",UTILIZE SUAS PEÇAS EM STP ,PARA DEPOIS SOLICITAR NOVO PEDIDO-POR FAVOR "
                                     "VERIFIQUE A SITUAÇÃO DO PEDIDO -> 37640"),
                      OK_SOMENTE | INFORMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 999999"));
    confirmar(t, "1");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(G_VER, "VER");
}

// --- going back and leaving

TEST_F(PecasStec, VoltarHidesTheScreenAndTheNextOpeningStartsCleanWithoutALoad)
{
    Tela& t = incluir();
    clicar(t, "BTPESQUISAR");
    // The search kind serves as a marker. It is set to something other than its load value, so its
    // survival at the end shows that the second opening ran no load.
    escolherTexto(t, "CMBCSTESTOQUE", "CODIGO");
    digitar(t, "TXTCODIGOESTOQUE", "ST-BAT");
    teclar(t, "TXTCODIGOESTOQUE", 13);
    clicarGrade(t, "GRIDESTOQUE", 1, 1);
    EXPECT_EQ(t.LBLCODIGO->text(), "ST-BAT");
    clicar(t, "BTVOLTAR");
    // BTVOLTAR hides the screen but keeps it loaded, whereas BtSair at the end unloads it. That is
    // why the next opening must clear the order and the part itself.
    EXPECT_FALSE(t.isVisible());
    EXPECT_TRUE(t.carregada());
    Tela& outra = abrir();
    EXPECT_EQ(&outra, &t);
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(t.LBLOS->text(), "");
    EXPECT_EQ(t.LBLCODPROD->text(), "");
    EXPECT_EQ(t.CMBCSTESTOQUE->text(), "CODIGO") << "a second load would have set the kind back";
    clicar(t, "BtSair");
    EXPECT_FALSE(t.carregada());
}

// --- the record writers

TEST_F(PecasStec, TheWritersAddABudgetRowOrRaiseItAndNumberASaleItemAfterTheHighest)
{
    using service::PecaOrcamento;
    // No row exists yet for this order and part, so the first call inserts one: item 1, quantity
    // 2, unit price 6, total 12.
    service::GRAVAR_OS_ORCA_RELPECA(
        PecaOrcamento{Valor(1), 37620, QStringLiteral("ST-BAT"), QStringLiteral("2"), Valor(Decimal(6))});
    // Same order and part, so the existing row is raised from 2 to 3. The item number 2 and the
    // price 9 of this call are not taken over, as the checks below show.
    service::GRAVAR_OS_ORCA_RELPECA(
        PecaOrcamento{Valor(2), 37620, QStringLiteral("ST-BAT"), QStringLiteral("1,5"), Valor(Decimal(9))});
    db::Recordset rs = consultar(
        "SELECT ITEM, QTDE, vUNITARIO, vTOTAL, TC, REGISTRO, DIR FROM os_orca_arqrelpeca "
        "WHERE NR_OS = 37620");
    // Guards the field reads that follow: without a row there would be nothing to read.
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(texto::textoNumero(rs["QTDE"].decimal()), "3") << "1,5 raises the row by its leading 1";
    EXPECT_EQ(texto::textoNumero(rs["vUNITARIO"].decimal()), "6");
    EXPECT_EQ(texto::textoNumero(rs["vTOTAL"].decimal()), "12");
    EXPECT_EQ(rs["ITEM"].texto(), "1");
    EXPECT_EQ(rs["REGISTRO"].texto(), "ACESSO ESTOQUE");
    // The time part is fixed because the tests run on a set clock.
    EXPECT_EQ(rs["DIR"].texto(), G_DATA_HOJE + "-10:00:00");
    EXPECT_EQ(contar("os_orca_arqrelpeca", "NR_OS = 37620"), 1);
    // a quantity that is no number neither raises the row by its leading digits nor adds a row
    for (const char* qtde : {"12a", "a", "1 2"}) {
        // ST-BAT takes the path that raises a row and ST-NOVA the one that adds a row; both must
        // refuse. The rule is narrower than it looks: "1,5" is a number and counts by its leading
        // 1, while "12a" is none and must not count as 12.
        EXPECT_THROW(service::GRAVAR_OS_ORCA_RELPECA(PecaOrcamento{Valor(3), 37620, QStringLiteral("ST-BAT"),
                                                                   QString::fromLatin1(qtde), Valor(Decimal(6))}),
                     plataforma::regras::ValorRecusado)
            << qtde;
        EXPECT_THROW(service::GRAVAR_OS_ORCA_RELPECA(PecaOrcamento{Valor(3), 37620, QStringLiteral("ST-NOVA"),
                                                                   QString::fromLatin1(qtde), Valor(Decimal(6))}),
                     plataforma::regras::ValorRecusado)
            << qtde;
    }
    EXPECT_EQ(
        texto::textoNumero(consultar("SELECT QTDE FROM os_orca_arqrelpeca WHERE NR_OS = 37620")["QTDE"].decimal()),
        "3");
    EXPECT_EQ(contar("os_orca_arqrelpeca", "NR_OS = 37620"), 1);

    // sale 37630 holds items 1 and 2; a cancelled item counts too
    executar("INSERT INTO osvda_arqpedido (OSVDA, ITEM, CODPROD, QTDE, SIT_REG) VALUES (37630, 3, 37601, 1, 'X')");
    // Only the sale, the product and the quantity are filled in. The fields left unset show what
    // the writer stores by itself.
    service::ItemVendaOs item;
    item.OSVDA = 37630;
    item.CODPROD = Valor(37601LL);
    item.QTDE = Valor(texto::numero("1,5"));
    // The writer returns the key of the new row (IDpOSVDA), which lets the query below fetch
    // exactly that row.
    const long long chave = service::GRAVAR_OSVDA_ARQPEDIDO(item);
    rs = consultar("SELECT ITEM, QTDE, QTD_SPE, QTD_DEV, vCPECA, SPS, SIT_REG FROM osvda_arqpedido WHERE IDpOSVDA = ?",
                   {chave});
    ASSERT_FALSE(rs.eof());
    // Items 1 and 2 plus the cancelled 3 make 4 the next number. Counting without the cancelled
    // item would give 3 a second time.
    EXPECT_EQ(rs["ITEM"].texto(), "4");
    // The sale item keeps the fraction, unlike the budget row above, and the same 1,5 goes into
    // QTD_SPE while QTD_DEV starts at 0.
    EXPECT_EQ(texto::textoNumero(rs["QTDE"].decimal()), "1,5");
    EXPECT_EQ(texto::textoNumero(rs["QTD_SPE"].decimal()), "1,5");
    EXPECT_EQ(texto::textoNumero(rs["QTD_DEV"].decimal()), "0");
    // A value not given is stored as NULL, which stays distinct from a zero cost.
    EXPECT_TRUE(rs["vCPECA"].ehNulo());
    EXPECT_TRUE(rs["SPS"].ehNulo());
    EXPECT_EQ(rs["SIT_REG"].texto(), "E");
}

// --- the demo installation

class PecasStecDemo : public suporte::Teste {
protected:
    // This fixture starts from the plain test base and loads the demo data, so none of the order
    // and part numbers of the fixture above apply. The session is opened for the demo user after
    // the data is in place.
    void SetUp() override
    {
        suporte::Teste::SetUp();
        carregarDemo();
        bancada::abrirSessao(QStringLiteral("1"), QStringLiteral("USUARIO DEMO"));
    }
};

// Follows the whole path from the main menu. The handlers are registered first, because the one
// menu click at the end sets off the chain: each screen's handler clicks the button that opens the
// next, and leaves again on the way back.
TEST_F(PecasStecDemo, TheSupervisorTakesTheDemoBatteryForTheOpenDemoOrder)
{
    QStringList vendas;
    QString qes;
    telas.aoAbrir("KORVANTE_FRMSTECNICO", [](Form& f) { clicar(f, "BtAguarda"); });
    telas.aoAbrir("KORVANTE_FRMCTRLE_PECA_SUPERVISOR", [](Form& f) {
        // The parts control is left only after the click on BtDevolver has returned, when the
        // screen it opened has been dealt with.
        clicar(f, "BtDevolver");
        clicar(f, "BtSair");
    });
    telas.aoAbrir("KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC", [&](Form& f) {
        // The cast holds because the handler is registered under this screen's own name.
        auto& t = static_cast<Tela&>(f);
        escolherTexto(t, "CMBSEL", INCLUIR);
        digitar(t, "TXTNUMERO", "880021");
        teclar(t, "TXTNUMERO", 13);
        clicar(t, "BTPESQUISAR");
        digitar(t, "TXTPESQUISA", "BATERIA");
        teclar(t, "TXTPESQUISA", 13);
        // Inside the lambda a failed ASSERT leaves just the lambda. The checks at the end still
        // run and then fail on the empty qes and vendas.
        ASSERT_GE(t.GRIDESTOQUE->Rows(), 2);
        clicarGrade(t, "GRIDESTOQUE", 1, 1);
        // Read into a captured variable while the part is still selected, because the screen is
        // closed by the time of the checks. With 2 authorised, the quantity 1 needs no supervisor.
        qes = t.LBLQTDDISPOQES->text();
        digitar(t, "TXTQTDE", "1");
        clicar(t, "BTCONFIRMAR");
        vendas = coluna(*t.GRIDPEDIDO, 0);
        clicar(t, "BTCANCELAR");
        clicar(t, "BtSair");
    });
    clicar(tela<core::ABERTURA>(), "MNU_SUPERVISOR_TECNICO");
    EXPECT_EQ(qes, "2");
    EXPECT_EQ(vendas, QStringList{"88376"});
    EXPECT_TRUE(mensagens.consumido());
}

// Needs no fixture, since QTDE_INTEIRA works on the text alone. A refused text gives nullopt and
// not 0, so a caller can tell a refusal from a number.
TEST(QuantidadePecasStec, OnlyAWholeNumberOfAtLeastOnePasses)
{
    // Zero, negative, fractional, empty and non-numeric texts are refused. 70000 must come through
    // whole, which a 16-bit integer could not hold.
    const std::pair<const char*, std::optional<long long>> casos[] = {{"1", 1},
                                                                      {"12", 12},
                                                                      {"", std::nullopt},
                                                                      {"0", std::nullopt},
                                                                      {"0,5", std::nullopt},
                                                                      {"1,5", std::nullopt},
                                                                      {"70000", 70000},
                                                                      {"-2", std::nullopt},
                                                                      {"X", std::nullopt}};
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(service::QTDE_INTEIRA(QString::fromLatin1(texto)), esperado) << texto;
}

}  // namespace
