// The screens' runtime: message boxes, the registry, control events, keys, focus, the error
// trap and the end of the program.

#include "support/suporte.h"

#include "platform/aparencia.h"
#include "platform/cp1252.h"
#include "platform/fontes.h"
#include "platform/passo_codigo.h"
#include "platform/texto.h"

#include <QApplication>
#include <QFontInfo>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

#include <functional>

#include <gtest/gtest-spi.h>

using namespace plataforma;
using namespace plataforma::ui;

namespace {

int g_cargas = 0;

class TelaTeste : public Form {
public:
    TelaTeste() : Form("SIS_FRMTESTE")
    {
        LBLCUS = criar<Rotulo>("LBLCUS");
        LBLPROCESSO = criar<Rotulo>("LBLPROCESSO");
        LBLPROCESSO->hide();
        TXTNOME = criar<CaixaTexto>("TXTNOME");
        TXTSENHA = criar<CaixaTexto>("TXTSENHA");
        CMBSEL = criar<Combo>("CMBSEL");
        OPTA = criar<Opcao>("OPTA");
        OPTB = criar<Opcao>("OPTB");
        CHKX = criar<Marcador>("CHKX");
        BtSalvar = criar<Botao>("BtSalvar");
        BtSair = criar<Botao>("BtSair");
        FRADADOS = criar<Moldura>("FRADADOS");
        TXTDADO = criar<CaixaTexto>("TXTDADO", 0, 0, 0, 0, FRADADOS);
        BtDado = criar<Botao>("BtDado", 0, 0, 0, 0, FRADADOS);
        MNU_ARQUIVO = menu("MNU_ARQUIVO", "ARQUIVO");
        MNU_ABRIR = menu("MNU_ABRIR", "ABRIR", MNU_ARQUIVO);
        MNU_ABRIR->Click = [this] { eventos << "MNU_ABRIR_Click"; };
        BtDado->Click = [this] { eventos << "BtDado_Click"; };
        // a handler without a trap of its own
        TXTDADO->KeyPress = [](int& k) {
            if (k == '!') throw ErroExecucao(5, "Invalid procedure call or argument");
        };
        TIM_A = criar<Temporizador>("TIM_A");

        TXTNOME->Change = [this] { eventos << "TXTNOME_Change"; };
        TXTNOME->LostFocus = [this] { eventos << "TXTNOME_LostFocus"; };
        TXTSENHA->KeyPress = [](int& k) {
            if (k == 44 || k == 46) k = 0;  // comma and point are refused
        };
        CMBSEL->Click = [this] { eventos << "CMBSEL_Click"; };
        OPTA->Click = [this] { eventos << "OPTA_Click"; };
        OPTB->Click = [this] { eventos << "OPTB_Click"; };
        CHKX->Click = [this] { eventos << "CHKX_Click"; };
        BtSalvar->Click = [this] { BtSalvar_Click(); };
        BtSair->Click = [this] { trap("K-0999-00002", "BtSair_Click", [this] { Unload(); }); };
        TIM_A->Timer = [this] {
            ++ticks;
            TIM_A->tick();  // a tick never runs inside itself
        };
    }

    void Form_Load() override
    {
        ++g_cargas;
        LBLPROCESSO->setText("INICIAR");
    }

    void Form_KeyPress(int& k) override { k = cp1252::maiuscula(k); }

    void BtSalvar_Click()
    {
        trap("K-0999-00001", "BtSalvar_Click", [this] {
            eventos << "BtSalvar_Click";
            if (TXTNOME->text() == "ERRO") throw ErroExecucao(13, "Type mismatch");
        });
    }

