// A dialog opened over the screen that opens it (the hand-over), the tab control whose tabs hide
// one by one, and label colours and font sizes.

#include "support/suporte.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace {

// Opens a dialog from a screen and checks what is handed over, then exercises the tab control and
// the labels on their own. The opener's context and a reference to it must reach the dialog before
// its load runs, so the dialog records what it sees there and the tests compare that record
// afterwards. Opening it again while it is loaded replaces the hand-over and repeats only the
// preparation step. The tab and label tests share just the fixture with the dialog test.
class Abridora : public Form {
    Q_OBJECT
public:
    Abridora() : Form("SIS_FRMABRIDORA")
    {
        LBLFORMULARIO = criarOculto<Rotulo>("LBLFORMULARIO");
        LBLFORMULARIO->setText("TELA QUE ABRE");
    }
    // Q_INVOKABLE puts the method in Qt's meta-object, where a caller holding only a Form can
    // reach it by name.
    Q_INVOKABLE void RECARREGAR() { ++recargas; }
    Rotulo* LBLFORMULARIO;
    int recargas = 0;
};

class Vizinha : public Form {
    Q_OBJECT
public:
    Vizinha() : Form("SIS_FRMVIZINHA") {}
};

// A dialog that records what it saw at its load and when it was prepared for its opener.
class Dialogo : public Form {
    Q_OBJECT
public:
    Dialogo() : Form("SIS_FRMDIALOGO") {}
    void Form_Load() override
    {
        // Read during the load itself: a hand-over set only after loading would leave "-" or an
        // old context in this entry.
        passos << "Form_Load " + G_CONTEXTO + " " + (entrega().abridor ? entrega().abridor->nomeTela() : "-");
        tela<Vizinha>();  // a screen its load touches does not take the hand-over
    }
    void aoAbrir() override { passos << "aoAbrir"; }
    QStringList passos;
};

class Abridor : public suporte::Teste {
protected:
    void SetUp() override
    {
        Teste::SetUp();
        // Registered before any test body, since the dialog is opened by its name alone.
        Registro::registrarFabrica("SIS_FRMDIALOGO", [] { return new Dialogo; });
    }
};

TEST_F(Abridor, TheDialogIsLoadedWithTheOpenersContextAndAReferenceAndShownModally)
{
    Abridora& a = tela<Abridora>();
    // The checks inside the handler prove nothing if it never runs, so this flag is tested after
    // the dialog closes.
    bool mostrado = false;
    telas.aoAbrir("SIS_FRMDIALOGO", [&](Form& f) {
        auto& d = static_cast<Dialogo&>(f);
        mostrado = true;
        EXPECT_EQ(d.passos, QStringList({"Form_Load TELA QUE ABRE SIS_FRMABRIDORA", "aoAbrir"}));
        EXPECT_EQ(d.entrega().abridor, &a);
        EXPECT_EQ(d.entrega().contexto, "TELA QUE ABRE");
        EXPECT_EQ(d.entrega().lado, LadoParte::Fornecedor);
        d.entrega().abridor->chamar("RECARREGAR");
    });
    abrirDialogo(a, "SIS_FRMDIALOGO", LadoParte::Fornecedor);
    EXPECT_TRUE(mostrado);
    EXPECT_EQ(G_CONTEXTO, "TELA QUE ABRE");
    ASSERT_EQ(telas.aberturas().size(), 1u);
    EXPECT_TRUE(telas.aberturas()[0].modal);
    EXPECT_EQ(a.recargas, 1);
    EXPECT_EQ(tela<Vizinha>().entrega().abridor, nullptr);
    EXPECT_THROW(a.chamar("NAO_EXISTE"), std::logic_error);

    // opened again while still loaded: the new opener's hand-over, without a second load
    Abridora outra;
    outra.LBLFORMULARIO->setText("OUTRA TELA");
    // Replaces the first handler, whose expectations name the first opener and would fail here.
    telas.aoAbrir("SIS_FRMDIALOGO", [](Form&) {});
    abrirDialogo(outra, "SIS_FRMDIALOGO");
    auto& d = static_cast<Dialogo&>(*Registro::porNome("SIS_FRMDIALOGO"));
    EXPECT_EQ(d.entrega().abridor, &outra);
    // No side was passed this time: the argument's default applies, not the Fornecedor left by the
    // first opening.
    EXPECT_EQ(d.entrega().lado, LadoParte::Cliente);
    // Form_Load, aoAbrir, aoAbrir: a second load would have made it 4.
    EXPECT_EQ(d.passos.size(), 3);
    EXPECT_EQ(G_CONTEXTO, "OUTRA TELA");
}

class TelaAbas : public Form {
    Q_OBJECT
public:
    TelaAbas() : Form("SIS_FRMABAS")
    {
        TABGERAL = criar<Abas>("TABGERAL");
        for (const char* legenda : {"Pesquisar", "Produto(s)", "Foto"}) {
            QWidget* pagina = TABGERAL->acrescentarAba(legenda);
            // The size is read before the button is appended, so the pages get BT0, BT1 and BT2,
            // matching their tab indexes.
            botoes << criar<Botao>(QStringLiteral("BT%1").arg(botoes.size()), 0, 0, 0, 0, pagina);
        }
    }
    Abas* TABGERAL;
    QList<Botao*> botoes;
};

