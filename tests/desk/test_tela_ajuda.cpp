// The help dialog, the documentation browser and the forms launcher as a user goes through them:
// the dialog's topic and buttons, the status lookup by type and by number, the browser's modes
// with its tree, filters, counts, search, printed lists, choice sheet and export, and each
// launcher button with what it opens.

#include "ajuda_teste.h"

#include "desk/SIS_FRMAJUDA.h"
#include "desk/SIS_FRMAJUDA_CSTA_PSEPRC.h"
#include "desk/telas.h"

#include "core/ABERTURA.h"
#include "core/telas.h"

#include "platform/controle_grade.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTabBar>

#include <functional>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using desk::SIS_FRMAJUDA;
using desk::SIS_FRMAJUDA_CSTA_PSEPRC;

namespace {

// Expected when a screen's option list finds no procedure for its form: on opening the dialog
// without its row, and on opening three of the screens its buttons lead to.
const QString NADA_LOCALIZADO = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA");

// Returns those of the given controls that are on view, in the order given. A control in a hidden
// frame counts as hidden, and the form itself need not be shown.
QStringList visiveis(const Form& t, std::initializer_list<const char*> nomes)
{
    QStringList r;
    for (const char* n : nomes)
        if (t.controle(n)->isVisibleTo(&t)) r << n;
    return r;
}

// Collects the indexes of the visible tabs, for the dialog and the browser alike, as both keep
// their tabs in an Abas.
QList<int> abasVisiveis(const Abas& a)
{
    QList<int> r;
    for (int i = 0; i < a.Tabs(); ++i)
        if (a.TabVisible(i)) r << i;
    return r;
}

// Fixture for the help dialog and the base of the browser's fixture. It opens no screen itself: a
// test takes the dialog straight from Registro, or through peloMenu when the main window matters.
class TelaAjuda : public ajuda_teste::Ajuda {
protected:
    void SetUp() override
    {
        ajuda_teste::Ajuda::SetUp();
        desk::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
    }

    // The dialog as the main window's help menu shows it.
    SIS_FRMAJUDA& peloMenu()
    {
        // The main window is opened for the user of the current session, so the buttons follow
        // that user's access level.
        janelaPrincipal(core::SESSAO().CUS);
        clicar(tela<core::ABERTURA>(), "MNU_AJUDA");
        // porNome gives nothing for a screen that is not loaded, as the tests check after SAIR, so
        // this dereference relies on the menu click having opened the dialog.
        return static_cast<SIS_FRMAJUDA&>(*Registro::porNome("SIS_FRMAJUDA"));
    }

    static const std::initializer_list<const char*> BOTOES;
};

// The order here is the order of the expected lists. The array behind an initializer_list lives as
// long as the list object, so as a static it stays valid through the tests.
const std::initializer_list<const char*> TelaAjuda::BOTOES = {"BTMANUALCONSULTARAPIDA",
                                                              "BTMANUALOPERACAO",
                                                              "BTSUPORTETECNICO",
                                                              "BTDSIC",
                                                              "BTFALECONOSCO",
                                                              "BTCANCELAR",
                                                              "BTSAIR"};

TEST_F(TelaAjuda, TheHelpMenuOpensTheDialogOnItsTopicWithTheButtonsOfTheUsersLevel)
{
    // With no context received, the dialog must fall back to its general help text, which is
    // checked below.
    G_CONTEXTO_RECEBIDO = QString();
    SIS_FRMAJUDA& t = peloMenu();
    ASSERT_EQ(telas.aberturas().size(), 1u);
    EXPECT_TRUE(telas.aberturas()[0].modal);
    EXPECT_EQ(t.windowTitle(), "AJUDA SISTEMA MERIDANO 18.0");
    EXPECT_EQ(G_FORM_ATUAL, "AJUDA MERIDANO");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(t.LBLSELECAO->text(), "AJUDA DO SISTEMA");
    // The procedure belongs to form 12 and reads 98012; the browser, form 135, shows 98135 in the
    // same label.
    EXPECT_EQ(t.LBLPRC->text(), "98012");
    EXPECT_EQ(itensCombo(t, "CMBSEL"), QStringList({"OUTRA AJUDA", "STATUS DO SISTEMA"}));
    EXPECT_EQ(t.LBLAJUDA->text(),
              QStringLiteral("SELECIONE UMA DAS OPÇOES DE AJUDA E SIGA A TELA DE AJUDA-PARA MAIORES INFORMAÇOES"));
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), QList<int>{0});
    EXPECT_EQ(t.TABGERAL->TabCaption(0), QStringLiteral("Informação"));
    EXPECT_TRUE(t.FRADADOS->isVisibleTo(&t));
    EXPECT_EQ(t.legenda("LBLINFORMACAO(4)"), "5-PERMITE CONSULTA DETALAHAD POR PRODUTO");
    // user 11 has level 5: the correction register is offered
    EXPECT_EQ(t.LBLSHNA->text(), "5");
    // BTCANCELAR is the one button of the list missing here: with the process at INICIAR there is
    // nothing to cancel.
    EXPECT_EQ(visiveis(t, BOTOES), QStringList({"BTMANUALCONSULTARAPIDA", "BTMANUALOPERACAO", "BTSUPORTETECNICO",
                                                "BTDSIC", "BTFALECONOSCO", "BTSAIR"}));
    EXPECT_EQ(t.legenda("BTMANUALOPERACAO"), QStringLiteral("Manual Operaçâo"));
    // "Fale Conosco" does nothing; "SAIR" closes it and leaves the globals as the load set them
    clicar(t, "BTFALECONOSCO");
    EXPECT_EQ(telas.aberturas().size(), 1u);
    clicar(t, "BTSAIR");
    EXPECT_FALSE(Registro::porNome("SIS_FRMAJUDA"));
    EXPECT_EQ(G_FORM_ATUAL, "AJUDA MERIDANO");
}