    Rotulo* LBLCUS;
    Rotulo* LBLPROCESSO;
    CaixaTexto* TXTNOME;
    CaixaTexto* TXTSENHA;
    Combo* CMBSEL;
    Opcao* OPTA;
    Opcao* OPTB;
    Marcador* CHKX;
    Botao* BtSalvar;
    Botao* BtSair;
    Moldura* FRADADOS;
    CaixaTexto* TXTDADO;
    Botao* BtDado;
    ItemMenu* MNU_ARQUIVO;
    ItemMenu* MNU_ABRIR;
    Temporizador* TIM_A;
    QStringList eventos;
    int ticks = 0;
};

using Ui = suporte::Teste;

TEST_F(Ui, TheLayoutsFontsAreDrawnInTheirInstalledMatesAndQtsOwnTextsSpeakPortuguese)
{
    // the forms' font and the printouts' fonts each in the metric-compatible font the install
    // script brings, found on this machine (a missing font would fall back to a wider one)
    struct Caso {
        const char* nome;
        const char* familia;
    };
    const Caso casos[] = {{"MS Sans Serif", "Liberation Sans"},
                          {" arial ", "Liberation Sans"},
                          {"Times New Roman", "Liberation Serif"},
                          {"COURIER NEW", "Liberation Mono"}};
    for (const Caso& c : casos) {
        EXPECT_EQ(fontes::familiaReal(QString::fromLatin1(c.nome)), QString::fromLatin1(c.familia)) << c.nome;
        EXPECT_EQ(QFontInfo(fontes::fonte(QString::fromLatin1(c.nome), 10)).family(), QString::fromLatin1(c.familia))
            << c.nome;
    }
    EXPECT_EQ(fontes::familiaReal(QStringLiteral("Tahoma")), QStringLiteral("Tahoma"));  // outside the map
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), 8.25);
    // Qt's print dialog and standard buttons
    ASSERT_TRUE(traducoesCarregadas());
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Imprimir"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
}

// A message box stands over the window that raised it, whole on the screen: never in the middle of
// a large screen far from a small window.
TEST_F(Ui, AMessageBoxIsCentredOnTheWindowThatRaisedItAndStaysOnTheScreen)
{
    const QRect area(0, 0, 1920, 1080);
    const QSize caixa(400, 150);
    struct Caso {
        QRect janela;
        QPoint esperado;
    };
    const Caso casos[] = {
        {QRect(0, 0, 800, 600), QPoint(200, 225)},        // the program's 800-pixel window at the top left
        {QRect(1000, 300, 800, 600), QPoint(1200, 525)},  // a window moved to the right
        {QRect(-300, -100, 500, 300), QPoint(0, 0)},      // partly off the screen: the box stays whole
        {QRect(1700, 1000, 400, 200), QPoint(1520, 930)},
        {QRect(), QPoint(760, 465)},  // no window: the middle of the screen
    };
    for (const Caso& c : casos) EXPECT_EQ(posicaoCaixa(c.janela, caixa, area), c.esperado) << c.janela.x();

    // the window a box belongs to: the screen shown last that is still on screen
    TelaTeste& t = tela<TelaTeste>();
    t.show();
    EXPECT_EQ(Form::janelaAtual(), &t);
    t.hide();
    EXPECT_NE(Form::janelaAtual(), &t);
}

TEST_F(Ui, ScriptedYesNoBoxIsAnsweredAndRecordedExactly)
{
    mensagens.esperar("DESEJA SAIR ?", SIM_NAO, "ATENÇÃO", RESP_NAO);
    mensagens.esperar("FEITO", OK_SOMENTE | INFORMACAO);
    EXPECT_EQ(mensagem("DESEJA SAIR ?", SIM_NAO, "ATENÇÃO"), RESP_NAO);
    EXPECT_EQ(mensagem("FEITO", INFORMACAO), RESP_OK);
    ASSERT_EQ(mensagens.mostradas().size(), 2u);
    EXPECT_EQ(mensagens.mostradas()[1].titulo, "MERIDANO 18.0");  // no title: the application's
    EXPECT_EQ(mensagens.mostradas()[1].icone(), INFORMACAO);
}

TEST_F(Ui, UnscriptedOrDifferentBoxFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            try {
                mensagem("NINGUÉM ESPERAVA");
            } catch (const suporte::FalhaTeste&) {
            }
        },
        "unscripted message box");
    EXPECT_NONFATAL_FAILURE(
        {
            mensagens.esperar("TEXTO", OK_SOMENTE, "ATENÇÃO");
            try {
                mensagem("TEXTO", OK_SOMENTE, "ATENÇÃO !");
            } catch (const suporte::FalhaTeste&) {
            }
        },
        "was expected");
}

TEST_F(Ui, ScreenIsLoadedOnFirstTouchOnceAndAfreshAfterUnload)
{
    g_cargas = 0;
    EXPECT_FALSE(Registro::carregada<TelaTeste>());
    EXPECT_EQ(tela<TelaTeste>().legenda("LBLPROCESSO"), "INICIAR");  // reading a control loads it
    tela<TelaTeste>().LBLCUS->setText("12");
    EXPECT_EQ(tela<TelaTeste>().legenda("LBLCUS"), "12");
    EXPECT_EQ(g_cargas, 1);
    EXPECT_EQ(Registro::porNome("SIS_FRMTESTE"), &tela<TelaTeste>());
    suporte::clicar(tela<TelaTeste>(), "BtSair");
    EXPECT_FALSE(Registro::carregada<TelaTeste>());
    EXPECT_EQ(tela<TelaTeste>().legenda("LBLCUS"), "");
    EXPECT_EQ(g_cargas, 2);
}