TEST_F(Abridor, TabsHideOneByOneAndOnlyThePageInFrontOfAShownTabIsReachable)
{
    TelaAbas& t = tela<TelaAbas>();
    // Turns the click helper's failure into false; any other exception still fails the test.
    auto alcancavel = [&](int aba) {
        try {
            suporte::clicar(t, QStringLiteral("BT%1").arg(aba));
            return true;
        } catch (const suporte::FalhaTeste&) {
            return false;
        }
    };
    EXPECT_EQ(t.TABGERAL->Tabs(), 3);
    EXPECT_EQ(t.TABGERAL->TabCaption(1), "Produto(s)");
    EXPECT_TRUE(alcancavel(0));
    EXPECT_FALSE(alcancavel(1));  // behind

    for (int aba = 0; aba < 3; ++aba) t.TABGERAL->setTabVisible(aba, false);
    EXPECT_FALSE(alcancavel(0));  // in front, but its tab is hidden
    t.TABGERAL->setTabVisible(1, true);
    t.TABGERAL->setTab(1);
    EXPECT_EQ(t.TABGERAL->Tab(), 1);
    EXPECT_TRUE(t.TABGERAL->TabVisible(1));
    EXPECT_FALSE(t.TABGERAL->TabVisible(0));
    EXPECT_TRUE(alcancavel(1));
    EXPECT_FALSE(alcancavel(0));

    // The same steps towards tab 0, so a page that was hidden and left behind is shown to become
    // reachable again.
    for (int aba = 0; aba < 3; ++aba) t.TABGERAL->setTabVisible(aba, false);
    t.TABGERAL->setTabVisible(0, true);
    t.TABGERAL->setTab(0);
    EXPECT_TRUE(alcancavel(0));
    EXPECT_FALSE(alcancavel(1));

    t.TABGERAL->setTabCaption(2, "Imagem");
    EXPECT_EQ(t.TABGERAL->TabCaption(2), "Imagem");
    // Valid indexes are 0 to 2, so 3 is just past the end and -1 just before the start.
    // std::function gives the two lambdas one type, which the braced list needs.
    for (auto errado : {std::function<void()>([&] { t.TABGERAL->setTab(3); }),
                        std::function<void()>([&] { t.TABGERAL->setTabVisible(-1, true); })}) {
        try {
            errado();
            ADD_FAILURE() << "no error";
        } catch (const ErroExecucao& e) {
            EXPECT_EQ(e.numero(), 380);
        }
    }
}

TEST_F(Abridor, LabelColoursAreWindowsValuesAndTheFontSizeIsInPoints)
{
    Rotulo r;
    EXPECT_EQ(r.BackColor(), 0x8000000F);
    r.setBackColor(0xC0FFC0);  // &HC0FFC0, light green
    // The lowest byte is red, so 0x0000FF becomes QColor(0xFF, 0, 0). The background value reads
    // the same in either byte order, so only this one would reveal a swap.
    r.setForeColor(0x0000FF);  // &HFF, red
    EXPECT_EQ(r.BackColor(), 0xC0FFC0);
    EXPECT_EQ(r.ForeColor(), 0x0000FF);
    EXPECT_EQ(r.palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xC0));
    EXPECT_EQ(r.palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    // Without it Qt would not paint the label's background from the palette.
    EXPECT_TRUE(r.autoFillBackground());
    r.setFontSize(12);
    r.setFontBold(true);
    EXPECT_EQ(r.FontSize(), 12);
    EXPECT_TRUE(r.FontBold());
    try {
        r.setFontSize(0);
        ADD_FAILURE() << "no error";
    } catch (const ErroExecucao& e) {
        EXPECT_EQ(e.numero(), 380);
    }
    // The refused 0 leaves the earlier 12 in place.
    EXPECT_EQ(r.FontSize(), 12);
}

// A name or part number written into a label takes the font size of its length band.
TEST_F(Abridor, ALabelsFontSizeFollowsItsCaptionsLength)
{
    struct Caso {
        int comprimento;
        double acima;  // the size past the last band (0: unchanged)
        double esperado;
    };
    // Each band includes its upper length: 10 gives 24 and 11 gives 20. Length 31 is past the last
    // band, so it takes 8, or keeps the starting 11 when the size past the bands is 0.
    const Caso casos[] = {{0, 8, 24},  {10, 8, 24}, {11, 8, 20}, {20, 8, 20}, {21, 8, 18},
                          {30, 8, 18}, {31, 8, 8},  {31, 0, 11}, {200, 0, 11}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comprimento);
        Rotulo r;
        // A size that no band uses, so an unchanged label can be told from a resized one.
        r.setFontSize(11);
        r.setText(QString(c.comprimento, QLatin1Char('X')));
        r.setFontSizePorLegenda({{10, 24}, {20, 20}, {30, 18}}, c.acima);
        EXPECT_EQ(r.FontSize(), c.esperado);
    }
}

}  // namespace

#include "test_abridor.moc"
