#include "verificacao.h"

#include "ajuda.h"

#include "platform/controle_grade.h"
#include "platform/db_barra.h"
#include "platform/geometria.h"
#include "platform/controles.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <map>

namespace layout {

namespace {

// Twips become whole pixels, so controls that the layout puts side by side may share a pixel.
constexpr int FOLGA = 1;

// A caption as it is drawn: "&&" is an ampersand, a single "&" marks the access key.
QString semMnemonico(const QString& t)
{
    QString r;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('&') && i + 1 < t.size()) ++i;
        r += t[i];
    }
    return r;
}

int larguraTexto(const QFontMetrics& m, const QString& texto)
{
    int maior = 0;
    for (const QString& linha : texto.split(QLatin1Char('\n'))) maior = std::max(maior, m.horizontalAdvance(linha));
    return maior;
}

int linhasTexto(const QString& texto)
{
    return static_cast<int>(texto.count(QLatin1Char('\n'))) + 1;
}

QString medida(int precisa, int tem)
{
    return QStringLiteral("precisa %1 px, tem %2 px").arg(precisa).arg(tem);
}

// Where a control stands in its container, as the findings give it: "(x,y wxh)".
QString lugar(const QWidget& w)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(w.x()).arg(w.y()).arg(w.width()).arg(w.height());
}

class Verificador {
public:
    Verificador(QWidget& janela, const QString& tela, const QString& estado)
        : janela_(janela), tela_(tela), estado_(estado)
    {
    }

    std::vector<Achado> executar()
    {
        percorrer(janela_);
        atalhosRepetidos();
        legendasOcultas();
        barraDeEspera();
        for (Achado& a : verificarAjuda(janela_, tela_, estado_)) achados_.push_back(std::move(a));
        return std::move(achados_);
    }

private:
    void achar(const QString& tipo, const QString& controle, const QString& detalhe)
    {
        achados_.push_back({tipo, tela_, controle, detalhe, estado_});
    }

    bool visivel(const QWidget& w) const { return !w.isWindow() && w.isVisibleTo(&janela_); }

    std::vector<QWidget*> filhos(QWidget& c) const
    {
        std::vector<QWidget*> r;
        for (QObject* o : c.children())
            if (auto* w = qobject_cast<QWidget*>(o); w && visivel(*w)) r.push_back(w);
        return r;
    }

    // One container: its visible children are checked, compared with each other, and entered.
    void percorrer(QWidget& c)
    {
        const std::vector<QWidget*> ws = filhos(c);
        for (QWidget* w : ws) {
            legenda(*w);
            if (!qobject_cast<QMenuBar*>(w) && !c.rect().adjusted(-FOLGA, -FOLGA, FOLGA, FOLGA).contains(w->geometry()))
                achar(FORA, nomeControle(*w),
                      QStringLiteral("%1 fora de %2 (%3x%4)")
                          .arg(lugar(*w), &c == &janela_ ? QStringLiteral("janela") : nomeControle(c))
                          .arg(c.width())
                          .arg(c.height()));
        }
        if (auto* g = qobject_cast<QGroupBox*>(&c); g && !g->title().isEmpty()) naLinhaDaMoldura(*g, ws);
        for (size_t i = 0; i < ws.size(); ++i)
            for (size_t j = i + 1; j < ws.size(); ++j) {
                const QRect r = ws[i]->geometry().intersected(ws[j]->geometry());
                if (r.width() <= FOLGA || r.height() <= FOLGA) continue;
                QString a = nomeControle(*ws[i]), b = nomeControle(*ws[j]);
                if (b < a) std::swap(a, b);
                achar(SOBREPOSTO, a + QStringLiteral(" | ") + b,
                      QStringLiteral("%1x%2 px em comum").arg(r.width()).arg(r.height()));
            }
        for (QWidget* w : ws) {
            if (auto* abas = qobject_cast<QTabWidget*>(w)) {
                if (QWidget* pagina = abas->currentWidget(); pagina && visivel(*pagina)) percorrer(*pagina);
            } else if (auto* pilha = qobject_cast<QStackedWidget*>(w)) {
                if (QWidget* pagina = pilha->currentWidget(); pagina && visivel(*pagina)) percorrer(*pagina);
            } else if (!plataforma::ui::controleFolha(*w)) {
                percorrer(*w);
            }
        }
    }