TEST_F(TelaAjuda, TheTopicFollowsTheContextReceivedAndTheCallersContextIsReplaced)
{
    struct Caso {
        const char* recebido;
        const char* texto;
    };
    // The second case shows that the context is compared with its case: "receitas" is not
    // "RECEITAS" and gets the general text.
    const Caso casos[] = {
        {"RECEITAS", "AJUDA CONTROLE RECEITA"},
        {"receitas", "SELECIONE UMA DAS OPÇOES DE AJUDA E SIGA A TELA DE AJUDA-PARA MAIORES INFORMAÇOES"},
        {"CONSULTA FISCAL", "AJUDA CONSULTA FISCAL"}};
    for (const Caso& c : casos) {
        G_CONTEXTO_RECEBIDO = QString::fromUtf8(c.recebido);
        // The two globals start with different values, so finding the received one in G_CONTEXTO
        // proves that the load copied it over what the caller had left.
        G_CONTEXTO = QStringLiteral("CADASTRO CLIENTE");  // what the caller left in the other global
        SIS_FRMAJUDA& t = Registro::tela<SIS_FRMAJUDA>();
        EXPECT_EQ(t.LBLAJUDA->text(), QString::fromUtf8(c.texto)) << c.recebido;
        EXPECT_EQ(G_CONTEXTO, QString::fromUtf8(c.recebido));
        EXPECT_EQ(G_CONTEXTO_RECEBIDO, QString::fromUtf8(c.recebido));
        // The dialog is closed in each pass because the topic is chosen on loading; a dialog left
        // open would keep the text of the case before.
        clicar(t, "BTSAIR");
    }
}

TEST_F(TelaAjuda, OnlyAccessLevelFiveIsOfferedTheCorrectionRegister)
{
    struct Caso {
        const char* sql;
        bool dsic;
    };
    // Level 50 shows that the whole value is compared and not its first digit. The last two rows
    // differ only in SIT_REG: level 5 counts with E and is ignored with X.
    const Caso casos[] = {{"UPDATE sisini_acesso SET NA_SHA = 4 WHERE CUS = 11", false},
                          {"UPDATE sisini_acesso SET NA_SHA = 50 WHERE CUS = 11", false},
                          {"UPDATE sisini_acesso SET NA_SHA = 5, SIT_REG = 'X' WHERE CUS = 11", false},
                          {"UPDATE sisini_acesso SET NA_SHA = 5, SIT_REG = 'E' WHERE CUS = 11", true}};
    for (const Caso& c : casos) {
        executar(c.sql);
        SIS_FRMAJUDA& t = Registro::tela<SIS_FRMAJUDA>();
        EXPECT_EQ(t.BTDSIC->isVisibleTo(&t), c.dsic) << c.sql;
        clicar(t, "BTSAIR");
    }
    // The second user has level 1 in the test data, so the button must go when the session
    // changes, with no update of the table.
    sessao(QStringLiteral("12"), QStringLiteral("TEC BRUNO"));
    SIS_FRMAJUDA& t = Registro::tela<SIS_FRMAJUDA>();
    EXPECT_EQ(t.LBLSHNA->text(), "1");
    EXPECT_FALSE(t.BTDSIC->isVisibleTo(&t));
}