TEST_F(Ui, ByNameAccessFailsLoudlyOnAnUnknownControl)
{
    TelaTeste& t = tela<TelaTeste>();
    EXPECT_THROW(t.legenda("LBLNAOEXISTE"), std::logic_error);
    EXPECT_FALSE(t.visivel("LBLPROCESSO"));  // a hidden state label
    EXPECT_TRUE(t.visivel("LBLCUS"));
    t.definirLegenda("TXTNOME", "abc");
    EXPECT_EQ(t.legenda("TXTNOME"), "abc");
}

TEST_F(Ui, ControlsFireTheirEventsAsTheProgramExpects)
{
    TelaTeste& t = tela<TelaTeste>();
    t.TXTNOME->setText("x");  // code change: Change runs
    t.TXTNOME->setText("");   // emptying too
    t.CMBSEL->AddItem("UM", 1);
    t.CMBSEL->AddItem("DOIS", 2);
    t.CMBSEL->setTextValue("DOIS");  // code: no Click
    t.OPTA->setValue(true);          // code: Click
    t.OPTA->setValue(true);          // already set: nothing
    t.CHKX->setValue(1);             // code: Click
    EXPECT_EQ(t.eventos, QStringList({"TXTNOME_Change", "TXTNOME_Change", "OPTA_Click", "CHKX_Click"}));
    t.eventos.clear();
    suporte::escolher(t, "CMBSEL", 1);  // the user's choice: Click
    EXPECT_EQ(t.eventos, QStringList({"CMBSEL_Click"}));
    EXPECT_EQ(t.CMBSEL->ItemData(t.CMBSEL->ListIndex()), 2);
}

// Options of a frame with a frame of other options inside it, as the registers' product panel has.
class TelaOpcoes : public Form {
public:
    TelaOpcoes() : Form("TELA_OPCOES")
    {
        FRAFORA = criar<Moldura>("FRAFORA", 0, 0, 6000, 3000);
        OPT1 = criar<Opcao>("OPT1", 0, 0, 900, 300, FRAFORA);
        OPT2 = criar<Opcao>("OPT2", 1000, 0, 900, 300, FRAFORA);
        FRADENTRO = criar<Moldura>("FRADENTRO", 0, 600, 3000, 900, FRAFORA);
        OPT3 = criar<Opcao>("OPT3", 0, 0, 900, 300, FRADENTRO);
        OPT4 = criar<Opcao>("OPT4", 1000, 0, 900, 300, FRADENTRO);
        OPT2->Click = [this] { escolhidasNoClick = {OPT1->Value(), OPT2->Value(), OPT3->Value(), OPT4->Value()}; };
    }
    Moldura *FRAFORA, *FRADENTRO;
    Opcao *OPT1, *OPT2, *OPT3, *OPT4;
    std::vector<bool> escolhidasNoClick;
};

TEST_F(Ui, AnOptionClearsOnlyTheOptionsOfItsOwnFrameAndStaysChosenWhenClickedAgain)
{
    auto& t = tela<TelaOpcoes>();
    t.OPT1->setValue(true);
    t.OPT3->setValue(true);
    EXPECT_TRUE(t.OPT1->Value());  // the inner frame's choice clears nothing outside it
    suporte::clicar(t, "OPT1");
    EXPECT_TRUE(t.OPT1->Value());  // a click on the chosen option keeps it
    suporte::clicar(t, "OPT2");
    EXPECT_EQ(t.escolhidasNoClick, (std::vector<bool>{false, true, true, false}));  // cleared before the Click
    {
        const QSignalBlocker bloqueio(t.OPT1);
        t.OPT1->setValue(true);  // chosen from code without its events: the other is still cleared
    }
    EXPECT_FALSE(t.OPT2->Value());
    EXPECT_TRUE(t.OPT3->Value());
    suporte::clicar(t, "OPT4");
    EXPECT_FALSE(t.OPT3->Value());
    EXPECT_TRUE(t.OPT1->Value());
}

