// A command button's caption wraps over lines at its blanks when it does not fit on one, as the
// family's buttons draw it; the caption as given stays the button's text.

#include "support/suporte.h"

#include "platform/controles.h"
#include "platform/fontes.h"

#include <QImage>

using namespace plataforma;
using namespace plataforma::ui;

namespace {

class Botoes : public suporte::Teste {};

// The height of the ink darker than the button face inside the caption's area: from its first
// pixel row to its last.
int alturaDaTinta(Botao& b)
{
    b.show();
    const QImage imagem = b.grab().toImage();
    const QRect area = b.areaLegenda();
    const int face = qGray(b.palette().button().color().rgb());
    int primeira = -1, ultima = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(imagem.pixel(x, y)) < face - 80) {
                if (primeira < 0) primeira = y;
                ultima = y;
                break;
            }
    return primeira < 0 ? 0 : ultima - primeira + 1;
}

TEST_F(Botoes, ACaptionThatDoesNotFitWrapsAtItsBlanks)
{
    const QFontMetrics m(fontes::fonteFormularios());
    const int palavra = m.horizontalAdvance(QStringLiteral("ESTOQUE"));
    struct Caso {
        const char* legenda;
        int largura;
        QStringList linhas;
    };
    const Caso casos[] = {
        {"CONSULTA ESTOQUE", 4 * palavra, {"CONSULTA ESTOQUE"}},
        {"CONSULTA ESTOQUE", palavra + 10, {"CONSULTA", "ESTOQUE"}},
        {"REPARO PEDIDO DO TECNICO",
         m.horizontalAdvance(QStringLiteral("PEDIDO DO")) + 2,
         {"REPARO", "PEDIDO DO", "TECNICO"}},
        // a word wider than the button is never split: it overruns, and the layout check says so
        {"DESCONTAMINADO", palavra, {"DESCONTAMINADO"}},
        // a line break of the caption always starts a line; blanks run together
        {"DETALHE\nPRODUTO", 4 * palavra, {"DETALHE", "PRODUTO"}},
        {"RELATORIO   TECNICO", palavra + 10, {"RELATORIO", "TECNICO"}},
        // the access-key mark takes no room: "&Salvar Tudo" is as wide as "Salvar Tudo"
        {"&Salvar Tudo", m.horizontalAdvance(QStringLiteral("Salvar Tudo")), {"&Salvar Tudo"}},
        {"", palavra, {""}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Botao::quebrarLegenda(QString::fromUtf8(c.legenda), m, c.largura), c.linhas)
            << c.legenda << " at " << c.largura << " px";
}

TEST_F(Botoes, ANarrowButtonDrawsItsCaptionOnSeveralLinesAndKeepsItsText)
{
    Botao largo, estreito;
    for (Botao* b : {&largo, &estreito}) {
        b->setFont(fontes::fonteFormularios());
        b->setText(QStringLiteral("CONSULTA ESTOQUE"));
    }
    const QFontMetrics m(largo.font());
    largo.resize(m.horizontalAdvance(largo.text()) + 40, 3 * m.height());
    estreito.resize(m.horizontalAdvance(QStringLiteral("CONSULTA")) + 16, 3 * m.height());

    EXPECT_EQ(largo.linhasLegenda(), QStringList{"CONSULTA ESTOQUE"});
    EXPECT_EQ(estreito.linhasLegenda(), (QStringList{"CONSULTA", "ESTOQUE"}));
    EXPECT_EQ(estreito.text(), "CONSULTA ESTOQUE") << "the caption itself is never changed";

    // drawn: one line of ink on the wide button, two lines (more than one line's height) on the
    // narrow one
    const int umaLinha = alturaDaTinta(largo);
    ASSERT_GT(umaLinha, 0);
    EXPECT_LE(umaLinha, m.height());
    EXPECT_GT(alturaDaTinta(estreito), m.height() + m.height() / 2);
}

}  // namespace
