// A label's text wider than the label, as the user reads it: whole, or cut with the mark and the
// whole text in the label's tip; never the start of it cut off at the label's edge, which reads as
// a shorter text of its own ("PRODUTO EM SUPORTE T"). Every label of the program is drawn so (a
// Rotulo, a plain label a screen makes for a caption), and the text the procedures and tests read
// stays the whole one.

#include "support/suporte.h"

#include "platform/controles.h"
#include "platform/fontes.h"
#include "platform/texto.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QToolTip>

#include <memory>

using namespace plataforma;
using namespace plataforma::ui;

namespace {

using Rotulos = suporte::Teste;

enum class Tipo { Rotulo, RotuloComMoldura, QLabelSimples, Centrado, Quebrado };

std::unique_ptr<QLabel> criarRotulo(Tipo tipo, QWidget& janela)
{
    std::unique_ptr<QLabel> l(tipo == Tipo::QLabelSimples ? new QLabel : new Rotulo);
    l->setParent(&janela);
    if (tipo == Tipo::RotuloComMoldura) l->setFrameShape(QFrame::Box);
    if (tipo == Tipo::Centrado) l->setAlignment(Qt::AlignCenter);
    if (tipo == Tipo::Quebrado) l->setWordWrap(true);
    return l;
}

// The label as it draws itself.
QImage desenho(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(Rotulos, ATextWiderThanItsLabelIsDrawnWholeOrCutWithTheMark)
{
    const QFont fonte = fontes::fonteFormularios();
    const QFontMetrics m(fonte);
    const QString longo = QStringLiteral("PRODUTO EM SUPORTE TECNICO");
    const int largura = m.horizontalAdvance(longo);
    struct Caso {
        const char* nome;
        Tipo tipo;
        QString texto;
        int folga;   // the label's width less the text's (negative: narrower than the text)
        bool corta;  // drawn cut with the mark
    };
    const Caso casos[] = {
        {"a data label that holds it", Tipo::Rotulo, longo, 8, false},
        {"a data label narrower than it", Tipo::Rotulo, longo, -40, true},
        {"a boxed data label, whose frame and indent take room", Tipo::RotuloComMoldura, longo, 2, true},
        {"a boxed data label that holds it with its indent", Tipo::RotuloComMoldura, longo, 12, false},
        {"a screen's plain caption narrower than it", Tipo::QLabelSimples, QStringLiteral("cCSF-CONTA DE SERVIÇO FORNECEDOR"),
         -30, true},
        {"a centred label narrower than it", Tipo::Centrado, longo, -30, true},
        {"two lines, the second wider than the label", Tipo::Rotulo, QStringLiteral("SPS\n") + longo, -30, true},
        {"a label that wraps its words", Tipo::Quebrado, longo, -40, false},
        {"a label one pixel short (the layout check's slack)", Tipo::Rotulo, longo, -1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QWidget janela;
        janela.setFont(fonte);
        janela.resize(600, 120);
        auto l = criarRotulo(c.tipo, janela);
        l->setText(c.texto);
        const int linhas = static_cast<int>(c.texto.count(QLatin1Char('\n'))) + 1;
        l->setGeometry(10, 10, largura + c.folga, linhas * m.height() + 6);
        janela.show();
        const QString mostrado = textoMostrado(*l);
        EXPECT_EQ(l->text(), c.texto) << "the label holds its whole text";
        if (auto* r = qobject_cast<Rotulo*>(l.get())) EXPECT_EQ(r->Caption(), c.texto);
        if (!c.corta) {
            EXPECT_EQ(mostrado, c.texto);
            continue;
        }
        // each line that does not fit ends in the mark, and what is left fits the label's room
        ASSERT_NE(mostrado, c.texto);
        const QStringList partes = mostrado.split(QLatin1Char('\n')), inteiras = c.texto.split(QLatin1Char('\n'));
        ASSERT_EQ(partes.size(), inteiras.size());
        for (qsizetype i = 0; i < partes.size(); ++i) {
            if (partes[i] == inteiras[i]) continue;
            EXPECT_TRUE(partes[i].endsWith(texto::MARCA_CORTE)) << partes[i].toStdString();
            EXPECT_TRUE(inteiras[i].startsWith(partes[i].chopped(texto::MARCA_CORTE.size()).trimmed()));
            EXPECT_LE(m.horizontalAdvance(partes[i]), areaDoTexto(*l).width());
        }
        // drawn as Qt draws that shorter text in the same label: the frame, alignment and indent
        // the label's own, the whole text's clipped start nowhere
        QWidget outra;
        outra.setFont(fonte);
        outra.resize(janela.size());
        auto referencia = criarRotulo(c.tipo, outra);
        referencia->setText(mostrado);
        referencia->setGeometry(l->geometry());
        outra.show();
        ASSERT_EQ(textoMostrado(*referencia), mostrado) << "the shorter text fits the label";
        EXPECT_TRUE(desenho(*l) == desenho(*referencia)) << "the label is not drawn as \"" << mostrado.toStdString() << "\"";
    }
}

// The whole text of a label drawn cut is its tip; a label with a tip of its own keeps it, and one
// drawn whole has none.
TEST_F(Rotulos, ALabelDrawnCutHasItsWholeTextInItsTip)
{
    const QFont fonte = fontes::fonteFormularios();
    const QString longo = QStringLiteral("PRODUTO EM SUPORTE TECNICO");
    const int largura = QFontMetrics(fonte).horizontalAdvance(longo);
    struct Caso {
        const char* nome;
        int folga;
        const char* dica;   // the label's own tip
        QString esperada;   // the tip shown ("" none)
    };
    const Caso casos[] = {
        {"cut", -40, "", longo},
        {"cut, with a tip of its own", -40, "SITUAÇÃO DO PRODUTO", QStringLiteral("SITUAÇÃO DO PRODUTO")},
        {"whole", 8, "", QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QWidget janela;
        janela.setFont(fonte);
        janela.resize(600, 120);
        auto* l = new QLabel(longo, &janela);
        l->setGeometry(10, 10, largura + c.folga, 20);
        l->setToolTip(QString::fromUtf8(c.dica));
        janela.show();
        QToolTip::hideText();
        QHelpEvent pergunta(QEvent::ToolTip, QPoint(5, 5), l->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(l, &pergunta);
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), c.esperada);
        QToolTip::hideText();
    }
}

// The darkest pixel a widget draws: the colour of its text on a lighter face.
QRgb maisEscuro(QWidget& w)
{
    const QImage imagem = desenho(w);
    QRgb escuro = qRgb(255, 255, 255);
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            if (qGray(imagem.pixel(x, y)) < qGray(escuro)) escuro = imagem.pixel(x, y);
    return escuro;
}

// A disabled frame takes no input, but the labels in it (help lines, captions, values) draw their
// text as an enabled label does; a label disabled itself is grey. Checked on the pixels drawn.
TEST_F(Rotulos, ALabelInsideADisabledFrameKeepsTheColourOfItsText)
{
    struct Caso {
        const char* nome;
        bool molduraDesabilitada, rotuloDesabilitado, depois;  // depois: disabled before the label is made
        long long frente;                                      // -1: the palette's own colour
        bool cinza;
    };
    const Caso casos[] = {
        {"an enabled label", false, false, false, -1, false},
        {"inside a frame disabled after it", true, false, false, -1, false},
        {"made inside a frame already disabled", true, false, true, -1, false},
        {"a coloured label inside a disabled frame", true, false, false, 0x0000C0, false},
        {"a label disabled itself", false, true, false, -1, true},
        {"a label disabled itself inside a disabled frame", true, true, false, -1, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QWidget janela;
        janela.setFont(fontes::fonteFormularios());
        janela.resize(400, 120);
        Moldura moldura(&janela);
        moldura.setGeometry(0, 0, 400, 120);
        if (c.depois && c.molduraDesabilitada) moldura.setEnabled(false);
        Rotulo rotulo(&moldura);
        rotulo.setGeometry(10, 30, 380, 40);
        rotulo.setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
        if (c.frente >= 0) rotulo.setForeColor(c.frente);
        janela.show();
        const QRgb ativo = maisEscuro(rotulo);
        if (c.molduraDesabilitada) moldura.setEnabled(false);
        if (c.rotuloDesabilitado) rotulo.setEnabled(false);
        const QRgb visto = maisEscuro(rotulo);
        if (c.cinza) {
            EXPECT_GT(qGray(visto), qGray(ativo) + 40) << "drawn as dark as an enabled label";
        } else {
            EXPECT_EQ(visto, ativo);
            EXPECT_EQ(rotulo.palette().color(QPalette::Disabled, QPalette::WindowText),
                      rotulo.palette().color(QPalette::Active, QPalette::WindowText));
        }
        // enabled again, it draws as before
        rotulo.setEnabled(true);
        moldura.setEnabled(true);
        EXPECT_EQ(maisEscuro(rotulo), ativo);
    }
    // a label disabled itself, enabled again inside a disabled frame, keeps its colour there
    QWidget janela;
    Moldura moldura(&janela);
    Rotulo rotulo(&moldura);
    rotulo.setText(QStringLiteral("AJUDA"));
    rotulo.resize(200, 30);
    janela.show();
    const QRgb ativo = maisEscuro(rotulo);
    rotulo.setEnabled(false);
    moldura.setEnabled(false);
    rotulo.setEnabled(true);
    EXPECT_EQ(maisEscuro(rotulo), ativo);
}

}  // namespace