TEST_F(Ui, APickOnlyComboShowsATextOutsideItsListUntilAnEntryIsChosen)
{
    TelaTeste& t = tela<TelaTeste>();
    t.CMBSEL->setEditable(false);
    t.CMBSEL->setTextValue(QStringLiteral("NÃO OBTIDO-STR"));
    t.CMBSEL->AddItem("UM");  // entries added keep the text shown
    t.CMBSEL->AddItem("DOIS");
    EXPECT_EQ(t.CMBSEL->text(), QStringLiteral("NÃO OBTIDO-STR"));
    EXPECT_EQ(t.legenda("CMBSEL"), QStringLiteral("NÃO OBTIDO-STR"));
    EXPECT_EQ(t.CMBSEL->ListIndex(), -1);
    EXPECT_FALSE(t.CMBSEL->grab().isNull());  // drawn with that text
    t.definirLegenda("CMBSEL", "DOIS");       // a text of the list chooses its entry
    EXPECT_EQ(t.CMBSEL->ListIndex(), 1);
    EXPECT_EQ(t.CMBSEL->text(), "DOIS");
    t.CMBSEL->setTextValue("OUTRO");
    suporte::escolher(t, "CMBSEL", 0);  // the user's choice replaces it
    EXPECT_EQ(t.CMBSEL->text(), "UM");
    t.CMBSEL->setTextValue("OUTRO");
    t.CMBSEL->Clear();
    EXPECT_EQ(t.CMBSEL->text(), "");
    EXPECT_TRUE(t.eventos == QStringList{"CMBSEL_Click"});
}

TEST_F(Ui, ACheckBoxHoldsThreeValuesAndTheUserTicksOrClearsIt)
{
    TelaTeste& t = tela<TelaTeste>();
    t.CHKX->setValue(2);  // grey, by code only
    EXPECT_EQ(t.CHKX->Value(), 2);
    suporte::clicar(t, "CHKX");
    EXPECT_EQ(t.CHKX->Value(), 1);
    suporte::clicar(t, "CHKX");
    EXPECT_EQ(t.CHKX->Value(), 0);
    suporte::clicar(t, "CHKX");
    EXPECT_EQ(t.CHKX->Value(), 1);
    EXPECT_EQ(t.eventos, QStringList({"CHKX_Click", "CHKX_Click", "CHKX_Click", "CHKX_Click"}));
    EXPECT_THROW(t.CHKX->setValue(3), ErroExecucao);
    EXPECT_EQ(t.CHKX->Value(), 1);
}

TEST_F(Ui, KeysAreFilteredUpperCasedAndEnterPressesNothing)
{
    TelaTeste& t = tela<TelaTeste>();
    t.keyPreview = true;
    suporte::digitar(t, "TXTNOME", "ação 1,5");
    EXPECT_EQ(t.TXTNOME->text(), "AÇÃO 1,5");
    suporte::digitar(t, "TXTSENHA", "a,b.c");
    EXPECT_EQ(t.TXTSENHA->text(), "ABC");
    t.eventos.clear();
    t.BtSalvar->setDefault(true);
    suporte::teclar(t, "TXTNOME", 13);
    EXPECT_FALSE(t.eventos.contains("BtSalvar_Click"));
    suporte::teclar(t, "TXTNOME", 8);
    EXPECT_EQ(t.TXTNOME->text(), "AÇÃO 1,");
}

TEST_F(Ui, LostFocusRunsBeforeTheClickedButton)
{
    TelaTeste& t = tela<TelaTeste>();
    suporte::digitar(t, "TXTNOME", "abc");
    t.eventos.clear();
    suporte::clicar(t, "BtSalvar");
    EXPECT_EQ(t.eventos, QStringList({"TXTNOME_LostFocus", "BtSalvar_Click"}));
    t.TXTNOME->hide();
    t.SetFocus(t.TXTNOME);  // a hidden control does not take the focus
    EXPECT_NE(t.controleComFoco(), t.TXTNOME);
}