TEST_F(TelaAjuda, TheButtonsShowTheirScreensModallyAndTheDialogStaysAsItWas)
{
    SIS_FRMAJUDA& t = Registro::tela<SIS_FRMAJUDA>();
    // One button and what its screen must leave behind. A null formAtual means that the screen
    // does not write that global, and semProcessos that its loading raises the not-found message.
    struct Caso {
        const char* botao;
        const char* tela;
        const char* ocioso;
        const char* formAtual;
        bool semProcessos;
    };
    // (the desk's rows have no procedure of the manual's form, of the failure report screen's nor of
    // the correction register's: their option lists say so)
    const Caso casos[] = {{"BTMANUALCONSULTARAPIDA", "SIS_FRMAJUDA_CSTA_PSEPRC", "NAO", "AJUDA M.PROCESSO", false},
                          {"BTMANUALOPERACAO", "SIS_FRMAJUDA_MANUAL_PROCESSO", "NAO", "AJUDA M.PROCESSO", true},
                          {"BTSUPORTETECNICO", "SIS_FRMRCFI", "NÃO", nullptr, true},
                          {"BTDSIC", "SIS_FRMDSIC", "NAO", "DSIC", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        telas.limpar();
        // Both globals are set back before each click. SIM differs from the expected NAO and NÃO,
        // so a match shows that the screen opened by this click wrote the value.
        G_OCIOSO = QStringLiteral("SIM");
        G_FORM_ATUAL = QStringLiteral("AJUDA MERIDANO");
        QString formAtual;
        // The global is read while the screen opens, by a callback that has to be registered
        // before the click. It captures formAtual by reference, a local of this pass.
        telas.aoAbrir(c.tela, [&](Form&) { formAtual = G_FORM_ATUAL; });
        if (c.semProcessos) mensagens.esperar(NADA_LOCALIZADO);
        clicar(t, c.botao);
        ASSERT_EQ(telas.aberturas().size(), 1u);
        EXPECT_EQ(telas.aberturas()[0].tela, c.tela);
        EXPECT_TRUE(telas.aberturas()[0].modal);
        // The expected value is spelt with the tilde for SIS_FRMRCFI and without it for the other
        // three, and the comparison keeps them apart.
        EXPECT_EQ(telas.aberturas()[0].ocioso, QString::fromUtf8(c.ocioso));
        EXPECT_EQ(formAtual, c.formAtual ? QString::fromUtf8(c.formAtual) : QStringLiteral("AJUDA MERIDANO"));
        // The opened screen is still loaded when the click returns, so the test unloads it before
        // checking that the dialog stayed as it was.
        Registro::porNome(c.tela)->Unload();
        // back in the dialog, as it was
        EXPECT_TRUE(Registro::carregada(&t));
        EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    }
}

// Walks one dialog through the two ways to a status, by type and text or by number. The steps
// build on each other: several check that the panel still shows what an earlier step left.
TEST_F(TelaAjuda, TheStatusLookupFindsAStatusByTypeAndNameOrByItsOwnNumber)
{
    SIS_FRMAJUDA& t = Registro::tela<SIS_FRMAJUDA>();
    escolherTexto(t, "CMBSEL", "STATUS DO SISTEMA");
    EXPECT_EQ(t.LBLPSE->text(), "9989");
    EXPECT_EQ(t.LBLPROCESSO->text(), "SPS");
    EXPECT_EQ(t.LBLAJUDA->text(), "SELECIONE O TIPO DE STATUS O INFORME O STATUS E TECLE ENTER ");
    EXPECT_EQ(visiveis(t, BOTOES), QStringList({"BTCANCELAR", "BTSAIR"}));
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), QList<int>{1});
    EXPECT_EQ(itensCombo(t, "CMBTIPODESPS"), QStringList({QStringLiteral("SERVIÇO"), "SISTEMA"}));
    EXPECT_EQ(visiveis(t, {"CMBTIPODESPS", "TXTNUMERO", "CMBSTATUS", "FRASPS", "FRAMOSTRAR"}),
              QStringList({"CMBTIPODESPS", "TXTNUMERO"}));

    // a type: its active statuses and the legend
    escolherTexto(t, "CMBTIPODESPS", QStringLiteral("SERVIÇO"));
    EXPECT_EQ(t.LBLIDsps->text(), "6");
    // Statuses 250 and 251 share the text EM REPARO, so it is listed twice. REPARO ANTIGO, status
    // 252, is inactive and stays out of the list.
    EXPECT_EQ(itensCombo(t, "CMBSTATUS"), QStringList({"AGUARDA PECA", "EM REPARO", "EM REPARO"}));
    EXPECT_EQ(visiveis(t, {"CMBSTATUS", "FRASPS", "FRAMOSTRAR"}), QStringList({"CMBSTATUS", "FRAMOSTRAR"}));
    EXPECT_EQ(t.legenda("LBLAREA(5)"), QStringLiteral("06-SERVIÇO"));
    EXPECT_EQ(t.legenda("LBLFAIXA(5)"), "200-299");

    // a status by its text: the first row of that text, with its exit process
    escolherTexto(t, "CMBSTATUS", "EM REPARO");
    // Choosing a status swaps the legend, FRAMOSTRAR, for the details in FRASPS; the two are not
    // on view together.
    EXPECT_EQ(visiveis(t, {"FRASPS", "FRAMOSTRAR", "LBLSPS"}), QStringList({"FRASPS", "LBLSPS"}));
    EXPECT_EQ(QStringList({t.LBLSPS->text(), t.LBLSTATUS->text(), t.LBLDETALHE->text(), t.LBLOUTPSE->text(),
                           t.LBLPROCESSOPSE->text()}),
              QStringList({"250", "EM REPARO", "O TECNICO REPARA O EQUIPAMENTO", "7001", "REPARAR EQUIPAMENTO"}));

    // a number typed: its own row, also when another status shares its text; keys other than
    // digits never reach the box
    digitar(t, "TXTNUMERO", "2a5-1,.");
    // The letter, the hyphen, the comma and the dot are dropped from "2a5-1,.", which leaves 251.
    EXPECT_EQ(t.TXTNUMERO->text(), "251");
    teclar(t, "TXTNUMERO", 13);
    // Status 250 comes first under the shared text, so reaching 251 proves that the lookup goes by
    // number. Its exit process, 7002, has no caption to show, hence the empty last item.
    EXPECT_EQ(QStringList({t.LBLSPS->text(), t.CMBSTATUS->text(), t.LBLDETALHE->text(), t.LBLOUTPSE->text(),
                           t.LBLPROCESSOPSE->text()}),
              QStringList({"251", "EM REPARO", "REPARO NO FORNECEDOR", "7002", ""}));

    // an inactive status is found by its number; a leading zero is read away
    t.TXTNUMERO->clear();
    // The text becomes a number before the search, so 0252 finds status 252, which the list of
    // active statuses does not offer.
    digitar(t, "TXTNUMERO", "0252");
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(t.LBLSPS->text(), "252");
    EXPECT_EQ(t.LBLSTATUS->text(), "REPARO ANTIGO");

    // a number without a status: the not-found text, code 0 and nothing of the last status
    t.TXTNUMERO->clear();
    digitar(t, "TXTNUMERO", "777");
    teclar(t, "TXTNUMERO", 13);
    // A number in range but unknown gives no message. The panel is rewritten with the not-found
    // text and 0, so that no detail of status 252 remains beside it.
    EXPECT_EQ(QStringList({t.CMBSTATUS->text(), t.LBLSPS->text(), t.LBLDETALHE->text(), t.LBLOUTPSE->text(),
                           t.LBLPROCESSOPSE->text()}),
              QStringList({QStringLiteral("NÃO OBTIDO-STR"), "0", "", "", ""}));

    // beyond 999: refused, the panel stays as it was
    teclar(t, "TXTNUMERO", 8);
    t.TXTNUMERO->clear();
    // A valid status is shown again first, so that the refusal of 1000 has something to leave
    // untouched: 250 with its exit process 7001.
    digitar(t, "TXTNUMERO", "250");
    teclar(t, "TXTNUMERO", 13);
    t.TXTNUMERO->clear();
    digitar(t, "TXTNUMERO", "1000");
    mensagens.esperar(QStringLiteral("O NUMERO INFORMADO E INVALIDO"));
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(t.LBLSPS->text(), "250");
    EXPECT_EQ(t.LBLOUTPSE->text(), "7001");
    // Enter on an empty box does nothing
    t.TXTNUMERO->clear();
    teclar(t, "TXTNUMERO", 13);
    EXPECT_EQ(t.LBLSPS->text(), "250");

    // what is typed in the dialog arrives in upper case
    digitar(t, "CMBSTATUS", "em");
    // The box still holds the text of status 250, so just the end of it is compared: the two
    // letters typed must be there in upper case.
    EXPECT_TRUE(t.CMBSTATUS->text().endsWith("EM")) << t.CMBSTATUS->text().toStdString();

    // CANCELAR, and any process chosen, return the lookup to its first view
    escolherTexto(t, "CMBSEL", "OUTRA AJUDA");
    EXPECT_EQ(t.LBLPROCESSO->text(), "SPS");
    EXPECT_EQ(visiveis(t, {"CMBTIPODESPS", "TXTNUMERO", "CMBSTATUS", "FRASPS", "FRAMOSTRAR"}),
              QStringList({"CMBTIPODESPS", "TXTNUMERO"}));
    escolherTexto(t, "CMBTIPODESPS", "SISTEMA");
    // A number typed but not confirmed must be cleared by CANCELAR as well, along with the type
    // chosen.
    digitar(t, "TXTNUMERO", "9");
    clicar(t, "BTCANCELAR");
    EXPECT_EQ(visiveis(t, {"CMBTIPODESPS", "TXTNUMERO", "CMBSTATUS", "FRASPS", "FRAMOSTRAR"}),
              QStringList({"CMBTIPODESPS", "TXTNUMERO"}));
    EXPECT_EQ(t.TXTNUMERO->text(), "");
    EXPECT_EQ(t.CMBTIPODESPS->text(), "");
}

