// The life cycle every process screen runs at INICIAR_TELA: which steps each action word runs,
// the words that empty the entries, a record shown, a record gone meanwhile and a record the
// screen refuses to show; an action word chosen, a key typed into a protocol number box, the pages offered
// and a masked box emptied.

#include "processo/TelaProcesso.h"

#include "platform/globais.h"

#include <gtest/gtest.h>

namespace {

using plataforma::ui::Rotulo;

// A process screen that only records its steps. It shows its record at "SEL" and "SEL_DET" and
// empties its entries at "INCLUIR" too.
class TelaRegistrada : public processo::TelaProcesso {
public:
    using TelaProcesso::criar;
    using TelaProcesso::esvaziarMascara;
    using TelaProcesso::irPara;
    using TelaProcesso::mostrarAba;
    using TelaProcesso::recolherAbas;
    using TelaProcesso::teclaNumero;

    TelaRegistrada() : TelaProcesso(QStringLiteral("SIS_FRMTESTE_PROCESSO"))
    {
        LBLPROCESSO = criarOculto<Rotulo>(QStringLiteral("LBLPROCESSO"));
    }

    void INICIAR_TELA() override
    {
        passos << QStringLiteral("INICIAR_TELA");
        prepararTela({"SEL", "SEL_DET"}, {"INCLUIR"});
    }
    void LIMPAR_CAMPOS() override { passos << QStringLiteral("LIMPAR"); }
    void IDENTIFICAR_FORMULARIO() override { passos << QStringLiteral("IDENTIFICAR"); }
    void CARREGAR_COMBO() override { passos << QStringLiteral("COMBO"); }
    void MOSTRAR_DADOS() override
    {
        passos << QStringLiteral("DADOS");
        if (!palavraAposDados.isEmpty()) LBLPROCESSO->setText(palavraAposDados);
        palavraAposDados.clear();
    }
    void MOSTRAR_OBJETOS() override { passos << QStringLiteral("OBJETOS"); }
    bool recomecarSemRegistro() const override { return recomecar; }
    bool registroRecusado() const override { return recusado; }