// A screen of the shapes the close box meets: an exit by its caption ("Sair", "Voltar") or by its
// name only (a BTVOLTAR that says where it goes back to), a "Cancelar" that steps back (showing
// the exit, closing the dialog itself, or refusing and keeping the step), an exit on a tab page
// not in front, and a strip's own "Cancelar" that is none of the screen's buttons.
class TelaDeFechar : public Form {
public:
    TelaDeFechar() : Form("SIS_FRMFECHAR")
    {
        TXTVALOR = criar<CaixaTexto>("TXTVALOR");
        TXTVALOR->LostFocus = [this] { eventos << "TXTVALOR_LostFocus"; };
        BTSAIR = criar<Botao>("BTSAIR");
        BTSAIR->setText("&Sair");
        BTSAIR->Click = [this] {
            eventos << "BTSAIR_Click";
            Hide();  // as a screen that stays loaded leaves
        };
        BTVOLTAR = criar<Botao>("BTVOLTAR");
        BTVOLTAR->setText("TECNICO");
        BTVOLTAR->Click = [this] {
            eventos << "BTVOLTAR_Click";
            Unload();
        };
        BTCANCELAR = criar<Botao>("BTCANCELAR");
        BTCANCELAR->setText("&Cancelar");
        BTCANCELAR->Click = [this] {
            eventos << "BTCANCELAR_Click";
            if (cancelar) cancelar();
        };
        ABAS = criar<Abas>("ABAS");
        ABAS->criarAbas({"Dados", "Fim"});
        BTFECHAR = criar<Botao>("BTFECHAR", 0, 0, 0, 0, ABAS->pagina(1));
        BTFECHAR->setText("Fechar");
        BTFECHAR->Click = [this] { eventos << "BTFECHAR_Click"; };
        faixa = new QPushButton(QStringLiteral("Cancelar"), this);  // a strip's, not a Botao
        faixa->setObjectName(QStringLiteral("BTCANCELARPESQUISA"));
        registrarControle(faixa);
        QObject::connect(faixa, &QPushButton::clicked, this, [this] { eventos << "faixa"; });
    }
    void Form_Unload(int& Cancel) override
    {
        eventos << "Form_Unload";
        Cancel = recusarUnload ? 1 : 0;
    }
    CaixaTexto* TXTVALOR;
    Botao* BTSAIR;
    Botao* BTVOLTAR;
    Botao* BTCANCELAR;
    Abas* ABAS;
    Botao* BTFECHAR;
    QPushButton* faixa;
    std::function<void()> cancelar;
    bool recusarUnload = false;
    QStringList eventos;
};

// The close box (the window manager's close, Alt+F4) does what the screen's exit does: it presses
// the exit the screen shows now, or its "Cancelar" and then the exit that step back shows; with
// neither shown it unloads the screen, whose Form_Unload may keep it. What it presses runs as a
// press of the user's does, the LostFocus of the box that had the focus first.
TEST_F(Ui, TheCloseBoxPressesTheScreensExitAsItStands)
{
    struct Caso {
        const char* estado;
        std::function<void(TelaDeFechar&)> preparar;
        QStringList eventos;
        bool carregada;
        bool visivel;
    };
    const auto so = [](std::initializer_list<Botao* TelaDeFechar::*> mostrados) {
        return [mostrados](TelaDeFechar& t) {
            for (Botao* b : {t.BTSAIR, t.BTVOLTAR, t.BTCANCELAR}) b->hide();
            for (Botao* TelaDeFechar::*b : mostrados) (t.*b)->show();
        };
    };
    const Caso casos[] = {
        {"its Sair shown", so({&TelaDeFechar::BTSAIR, &TelaDeFechar::BTCANCELAR}),
         {"TXTVALOR_LostFocus", "BTSAIR_Click"}, true, false},
        {"an exit known by its name", so({&TelaDeFechar::BTVOLTAR}),
         {"TXTVALOR_LostFocus", "BTVOLTAR_Click", "Form_Unload"}, false, false},
        {"Cancelar, which shows Sair",
         [&so](TelaDeFechar& t) {
             so({&TelaDeFechar::BTCANCELAR})(t);
             t.cancelar = [&t] { t.BTSAIR->show(); };
         },
         {"TXTVALOR_LostFocus", "BTCANCELAR_Click", "BTSAIR_Click"}, true, false},
        {"Cancelar, which closes the dialog",
         [&so](TelaDeFechar& t) {
             so({&TelaDeFechar::BTCANCELAR})(t);
             t.cancelar = [&t] { t.Unload(); };
         },
         {"TXTVALOR_LostFocus", "BTCANCELAR_Click", "Form_Unload"}, false, false},
        {"Cancelar, which keeps the step", so({&TelaDeFechar::BTCANCELAR}),
         {"TXTVALOR_LostFocus", "BTCANCELAR_Click"}, true, true},
        {"its Sair disabled",
         [&so](TelaDeFechar& t) {
             so({&TelaDeFechar::BTSAIR})(t);
             t.BTSAIR->setEnabled(false);
         },
         {"Form_Unload"}, false, false},
        {"no exit, and a Form_Unload that keeps it",
         [&so](TelaDeFechar& t) {
             so({})(t);
             t.recusarUnload = true;
         },
         {"Form_Unload"}, true, true},
        {"its exit on the page not in front", so({}), {"Form_Unload"}, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.estado);
        QPointer<TelaDeFechar> t = &tela<TelaDeFechar>();
        t->show();
        c.preparar(*t);
        suporte::digitar(*t, "TXTVALOR", "12");
        t->eventos.clear();
        t->close();  // as the window server's close reaches the window
        ui::relancarPendente();
        ASSERT_TRUE(t);  // (an unloaded screen goes at the next turn of the loop)
        EXPECT_EQ(t->eventos, c.eventos);
        EXPECT_EQ(t->carregada(), c.carregada);
        EXPECT_EQ(t->isVisible(), c.visivel);
        Registro::descarregarTudo();
    }
}

