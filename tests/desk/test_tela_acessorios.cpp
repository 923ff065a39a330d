// The calendar, the diary, the calculator and the HR desk as a user goes through them.

#include "acessorios_teste.h"

#include "desk/ADM_FRMRH_CENTRAL.h"
#include "desk/SIS_FRMCALCULADORA.h"
#include "desk/SIS_FRMCALENDARIO.h"
#include "desk/SIS_FRMDIARIO.h"
#include "desk/calculadora.h"
#include "desk/telas.h"

#include "core/ABERTURA.h"
#include "core/telas.h"

#include <QApplication>
#include <QScrollBar>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;

namespace {

// Fixture for the tests below. On top of the base fixture it registers the screens of both
// modules, so that they can be reached by type or by name, and starts from a main window and a
// session with a known user.
class TelasAcessorios : public acessorios_teste::Acessorios {
protected:
    // The base set-up runs first. The session is copied only after janelaPrincipal has run, so
    // putting it back changes USUARIO and keeps the rest. The HR desk later shows this name in its
    // "SUP ANA - 16/12/2026 - 09:30:00" label.
    void SetUp() override
    {
        acessorios_teste::Acessorios::SetUp();
        desk::REGISTRAR_TELAS();
        core::REGISTRAR_TELAS();
        janelaPrincipal("11");
        core::Sessao s = core::SESSAO();
        s.USUARIO = QStringLiteral("SUP ANA");
        core::DEFINIR_SESSAO(s);
    }