TEST_F(TelaAjuda, WithoutItsProcedureTheDialogStillOpensOnItsStart)
{
    // Removes the procedure the dialog reads for its title and options, form 12 being the dialog
    // itself.
    executar("DELETE FROM meridano_doc_ast_procedimento WHERE CFS = 12");
    mensagens.esperar(NADA_LOCALIZADO);
    SIS_FRMAJUDA& t = Registro::tela<SIS_FRMAJUDA>();
    // The lookup that fails gives the same pair as an unknown status does: the not-found text and
    // the code 0.
    EXPECT_EQ(t.LBLSELECAO->text(), QStringLiteral("NÃO OBTIDO-STR"));
    EXPECT_EQ(t.LBLPRC->text(), "0");
    EXPECT_TRUE(itensCombo(t, "CMBSEL").isEmpty());
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    // The user must still be able to leave a dialog that has no options to offer.
    EXPECT_TRUE(t.BTSAIR->isVisibleTo(&t));
}

// ---------------------------------------------------------------------------------------------
// The documentation browser

class Navegador : public TelaAjuda {
protected:
    void SetUp() override
    {
        // The help fixture is prepared first. One printer is then installed, which serves both the
        // print dialog's answer and the sheet printed without a dialog.
        TelaAjuda::SetUp();
        impressoras.instalar({QStringLiteral("LASER-DEREC")});
    }

    // The browser as the help dialog's "Consulta Rapida" shows it.
    SIS_FRMAJUDA_CSTA_PSEPRC& peloAjuda()
    {
        clicar(Registro::tela<SIS_FRMAJUDA>(), "BTMANUALCONSULTARAPIDA");
        // The browser must be loaded by the click above, since porNome is dereferenced without a
        // test.
        return static_cast<SIS_FRMAJUDA_CSTA_PSEPRC&>(*Registro::porNome("SIS_FRMAJUDA_CSTA_PSEPRC"));
    }

    // The process mode with the tree chosen down to procedure 100.
    SIS_FRMAJUDA_CSTA_PSEPRC& procedimento100()
    {
        // The order of the choices matters: a level's list is filled by the choice made above it,
        // so BANCADA can be picked only after SERVIÇO, and the procedure only after BANCADA.
        SIS_FRMAJUDA_CSTA_PSEPRC& t = peloAjuda();
        escolherTexto(t, "CMBSEL", "CONSULTA PROCESSOS");
        escolherTexto(t, "CMBDOC_AST", QStringLiteral("SERVIÇO"));
        escolherTexto(t, "CMBDOC_TOPICO", "BANCADA");
        escolherTexto(t, "CMBDOC_PROCEDIMENTO", "BANCADA TECNICA");
        return t;
    }

