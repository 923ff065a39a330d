// The life cycle every process screen runs at INICIAR_TELA: which steps each action word runs,
// the words that empty the entries, a record shown, a record gone meanwhile and a record the
// screen refuses to show.

#include "processo/TelaProcesso.h"

#include <gtest/gtest.h>

namespace {

using plataforma::ui::Rotulo;

// A process screen that only records its steps. It shows its record at "SEL" and "SEL_DET" and
// empties its entries at "INCLUIR" too.
class TelaRegistrada : public processo::TelaProcesso {
public:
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
        {"SEL", "INICIAR", true, false, {"COMBO", "DADOS", "INICIAR_TELA", "LIMPAR", "IDENTIFICAR", "COMBO", "OBJETOS"}},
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

}  // namespace
