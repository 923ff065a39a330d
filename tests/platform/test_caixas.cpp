// Text boxes of one and of several lines: the typing limit (code may still set a longer text), the
// keys their KeyPress changes or drops, Enter starting a new line, Change on every change, and the
// box read and written by name.

#include "support/suporte.h"

#include "platform/controles.h"

#include <QScreen>

#include <cstdlib>

using namespace plataforma;
using namespace plataforma::ui;

namespace {

class TelaCaixas : public Form {
public:
    TelaCaixas() : Form("SIS_FRMCAIXAS")
    {
        resize(400, 300);
        keyPreview = true;
        TXTNOME = criar<CaixaTexto>("TXTNOME", 0, 0, 3000, 300);
        TXTOBS = criar<CaixaTextoMultilinha>("TXTOBS", 0, 600, 3000, 1200);
        LSTFITA = criar<Lista>("LSTFITA", 0, 2000, 3000, 1200);
        TXTCURTO = criar<CaixaTexto>("TXTCURTO", 0, 3400, 3000, 300);
        TXTCURTO->setMaxLength(10);
        TXTNOME->setLimiteDigitacao(5);
        TXTOBS->setLimiteDigitacao(8);
        TXTOBS->Change = [this] { ++mudancas; };
        TXTOBS->KeyPress = [](int& k) {
            if (k == ',') k = 0;
        };
    }
    void Form_KeyPress(int& KeyAscii) override
    {
        if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii -= 32;
    }
    CaixaTexto *TXTNOME, *TXTCURTO;
    CaixaTextoMultilinha* TXTOBS;
    Lista* LSTFITA;
    int mudancas = 0;
};

class Caixas : public suporte::Teste {};

TEST_F(Caixas, TheTypingLimitStopsTypingOnlyAndKeepsEditing)
{
    TelaCaixas& t = tela<TelaCaixas>();
    suporte::digitar(t, "TXTNOME", "abcdefg");
    EXPECT_EQ(t.TXTNOME->text(), "ABCDE");
    suporte::teclar(t, "TXTNOME", 8);
    suporte::digitar(t, "TXTNOME", "xy");
    EXPECT_EQ(t.TXTNOME->text(), "ABCDX");
    t.TXTNOME->setText(QStringLiteral("TEXTO LONGO"));
    EXPECT_EQ(t.TXTNOME->text(), "TEXTO LONGO") << "code sets the whole text";
    t.TXTNOME->setLimiteDigitacao(0);
    suporte::digitar(t, "TXTNOME", "!");
    EXPECT_EQ(t.TXTNOME->text(), "TEXTO LONGO!");
}

TEST_F(Caixas, ABoxOfSeveralLinesTakesEnterAsANewLineAndRunsItsEvents)
{
    TelaCaixas& t = tela<TelaCaixas>();
    suporte::digitar(t, "TXTOBS", "a,b");
    suporte::teclar(t, "TXTOBS", 13);
    suporte::digitar(t, "TXTOBS", "cdefghij");
    EXPECT_EQ(t.TXTOBS->text(), "AB\nCDEFG");
    EXPECT_EQ(t.legenda("TXTOBS"), "AB\nCDEFG");
    EXPECT_GT(t.mudancas, 0);
    const int antes = t.mudancas;
    t.definirLegenda("TXTOBS", QStringLiteral("DEFINIDO POR CODIGO"));
    EXPECT_EQ(t.TXTOBS->text(), "DEFINIDO POR CODIGO");
    EXPECT_EQ(t.mudancas, antes + 1);
    t.TXTOBS->clear();
    EXPECT_EQ(t.TXTOBS->text(), "");
}

// A box that holds at most so many characters tells the user when a paste passes it: the text is
// cut at the limit before the box's Change runs (so before anything is saved); text set by code is
// cut quietly (one line) or kept whole (several lines); a key box keeps a pasted key whole.
TEST_F(Caixas, APasteThatPassesABoxsLimitIsCutAndTheUserIsTold)
{
    struct Caso {
        const char* caixa;
        bool colar;       // the user's paste, else text set by code
        int comprimento;  // of the text given
        int fica;         // what the box holds then
        bool avisa;
    };
    const Caso casos[] = {
        {"TXTCURTO", true, 15, 10, true}, {"TXTCURTO", true, 10, 10, false}, {"TXTCURTO", false, 15, 10, false},
        {"TXTOBS", true, 20, 8, true},    {"TXTOBS", true, 8, 8, false},     {"TXTOBS", false, 20, 20, false},
        {"TXTNOME", true, 9, 9, false},  // a key box: the pasted key stays whole
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.caixa) + (c.colar ? " paste " : " code ") + std::to_string(c.comprimento));
        TelaCaixas& t = tela<TelaCaixas>();
        QStringList vistos;  // what Change saw
        auto* eventos = dynamic_cast<Eventos*>(t.controle(QString::fromLatin1(c.caixa)));
        ASSERT_TRUE(eventos);
        eventos->Change = [&] { vistos << t.legenda(QString::fromLatin1(c.caixa)); };
        const QString texto = QString(c.comprimento, QChar('x'));
        if (c.avisa) mensagens.esperar(ui::mensagemTextoCortado(c.fica), OK_SOMENTE | EXCLAMACAO, TITULO_TEXTO_CORTADO);
        if (!c.colar) t.definirLegenda(QString::fromLatin1(c.caixa), texto);
        else if (auto* m = qobject_cast<CaixaTextoMultilinha*>(t.controle(QString::fromLatin1(c.caixa))))
            m->insertPlainText(texto);
        else suporte::colar(t, QString::fromLatin1(c.caixa), texto);
        EXPECT_EQ(t.legenda(QString::fromLatin1(c.caixa)).size(), c.fica);
        ASSERT_FALSE(vistos.isEmpty());
        for (const QString& v : vistos) EXPECT_LE(v.size(), c.fica) << "Change saw the text before its cut";
        EXPECT_TRUE(mensagens.consumido());
        t.Unload();
    }
}

// A list box (a paper tape): lines added at the end, all removed at once, read by index.
TEST_F(Caixas, AListBoxTakesLinesAtTheEndAndGivesThemBackByIndex)
{
    TelaCaixas& t = tela<TelaCaixas>();
    auto* fita = t.LSTFITA;
    int cliques = 0;
    fita->Click = [&cliques] { ++cliques; };
    for (const char* l : {"+5", "+3", "", "=8"}) fita->AddItem(QString::fromLatin1(l));
    EXPECT_EQ(fita->ListCount(), 4);
    EXPECT_EQ(fita->List(0), "+5");
    EXPECT_EQ(fita->List(2), "");
    EXPECT_EQ(fita->linhas(), QStringList({"+5", "+3", "", "=8"}));
    EXPECT_THROW(fita->List(4), ErroExecucao);
    EXPECT_THROW(fita->List(-1), ErroExecucao);
    emit fita->itemClicked(fita->item(1));
    EXPECT_EQ(cliques, 1);
    fita->Clear();
    EXPECT_EQ(fita->ListCount(), 0);
}

// A window opened at its design size stands in the middle of the screen.
TEST_F(Caixas, AFormCentredAtItsDesignSize)
{
    TelaCaixas& t = tela<TelaCaixas>();
    t.centralizar(6000, 4500);
    EXPECT_EQ(t.size(), QSize(px(6000), px(4500)));
    const QRect area = t.screen()->availableGeometry();
    EXPECT_LE(std::abs(t.geometry().center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(t.geometry().center().y() - area.center().y()), 1);
}

}  // namespace