    // Starts at row 1, so the captions in row 0 are left out and the result is empty when a search
    // finds nothing.
    static QStringList coluna(const Grade& g, int c)
    {
        QStringList r;
        for (int l = 1; l < g.Rows(); ++l) r << g.TextMatrix(l, c);
        return r;
    }
    static QStringList titulos(const Grade& g)
    {
        QStringList r;
        for (int c = 0; c < g.Cols(); ++c) r << g.TextMatrix(0, c);
        return r;
    }
    // The count panel: the total, statuses 1 and 11 and no status, each count and share.
    static QStringList painel(const SIS_FRMAJUDA_CSTA_PSEPRC& t)
    {
        // The counts are indexed by status number. For the whole table this reads 10, 2 and 20,00,
        // 5 and 50,00, 3 and 30,00: the three counts make up the total, and a share is text with a
        // decimal comma.
        return {t.LBLTOTAL_PSE->text(), t.LBLTOTAL[1]->text(), t.LBLPER[1]->text(), t.LBLTOTAL[11]->text(),
                t.LBLPER[11]->text(),   t.LBLTOTAL_SS->text(), t.LBLPER_SS->text()};
    }
    // Hides the list of the same name inherited from TelaAjuda, so BOTOES in the browser's tests
    // means the browser's own five buttons.
    static const std::initializer_list<const char*> BOTOES;
};

const std::initializer_list<const char*> Navegador::BOTOES = {"BTPESQUISAR", "BtImp", "BTEXCEL", "BTCANCELAR",
                                                              "BTSAIR"};

TEST_F(Navegador, ConsultaRapidaOpensTheBrowserOnItsStart)
{
    // Set to another value so that NAO, checked below, can only come from the browser's opening.
    G_OCIOSO = QStringLiteral("SIM");
    SIS_FRMAJUDA_CSTA_PSEPRC& t = peloAjuda();
    EXPECT_EQ(telas.aberturas().back().tela, "SIS_FRMAJUDA_CSTA_PSEPRC");
    EXPECT_EQ(t.windowTitle(), "CONSULTA DOS PROCESSOS -SISTEMA MERIDANO");
    EXPECT_EQ(G_FORM_ATUAL, "AJUDA M.PROCESSO");
    EXPECT_EQ(G_OCIOSO, "NAO");
    EXPECT_EQ(t.LBLCFS->text(), "135");
    EXPECT_EQ(t.LBLPRC->text(), "98135");
    EXPECT_EQ(itensCombo(t, "CMBSEL"), QStringList({"CONSULTA FORMULARIOS", "CONSULTA PROCESSOS"}));
    EXPECT_EQ(t.LBLAJUDA->text(), QStringLiteral("SELECIONE UMA DAS OPÇOES E TECLE ENTER"));
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), QList<int>{8});
    EXPECT_EQ(visiveis(t, BOTOES), QStringList({"BTSAIR"}));
    clicar(t, "BTSAIR");
    EXPECT_FALSE(Registro::porNome("SIS_FRMAJUDA_CSTA_PSEPRC"));
    // Closing the browser unloads just the browser; the dialog that opened it is still there to go
    // back to.
    EXPECT_TRUE(Registro::porNome("SIS_FRMAJUDA"));
}

