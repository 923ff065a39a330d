// The user's presence: the input watch the idle exit counts from, the screens holding typed,
// unsaved text, and the warning with its countdown before the program leaves.

#include "support/suporte.h"

#include "platform/controles.h"
#include "platform/presenca.h"
#include "platform/sistema.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopeGuard>

using namespace plataforma;
using namespace plataforma::ui;

namespace {

class TelaEscrita : public Form {
public:
    TelaEscrita() : Form("SIS_FRMESCRITA")
    {
        TXTASSUNTO = criar<CaixaTexto>("TXTASSUNTO");
        TXTTEXTO = criar<CaixaTextoMultilinha>("TXTTEXTO");
        MSKDATA = criar<MascaraEdicao>("MSKDATA");
        MSKDATA->setMaskValue("##/##/####");
        CMBPARA = criar<Combo>("CMBPARA");
        CMBPARA->AddItem("JOAO");
        CMBPARA->AddItem("MARIA");
        LBLNR = criar<Rotulo>("LBLNR");
    }
    CaixaTexto* TXTASSUNTO;
    CaixaTextoMultilinha* TXTTEXTO;
    MascaraEdicao* MSKDATA;
    Combo* CMBPARA;
    Rotulo* LBLNR;
};

class Presenca : public suporte::Teste {
protected:
    void TearDown() override
    {
        registrarEntrada();  // a warning a failed test left open goes
        suporte::Teste::TearDown();
    }
};

// Typed, unsaved: what the user typed or pasted into a box and code has not set since. Code that
// loads, saves or empties the box ends it; an empty box (an empty mask) holds nothing to lose;
// an entry chosen from a combo's list is no typing.
TEST_F(Presenca, ABoxHoldsTypedInputUntilCodeSetsItsText)
{
    struct Caso {
        const char* nome;
        std::function<void(TelaEscrita&)> acao;
        bool pendente;
    };
    const Caso casos[] = {
        {"nothing done", [](TelaEscrita&) {}, false},
        {"text set by code", [](TelaEscrita& t) { t.TXTASSUNTO->setTextValue("CARREGADO"); }, false},
        {"a subject typed", [](TelaEscrita& t) { suporte::digitar(t, "TXTASSUNTO", "PECAS"); }, true},
        {"a subject pasted", [](TelaEscrita& t) { suporte::colar(t, "TXTASSUNTO", "PECAS"); }, true},
        {"typed, then saved (the screen empties it)",
         [](TelaEscrita& t) {
             suporte::digitar(t, "TXTASSUNTO", "PECAS");
             t.TXTASSUNTO->setTextValue(QString());
         },
         false},
        {"typed, then shown again as stored",
         [](TelaEscrita& t) {
             suporte::digitar(t, "TXTASSUNTO", "pecas");
             t.TXTASSUNTO->setTextValue("PECAS");
         },
         false},
        {"typed and erased again",
         [](TelaEscrita& t) {
             suporte::digitar(t, "TXTASSUNTO", "P");
             suporte::teclar(t, "TXTASSUNTO", 8);
         },
         false},
        {"a mail's text typed", [](TelaEscrita& t) { suporte::digitar(t, "TXTTEXTO", "BOM DIA"); }, true},
        {"a mail's text loaded", [](TelaEscrita& t) { t.TXTTEXTO->setTextValue("LIDO DO BANCO"); }, false},
        {"a mail's text typed, then loaded",
         [](TelaEscrita& t) {
             suporte::digitar(t, "TXTTEXTO", "BOM DIA");
             t.TXTTEXTO->setTextValue("OUTRO");
         },
         false},
        {"a date typed in part", [](TelaEscrita& t) { suporte::digitar(t, "MSKDATA", "25"); }, true},
        {"a date set by code", [](TelaEscrita& t) { t.MSKDATA->setTextValue("25/12/2026"); }, false},
        {"a name typed into the combo", [](TelaEscrita& t) { suporte::digitar(t, "CMBPARA", "JO"); }, true},
        {"an entry chosen", [](TelaEscrita& t) { suporte::escolher(t, "CMBPARA", 1); }, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TelaEscrita& t = tela<TelaEscrita>();
        c.acao(t);
        EXPECT_EQ(t.digitacaoPendente(), c.pendente);
        EXPECT_EQ(telasComDigitacao(), c.pendente ? QStringList{"SIS_FRMESCRITA"} : QStringList{});
        Registro::descarregarTudo();
    }
    // a screen unloaded holds nothing any more
    suporte::digitar(tela<TelaEscrita>(), "TXTTEXTO", "RASCUNHO");
    tela<TelaEscrita>().Unload();
    EXPECT_TRUE(telasComDigitacao().isEmpty());
}

// The idle time counts from the user's latest key, button, wheel or move of the mouse in any
// window; a move Qt makes up (not the user's) does not count.
TEST_F(Presenca, TheIdleTimeCountsFromTheUsersLatestInputInAnyWindow)
{
    vigiarEntradas();
    TelaEscrita& t = tela<TelaEscrita>();
    QWidget outra;  // a window that is no screen of the registry (a message box, a dialog of Qt's)
    registrarEntrada();
    struct Caso {
        const char* nome;
        std::function<void()> entrada;
        bool conta;
    };
    const Caso casos[] = {
        {"a key in a screen's box",
         [&] {
             QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
             QCoreApplication::sendEvent(t.TXTASSUNTO, &tecla);
         },
         true},
        {"a click in another window",
         [&] {
             QMouseEvent clique(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                                Qt::NoModifier);
             QCoreApplication::sendEvent(&outra, &clique);
         },
         true},
        {"a move made up by Qt",
         [&] {
             QMouseEvent movimento(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton,
                                   Qt::NoModifier);
             QCoreApplication::sendEvent(&outra, &movimento);
         },
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        registrarEntrada();
        sistema::avancarRelogio(240);
        ASSERT_EQ(segundosSemEntrada(), 240);
        c.entrada();
        EXPECT_EQ(segundosSemEntrada(), c.conta ? 0 : 240);
    }
}

// The warning counts down on the program's clock and then runs what leaves; any input before the
// end closes it and nothing runs.
TEST_F(Presenca, TheWarningCountsDownAndAnyInputCancelsIt)
{
    vigiarEntradas();
    int saidas = 0;
    avisarSaida(60, [&] { ++saidas; });
    ASSERT_TRUE(avisoSaidaAberto());
    QWidget* aviso = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "AVISO_SAIDA" && w->isVisible()) aviso = w;
    ASSERT_NE(aviso, nullptr);
    EXPECT_EQ(aviso->findChild<QLabel*>("LBLAVISO")->text(), textoAvisoSaida(60));
    sistema::avancarRelogio(45);
    tickAvisoSaida();
    EXPECT_EQ(aviso->findChild<QLabel*>("LBLAVISO")->text(), textoAvisoSaida(15));
    avisarSaida(60, [&] { saidas += 100; });  // one warning at a time
    sistema::avancarRelogio(15);
    tickAvisoSaida();
    EXPECT_FALSE(avisoSaidaAberto());
    EXPECT_EQ(saidas, 1);

    avisarSaida(60, [&] { ++saidas; });
    sistema::avancarRelogio(30);
    tickAvisoSaida();
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    QCoreApplication::sendEvent(QApplication::topLevelWidgets().first(), &tecla);
    EXPECT_FALSE(avisoSaidaAberto());
    sistema::avancarRelogio(60);
    tickAvisoSaida();
    EXPECT_EQ(saidas, 1);
}

}  // namespace