    // A titled frame draws its caption above its box: a frame of no caption inside it that reaches
    // above the box's top line draws its own box across that line, outside the box it stands in. (A
    // frame with a caption there draws its caption in the band and its own line under the other.)
    void naLinhaDaMoldura(QGroupBox& g, const std::vector<QWidget*>& ws)
    {
        QStyleOptionGroupBox o;
        o.initFrom(&g);
        o.text = g.title();
        o.lineWidth = 1;
        o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g.isFlat()) o.features |= QStyleOptionFrame::Flat;
        // the box's line is drawn under the caption's band
        const QRect legenda = g.style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, &g);
        const int linha = legenda.y() + legenda.height();
        for (QWidget* w : ws)
            if (auto* m = qobject_cast<QGroupBox*>(w); m && m->title().isEmpty() && w->y() < linha - FOLGA)
                achar(FORA, nomeControle(*w),
                      QStringLiteral("%1 acima da linha de %2 (y %3)").arg(lugar(*w), nomeControle(g)).arg(linha));
    }

    // The captions of the frames this state hides, each as the state that shows the frame shows
    // it (a frame shown only once an option is chosen or a record is loaded, which no state of
    // the walk may reach): the controls the frame shows with it, not those hidden of their own (a
    // label that holds a state, a button of another action word, which the walk sees where it is
    // shown).
    void legendasOcultas()
    {
        for (QWidget* w : janela_.findChildren<QWidget*>()) {
            if (w->isWindow() || w->isVisibleTo(&janela_) || w->width() <= 0 || w->height() <= 0) continue;
            // a label of no name is a caption (the screens name every label they write): it holds
            // no state, and is measured whatever hides it
            if (w->isHidden() && !legendaSemNome(*w)) continue;
            // inside a window of its own (a pop-up list, a dialog of the screen's), not on the screen
            if (w->window() != &janela_) continue;
            if (auto* l = qobject_cast<QLabel*>(w)) rotulo(*l);
            else if (auto* b = qobject_cast<QPushButton*>(w)) botao(*b, QStyle::SE_PushButtonContents);
            else if (auto* b = qobject_cast<QCheckBox*>(w)) botao(*b, QStyle::SE_CheckBoxContents);
            else if (auto* b = qobject_cast<QRadioButton*>(w)) botao(*b, QStyle::SE_RadioButtonContents);
            else if (auto* g = qobject_cast<QGroupBox*>(w)) moldura(*g);
        }
    }

    // The waiting bar, where it would stand on the window in this state: over no visible control,
    // across no frame's edge (wholly inside a frame's room or off it), inside the window (or just
    // outside it, where the window has no room), and every one of its words held whole by the lines
    // it gives them, so it never grows as they change.
    void barraDeEspera()
    {
        const plataforma::ui::LugarBarra l = plataforma::ui::lugarDaBarraEspera(janela_);
        const QString onde = QStringLiteral("a barra de espera (%1,%2 %3x%4)")
                                 .arg(l.area.x())
                                 .arg(l.area.y())
                                 .arg(l.area.width())
                                 .arg(l.area.height());
        if (l.dentro) {
            if (!janela_.rect().contains(l.area)) achar(BARRA, QStringLiteral("FRAESPERA"), onde + " fora da janela");
            for (QWidget* w : janela_.findChildren<QWidget*>()) {
                if (!visivel(*w) || w->objectName() == QLatin1String("FRAESPERA")) continue;
                const QRect r(w->mapTo(&janela_, QPoint(0, 0)), w->size());
                const QRect comum = r.intersected(l.area);
                if (comum.width() <= FOLGA || comum.height() <= FOLGA) continue;
                if (plataforma::ui::controleFolha(*w)) {
                    achar(BARRA, nomeControle(*w), onde + QStringLiteral(" cobre ") + lugar(*w));
                } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
                    const QRect dentro(g->mapTo(&janela_, g->contentsRect().topLeft()), g->contentsRect().size());
                    if (!dentro.contains(l.area))
                        achar(BARRA, nomeControle(*w), onde + QStringLiteral(" atravessa a borda de ") + lugar(*w));
                }
            }
        } else if (l.area.intersects(janela_.rect())) {
            achar(BARRA, QStringLiteral("FRAESPERA"), onde + QStringLiteral(" fora da janela, mas sobre ela"));
        }
        const QFontMetrics m(janela_.font());
        for (const QString& t : plataforma::ui::textosDaBarraEspera()) {
            const QRect r = m.boundingRect(QRect(0, 0, l.texto.width(), 100000), Qt::TextWordWrap, t);
            if (r.height() > l.texto.height() + FOLGA || r.width() > l.texto.width() + FOLGA)
                achar(BARRA, QStringLiteral("FRAESPERA/LBLESPERA"),
                      QStringLiteral("\"%1\": ").arg(t.left(40)) + medida(r.height(), l.texto.height()));
        }
    }

    // The Alt key a caption marks ("&Salvar" is Alt+S; "&&" is an ampersand), kept for the window.
    void atalho(const QString& legenda, const QString& controle)
    {
        const QKeySequence tecla = QKeySequence::mnemonic(legenda);
        if (!tecla.isEmpty()) atalhos_[tecla.toString(QKeySequence::PortableText)].push_back(controle);
    }

    // Controls that share an Alt key: the key reaches only one of them.
    void atalhosRepetidos()
    {
        for (auto& [tecla, controles] : atalhos_) {
            if (controles.size() < 2) continue;
            std::sort(controles.begin(), controles.end());
            achar(ATALHO, controles.join(QStringLiteral(" | ")), tecla);
        }
    }

    void legenda(QWidget& w)
    {
        if (auto* b = qobject_cast<QAbstractButton*>(&w)) atalho(b->text(), nomeControle(w));
        if (auto* g = qobject_cast<QGroupBox*>(&w)) atalho(g->title(), nomeControle(w));
        if (auto* l = qobject_cast<QLabel*>(&w); l && l->buddy()) atalho(l->text(), nomeControle(w));
        if (auto* a = qobject_cast<QTabWidget*>(&w))
            for (int i = 0; i < a->count(); ++i)
                if (a->isTabVisible(i)) atalho(a->tabText(i), nomeControle(w) + QStringLiteral("[aba %1]").arg(i));
        if (auto* m = qobject_cast<QMenuBar*>(&w))
            for (QAction* acao : m->actions())
                if (acao->isVisible() && !acao->isSeparator())
                    atalho(acao->text(), nomeControle(w) + QStringLiteral("[%1]").arg(acao->objectName()));
        if (auto* g = qobject_cast<plataforma::ui::Grade*>(&w)) return cabecalhos(*g);
        if (auto* l = qobject_cast<QLabel*>(&w)) return rotulo(*l);
        if (auto* b = qobject_cast<QPushButton*>(&w)) return botao(*b, QStyle::SE_PushButtonContents);
        if (auto* b = qobject_cast<QCheckBox*>(&w)) return botao(*b, QStyle::SE_CheckBoxContents);
        if (auto* b = qobject_cast<QRadioButton*>(&w)) return botao(*b, QStyle::SE_RadioButtonContents);
        if (auto* g = qobject_cast<QGroupBox*>(&w)) return moldura(*g);
        if (auto* a = qobject_cast<QTabWidget*>(&w)) return abas(*a);
        if (auto* m = qobject_cast<QMenuBar*>(&w)) return barraMenus(*m);
        if (auto* c = qobject_cast<QComboBox*>(&w)) return lista(*c);
    }

    // A list's entries as its box shows the one chosen, and the text it shows: the longest must
    // stand whole in the box's text field (the list that drops down is as wide as the box).
    void lista(QComboBox& c)
    {
        QStyleOptionComboBox opcao;
        opcao.initFrom(&c);
        opcao.editable = c.isEditable();
        opcao.frame = c.hasFrame();
        const QRect campo = c.style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, &c);
        const QFontMetrics m = c.fontMetrics();
        int maior = 0;
        QString longa;
        // the entries, and the text the box shows, which a state may set outside them
        QStringList textos{c.currentText()};
        for (int i = 0; i < c.count(); ++i) textos << c.itemText(i);
        for (const QString& t : textos)
            if (const int l = m.horizontalAdvance(t); l > maior) {
                maior = l;
                longa = t;
            }
        if (maior > campo.width() + FOLGA)
            achar(CORTADO, nomeControle(c),
                  QStringLiteral("entrada \"%1\": ").arg(longa.left(40)) + medida(maior, campo.width()));
    }

    // A label of no name, with a text: a caption the screen made.
    static bool legendaSemNome(const QWidget& w)
    {
        const auto* l = qobject_cast<const QLabel*>(&w);
        return l && !l->text().isEmpty() && (w.objectName().isEmpty() || w.objectName().startsWith(QLatin1String("qt_")));
    }

    void rotulo(QLabel& l)
    {
        const QString t = l.text();
        if (t.isEmpty() || l.textFormat() == Qt::RichText || (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(t)))
            return;
        // the room the label draws its text in (a framed label keeps an indent inside its frame)
        const QRect area = plataforma::ui::areaDoTexto(l);
        const QFontMetrics m = l.fontMetrics();
        if (l.wordWrap()) {
            const int precisa = l.heightForWidth(l.width());
            if (precisa > l.height() + FOLGA)
                achar(CORTADO, nomeControle(l), QStringLiteral("altura: ") + medida(precisa, l.height()));
            return;
        }
        const int largura = larguraTexto(m, t);
        if (largura > area.width() + FOLGA) {
            achar(CORTADO, nomeControle(l), QStringLiteral("\"%1\": ").arg(t.left(40)) + medida(largura, area.width()));
            return;
        }
        const int altura = linhasTexto(t) * m.height();
        if (altura > area.height() + 2 * FOLGA + m.descent())
            achar(CORTADO, nomeControle(l),
                  QStringLiteral("\"%1\" altura: ").arg(t.left(40)) + medida(altura, area.height()));
    }

    void botao(QAbstractButton& b, QStyle::SubElement elemento)
    {
        const QString t = semMnemonico(b.text());
        if (t.isEmpty()) return;
        QStyleOptionButton opcao;
        opcao.initFrom(&b);
        opcao.text = b.text();
        if (auto* p = qobject_cast<QPushButton*>(&b); p && p->autoDefault())
            opcao.features |= QStyleOptionButton::AutoDefaultButton;
        QRect area = b.style()->subElementRect(elemento, &opcao, &b);
        const QFontMetrics m = b.fontMetrics();
        int largura = larguraTexto(m, t);
        int linhas = linhasTexto(t);
        // a command button wraps its caption: it is clipped only when the wrapped lines are not
        // all inside it
        if (auto* comando = qobject_cast<plataforma::ui::Botao*>(&b)) {
            area = comando->areaLegenda();
            const QStringList quebradas = comando->linhasLegenda();
            largura = 0;
            for (const QString& linha : quebradas) largura = std::max(largura, larguraTexto(m, semMnemonico(linha)));
            linhas = static_cast<int>(quebradas.size());
        }
        if (largura > area.width() + FOLGA)
            achar(CORTADO, nomeControle(b), QStringLiteral("\"%1\": ").arg(t.left(40)) + medida(largura, area.width()));
        else if (linhas * m.height() > area.height() + 2 * FOLGA + m.descent())
            achar(CORTADO, nomeControle(b),
                  QStringLiteral("\"%1\" altura: ").arg(t.left(40)) + medida(linhas * m.height(), area.height()));
    }

    void moldura(QGroupBox& g)
    {
        if (g.title().isEmpty()) return;
        QStyleOptionGroupBox opcao;
        opcao.initFrom(&g);
        opcao.text = g.title();
        opcao.lineWidth = 1;
        opcao.midLineWidth = 0;
        opcao.textAlignment = g.alignment();
        opcao.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g.isCheckable()) opcao.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (g.isFlat()) opcao.features |= QStyleOptionFrame::Flat;
        const QRect r = g.style()->subControlRect(QStyle::CC_GroupBox, &opcao, QStyle::SC_GroupBoxLabel, &g);
        if (r.right() > g.rect().right() - FOLGA || r.left() < 0)
            achar(CORTADO, nomeControle(g),
                  QStringLiteral("título \"%1\": ").arg(g.title().left(40)) + medida(r.right() + 1, g.width()));
    }

    void abas(QTabWidget& a)
    {
        QTabBar* barra = a.tabBar();
        for (int i = 0; i < barra->count(); ++i) {
            if (!barra->isTabVisible(i)) continue;
            const QRect r = barra->tabRect(i);
            const int precisa = barra->fontMetrics().horizontalAdvance(semMnemonico(barra->tabText(i)));
            if (r.left() < 0 || r.right() > barra->width() - FOLGA || r.width() < precisa)
                achar(CORTADO, nomeControle(a) + QStringLiteral("[aba %1]").arg(i),
                      QStringLiteral("aba \"%1\" fora da faixa de %2 px (%3..%4)")
                          .arg(barra->tabText(i))
                          .arg(barra->width())
                          .arg(r.left())
                          .arg(r.right()));
        }
    }

    // A heading is drawn as the grid draws its cells: one wider than the cell's text width is
    // cut short with an ellipsis, so it is measured to the pixel, with no slack.
    void cabecalhos(plataforma::ui::Grade& g)
    {
        const QFontMetricsF m(g.font());
        for (int c = 0; c < g.Cols(); ++c) {
            if (g.isColumnHidden(c) || g.columnWidth(c) <= 0 || g.ColWidth(c) == 0) continue;
            for (int l = 0; l < g.FixedRows() && l < g.Rows(); ++l) {
                const QString t = g.TextMatrix(l, c);
                if (t.isEmpty()) continue;
                const double precisa = m.horizontalAdvance(t);
                const int tem = g.larguraTextoCelula(l, c);
                if (precisa > tem)
                    achar(CORTADO, nomeControle(g) + QStringLiteral("[col %1]").arg(c),
                          QStringLiteral("título \"%1\": ").arg(t.left(40)) +
                              medida(static_cast<int>(std::ceil(precisa)), tem));
            }
        }
    }

    void barraMenus(QMenuBar& barra)
    {
        for (QAction* a : barra.actions()) {
            if (!a->isVisible() || a->isSeparator()) continue;
            const QRect r = barra.actionGeometry(a);
            if (r.isEmpty() || r.right() > barra.width() - FOLGA)
                achar(CORTADO, nomeControle(barra) + QStringLiteral("[%1]").arg(a->objectName()),
                      QStringLiteral("menu \"%1\" escondido atrás da seta da barra").arg(a->text()));
        }
    }

    QWidget& janela_;
    QString tela_;
    QString estado_;
    std::vector<Achado> achados_;
    std::map<QString, QStringList> atalhos_;  // Alt key: the controls whose captions mark it
};

}  // namespace