    // Returns the names whose controls are visible, in the order asked and not in screen order, so
    // the expected lists must follow the argument order. isVisibleTo(&t) asks whether the control
    // would show if the form did, so a form that is not on screen can be checked too. Each name
    // must exist on the form, as the result is dereferenced.
    static QStringList visiveis(const Form& t, std::initializer_list<const char*> nomes)
    {
        QStringList r;
        for (const char* n : nomes)
            if (t.controle(n)->isVisibleTo(&t)) r << n;
        return r;
    }
};

// ---------------------------------------------------------------------------------------------
// Calendar

TEST_F(TelasAcessorios, TheCalendarShowsTodayAndLaysOutTheMonthPicked)
{
    // Today is fixed before the calendar is first reached, because the tiles, the month shown, the
    // marked day and the range of years all come from it.
    G_DATA_HOJE = QStringLiteral("05/03/2004");
    auto& c = Registro::tela<desk::SIS_FRMCALENDARIO>();
    QStringList tiles;
    // One label holds one digit: 05/03/2004 is spread as 0 5, 0 3 and 2 0 0 4, leading zeros
    // included.
    for (const char* n : {"LBLDIA0", "LBLDIA1", "LBLMES0", "LBLMES1", "LBLANO0", "LBLANO1", "LBLANO2", "LBLANO3"})
        tiles << c.legenda(n);
    EXPECT_EQ(tiles, QStringList({"0", "5", "0", "3", "2", "0", "0", "4"}));
    EXPECT_EQ(c.LBLPROCESSO->text(), "INICIAR");
    // At the start the month and year are plain labels; their lists appear only once "CALENDARIO
    // DO MES" is chosen.
    EXPECT_EQ(visiveis(c, {"BTCANCELAR", "BTSAIR", "CMBMES", "CMBANO", "LBLMES", "LBLANO"}),
              QStringList({"BTSAIR", "LBLMES", "LBLANO"}));
    EXPECT_EQ(c.LBLAJUDA->text(), QStringLiteral("SELECIONE A OPÇÃO E SIGA A TELA DE AJUDA"));
    EXPECT_EQ(c.LBLSELECAO->text(), "CALENDARIO");
    // it opens on today's month
    EXPECT_EQ(c.LBLMES->text(), QStringLiteral("MARÇO"));
    EXPECT_EQ(c.LBLANO->text(), "2004");
    // The day labels are named by weekday column and row, counted from 0, and a week runs from
    // Monday (SE) to Sunday (DO).
    EXPECT_EQ(c.legenda("LBLSE0"), "1") << "1 March 2004 was a Monday";
    // today, Friday 5 March, is marked and no other day
    const auto marcadas = [&c] {
        // Goes through each weekday column and all its rows and collects every label in today's
        // colour, so a second marked day, or a mark left over from another month, makes the
        // comparison fail.
        QStringList r;
        for (const char* dia : {"SE", "TE", "QT", "QI", "SX", "SB", "DO"})
            for (int linha = 0; linha < desk::SEMANAS_CALENDARIO; ++linha) {
                const QString nome = QStringLiteral("LBL%1%2").arg(QLatin1String(dia)).arg(linha);
                if (c.controleComo<Rotulo>(nome)->BackColor() == desk::COR_HOJE) r << nome;
            }
        return r;
    };
    // 1 March 2004 is in the Monday column of row 0, so the 5th falls four columns on, on Friday
    // of the same row.
    EXPECT_EQ(c.legenda("LBLSX0"), "5");
    EXPECT_EQ(marcadas(), QStringList{"LBLSX0"});

    escolherTexto(c, "CMBSEL", "DATA ATUAL");
    EXPECT_EQ(c.LBLPROCESSO->text(), "SEL");
    EXPECT_EQ(visiveis(c, {"BTCANCELAR", "BTSAIR", "CMBMES", "CMBANO"}), QStringList({"BTCANCELAR", "BTSAIR"}));
    EXPECT_EQ(c.LBLAJUDA->text(), "CALENDARIO MERIDANO");

    // Chosen twice on purpose: filling the month and year lists must replace their items, not
    // append to them.
    for (int vez = 0; vez < 2; ++vez) escolherTexto(c, "CMBSEL", "CALENDARIO DO MES");
    EXPECT_EQ(c.LBLPROCESSO->text(), "INFORMAR");
    EXPECT_EQ(itensCombo(c, "CMBMES").size(), 12) << "entering again never doubles the lists";
    EXPECT_EQ(itensCombo(c, "CMBMES").first(), "JAMEIRO");
    const QStringList anos = itensCombo(c, "CMBANO");
    // Ten years either side of 2004, with 2004 itself: 1994 to 2014 makes 21.
    EXPECT_EQ(anos.size(), 21) << "the years around today's";
    EXPECT_EQ(anos.first(), "1994");
    EXPECT_EQ(anos.last(), "2014");
    EXPECT_EQ(c.CMBMES->text(), QStringLiteral("MARÇO")) << "the lists start on the month shown";
    EXPECT_EQ(c.CMBANO->text(), "2004");

    // Picking a year alone redraws the month; no button has to be pressed.
    escolherTexto(c, "CMBANO", "2005");
    EXPECT_EQ(c.legenda("LBLTE0"), "1") << "1 March 2005 was a Tuesday";
    // The mark depends on the whole date. March 2005 also has a 5th, but it must stay plain.
    EXPECT_EQ(marcadas(), QStringList()) << "today is not in March 2005";
    escolherTexto(c, "CMBMES", "ABRIL");
    EXPECT_EQ(c.CMBANO->text(), "2005") << "a month keeps the year";
    EXPECT_EQ(c.LBLMES->text(), "ABRIL");
    EXPECT_EQ(c.legenda("LBLSX0"), "1") << "1 April 2005 was a Friday";
    // Two picks are needed to return, and the grid passes through March 2005 on the way; the month
    // and year lists act independently of each other.
    escolherTexto(c, "CMBMES", QStringLiteral("MARÇO"));
    escolherTexto(c, "CMBANO", "2004");
    EXPECT_EQ(c.legenda("LBLSE0"), "1") << "1 March 2004 was a Monday";
    EXPECT_EQ(c.legenda("LBLDO0"), "7");
    // The Monday of row 4 is 1 + 4 * 7 = 29, so the 31st falls on the Wednesday and the cells
    // after it must be blank.
    EXPECT_EQ(c.legenda("LBLSE4"), "29");
    EXPECT_EQ(c.legenda("LBLQT4"), "31");
    EXPECT_EQ(c.legenda("LBLQI4"), "");
    escolherTexto(c, "CMBMES", "AGOSTO");
    escolherTexto(c, "CMBANO", "2004");
    // 1 August 2004 was a Sunday, so row 0 holds that single day. Monday the 2nd opens row 1, and
    // the 30th, 28 days later, lands in row 5. This is the case that needs all six rows, and it
    // also shows that cells before the 1st are blanked.
    EXPECT_EQ(c.legenda("LBLDO0"), "1");
    EXPECT_EQ(c.legenda("LBLSE0"), "") << "a month of six weeks goes on in the sixth row";
    EXPECT_EQ(c.legenda("LBLSE5"), "30");
    EXPECT_EQ(c.legenda("LBLTE5"), "31");
    escolherTexto(c, "CMBMES", QStringLiteral("MARÇO"));
    EXPECT_EQ(marcadas(), QStringList{"LBLSX0"}) << "today's month again";

    clicar(c, "BTCANCELAR");
    EXPECT_EQ(c.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(c.legenda("LBLSE0"), "1") << "back on today's month";
    EXPECT_EQ(visiveis(c, {"BTCANCELAR", "CMBMES", "CMBANO"}), QStringList());
    // The exit button unloads the form, so the check asks the Registro and does not go through c.
    clicar(c, "BTSAIR");
    EXPECT_FALSE(Registro::carregada<desk::SIS_FRMCALENDARIO>());
}

// ---------------------------------------------------------------------------------------------
// Diary

TEST_F(TelasAcessorios, TheDiaryIsAFrameWithTwoButtons)
{
    auto& d = Registro::tela<desk::SIS_FRMDIARIO>();
    // Asks about the whole row of buttons, so one that appears by mistake is caught as well as one
    // that goes missing.
    const auto botoes = [&d] {
        return visiveis(d, {"BTANOTAR", "BtAlterar", "BTENVIAR", "BTCANCELAR", "BTARQUIVAR", "BtExcluir", "BTLER",
                            "BtImp", "BTAJUDA", "BTSAIR"});
    };
    EXPECT_EQ(botoes(), QStringList({"BTAJUDA", "BTSAIR"}));
    EXPECT_EQ(d.size(), QSize(px(12045), px(7455)));
    EXPECT_TRUE(d.GRIDDADOS->isVisibleTo(&d));
    EXPECT_FALSE(d.TABGERAL->isVisibleTo(&d));
    EXPECT_EQ(d.LBLAJUDA->text(), QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGLA A TELA DE AJUDA"));
    EXPECT_EQ(G_FORM_ATUAL, "DIARIO");
    escolherTexto(d, "CMBSEL", "COMPROMISSOS");
    // no help of its own: the user is told so
    mensagens.esperar(plataforma::ui::MSG_NAO_DISPONIVEL, plataforma::ui::OK_SOMENTE | plataforma::ui::INFORMACAO,
                      plataforma::ui::TITULO_NAO_DISPONIVEL);
    // The expected message is set up before the click because the click itself raises it;
    // consumido() then confirms that it was shown.
    clicar(d, "BTAJUDA");
    EXPECT_TRUE(mensagens.consumido());
    // Neither the choice of "COMPROMISSOS" nor the help button may move the diary out of its
    // starting state or open another screen.
    EXPECT_EQ(d.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(botoes(), QStringList({"BTAJUDA", "BTSAIR"}));
    EXPECT_TRUE(telas.aberturas().empty());
    clicar(d, "BTSAIR");
    EXPECT_FALSE(Registro::carregada<desk::SIS_FRMDIARIO>());
}

// The agenda's "AG.DIARIA" opens the diary centred over the agenda.
TEST_F(TelasAcessorios, TheDiaryOpensOverTheAgenda)
{
    auto& agenda = Registro::telaPorNome("SIS_FRMAGENDA");
    agenda.show();
    // Moving the agenda to a known place makes the check below depend on the agenda's position.
    agenda.move(60, 40);
    clicar(agenda, "BTAGCOMPR");
    // An assertion, not an expectation, since the next line reads the first element.
    ASSERT_EQ(telas.aberturas().size(), 1u);
    EXPECT_EQ(telas.aberturas()[0].tela, "SIS_FRMDIARIO");
    const Form& d = *Registro::porNome(QStringLiteral("SIS_FRMDIARIO"));
    // (the diary is as wide as the test's screen: across, the screen holds it where it can)
    EXPECT_NEAR(d.frameGeometry().center().y(), agenda.frameGeometry().center().y(), 1);
}

// The buttons these screens keep without an action in this version say so when pressed,
// rather than nothing.
TEST_F(TelasAcessorios, TheButtonsWithoutAnActionSaySo)
{
    struct Caso {
        const char* tela;
        const char* botao;
        // BtImp is hidden until the calculator has a total, so its case first works out 1 + 2 =.
        // The other buttons can be pressed as soon as the screen shows.
        std::vector<const char*> antes;  // what the user presses first (the print follows a total)
    };
    const Caso casos[] = {
        {"SIS_FRMCALCULADORA", "BTAJUDA", {}},
        {"SIS_FRMCALCULADORA", "BtImp", {"BT1", "BTSOMAR", "BT2", "BTIGUAL"}},
        {"SIS_FRMAGENDA", "BTAJUDA", {}},
        {"SIS_FRMAGENDA", "BTAGENDA", {}},
    };
    for (const Caso& c : casos) {
        // Names the screen and button in any failure, as all the cases share the same lines.
        SCOPED_TRACE(std::string(c.tela) + " " + c.botao);
        Form& t = Registro::telaPorNome(QString::fromLatin1(c.tela));
        t.show();
        for (const char* b : c.antes) clicar(t, b);
        mensagens.esperar(MSG_NAO_DISPONIVEL, OK_SOMENTE | INFORMACAO, TITULO_NAO_DISPONIVEL);
        clicar(t, c.botao);
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_TRUE(telas.aberturas().empty());
        // The calculator appears in two cases, and unloading keeps what one case did out of the
        // next.
        t.Unload();
    }
}

// ---------------------------------------------------------------------------------------------
// Calculator

TEST_F(TelasAcessorios, TheCalculatorFromTheMainMenuAddsOnItsTape)
{
    clicar(Registro::tela<core::ABERTURA>(), "MNU_CALCULADORA");
    ASSERT_EQ(telas.aberturas().size(), 1u);
    EXPECT_EQ(telas.aberturas()[0].tela, "SIS_FRMCALCULADORA");
    // telaPorNome returns a plain Form, and static_cast checks nothing at run time, so the name
    // and the type must agree.
    auto& c = static_cast<desk::SIS_FRMCALCULADORA&>(Registro::telaPorNome("SIS_FRMCALCULADORA"));
    EXPECT_EQ(c.LBLCFS->text(), "97");
    EXPECT_EQ(c.LBLSELECAO->text(), "CALCULADORA");
    EXPECT_EQ(visiveis(c, {"BTCIENTIFICA", "BTFINANCEIRA", "BtImp", "FRA1", "FRASUBTOTAL", "FRATOTAL"}),
              QStringList({"BTCIENTIFICA", "BTFINANCEIRA", "FRA1", "FRASUBTOTAL"}));

    // 10 / 4 / : the second operator works out the pending division, 2,5, shows it as the subtotal
    // and leaves a new division waiting for its divisor.
    for (const char* k : {"BT1", "BT0", "BTDIVIDIR", "BT4", "BTDIVIDIR"}) clicar(c, k);
    EXPECT_EQ(c.LBLSUBTOTAL->text(), "2,5");
    EXPECT_EQ(c.LBLOPERACAO->text(), "DIVIDINDO VALORES");
    EXPECT_EQ(c.FRA1->title(), "DIVIDIR");
    clicar(c, "BT2");
    EXPECT_EQ(c.LBLT->text(), "2");
    clicar(c, "BTIGUAL");
    EXPECT_EQ(c.LBLTOTAL->text(), "1,25");
    // The first entry takes the sign of the operator pressed after it, hence "/10". The second
    // operator writes the subtotal block, and the 2,5 is repeated under the rule as the start of
    // the next step: 2,5 / 2 = 1,25.
    EXPECT_EQ(c.LSTBOX1->linhas(), QStringList({"/10", "/4", "SUBTOTAL ", "2,5", "------------------", "", "2,5", "/2",
                                                "=1,25", "TOTAL >> ", "1,25"}));
    // A total swaps the frames: the entry and subtotal frames go, while the total and the print
    // button come.
    EXPECT_EQ(visiveis(c, {"BtImp", "FRA1", "FRASUBTOTAL", "FRATOTAL"}), QStringList({"BtImp", "FRATOTAL"}));

    mensagens.esperar("PARA INICIAR UM NOVO CALCULO TECLE LIMPAR");
    // With a total standing, a digit is answered with the message; the calculator has to be
    // cleared before a new sum is typed.
    clicar(c, "BT7");
    clicar(c, "BTLIMPA");
    EXPECT_EQ(c.LSTBOX1->ListCount(), 0);
    EXPECT_EQ(visiveis(c, {"FRA1", "FRASUBTOTAL", "FRATOTAL"}), QStringList({"FRA1", "FRASUBTOTAL"}));

    // an entry that does not fit: "ERRO" until LIMPA
    for (int i = 0; i < 20; ++i) clicar(c, "BT9");
    // The entry is judged when the operator takes it, and from then on a digit, an operator and
    // "=" all leave "ERRO" in place.
    clicar(c, "BTSOMAR");
    EXPECT_EQ(c.LBLT->text(), "ERRO");
    for (const char* k : {"BT5", "BTSOMAR", "BTIGUAL"}) clicar(c, k);
    EXPECT_EQ(c.LBLT->text(), "ERRO");
    clicar(c, "BTLIMPA");
    EXPECT_EQ(c.LBLT->text(), "");

    // "SOM" and "VOZ" change colour each on its own; "A&JUDA" changes nothing and says it has no
    // action in this version
    clicar(c, "BTSOM");
    EXPECT_EQ(c.corTecla(c.BTSOM), desk::COR_TECLA_LIGADA);
    EXPECT_EQ(c.corTecla(c.BTVOZ), desk::COR_TECLA_DESLIGADA);
    // A second press switches the key off again.
    clicar(c, "BTSOM");
    EXPECT_EQ(c.corTecla(c.BTSOM), desk::COR_TECLA_DESLIGADA);
    mensagens.esperar(MSG_NAO_DISPONIVEL, OK_SOMENTE | INFORMACAO, TITULO_NAO_DISPONIVEL);
    clicar(c, "BTAJUDA");
    EXPECT_EQ(c.LBLT->text(), "");
    mensagens.esperar("EM BREVE EM DESENVOLVIMENTO AGUARDE NAS PROXIMAS VERSOES !!!!!");
    clicar(c, "BTCIENTIFICA");
    mensagens.esperar("EM CONSTRUCAO ,NA PROXIMA VERSAO");
    clicar(c, "BTMUDAR");

    // "." starts the decimal part; the keyboard's keys work as the buttons, the comma as the point
    for (const char* k : {"BT1", "BTPONTO", "BT5", "BTSOMAR", "BT1", "BTIGUAL"}) clicar(c, k);
    EXPECT_EQ(c.LBLTOTAL->text(), "2,5");
    clicar(c, "BTLIMPA");
    // Every character is sent to BT0, so it is the character that decides what happens, not the
    // button that receives it.
    for (char k : QByteArray("2,5+1=")) teclar(c, "BT0", k);
    EXPECT_EQ(c.LBLTOTAL->text(), "3,5");
    // There is no subtotal block here: only one operator comes before "=", and the block is
    // written from the second one on.
    EXPECT_EQ(c.LSTBOX1->linhas(), QStringList({"+2,5", "+1", "=3,5", "TOTAL >> ", "3,5"}));
    // a total carried on: "+ 3 =" adds to it, Enter as "="
    teclar(c, "BT0", '+');
    // Unlike a digit pressed straight after a total, an operator takes the total as its first
    // value: 3,5 + 3 = 6,5.
    teclar(c, "BT0", '3');
    teclar(c, "BT0", 13);
    EXPECT_EQ(c.LBLTOTAL->text(), "6,5");
    // Escape empties the tape, as LIMPA does.
    teclar(c, "BT0", 27);
    EXPECT_EQ(c.LSTBOX1->ListCount(), 0);

    // a division by zero says so and keeps the tape; the next divisor goes on
    for (char k : QByteArray("5/0")) teclar(c, "BT0", k);
    mensagens.esperar(QStringLiteral("NÃO É POSSÍVEL DIVIDIR POR ZERO - INFORME OUTRO DIVISOR"));
    teclar(c, "BT0", 13);
    // The refused zero is not written to the tape, and the division stays pending, so typing 2 and
    // "=" gives 5 / 2 = 2,5.
    EXPECT_EQ(c.LSTBOX1->linhas(), QStringList({"/5"}));
    EXPECT_EQ(c.LBLTOTAL->text(), "");
    EXPECT_EQ(c.LBLOPERACAO->text(), "DIVIDINDO VALORES");
    EXPECT_EQ(visiveis(c, {"FRA1", "FRATOTAL"}), QStringList({"FRA1"}));
    for (char k : QByteArray("2=")) teclar(c, "BT0", k);
    EXPECT_EQ(c.LBLTOTAL->text(), "2,5");
}

// A tape long enough for its scroll bar still holds its rule of hyphens whole at its bold 24 points:
// no scroll bar across it.
TEST_F(TelasAcessorios, TheCalculatorsTapeHoldsItsRuleBesideItsScrollBar)
{
    auto& c = static_cast<desk::SIS_FRMCALCULADORA&>(Registro::telaPorNome("SIS_FRMCALCULADORA"));
    // isVisible() on the scroll bars is true only when the window itself is shown.
    c.show();
    clicar(c, "BT5");
    for (int i = 0; i < 6; ++i)
        for (const char* k : {"BTSOMAR", "BT3"}) clicar(c, k);
    // Closes the last 3, so its subtotal block, with the rule, is on the tape too.
    clicar(c, "BTSOMAR");
    // Without the rule on the tape the horizontal check would pass while proving nothing.
    ASSERT_TRUE(c.LSTBOX1->linhas().contains(desk::Calculadora::REGUA));
    // Lets pending layout and paint events run, so the scroll bars match the final tape before
    // they are read.
    QApplication::processEvents();
    EXPECT_TRUE(c.LSTBOX1->verticalScrollBar()->isVisible()) << "the tape is longer than the list";
    EXPECT_FALSE(c.LSTBOX1->horizontalScrollBar()->isVisible()) << "the rule is wider than the list beside the bar";
    EXPECT_LE(c.LSTBOX1->x() + c.LSTBOX1->width(), c.width()) << "within the window";
}

// ---------------------------------------------------------------------------------------------
// HR desk

TEST_F(TelasAcessorios, TheHrDeskChecksAndStoresAJustification)
{
    clicar(Registro::tela<core::ABERTURA>(), "BTCTRAL_RH");
    auto& t = static_cast<desk::ADM_FRMRH_CENTRAL&>(Registro::telaPorNome("ADM_FRMRH_CENTRAL"));
    const auto botoes = [&t] {
        return visiveis(t, {"BTJUSTIFICATIVA", "BtConcluir", "BTCANCELAR", "BTAJUDA", "BTSAIR"});
    };
    // Lists the numbers of the tabs that can be seen. The desk shows one at a time: tab 8 at the
    // start and tab 0 for a justification.
    const auto abas = [&t] {
        QStringList r;
        for (int i = 0; i < t.TABGERAL->Tabs(); ++i)
            if (t.TABGERAL->TabVisible(i)) r << QString::number(i);
        return r;
    };
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(abas(), QStringList({"8"}));
    EXPECT_EQ(botoes(), QStringList({"BTJUSTIFICATIVA", "BTAJUDA", "BTSAIR"}));

    // another process redraws the start
    escolherTexto(t, "CMBSEL", "CONSULTA RH");
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");

    // The button does the same as picking the process from the list, and sets the list to match.
    clicar(t, "BTJUSTIFICATIVA");
    EXPECT_EQ(t.LBLPROCESSO->text(), "JUSTIFICAR");
    EXPECT_EQ(t.CMBSEL->text(), "JUSTIFICATIVA DE ATRASO");
    EXPECT_EQ(abas(), QStringList({"0"}));
    EXPECT_EQ(t.TABGERAL->Tab(), 0);
    // BtConcluir is still held back here; it is on offer further down, once a type and a reason
    // are set.
    EXPECT_EQ(botoes(), QStringList({"BTCANCELAR", "BTAJUDA", "BTSAIR"}));
    EXPECT_EQ(t.LBLCF->text(), "501");
    EXPECT_EQ(t.LBLFUNCIONARIO->text(), "ANA SOUZA");
    // Stays "Novo" until the record is stored, when the label takes the number of the new row.
    EXPECT_EQ(t.LBLnJRH->text(), "Novo");
    // Today is 16/12/2026 for this test, which makes 17/12 below a future date and 15/12 an
    // accepted one.
    EXPECT_EQ(t.LBLFC_DT_HR_EM->text(), "SUP ANA - 16/12/2026 - 09:30:00");
    EXPECT_EQ(itensCombo(t, "CMBTIPO_JUSTIFICATIVA"), QStringList({"ATRASO", "FALTA", "OUTROS"}));
    EXPECT_EQ(itensCombo(t, "CMBCOMPROVANTE"), QStringList({"SIM", QStringLiteral("NÃO")}));

    escolherTexto(t, "CMBTIPO_JUSTIFICATIVA", "ATRASO");
    // The reasons listed depend on the type, so a type must be chosen first.
    EXPECT_EQ(itensCombo(t, "CMBMOTIVO"), QStringList({"OUTROS", "TRANSITO"}));
    EXPECT_TRUE(t.CMBMOTIVO->isEnabled());
    escolherTexto(t, "CMBMOTIVO", "TRANSITO");
    // Choosing a reason copies its text into the justification; changing to the type "OUTROS"
    // empties it again, as checked below.
    EXPECT_EQ(t.TXTJUSTIFICATIVA->text(), "TRANSITO");
    // type 3: the reason "OUTROS" locked, with its own code under that type
    escolherTexto(t, "CMBTIPO_JUSTIFICATIVA", "OUTROS");
    EXPECT_EQ(t.CMBMOTIVO->text(), "OUTROS");
    EXPECT_FALSE(t.CMBMOTIVO->isEnabled());
    EXPECT_EQ(t.LBLMotJRH->text(), "30");
    EXPECT_EQ(t.TXTJUSTIFICATIVA->text(), "");
    EXPECT_EQ(botoes(), QStringList({"BtConcluir", "BTCANCELAR", "BTAJUDA", "BTSAIR"}));
    // The reason is already settled and locked for this type, so the focus goes on to the date.
    EXPECT_EQ(t.controleComFoco(), t.MSKDT_OJRH);

    // a date after today is refused when the box is left (here by Concluir), and Concluir warns
    digitar(t, "MSKDT_OJRH", "1a7122026");
    EXPECT_EQ(t.MSKDT_OJRH->text(), "17/12/2026");
    mensagens.esperar(
        QStringLiteral("O DATA INFORMADA NÃO E VALIDA E UMA DATA FUTURA ,PARA ESTE TIPO DE CADASTRO NÃO E PERMITIDA"));
    mensagens.esperar(QStringLiteral("Informação Obrigatoria Ausente !! Data da Ocorrencia !! não Foi Informado * "
                                     "Informação Obrigatorio!,Por Favor Informe a Informação Solicitada"),
                      OK_SOMENTE | EXCLAMACAO, QStringLiteral("Erro de Validação - Anote o Erro .: 005 - Usuario"));
    // One click raises both messages in this order. Leaving the date box refuses the future date
    // and empties it, then the check made by Concluir finds no date, returns the focus there and
    // stores nothing.
    clicar(t, "BtConcluir");
    EXPECT_EQ(t.MSKDT_OJRH->text(), "__/__/____");
    EXPECT_EQ(t.controleComFoco(), t.MSKDT_OJRH);
    EXPECT_EQ(contar("rh_justificativa"), 0);

    digitar(t, "MSKDT_OJRH", "15122026");
    // Enter moves on to the next field.
    teclar(t, "MSKDT_OJRH", 13);
    EXPECT_EQ(t.controleComFoco(), t.CMBCOMPROVANTE);
    escolherTexto(t, "CMBCOMPROVANTE", "SIM");
    // Typed in lower case and stored in capitals.
    digitar(t, "TXTJUSTIFICATIVA", "reuniao externa");
    clicar(t, "BtConcluir");
    const auto rs = consultar("SELECT * FROM rh_justificativa");
    // The fields of the row are read next, so the test stops here unless there is exactly one.
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["IDtJRH"].inteiro(), 3);
    EXPECT_EQ(rs["MotJRH"].inteiro(), 30);
    EXPECT_EQ(rs["DT_OJRH"].data(), QDate(2026, 12, 15));
    EXPECT_EQ(rs["COMPROVANTE"].texto(), "SIM");
    EXPECT_EQ(rs["JUSTIFICATIVA"].texto(), "REUNIAO EXTERNA");
    EXPECT_EQ(rs["CF"].inteiro(), 501);
    // The user who recorded it (11, from SetUp) is stored apart from the employee concerned (501).
    EXPECT_EQ(rs["CUS"].inteiro(), 11);
    EXPECT_EQ(t.LBLnJRH->text(), rs["nJRH"].texto());
    EXPECT_EQ(t.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(abas(), QStringList({"8"}));
    EXPECT_EQ(t.TABGERAL->Tab(), 8);
}

TEST_F(TelasAcessorios, TheHrDeskWarnsForAReasonWithoutCodeAndShowsNoEmployeeForAUserWithout)
{
    auto& t = Registro::tela<desk::ADM_FRMRH_CENTRAL>();
    clicar(t, "BTJUSTIFICATIVA");
    // The label must be filled first, or finding it empty for user 12 would prove nothing about
    // stale text.
    ASSERT_EQ(t.LBLCF->text(), "501");
    clicar(t, "BTCANCELAR");
    // user 12's party has no employee row: neither label keeps ANA's
    janelaPrincipal("12");
    // The form stays loaded while the user changes, so entering the process has to look the
    // employee up again and clear both labels when there is none.
    clicar(t, "BTJUSTIFICATIVA");
    EXPECT_EQ(t.LBLCF->text(), "");
    EXPECT_EQ(t.LBLFUNCIONARIO->text(), "");

    // a reason of the type's list without a code: the check of the reason
    executar(
        "INSERT INTO rh_justificativa_motivo (MotJRH, MOTIVO_JUSTIFICATIVA, IDtJRH, SIT_REG) VALUES "
        "('X', 'SEM CODIGO', 2, 'E')");
    const QString titulo = QStringLiteral("Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario");
    // The wording is shared by the missing-field warnings and only the field's name changes. It is
    // read as Latin-1, so the name must not be passed as UTF-8 with accents.
    const auto aviso = [](const char* campo) {
        return QStringLiteral("Informação Obrigatoria Ausente !! ") + QString::fromLatin1(campo) +
               QStringLiteral(
                   " !! não Foi Informado * Informação Obrigatorio!,Por Favor Informe a Informação Solicitada");
    };
    escolherTexto(t, "CMBTIPO_JUSTIFICATIVA", "FALTA");
    escolherTexto(t, "CMBMOTIVO", "SEM CODIGO");
    // A past date, so the date check has nothing to report and the one warning comes from the
    // reason.
    digitar(t, "MSKDT_OJRH", "10122026");
    mensagens.esperar(aviso("Motivo da Justificativa"), OK_SOMENTE | EXCLAMACAO, titulo);
    clicar(t, "BtConcluir");
    // The refused reason is put first in the tab order; the process stays open and no row is
    // written.
    EXPECT_EQ(t.TabIndex("CMBMOTIVO"), 0);
    EXPECT_EQ(t.LBLPROCESSO->text(), "JUSTIFICAR");
    EXPECT_EQ(contar("rh_justificativa"), 0);
}

}  // namespace