// Covers the process mode in one run: the first counts, the tree, a search by procedure, then one
// with no filter and one by status.
TEST_F(Navegador, TheProcessModeCountsTheProcessesAndSearchesTheTreesChoice)
{
    SIS_FRMAJUDA_CSTA_PSEPRC& t = peloAjuda();
    escolherTexto(t, "CMBSEL", "CONSULTA PROCESSOS");
    EXPECT_EQ(t.LBLPSE->text(), "9994");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), QList<int>({0, 1}));
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    EXPECT_EQ(visiveis(t, BOTOES), QStringList({"BTCANCELAR", "BTSAIR"}));
    EXPECT_EQ(itensCombo(t, "CMBRELATORIO"), QStringList({QStringLiteral("PADRÃO"), "ESTATISTICA"}));
    EXPECT_EQ(t.CMBORDENAR->text(), "CODIGO");
    // the panel counts every active process as the table holds them
    const QString total = QString::number(contar("meridano_doc_pse_processo", "SIT_REG = 'E'"));
    EXPECT_EQ(t.LBLTOTAL_PSE->text(), total);
    // The statuses from 1 to 11 are compared with the table itself, so an unused one must show 0
    // and not stay blank. The cast is there because the labels are indexed by an unsigned size.
    for (long long k = 1; k <= 11; ++k)
        EXPECT_EQ(t.LBLTOTAL[static_cast<size_t>(k)]->text(),
                  QString::number(contar("meridano_doc_pse_processo", "SIT_REG = 'E' AND IDPSE = ?", {k})));
    EXPECT_EQ(painel(t), QStringList({"10", "2", "20,00", "5", "50,00", "3", "30,00"}));
    EXPECT_EQ(t.LBLpTOTALFORN->text(), "100 %");

    // the tree, level by level
    escolherTexto(t, "CMBDOC_AST", QStringLiteral("SERVIÇO"));
    EXPECT_EQ(t.LBLLAST->text(), "2");
    EXPECT_EQ(itensCombo(t, "CMBDOC_TOPICO"), QStringList({"BANCADA", "CONSULTAS"}));
    // BTPESQUISAR appears with the first choice of the tree; the levels below may be left open.
    EXPECT_EQ(visiveis(t, BOTOES), QStringList({"BTPESQUISAR", "BTCANCELAR", "BTSAIR"}));
    escolherTexto(t, "CMBDOC_TOPICO", "BANCADA");
    EXPECT_EQ(t.LBLTOP->text(), "20");
    escolherTexto(t, "CMBDOC_PROCEDIMENTO", "BANCADA TECNICA");
    EXPECT_EQ(t.LBLPRC->text(), "100");
    EXPECT_EQ(itensCombo(t, "CMBPROCESSOS"), QStringList({"ENCERRAR", "REPARAR", "TESTAR"}));

    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(t.TABGERAL->Tab(), 7);
    EXPECT_EQ(t.GRIDDADOS->Cols(), 16);
    EXPECT_EQ(titulos(*t.GRIDDADOS), QStringList({"PSE", "PROCESSO", "PRC", "PROCEDIMENTO", "TOP", "TOPICO", "AST",
                                                  "ASSUNTO", "CFS", "FORMULARIO", QStringLiteral("REVISÃO"), "CMS",
                                                  "MODULO", "SPSE", "DSIC", "STATUS DO PROCESSO"}));
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), QStringList({"1001", "1002", "1003"}));
    EXPECT_EQ(coluna(*t.GRIDDADOS, 10), QStringList({"01/10/2026", "01/10/2026", "01/10/2026"}));
    EXPECT_EQ(t.LBLITENSELECIONADOS->text(), "Foram selecionados >> 3 Items");
    EXPECT_EQ(visiveis(t, BOTOES), QStringList({"BTPESQUISAR", "BtImp", "BTEXCEL", "BTCANCELAR", "BTSAIR"}));
    // the panel now counts the rows found
    EXPECT_EQ(painel(t), QStringList({"3", "2", "66,67", "0", "0,00", "1", "33,33"}));

    // Cancel, the process mode again and a search: every active process, the procedure chosen
    // before filters nothing
    clicar(t, "BTCANCELAR");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    // The label goes from 100, the procedure chosen in the tree, back to the screen's own 98135,
    // so the next search cannot take the old choice from it.
    EXPECT_EQ(t.LBLPRC->text(), "98135");
    escolherTexto(t, "CMBSEL", "CONSULTA PROCESSOS");
    escolherAba(t, "TABGERAL", 1);
    escolherTexto(t, "CMBSTATUS_PROCESSO", "00%-IT-PROCESSO NOVO");
    // The status just chosen is erased again, so the search runs without a filter and lists the
    // ten active processes that the panel counted at the start.
    clicar(t, "BTAPAGASTUSPSE");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0),
              QStringList({"1001", "1002", "1003", "1011", "1012", "7001", "9000", "9976", "9989", "9994"}));

    // by caption, and with a status chosen
    escolherAba(t, "TABGERAL", 0);
    // The order is chosen on the first tab and the status on the second, and one search applies
    // both. The captions are compared this time because they are what the rows are sorted by.
    escolherTexto(t, "CMBORDENAR", "NOME");
    escolherAba(t, "TABGERAL", 1);
    escolherTexto(t, "CMBSTATUS_PROCESSO", "00%-IT-PROCESSO NOVO");
    EXPECT_EQ(t.LBLSTATUS_PSE->text(), "1");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 1), QStringList({"REPARAR", "TESTAR"}));
    EXPECT_EQ(painel(t), QStringList({"2", "2", "100,00", "0", "0,00", "0", "0,00"}));
}

TEST_F(Navegador, AChoiceThatFindsNothingWarnsAndHidesTheResult)
{
    SIS_FRMAJUDA_CSTA_PSEPRC& t = peloAjuda();
    escolherTexto(t, "CMBSEL", "CONSULTA PROCESSOS");
    escolherTexto(t, "CMBDOC_AST", "SISTEMA");
    escolherTexto(t, "CMBDOC_TOPICO", "AJUDA");
    escolherTexto(t, "CMBDOC_PROCEDIMENTO", "AJUDA DO SISTEMA");
    clicar(t, "BTPESQUISAR");
    // Kept after a search that found rows, to show at the end that a failed one leaves these
    // counts alone.
    const QStringList antes = painel(t);
    // a later choice takes the screen back to before the search
    escolherAba(t, "TABGERAL", 0);
    escolherTexto(t, "CMBPROCESSOS", "OUTRA AJUDA");
    EXPECT_EQ(t.LBLPSE_CSTA->text(), "9000");
    // A new choice makes the listed rows out of date, so the result tab goes and the print and
    // export buttons go with it.
    EXPECT_FALSE(t.TABGERAL->TabVisible(7));
    EXPECT_EQ(visiveis(t, BOTOES), QStringList({"BTPESQUISAR", "BTCANCELAR", "BTSAIR"}));
    escolherAba(t, "TABGERAL", 1);
    // Process 9000 does not have this status, so the two filters together find nothing.
    escolherTexto(t, "CMBSTATUS_PROCESSO", "00%-IT-PROCESSO NOVO");
    mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"),
                      OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
    clicar(t, "BTPESQUISAR");
    EXPECT_FALSE(t.TABGERAL->TabVisible(7));
    // One row is the header alone: the rows of the earlier search must not remain in the hidden
    // grid.
    EXPECT_EQ(t.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(visiveis(t, BOTOES), QStringList({"BTPESQUISAR", "BTCANCELAR", "BTSAIR"}));
    EXPECT_EQ(painel(t), antes);
}

TEST_F(Navegador, TheFormsRegistryModeListsTheFormsOfTheModuleChosen)
{
    SIS_FRMAJUDA_CSTA_PSEPRC& t = peloAjuda();
    escolherTexto(t, "CMBSEL", "CONSULTA FORMULARIOS");
    EXPECT_EQ(t.LBLPSE->text(), "9976");
    EXPECT_EQ(abasVisiveis(*t.TABGERAL), QList<int>{2});
    escolherTexto(t, "CMBMODULO_CFS", QStringLiteral("SERVIÇO"));
    EXPECT_EQ(t.LBLCODCMS->text(), "11");
    EXPECT_EQ(itensCombo(t, "CMBFORMULARIO_CFS"), QStringList({"RME", "RME DETALHE"}));
    // No form is chosen yet, so the module is the only filter and both of its forms are listed.
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(t.GRIDDADOS->Cols(), 12);
    EXPECT_EQ(titulos(*t.GRIDDADOS),
              QStringList({"CFS", "FORMULARIO", QStringLiteral("DT.REVISÃO"), "NOME DO FORMULARIO", "CMS", "MODULO",
                           "REV18", "REV19", "REV20", "REV21", "REV22", "STATUS MERIDANO"}));
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), QStringList({"141", "142"}));
    // Form 142 has no status, and it is listed all the same with an empty cell.
    EXPECT_EQ(coluna(*t.GRIDDADOS, 11), QStringList({"EM REPARO", ""}));
    // one form
    escolherAba(t, "TABGERAL", 2);
    escolherTexto(t, "CMBFORMULARIO_CFS", "RME DETALHE");
    EXPECT_EQ(t.LBLCODCFS->text(), "142");
    clicar(t, "BTPESQUISAR");
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), QStringList({"142"}));
    // cleared: every active form
    escolherAba(t, "TABGERAL", 2);
    clicar(t, "BTAPAGAR_CFS");
    clicar(t, "BTPESQUISAR");
    // Erasing the form also drops the module, so the list now includes forms outside module 11,
    // the dialog's 12 and the browser's 135 among them.
    EXPECT_EQ(coluna(*t.GRIDDADOS, 0), QStringList({"12", "135", "141", "142", "777"}));
}