QString nomeControle(const QWidget& w)
{
    if (!w.objectName().isEmpty() && !w.objectName().startsWith(QLatin1String("qt_"))) return w.objectName();
    const QWidget* pai = w.parentWidget();
    int n = 0;
    if (pai)
        for (QObject* o : pai->children()) {
            if (o == &w) break;
            if (o->metaObject() == w.metaObject()) ++n;
        }
    QString nome = QString::fromLatin1(w.metaObject()->className()) + QLatin1Char('#') + QString::number(n);
    if (pai && !pai->isWindow()) nome = nomeControle(*pai) + QLatin1Char('/') + nome;
    return nome;
}

std::vector<Achado> verificarJanela(QWidget& janela, const QString& tela, const QString& estado)
{
    return Verificador(janela, tela, estado).executar();
}

void percorrerAbas(QWidget& janela, const QString& estado, std::set<QObject*>& vistas,
                   const std::function<bool(QWidget& abas, int pagina, const QString& estado)>& mostrar,
                   const std::function<void(QWidget& abas, int pagina)>& restaurar,
                   const std::function<void(const QString& estado)>& ver)
{
    for (auto* a : janela.findChildren<plataforma::ui::Abas*>()) {
        if (vistas.count(a) || !a->isVisibleTo(&janela)) continue;
        vistas.insert(a);
        const int original = a->Tab();
        for (int i = 0; i < a->Tabs(); ++i) {
            if (i == original || !a->TabVisible(i) || !a->isTabEnabled(i)) continue;
            const QString aqui = estado + QStringLiteral(", aba %1[%2]").arg(a->objectName()).arg(i);
            if (!mostrar(*a, i, aqui)) continue;
            ver(aqui);
            percorrerAbas(janela, aqui, vistas, mostrar, restaurar, ver);
        }
        restaurar(*a, original);
    }
}

}  // namespace layout
