// The chosen-product frame of the shared product panel: each word of its heading stands over the
// value it names, in the arrangements whose values stand side by side.

#include "support/suporte.h"

#include "registers/comum/PainelProduto.h"

#include <QFontMetrics>

using namespace plataforma;
using namespace plataforma::ui;

namespace {

class TelaPainel : public Form {
public:
    TelaPainel() : Form("SIS_FRMTELA_PAINEL") {}
};

registers::PainelProduto::Variante variante()
{
    return {"FRACOMSERV", false, registers::LeituraProduto::Produto};
}

// Where a heading's word starts, in pixels of the chosen-product frame.
int inicioDaPalavra(const QLabel& titulo, const QString& palavra)
{
    const int i = titulo.text().indexOf(palavra);
    EXPECT_GE(i, 0) << palavra.toStdString() << " in \"" << titulo.text().toStdString() << "\"";
    return titulo.x() + QFontMetrics(titulo.font()).horizontalAdvance(titulo.text().left(i));
}

// A heading stands over its value when it starts no further left than a little before the value
// and before the value's end.
void sobre(int inicio, const QWidget& valor, const char* palavra)
{
    SCOPED_TRACE(palavra);
    EXPECT_GE(inicio, valor.x() - px(240));
    EXPECT_LT(inicio, valor.x() + valor.width());
}

TEST(PainelProduto, EachHeadingStandsOverTheValueItNames)
{
    const QString heading =
        QStringLiteral("     CODIGO              PN CLIENTE                                              NOME DO PRODUTO");
    struct Caso {
        const char* arranjo;
        int largura;
        QString titulo;          // the heading over the code and the part number (and the name)
        const char* tituloNome;  // the name's own heading, where the name stands under them
    };
    const Caso casos[] = {
        {"wide", 11280, heading, nullptr},
        {"narrow", 5520, heading.left(heading.indexOf("PN CLIENTE") + 10), "LBLMNOME_SELECIONADO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arranjo);
        TelaPainel tela;
        registers::PainelProduto painel(tela, [](int n) { return QString::number(n); }, variante());
        painel.criar(&tela, 120, 120, c.largura);
        const auto* titulo = tela.findChild<QLabel*>("LBLMPRODUTO_SELECIONADO");
        ASSERT_NE(titulo, nullptr);
        EXPECT_EQ(titulo->text(), c.titulo);
        sobre(inicioDaPalavra(*titulo, "CODIGO"), *painel.LBLCODIGO, "CODIGO");
        sobre(inicioDaPalavra(*titulo, "PN CLIENTE"), *painel.LBLPNCLIENTE, "PN CLIENTE");
        const QLabel* nome = c.tituloNome ? tela.findChild<QLabel*>(c.tituloNome) : titulo;
        ASSERT_NE(nome, nullptr);
        sobre(inicioDaPalavra(*nome, "NOME DO PRODUTO"), *painel.LBLPRODUTO, "NOME DO PRODUTO");
        // the heading is whole in its label
        EXPECT_LE(QFontMetrics(titulo->font()).horizontalAdvance(titulo->text()), titulo->width());
    }
}

}  // namespace