TEST_F(Ui, ALostFocusRunsAfterTheMoveAndWhereItPutsTheFocusStays)
{
    TelaTeste& t = tela<TelaTeste>();
    QStringList vistos;
    // leaving the name sends the focus to the frame's field; leaving the password would send it back
    t.TXTNOME->LostFocus = [&] {
        vistos << "TXTNOME_LostFocus em " + t.controleComFoco()->objectName();
        t.SetFocus(t.TXTDADO);
    };
    t.TXTSENHA->LostFocus = [&] {
        vistos << QStringLiteral("TXTSENHA_LostFocus");
        t.SetFocus(t.TXTNOME);
    };
    suporte::digitar(t, "TXTNOME", "abc");
    t.SetFocus(t.TXTSENHA);
    EXPECT_EQ(vistos, QStringList({"TXTNOME_LostFocus em TXTSENHA"}))
        << "the password never had the focus as far as its own LostFocus goes";
    EXPECT_EQ(t.controleComFoco(), t.TXTDADO);
    vistos.clear();
    t.SetFocus(t.TXTDADO);
    EXPECT_TRUE(vistos.isEmpty()) << "the same control again moves nothing";
}

TEST_F(Ui, ARuntimeErrorInAHandlerGoesToTheErrorReportWhichEndsTheProgram)
{
    QString codigo, procedimento, tela_;
    long numero = 0;
    definirRelatorErro([&](Form* f, const ErroExecucao& e) {
        codigo = G_COD_ERRO;
        procedimento = G_PROCEDIMENTO;
        tela_ = f ? f->nomeTela() : QString();
        numero = e.numero();
        sistema::encerrarPrograma();
    });
    TelaTeste& t = tela<TelaTeste>();
    t.TXTNOME->setText("ERRO");
    EXPECT_THROW(suporte::clicar(t, "BtSalvar"), ProgramaEncerrado);
    EXPECT_EQ(codigo, "K-0999-00001");
    EXPECT_EQ(procedimento, "BtSalvar_Click");
    EXPECT_EQ(tela_, "SIS_FRMTESTE");
    EXPECT_EQ(numero, 13);
}

// A step that a procedure runs under its own code reports its failure under that code from the
// caller's trap: the innermost step's, the error unchanged; a failure outside every step, or after
// a step's failure was handled, under the trap's own.
TEST_F(Ui, AFailureInACodedStepIsReportedUnderTheInnermostStepsCode)
{
    const auto falhar = [] { throw ErroBanco(1644, "linha presa"); };
    struct Caso {
        const char* nome;
        std::function<void()> corpo;
        const char* codigo;
        const char* procedimento;
    };
    const Caso casos[] = {
        {"no step", falhar, "K-0999-00001", "BtSalvar_Click"},
        {"one step", [&] { passoComCodigo("K-0999-00050", "GRAVAR_A", falhar); }, "K-0999-00050", "GRAVAR_A"},
        {"nested steps",
         [&] {
             passoComCodigo("K-0999-00050", "GRAVAR_A", [&] { passoComCodigo("K-0999-00051", "AJUSTAR_B", falhar); });
         },
         "K-0999-00051", "AJUSTAR_B"},
        {"a step's value, then a failure",
         [&] {
             const int n = passoComCodigo("K-0999-00050", "GRAVAR_A", [] { return 7; });
             EXPECT_EQ(n, 7);
             falhar();
         },
         "K-0999-00001", "BtSalvar_Click"},
        {"a step's failure handled, then another failure",
         [&] {
             try {
                 passoComCodigo("K-0999-00050", "GRAVAR_A", falhar);
             } catch (const ErroBanco&) {
             }
             falhar();
         },
         "K-0999-00001", "BtSalvar_Click"},
    };
    TelaTeste& t = tela<TelaTeste>();
    for (const Caso& c : casos) {
        QString codigo, procedimento;
        bool banco = false;
        definirRelatorErro([&](Form*, const ErroExecucao& e) {
            codigo = G_COD_ERRO;
            procedimento = G_PROCEDIMENTO;
            banco = dynamic_cast<const ErroBanco*>(&e) && e.numero() == 1644;
        });
        trap(&t, QStringLiteral("K-0999-00001"), QStringLiteral("BtSalvar_Click"), c.corpo);
        EXPECT_EQ(codigo, QString::fromLatin1(c.codigo)) << c.nome;
        EXPECT_EQ(procedimento, QString::fromLatin1(c.procedimento)) << c.nome;
        EXPECT_TRUE(banco) << c.nome << ": the database error reaches the report as it was";
    }
}