// A list that fails to load is reported under the name of the list that failed (the two lists share
// their error code): neither name carries a stray quote nor names a list this screen has not.
TEST_F(Navegador, AFailingListIsReportedUnderTheCodeAndNameTheErrorLogKnowsBothListsBy)
{
    // One list to be made to fail: the table to take away, a name for the trace, and the steps
    // that bring the screen to the point where its search button can be clicked.
    struct Caso {
        const char* tabela;  // one only the list reads
        const char* lista;
        std::function<SIS_FRMAJUDA_CSTA_PSEPRC&()> escolher;
    } const casos[] = {
        {"meridano_doc_pse_processo_status", "processes",
         [this]() -> SIS_FRMAJUDA_CSTA_PSEPRC& { return procedimento100(); }},
        {"meridano18_modulo", "forms",
         [this]() -> SIS_FRMAJUDA_CSTA_PSEPRC& {
             SIS_FRMAJUDA_CSTA_PSEPRC& t = peloAjuda();
             escolherTexto(t, "CMBSEL", "CONSULTA FORMULARIOS");
             escolherTexto(t, "CMBMODULO_CFS", QStringLiteral("SERVIÇO"));
             return t;
         }},
    };
    // Installed before the searches, as it is what turns a failing one into the report expected
    // below.
    core::INSTALAR_RELATORIO_ERROS();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lista);
        // The screen is prepared while the table is still in place, so that the search is the
        // first thing to miss it.
        SIS_FRMAJUDA_CSTA_PSEPRC& t = c.escolher();
        const QString tabela = QString::fromLatin1(c.tabela);
        executar("RENAME TABLE " + tabela + " TO " + tabela + "_fora");
        // Puts the table back when the pass ends, by whichever way it ends: the destructor runs on
        // an exception too. Without it the table would stay renamed for whatever runs next.
        struct Volta {
            QString tabela;
            ~Volta() { executar("RENAME TABLE " + tabela + "_fora TO " + tabela); }
        } volta{tabela};
        // both lists store the one code and name, its leading apostrophe included
        mensagens.esperarRelatorioErro(1, "D147061", QStringLiteral("'CARREGAR_GRIDPENDENCIA"));
        // The reported error ends the program, which the tests see as this exception coming out of
        // the click.
        EXPECT_THROW(clicar(t, "BTPESQUISAR"), ProgramaEncerrado);
        // The exception alone would not show that the report came, so the expected message must
        // have been used up as well.
        EXPECT_TRUE(mensagens.consumido());
        // The click was cut short, so the screens are dropped here and the next pass starts from a
        // freshly loaded dialog and browser.
        Registro::descarregarTudo();
    }
}

