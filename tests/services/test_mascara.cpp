// The masked edit box: its text keeps the literals and the "_" prompts, typing overwrites
// the positions the mask allows, and its events run as the screens expect.

#include "support/suporte.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <memory>

using namespace plataforma::ui;

namespace {

// A form with one box for each situation: a date mask, a mask of letters and digits, a key
// handler, and no mask at all. mudancas records the text of MSKDATA at each Change, so a test can
// check how often the event ran as well as what it saw.
class TelaMascara : public Form {
public:
    TelaMascara() : Form("SIS_FRMMASCARA")
    {
        MSKDATA = criar<MascaraEdicao>("MSKDATA");
        MSKDATA->setMaskValue("##/##/####");
        MSKPLACA = criar<MascaraEdicao>("MSKPLACA");
        MSKPLACA->setMaskValue(
            ">??"
            "?-####");
        MSKHORA = criar<MascaraEdicao>("MSKHORA");
        MSKHORA->setMaskValue("##:##");
        MSKLIVRE = criar<MascaraEdicao>("MSKLIVRE");
        MSKDATA->Change = [this] { mudancas << MSKDATA->text(); };
        // The key arrives by reference: setting it to 0 drops it, and any other code is typed in
        // its place.
        MSKHORA->KeyPress = [](int& k) {
            if (k == '9') k = 0;         // swallowed
            else if (k == '8') k = '7';  // replaced
        };
    }
    MascaraEdicao* MSKDATA;
    MascaraEdicao* MSKPLACA;
    MascaraEdicao* MSKHORA;
    MascaraEdicao* MSKLIVRE;
    QStringList mudancas;
};

class Mascara : public suporte::Teste {
protected:
    void SetUp() override
    {
        // The form is built after the base set-up and destroyed before the base tear-down, so it
        // lives wholly inside what the base fixture provides.
        suporte::Teste::SetUp();
        tela_ = std::make_unique<TelaMascara>();
    }
    void TearDown() override
    {
        tela_.reset();
        suporte::Teste::TearDown();
    }
    std::unique_ptr<TelaMascara> tela_;
    TelaMascara& tela() { return *tela_; }
};

TEST_F(Mascara, EmptyBoxShowsTheMaskWithPrompts)
{
    EXPECT_EQ(tela().MSKDATA->text(), "__/__/____");
    EXPECT_EQ(tela().legenda("MSKDATA"), "__/__/____");
    EXPECT_EQ(tela().MSKDATA->textoVazio(), "__/__/____");
    EXPECT_EQ(tela().MSKPLACA->text(), "___-____");
    EXPECT_EQ(tela().MSKDATA->Mask(), "##/##/####");
    EXPECT_TRUE(tela().mudancas.isEmpty()) << "setting the mask runs no Change";
}

TEST_F(Mascara, TypingFillsThePositionsTheMaskAllows)
{
    struct Caso {
        const char* digitado;
        const char* texto;
    } casos[] = {
        {"25122024", "25/12/2024"},   {"25", "25/__/____"},
        {"2a5", "25/__/____"},         // a letter has no place in a digit position
        {"25/12/2024", "25/12/2024"},  // typed literals move past their own place
        {"2512202499", "25/12/2024"},  // nothing beyond the last position
        {"1", "1_/__/____"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        // The box is shared by all the cases, so each one empties it and puts the cursor back at
        // the start before typing.
        tela().MSKDATA->setTextValue("");
        tela().MSKDATA->setCursorPosition(0);
        suporte::digitar(tela(), "MSKDATA", QString::fromLatin1(c.digitado));
        EXPECT_EQ(tela().MSKDATA->text(), QString::fromLatin1(c.texto));
    }
    // The 1 after "ab" meets the third letter position and is dropped without moving the cursor,
    // so c still lands there. The next 1 passes over the dash into the first digit position.
    suporte::digitar(tela(), "MSKPLACA", "ab1c1234");
    EXPECT_EQ(tela().MSKPLACA->text(), "ABC-1234") << "letters upper-cased, the digit refused in a letter position";
}

TEST_F(Mascara, KeyPressCanSwallowOrReplaceAKey)
{
    // 1 is kept, 9 is dropped and uses up no position, 2 takes the second one, and 8 arrives as 7
    // after the colon.
    suporte::digitar(tela(), "MSKHORA", "1928");
    EXPECT_EQ(tela().MSKHORA->text(), "12:7_");
}

TEST_F(Mascara, BackspaceAndDeletePutThePromptBack)
{
    tela().MSKDATA->setCursorPosition(0);
    suporte::digitar(tela(), "MSKDATA", "251");
    ASSERT_EQ(tela().MSKDATA->text(), "25/1_/____");
    // Key 8 is Backspace. The cursor stands at 4 after "251", so index 3 is cleared and the cursor
    // stops there, just behind the slash.
    suporte::teclar(tela(), "MSKDATA", 8);
    EXPECT_EQ(tela().MSKDATA->text(), "25/__/____");
    EXPECT_EQ(tela().MSKDATA->cursorPosition(), 3);
    suporte::teclar(tela(), "MSKDATA", 8);  // over the literal: the cursor steps back
    suporte::teclar(tela(), "MSKDATA", 8);
    EXPECT_EQ(tela().MSKDATA->text(), "2_/__/____");
    // The last Backspace cleared index 1 and left the cursor on it, so the 6 fills that gap.
    suporte::digitar(tela(), "MSKDATA", "6");
    EXPECT_EQ(tela().MSKDATA->text(), "26/__/____");

    tela().MSKDATA->setTextValue("25/12/2024");
    tela().MSKDATA->setCursorPosition(3);
    // Delete clears the position under the cursor and shifts nothing: index 3 becomes a prompt and
    // the 2 after it stays where it was.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(tela().MSKDATA, &del);
    EXPECT_EQ(tela().MSKDATA->text(), "25/_2/2024");

    tela().MSKDATA->selectAll();
    suporte::teclar(tela(), "MSKDATA", 8);
    EXPECT_EQ(tela().MSKDATA->text(), "__/__/____");
}

TEST_F(Mascara, PastedTextFillsThePositionsInOrder)
{
    tela().MSKDATA->setCursorPosition(0);
    tela().MSKDATA->insert("01022003");
    EXPECT_EQ(tela().MSKDATA->text(), "01/02/2003");
    tela().MSKDATA->selectAll();
    // The typed slash moves on to the mask's own slash, so the second position stays a prompt and
    // the next 1 opens the month.
    tela().MSKDATA->insert("1/1");  // replaces the selection
    EXPECT_EQ(tela().MSKDATA->text(), "1_/1_/____");
}

TEST_F(Mascara, TextSetFromCodeRunsChangeOnce)
{
    tela().MSKDATA->setTextValue("01/02/2003");
    EXPECT_EQ(tela().MSKDATA->text(), "01/02/2003");
    tela().MSKDATA->setTextValue("01/02/2003");  // the same text: no change
    tela().definirLegenda("MSKDATA", "2512");
    EXPECT_EQ(tela().MSKDATA->text(), "25/12/____");
    tela().MSKDATA->setTextValue("");
    EXPECT_EQ(tela().MSKDATA->text(), "__/__/____");
    tela().MSKDATA->setTextValue("__/__/____");
    // Five assignments give three entries: repeating the same text runs nothing, and the bare
    // prompts count as the same text as an empty box.
    EXPECT_EQ(tela().mudancas, (QStringList{"01/02/2003", "25/12/____", "__/__/____"}));
}

TEST_F(Mascara, MaskChangedAtRunTimeThenText)
{
    tela().MSKDATA->setTextValue("01/02/2003");
    tela().mudancas.clear();
    // A new mask discards the old text and shows its own prompts. Neither this nor assigning those
    // prompts again adds to mudancas, which was emptied just before, so the only entry at the end
    // is 05/2025.
    tela().MSKDATA->setMaskValue("##/####");
    EXPECT_EQ(tela().MSKDATA->text(), "__/____");
    tela().MSKDATA->setTextValue("__/____");
    tela().MSKDATA->setTextValue("05/2025");
    EXPECT_EQ(tela().MSKDATA->text(), "05/2025");
    EXPECT_EQ(tela().mudancas, QStringList{"05/2025"});
}

TEST_F(Mascara, WithoutAMaskItIsAPlainTextBox)
{
    // Without a mask, letters, a space and a slash all go in as typed, and the empty box is an
    // empty string rather than prompts.
    suporte::digitar(tela(), "MSKLIVRE", "abc 12/");
    EXPECT_EQ(tela().MSKLIVRE->text(), "abc 12/");
    tela().MSKLIVRE->setTextValue("");
    EXPECT_EQ(tela().MSKLIVRE->text(), "");
}

}  // namespace