TEST_F(Ui, AnErrorEscapingAHandlerWithoutATrapIsReportedAndTheKeyboardKeepsWorking)
{
    int relatados = 0;
    QString codigo = "antes";
    definirRelatorErro([&](Form*, const ErroExecucao& e) {
        ++relatados;
        codigo = G_COD_ERRO;
        EXPECT_EQ(e.numero(), 5);
    });
    TelaTeste& t = tela<TelaTeste>();
    G_COD_ERRO = "K-0999-00001";  // left by an earlier procedure
    suporte::digitar(t, "TXTDADO", "a!b");
    EXPECT_EQ(relatados, 1);
    EXPECT_EQ(codigo, "");               // no procedure's code: the report counts it as "999999"
    EXPECT_EQ(t.TXTDADO->text(), "ab");  // the failed key went nowhere, the next one arrived
    suporte::digitar(t, "TXTNOME", "x");
    EXPECT_EQ(t.TXTNOME->text(), "x");
}

TEST_F(Ui, TheTestUserReachesOnlyWhatIsShownAndEnabled)
{
    using Passo = std::function<void(TelaTeste&)>;
    struct Caso {
        const char* nome;
        Passo preparar;
        Passo acao;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"hidden button", [](TelaTeste& t) { t.BtSalvar->hide(); },
         [](TelaTeste& t) { suporte::clicar(t, "BtSalvar"); }, "cannot press BtSalvar on SIS_FRMTESTE: it is hidden"},
        {"disabled button", [](TelaTeste& t) { t.BtSalvar->setEnabled(false); },
         [](TelaTeste& t) { suporte::clicar(t, "BtSalvar"); }, "cannot press BtSalvar on SIS_FRMTESTE: it is disabled"},
        {"button in a hidden frame", [](TelaTeste& t) { t.FRADADOS->hide(); },
         [](TelaTeste& t) { suporte::clicar(t, "BtDado"); }, "cannot press BtDado on SIS_FRMTESTE: it is hidden"},
        {"box in a disabled frame", [](TelaTeste& t) { t.FRADADOS->setEnabled(false); },
         [](TelaTeste& t) { suporte::digitar(t, "TXTDADO", "x"); },
         "cannot type into TXTDADO on SIS_FRMTESTE: it is disabled"},
        {"box in a frame disabled, hidden and shown again",
         [](TelaTeste& t) {
             t.FRADADOS->setEnabled(false);
             t.FRADADOS->hide();
             t.FRADADOS->show();
         },
         [](TelaTeste& t) { suporte::clicar(t, "BtDado"); }, "cannot press BtDado on SIS_FRMTESTE: it is disabled"},
        {"hidden combo", [](TelaTeste& t) { t.CMBSEL->hide(); },
         [](TelaTeste& t) { suporte::escolher(t, "CMBSEL", 0); },
         "cannot choose in CMBSEL on SIS_FRMTESTE: it is hidden"},
        {"item under a hidden menu", [](TelaTeste& t) { t.MNU_ARQUIVO->setVisible(false); },
         [](TelaTeste& t) { suporte::clicar(t, "MNU_ABRIR"); }, "cannot press MNU_ABRIR on SIS_FRMTESTE: it is hidden"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TelaTeste& t = tela<TelaTeste>();
        c.preparar(t);
        try {
            c.acao(t);
            ADD_FAILURE() << "the test user reached it";
        } catch (const suporte::FalhaTeste& e) {
            EXPECT_EQ(std::string(e.what()), c.mensagem);
        }
        EXPECT_TRUE(t.eventos.isEmpty());  // nothing ran
        Registro::descarregarTudo();
    }
    TelaTeste& t = tela<TelaTeste>();
    suporte::clicar(t, "MNU_ABRIR");
    suporte::clicar(t, "BtDado");
    EXPECT_EQ(t.eventos, QStringList({"MNU_ABRIR_Click", "BtDado_Click"}));
}

