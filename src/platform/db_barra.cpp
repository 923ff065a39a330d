// The bar of a statement that waits for the database server, and the windows held meanwhile
// (db_barra.h).

#include "db_barra.h"

#include "db.h"
#include "presenca.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace plataforma::ui {

namespace {

constexpr int LARGURA = 560;  // pixels, where the window is as wide
constexpr int ALTURA = 28;

// The strip: a running bar, the text and Cancelar.
class Faixa : public QWidget {
public:
    explicit Faixa(QWidget* janela) : QWidget(janela)
    {
        setObjectName(QStringLiteral("FRAESPERA"));
        setAutoFillBackground(true);
        barra = new QProgressBar(this);
        barra->setRange(0, 0);  // how long the server takes is not known
        barra->setTextVisible(false);
        texto = new QLabel(this);
        texto->setWordWrap(true);
        texto->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        botao = new QPushButton(QStringLiteral("Cancelar"), this);
        botao->setObjectName(QStringLiteral("BTCANCELARESPERA"));
        botao->setAutoDefault(false);
        // the screen's focus stays where it was: no box is left (and told so) for the button
        botao->setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::ArrowCursor);
    }

    // Over the foot of the window, at its right end: the bar, the text and Cancelar on one row
    // where the text fits there, else the text over the whole width, on the lines it needs, and the
    // bar and Cancelar under it.
    void dispor()
    {
        constexpr int MARGEM = 4, ESPACO = 6, BARRA = 110;
        const QRect area = parentWidget()->rect();
        const int largura = std::min(LARGURA, std::max(200, area.width() - 4));
        const int botaoL = botao->isHidden() ? 0 : botao->sizeHint().width();
        const int linha = std::max(22, botao->sizeHint().height());
        const QFontMetrics fm(texto->font());
        const int textoL = largura - 2 * MARGEM - BARRA - ESPACO - (botaoL ? botaoL + ESPACO : 0);
        int altura = std::max(ALTURA, linha + 4);
        if (fm.horizontalAdvance(texto->text()) + 2 <= textoL) {
            const int y = (altura - linha) / 2;
            barra->setGeometry(MARGEM, y, BARRA, linha);
            texto->setGeometry(MARGEM + BARRA + ESPACO, 0, textoL, altura);
            if (botaoL) botao->setGeometry(largura - MARGEM - botaoL, y, botaoL, linha);
        } else {
            const int larguraTexto = largura - 2 * MARGEM;
            const int alturaTexto =
                fm.boundingRect(QRect(0, 0, larguraTexto, 1000), Qt::TextWordWrap, texto->text()).height() + 2;
            texto->setGeometry(MARGEM, MARGEM, larguraTexto, alturaTexto);
            const int y = MARGEM + alturaTexto + 2;
            barra->setGeometry(MARGEM, y, largura - 2 * MARGEM - (botaoL ? botaoL + ESPACO : 0), linha);
            if (botaoL) botao->setGeometry(largura - MARGEM - botaoL, y, botaoL, linha);
            altura = y + linha + MARGEM;
        }
        setGeometry(area.right() - largura - 1, area.bottom() - altura - 1, largura, altura);
    }

    QProgressBar* barra;
    QLabel* texto;
    QPushButton* botao;
};

// The window the statement was asked from: the modal screen in front, else the active window.
QWidget* janelaQuePediu()
{
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w;
    if (QWidget* w = QApplication::focusWidget()) return w->window();
    QWidget* ultima = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)) ultima = w;
    return ultima;
}

bool entradaDoUsuario(QEvent::Type t)
{
    switch (t) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

class Barra : public QObject, public db::MostradorEspera {
public:
    void comecar() override
    {
        if (ativa_++ > 0 || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
        QCoreApplication::instance()->installEventFilter(this);
    }

    void mostrar(const std::function<void()>& cancelar) override
    {
        if (faixa_ || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
        QWidget* janela = janelaQuePediu();
        if (!janela) return;
        dona_ = ativa_;
        cancelar_ = cancelar;
        faixa_ = new Faixa(janela);
        faixa_->botao->setVisible(static_cast<bool>(cancelar));
        QObject::connect(faixa_->botao, &QPushButton::clicked, faixa_, [this] { pedirCancelar(); });
        atualizar(0);
        faixa_->show();
        faixa_->raise();
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);  // working, and answering the user
        cursor_ = true;
    }

    void atualizar(int segundos) override
    {
        if (!faixa_) return;
        faixa_->texto->setText(db::textoEspera(segundos));
        faixa_->dispor();
    }

    void terminar(bool) override
    {
        if (ativa_ == 0) return;
        // the strip goes with the wait that showed it (one inside another shows none of its own
        // while the outer one's stands)
        if (dona_ == ativa_) {
            delete faixa_;
            cancelar_ = nullptr;
            if (cursor_) QGuiApplication::restoreOverrideCursor();
            cursor_ = false;
            dona_ = 0;
        }
        if (--ativa_ == 0 && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override
    {
        if (ativa_ == 0) return false;
        if (e->type() == QEvent::Close) {
            // a window's close box waits for the answer as the rest does
            if (e->spontaneous() &&
                (alvo->isWindowType() || (alvo->isWidgetType() && static_cast<QWidget*>(alvo)->isWindow()))) {
                e->ignore();
                return true;
            }
            return false;
        }
        if (!entradaDoUsuario(e->type())) return false;
        if (naFaixa(alvo, e)) return false;
        if (e->spontaneous() && alvo->isWindowType() && presente(e)) registrarEntrada();
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) pedirCancelar();
        return true;
    }

private:
    // The user's input the idle exit counts (presenca.h), eaten here before its watch sees it.
    static bool presente(const QEvent* e)
    {
        switch (e->type()) {
            case QEvent::KeyPress:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::TouchBegin:
                return true;
            default:
                return false;
        }
    }

    // Whether the event goes to the strip: a widget of it, or the mouse over it in its window.
    bool naFaixa(QObject* alvo, QEvent* e) const
    {
        if (!faixa_) return false;
        if (alvo->isWidgetType()) {
            auto* w = static_cast<QWidget*>(alvo);
            return w == faixa_ || faixa_->isAncestorOf(w);
        }
        if (!alvo->isWindowType()) return false;
        auto* janela = static_cast<QWindow*>(alvo);
        if (!faixa_->window()->windowHandle() || faixa_->window()->windowHandle() != janela) return false;
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove: {
                const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
                const QRect r(faixa_->mapTo(faixa_->window(), QPoint(0, 0)), faixa_->size());
                return r.contains(p);
            }
            default:
                return false;
        }
    }

    void pedirCancelar()
    {
        if (!cancelar_) return;
        const std::function<void()> cancelar = std::move(cancelar_);
        cancelar_ = nullptr;
        if (faixa_) faixa_->botao->setEnabled(false);
        cancelar();
    }

    int ativa_ = 0;  // waits under way (one inside another counts twice)
    int dona_ = 0;   // the one whose strip stands
    QPointer<Faixa> faixa_;
    std::function<void()> cancelar_;
    bool cursor_ = false;
};

}  // namespace

db::MostradorEspera& barraEspera()
{
    static Barra barra;
    return barra;
}

}  // namespace plataforma::ui