TEST_F(Navegador, PrintingGivesOneJobPerCopyAndTheExportItsWorkbook)
{
    SIS_FRMAJUDA_CSTA_PSEPRC& t = procedimento100();
    clicar(t, "BTPESQUISAR");

    // a cancelled dialog prints nothing and keeps the print button
    impressoras.cancelarDialogo();
    // No success message is expected on this click. The button stays because nothing was printed;
    // after a real print it is hidden, as checked further down.
    clicar(t, "BtImp");
    EXPECT_TRUE(impressoras.documentos().empty());
    EXPECT_TRUE(t.BtImp->isVisibleTo(&t));

    // The user picks the printer and two copies. They come out as two documents of one page, not
    // as one document of two pages.
    impressoras.responderDialogo(QStringLiteral("LASER-DEREC"), 2);
    mensagens.esperar(QStringLiteral("Relatorios Impressos Com Sucesso !!!!"));
    clicar(t, "BtImp");
    EXPECT_EQ(t.G_ORDEM_RELATORIO, "AST+TOP+PRC");
    ASSERT_EQ(impressoras.documentos().size(), 2u);
    for (const auto& d : impressoras.documentos()) {
        ASSERT_EQ(d.paginas.size(), 1u);
        EXPECT_EQ(d.paginas[0].formato.orientacao, impressao::PAISAGEM);
        EXPECT_EQ(d.paginas[0].formato.papel, impressao::PAPEL_A4);
        const auto& p = d.paginas[0];
        // A printed line reads as pieces of position and text, so this one has RELPSE at 0 and the
        // page number at 195. It is taken from the end of the page because the footer is its last
        // line.
        EXPECT_EQ(p.texto(p.linhas() - 1), "0:RELPSE | 30:Versão.:1.01 | 195:Pág .: 1 ");
        EXPECT_EQ(p.texto(6), "1:PROCEDIMENTO .:100-BANCADA TECNICA");
    }
    EXPECT_FALSE(t.BtImp->isVisibleTo(&t));

    clicar(t, "BTEXCEL");
    ASSERT_EQ(documentosAbertos.size(), 1u);
    const FolhaXlsx f = lerXlsx(documentosAbertos[0]);
    // Compares the grid with the workbook as a whole; the cells checked after it fix the layout:
    // the title in row 1, the captions in row 3 and the data from row 4.
    EXPECT_TRUE(suporte::gradeInteiraNaPlanilha(*t.GRIDDADOS, documentosAbertos[0]));
    EXPECT_EQ(f.texto("B1"), "RELATORIO DEREC");
    EXPECT_EQ(f.texto("A3"), "PSE");
    EXPECT_EQ(f.texto("A4"), "1001");
    EXPECT_FALSE(t.BTEXCEL->isVisibleTo(&t));
}

// The process list longer than a sheet, as its search left the grid, exported at its button.
TEST_F(Navegador, AProcessListLongerThanASheetGoesWholeIntoTwoSheets)
{
    SIS_FRMAJUDA_CSTA_PSEPRC& t = procedimento100();
    clicar(t, "BTPESQUISAR");
    // Built from the grid after the search, so that the long list starts with the rows the search
    // found.
    const ListaLonga lista(*t.GRIDDADOS);
    FolhaXlsx inicio;
    // An ASSERT, because inicio is filled by this call and reading it after a failure would mean
    // nothing.
    ASSERT_TRUE(lista.exportadaPeloBotao(t, documentosAbertos, inicio));
    EXPECT_EQ(inicio.texto("A4"), "1001") << "the search's first row";
}

TEST_F(Navegador, ARightClickOnTheProcessTabPrintsTheChoiceSheetOnTheCurrentPrinter)
{
    SIS_FRMAJUDA_CSTA_PSEPRC& t = procedimento100();
    escolherTexto(t, "CMBPROCESSOS", "TESTAR");
    // The menu entry is chosen in advance, as the menu opens while the click below is being
    // handled.
    menus.escolher("MNU_SELECAO", "MNU_IMPRIMIR_SELECAO");
    QTabBar* barra = t.TABGERAL->tabBar();
    const QPoint ponto = barra->tabRect(0).center();
    // The right button is released over the middle of the first tab. The event goes to the tab bar
    // and not to the tab's page, and carries the point in both bar and screen coordinates.
    QMouseEvent soltar(QEvent::MouseButtonRelease, ponto, barra->mapToGlobal(ponto), Qt::RightButton, Qt::NoButton,
                       Qt::NoModifier);
    // sendEvent returns after the event has been handled, so the menu and the print job can be
    // checked without waiting.
    QApplication::sendEvent(barra, &soltar);
    relancarPendente();
    EXPECT_EQ(menus.mostrados(), std::vector<QString>{"MNU_SELECAO"});
    // This sheet goes to the current printer without asking, unlike the list printed by BtImp.
    EXPECT_EQ(impressoras.dialogosMostrados(), 0);
    ASSERT_EQ(impressoras.documentos().size(), 1u);
    const auto& p = impressoras.ultimo().paginas.at(0);
    // The choice sheet is upright, while the list, with its 16 columns, is printed across the
    // page.
    EXPECT_EQ(p.formato.orientacao, impressao::RETRATO);
    QStringList l;
    for (int i = 0; i < p.linhas(); ++i) l << p.texto(i);
    // The lines are checked by their index on the sheet, so a line added higher up in the layout
    // moves these numbers.
    EXPECT_EQ(l[8], "0:AST | 6:2");
    EXPECT_EQ(l[24], "0:PRC | 6:100");
    EXPECT_EQ(l[33], "0:PSE | 6:1002");
    EXPECT_EQ(l[34], "0:TESTAR");
    // the browser stays as it was
    EXPECT_EQ(t.LBLPSE_CSTA->text(), "1002");
    EXPECT_EQ(t.CMBPROCESSOS->text(), "TESTAR");
    // on another tab, or in the forms mode, no menu
    menus.limpar();
    QApplication::sendEvent(barra, &soltar);
    escolherTexto(t, "CMBSEL", "CONSULTA FORMULARIOS");
    QApplication::sendEvent(barra, &soltar);
    relancarPendente();
    EXPECT_EQ(menus.mostrados().size(), 1u);
}

}  // namespace