TEST_F(Ui, ScreenHostRecordsWhatWasShownWithItsContext)
{
    G_CONTEXTO = "SERVICO";
    bool rodou = false;
    telas.aoAbrir("SIS_FRMTESTE", [&](Form& f) {
        rodou = true;
        EXPECT_EQ(f.legenda("LBLPROCESSO"), "INICIAR");
    });
    tela<TelaTeste>().Show();
    ASSERT_EQ(telas.aberturas().size(), 1u);
    EXPECT_EQ(telas.aberturas()[0].tela, "SIS_FRMTESTE");
    EXPECT_EQ(telas.aberturas()[0].contexto, "SERVICO");
    EXPECT_TRUE(telas.aberturas()[0].modal);
    EXPECT_TRUE(rodou);
}

TEST_F(Ui, TimerTicksByHandAndNeverInsideItself)
{
    TelaTeste& t = tela<TelaTeste>();
    t.TIM_A->tick();
    t.TIM_A->tick();
    EXPECT_EQ(t.ticks, 2);
}

TEST(Cp1252, CodesAndUpperCase)
{
    EXPECT_EQ(cp1252::codigo(QChar(0x20AC)), 0x80);
    EXPECT_EQ(cp1252::caractere(0xE7), QChar(0xE7));
    EXPECT_EQ(cp1252::maiuscula(0xE7), 0xC7);  // ç → Ç
    EXPECT_EQ(cp1252::maiuscula('1'), '1');
    EXPECT_EQ(cp1252::maiuscula(0x9C), 0x8C);  // œ → Œ
    EXPECT_EQ(cp1252::codigo(QChar(0x4E2D)), -1);
}

}  // namespace

// A caption fitted to its label's width stands whole or cut with the mark whatever comes after
// it: a narrower or wider geometry, a larger font, a geometry given while the window is hidden
// and shown after; its whole text stays in the tip of a cut one, and a caption the program sets
// afterwards is the label's own again.
TEST(RotuloNaLargura, ACaptionFittedToItsWidthIsFittedAgainWhenTheWidthOrTheFontChanges)
{
    QWidget janela;
    janela.resize(800, 100);
    auto* r = new Rotulo(&janela);
    const QString natureza = QStringLiteral("RETORNO DE CONSERTO");
    const auto cabe = [&] { return r->fontMetrics().horizontalAdvance(r->text()) <= r->contentsRect().width(); };
    const auto inteira = [&] { return r->text() == natureza && r->toolTip().isEmpty(); };
    const auto cortada = [&] {
        return r->text().endsWith(texto::MARCA_CORTE) && natureza.startsWith(r->text().chopped(1)) &&
               r->toolTip() == natureza;
    };
    const int larga = r->fontMetrics().horizontalAdvance(natureza) + 20;
    const int estreita = r->fontMetrics().horizontalAdvance(QStringLiteral("RETORNO DE CO"));
    const auto fonteMaior = [&] {
        QFont f = r->font();
        f.setPointSizeF(f.pointSizeF() * 3);
        r->setFont(f);
    };

    struct Caso {
        const char* nome;
        int antes;                     // the label's width when the caption is set
        std::function<void()> depois;  // what comes after the caption was set
        bool cortadaNoFim;
    };
    const std::vector<Caso> casos = {
        {"a narrow label widened", estreita, [&] { r->setGeometry(0, 0, larga, 20); }, false},
        {"a wide label narrowed", larga, [&] { r->setGeometry(0, 0, estreita, 20); }, true},
        {"a wide label's font enlarged", larga, fonteMaior, true},
        {"a label narrowed while the window is hidden, then shown", larga,
         [&] {
             janela.hide();
             r->setGeometry(0, 0, estreita, 20);
             janela.show();
         },
         true},
    };
    janela.show();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        r->setFont(janela.font());
        r->setGeometry(0, 0, c.antes, 20);
        r->setTextNaLargura(natureza);
        EXPECT_TRUE(c.antes == estreita ? cortada() : inteira()) << r->text().toStdString();
        c.depois();
        EXPECT_TRUE(cabe()) << r->text().toStdString();
        EXPECT_TRUE(c.cortadaNoFim ? cortada() : inteira()) << r->text().toStdString();
        EXPECT_EQ(r->legendaInteira(), natureza);
    }
    // a caption set by the program afterwards is kept as it was set, without the tip of the fit
    r->setFont(janela.font());
    r->setGeometry(0, 0, estreita, 20);
    r->setTextNaLargura(natureza);
    r->setText(QStringLiteral("16"));
    r->setGeometry(0, 0, larga, 20);
    EXPECT_EQ(r->text(), "16");
    EXPECT_TRUE(r->toolTip().isEmpty());
    EXPECT_EQ(r->legendaInteira(), "16");
}