    QStringList passos;
    QString palavraAposDados;  // the word MOSTRAR_DADOS leaves (a record gone meanwhile)
    bool recomecar = false, recusado = false;
};

TEST(TelaProcesso, EachActionWordRunsItsStepsOfTheLifeCycle)
{
    struct Caso {
        const char* palavra;
        const char* aposDados;
        bool recomecar, recusado;
        QStringList passos;
    };
    const Caso casos[] = {
        {"INICIAR", "", false, false, {"LIMPAR", "IDENTIFICAR", "COMBO", "OBJETOS"}},
        {"INCLUIR", "", false, false, {"LIMPAR", "COMBO", "OBJETOS"}},  // emptied, not identified again
        {"SEL", "", false, false, {"COMBO", "DADOS", "OBJETOS"}},
        {"SEL_DET", "", false, false, {"COMBO", "DADOS", "OBJETOS"}},
        {"ALTERAR", "", false, false, {"COMBO", "OBJETOS"}},
        // the record refused: told by MOSTRAR_DADOS, the objects stay as they are
        {"SEL", "", false, true, {"COMBO", "DADOS"}},
        // the record gone meanwhile: the screen starts over for the word it was left at
        {"SEL",
         "INICIAR",
         true,
         false,
         {"COMBO", "DADOS", "INICIAR_TELA", "LIMPAR", "IDENTIFICAR", "COMBO", "OBJETOS"}},
        // a screen that does not start over arranges its objects for the new word
        {"SEL", "INICIAR", false, false, {"COMBO", "DADOS", "OBJETOS"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.palavra) + " after " + c.aposDados);
        TelaRegistrada t;
        t.LBLPROCESSO->setText(QString::fromLatin1(c.palavra));
        t.palavraAposDados = QString::fromLatin1(c.aposDados);
        t.recomecar = c.recomecar;
        t.recusado = c.recusado;
        t.INICIAR_TELA();
        t.passos.removeFirst();  // the call itself
        EXPECT_EQ(t.passos, c.passos);
    }
}

TEST(TelaProcesso, AWordChosenStartsTheScreenAgainForIt)
{
    TelaRegistrada t;
    t.LBLPROCESSO->setText(QStringLiteral("SEL"));
    t.irPara("INICIAR");
    EXPECT_EQ(t.LBLPROCESSO->text(), QStringLiteral("INICIAR"));
    EXPECT_EQ(t.passos, QStringList({"INICIAR_TELA", "LIMPAR", "IDENTIFICAR", "COMBO", "OBJETOS"}));
}

TEST(TelaProcesso, AProtocolBoxTakesDigitsAndAsksForTheRecordOnEnter)
{
    struct Caso {
        const char* nome;
        int tecla;
        const char* numero;   // the box's text before the key
        const char* ver;      // what the screen's check leaves in G_VER
        int teclaDepois;      // 0: the key is refused
        bool consultou;       // the check ran
        const char* palavra;  // the action word after the key
        const char* numeroDepois;
        bool recomecou;  // the screen started again
    };
    const Caso casos[] = {
        {"a digit is typed", '7', "12", "", '7', false, "INFORMAR", "12", false},
        {"the backspace is typed", 8, "12", "", 8, false, "INFORMAR", "12", false},
        {"a letter is refused", 'a', "12", "", 0, false, "INFORMAR", "12", false},
        {"a sign is refused", '-', "12", "", 0, false, "INFORMAR", "12", false},
        {"Enter on an empty box does nothing", 13, "", "", 0, false, "INFORMAR", "", false},
        {"Enter on a number accepted shows its record", 13, "12", "", 0, true, "SEL", "12", true},
        {"Enter on a number refused empties the box", 13, "12", "VER", 0, true, "SEL", "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TelaRegistrada t;
        auto* caixa = t.criar<plataforma::ui::CaixaTexto>(QStringLiteral("TXTNUMERO"));
        caixa->setText(QString::fromLatin1(c.numero));
        t.LBLPROCESSO->setText(QStringLiteral("INFORMAR"));
        bool consultou = false;
        int tecla = c.tecla;
        t.teclaNumero(tecla, caixa, [&] {
            consultou = true;
            G_VER = QString::fromLatin1(c.ver);
        });
        EXPECT_EQ(tecla, c.teclaDepois);
        EXPECT_EQ(consultou, c.consultou);
        EXPECT_EQ(t.LBLPROCESSO->text(), QString::fromLatin1(c.palavra));
        EXPECT_EQ(caixa->text(), QString::fromLatin1(c.numeroDepois));
        EXPECT_EQ(t.passos.contains(QStringLiteral("INICIAR_TELA")), c.recomecou);
        G_VER.clear();
    }
}

TEST(TelaProcesso, ThePagesOfferedAreTheOnesAStateShows)
{
    using plataforma::ui::Abas;
    using plataforma::ui::Moldura;
    TelaRegistrada t;
    Abas* abas = t.criar<Abas>(QStringLiteral("TABGERAL"), 0, 0, 3000, 2000);
    abas->criarAbas({"A", "B", "C"});
    Moldura* na0 = t.criar<Moldura>(QStringLiteral("FRA0"), 0, 0, 100, 100, abas->pagina(0));
    Moldura* na2 = t.criar<Moldura>(QStringLiteral("FRA2"), 0, 0, 100, 100, abas->pagina(2));
    auto* processo = t.criar<plataforma::ui::Combo>(QStringLiteral("CMBSEL"));
    abas->hide();

    // every page withdrawn, the controls named hidden, the tabs themselves shown
    TelaRegistrada::recolherAbas(abas, {processo, na0, na2});
    EXPECT_FALSE(abas->isHidden());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(abas->isTabVisible(i)) << i;
    for (QWidget* w : std::initializer_list<QWidget*>{processo, na0, na2}) EXPECT_TRUE(w->isHidden());

    // one page offered with its frame; the others stay withdrawn
    TelaRegistrada::mostrarAba(abas, 2, {na2});
    EXPECT_EQ(QList<bool>({abas->isTabVisible(0), abas->isTabVisible(1), abas->isTabVisible(2)}),
              QList<bool>({false, false, true}));
    EXPECT_FALSE(na2->isHidden());
    EXPECT_TRUE(na0->isHidden());
}

TEST(TelaProcesso, AMaskedBoxEmptiedShowsItsMaskAndTypesFromTheStart)
{
    TelaRegistrada t;
    auto* caixa = t.criar<plataforma::ui::MascaraEdicao>(QStringLiteral("MSKDATA"));
    caixa->setMaskValue(QStringLiteral("##/##/####"));
    caixa->setTextValue(QStringLiteral("25/12/2026"));
    caixa->setCursorPosition(6);
    TelaRegistrada::esvaziarMascara(caixa);
    EXPECT_EQ(caixa->text(), QStringLiteral("__/__/____"));
    EXPECT_EQ(caixa->cursorPosition(), 0);
}

}  // namespace
