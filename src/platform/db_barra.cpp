// The bar of a statement that waits for the database server, and the windows held meanwhile
// (db_barra.h).

#include "db_barra.h"
#include "geometria.h"

#include "db.h"
#include "presenca.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <vector>

namespace plataforma::ui {

bool controleFolha(const QWidget& w)
{
    return qobject_cast<const QLabel*>(&w) || qobject_cast<const QAbstractButton*>(&w) ||
           qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QAbstractScrollArea*>(&w) ||
           qobject_cast<const QComboBox*>(&w) || qobject_cast<const QCalendarWidget*>(&w) ||
           qobject_cast<const QMenuBar*>(&w) || qobject_cast<const QTabBar*>(&w) ||
           qobject_cast<const QAbstractSpinBox*>(&w) || qobject_cast<const QAbstractSlider*>(&w) ||
           qobject_cast<const QProgressBar*>(&w);
}

namespace {

constexpr int MARGEM = 4, ESPACO = 6, CORRIDA = 60, LINHA = 22;
// how far from the window's edges the strip keeps
constexpr int BORDA = 2;
// the seconds the strip's size is made for: three digits
constexpr int SEGUNDOS_MAXIMOS = 999;

// What the strip says while a save given up on awaits the server's answer.
QString textoAguardandoGravacao(int segundos)
{
    return QStringLiteral("A GRAVAÇÃO AGUARDA A RESPOSTA DO SERVIDOR DE BANCO DE DADOS: %1 s").arg(segundos);
}

QStringList textosComSegundos(int segundos)
{
    return {db::textoEspera(segundos, db::MotivoEspera::SemResposta),
            db::textoEspera(segundos, db::MotivoEspera::Bloqueio),
            db::textoEspera(segundos, db::MotivoEspera::Trabalhando),
            db::textoEspera(segundos, db::MotivoEspera::SemConexao), textoAguardandoGravacao(segundos)};
}

// The strip: its words, a running bar, and Cancelar or the words of why there is none.
class Faixa : public QWidget {
public:
    explicit Faixa(QWidget* janela) : QWidget(janela)
    {
        setObjectName(QStringLiteral("FRAESPERA"));
        setAutoFillBackground(true);
        if (janela) setFont(janela->font());
        barra = new QProgressBar(this);
        barra->setRange(0, 0);  // how long the server takes is not known
        barra->setTextVisible(false);
        texto = new QLabel(this);
        texto->setObjectName(QStringLiteral("LBLESPERA"));
        texto->setWordWrap(true);
        texto->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        botao = new QPushButton(QStringLiteral("Cancelar"), this);
        botao->setObjectName(QStringLiteral("BTCANCELARESPERA"));
        botao->setAutoDefault(false);
        // the screen's focus stays where it was: no box is left (and told so) for the button
        botao->setFocusPolicy(Qt::NoFocus);
        semCancelar = new QLabel(db::textoSemCancelar(), this);
        semCancelar->setObjectName(QStringLiteral("LBLSEMCANCELAR"));
        semCancelar->setWordWrap(true);
        semCancelar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setCursor(Qt::ArrowCursor);
    }

    // Cancelar, or the words of why there is none.
    void comCancelar(bool cancelar)
    {
        botao->setVisible(cancelar);
        semCancelar->setVisible(!cancelar);
    }

    // The shape for a window `largura` wide: its words, the running bar, and Cancelar (or the words of
    // why there is none) on one row where the window is wide enough, else the words over the whole
    // width on the lines they need, with the bar and the button under them. One size for every text
    // the strip may show, so it never grows as they change.
    struct Forma {
        QSize tamanho;
        QRect texto, corrida, botao, semCancelar;
    };
    Forma forma(int largura) const
    {
        const QFontMetrics fm(font());
        int maior = 0;
        for (const QString& t : textosComSegundos(SEGUNDOS_MAXIMOS)) maior = std::max(maior, fm.horizontalAdvance(t) + 2);
        const int razao = fm.horizontalAdvance(db::textoSemCancelar()) + 2;
        const int lado = std::max(botao->sizeHint().width(), razao);
        const int linha = std::max({LINHA, botao->sizeHint().height(), fm.height() + 4});
        Forma f;
        const int umaLinha = 2 * MARGEM + CORRIDA + ESPACO + maior + ESPACO + lado;
        if (umaLinha <= largura) {
            f.tamanho = QSize(umaLinha, linha + 2 * MARGEM);
            f.corrida = QRect(MARGEM, MARGEM, CORRIDA, linha);
            f.texto = QRect(MARGEM + CORRIDA + ESPACO, MARGEM, maior, linha);
            f.botao = QRect(umaLinha - MARGEM - botao->sizeHint().width(), MARGEM, botao->sizeHint().width(), linha);
            f.semCancelar = QRect(umaLinha - MARGEM - lado, MARGEM, lado, linha);
            return f;
        }
        const int w = std::max(120, std::min(largura, std::max(maior, CORRIDA + ESPACO + lado) + 2 * MARGEM));
        const int tw = w - 2 * MARGEM;
        int th = 0;
        for (const QString& t : textosComSegundos(SEGUNDOS_MAXIMOS))
            th = std::max(th, fm.boundingRect(QRect(0, 0, tw, 10000), Qt::TextWordWrap, t).height() + 2);
        const int ladoW = std::max(40, std::min(lado, tw - CORRIDA - ESPACO));
        const int rh =
            std::max(linha, fm.boundingRect(QRect(0, 0, ladoW, 10000), Qt::TextWordWrap, db::textoSemCancelar()).height() + 2);
        f.texto = QRect(MARGEM, MARGEM, tw, th);
        const int y = MARGEM + th + 2;
        f.corrida = QRect(MARGEM, y + (rh - linha) / 2, std::max(20, tw - ladoW - ESPACO), linha);
        const int bl = std::min(botao->sizeHint().width(), ladoW);
        f.botao = QRect(w - MARGEM - bl, y + (rh - linha) / 2, bl, linha);
        f.semCancelar = QRect(w - MARGEM - ladoW, y, ladoW, rh);
        f.tamanho = QSize(w, y + rh + MARGEM);
        return f;
    }

    void dispor(const Forma& f)
    {
        resize(f.tamanho);
        texto->setGeometry(f.texto);
        barra->setGeometry(f.corrida);
        botao->setGeometry(f.botao);
        semCancelar->setGeometry(f.semCancelar);
    }

    QProgressBar* barra;
    QLabel* texto;
    QPushButton* botao;
    QLabel* semCancelar;
};

// What the strip may not cover: a visible control, or the edge of a frame it would stand across (it
// may stand wholly inside a frame's room, or wholly off it).
struct Obstaculos {
    std::vector<QRect> controles;
    std::vector<std::pair<QRect, QRect>> molduras;  // the frame, and its room inside

    bool livre(const QRect& r) const
    {
        for (const QRect& c : controles)
            if (c.intersects(r)) return false;
        for (const auto& [moldura, dentro] : molduras)
            if (moldura.intersects(r) && !dentro.contains(r)) return false;
        return true;
    }
};

void juntarObstaculos(const QWidget& janela, const QWidget& c, Obstaculos& o)
{
    for (QObject* filho : c.children()) {
        auto* w = qobject_cast<QWidget*>(filho);
        if (!w || w->isWindow() || !w->isVisibleTo(&janela) || w->objectName() == QLatin1String("FRAESPERA")) continue;
        const QRect r(w->mapTo(&janela, QPoint(0, 0)), w->size());
        if (controleFolha(*w)) {
            o.controles.push_back(r);
            continue;
        }
        if (auto* g = qobject_cast<QGroupBox*>(w)) {
            const QRect dentro = g->contentsRect();
            o.molduras.push_back({r, QRect(w->mapTo(&janela, dentro.topLeft()), dentro.size())});
        } else if (auto* a = qobject_cast<QTabWidget*>(w)) {
            if (QWidget* pagina = a->currentWidget())
                o.molduras.push_back({r, QRect(pagina->mapTo(&janela, QPoint(0, 0)), pagina->size())});
            else o.controles.push_back(r);
        } else if (auto* q = qobject_cast<QFrame*>(w); q && q->frameShape() != QFrame::NoFrame) {
            const QRect dentro = q->contentsRect();
            o.molduras.push_back({r, QRect(w->mapTo(&janela, dentro.topLeft()), dentro.size())});
        }
        juntarObstaculos(janela, *w, o);
    }
}

// The first free place of the window for a strip of `tamanho`: from the window's foot up, from its
// right leftwards.
std::optional<QRect> lugarLivre(const QWidget& janela, QSize tamanho)
{
    Obstaculos o;
    juntarObstaculos(janela, janela, o);
    const QRect area = janela.rect().adjusted(BORDA, BORDA, -BORDA, -BORDA);
    if (tamanho.width() > area.width() || tamanho.height() > area.height()) return std::nullopt;
    for (int y = area.bottom() - tamanho.height() + 1; y >= area.top(); y -= 2) {
        for (int x = area.right() - tamanho.width() + 1; x >= area.left();) {
            const QRect r(QPoint(x, y), tamanho);
            // past the control in the way at once
            int proximo = x - 2;
            bool livre = true;
            for (const QRect& c : o.controles)
                if (c.intersects(r)) {
                    livre = false;
                    proximo = std::min(proximo, c.left() - tamanho.width());
                }
            if (livre && o.livre(r)) return r;
            x = proximo;
        }
    }
    return std::nullopt;
}

// The place of a strip of `tamanho` on the window: inside, where it covers nothing, else just outside
// it (under the window, or over it when the screen has no room under it), in the window's coordinates.
LugarBarra lugarPara(const QWidget& janela, QSize tamanho)
{
    LugarBarra l;
    if (const std::optional<QRect> r = lugarLivre(janela, tamanho)) {
        l.area = *r;
        return l;
    }
    l.dentro = false;
    const QRect moldura = janela.frameGeometry();
    const QPoint origem = janela.mapToGlobal(QPoint(0, 0));
    const QScreen* tela = janela.screen();
    const QRect disponivel = tela ? tela->availableGeometry() : QRect(0, 0, 100000, 100000);
    QPoint global(moldura.left(), moldura.bottom() + 1);
    if (global.y() + tamanho.height() > disponivel.bottom() + 1) {
        global.setY(moldura.top() - tamanho.height());
        if (global.y() < disponivel.top()) global.setY(disponivel.bottom() + 1 - tamanho.height());
    }
    global.setX(std::clamp(global.x(), disponivel.left(), std::max(disponivel.left(), disponivel.right() + 1 - tamanho.width())));
    l.area = QRect(global - origem, tamanho);
    return l;
}

// The window the statement was asked from: the modal screen in front, else the active window.
QWidget* janelaQuePediu()
{
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w;
    if (QWidget* w = QApplication::focusWidget()) return w->window();
    QWidget* ultima = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) &&
            w->objectName() != QLatin1String("FRAESPERA"))
            ultima = w;
    return ultima;
}

// The strip made, shaped and placed on `janela` (inside it, or as a window of its own just outside).
Faixa* novaFaixa(QWidget* janela)
{
    auto* faixa = new Faixa(janela);
    const Faixa::Forma f = faixa->forma(std::max(200, janela->width() - 2 * BORDA));
    faixa->dispor(f);
    const LugarBarra l = lugarPara(*janela, f.tamanho);
    if (!l.dentro) {
        faixa->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        faixa->setAttribute(Qt::WA_ShowWithoutActivating);
        faixa->move(janela->mapToGlobal(l.area.topLeft()));
    } else {
        faixa->move(l.area.topLeft());
    }
    return faixa;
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

// The user's input the idle exit counts (presenca.h), eaten before its watch sees it.
bool presente(const QEvent* e)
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
bool naFaixa(const Faixa* faixa, QObject* alvo, QEvent* e)
{
    if (!faixa) return false;
    if (alvo->isWidgetType()) {
        auto* w = static_cast<QWidget*>(alvo);
        return w == faixa || faixa->isAncestorOf(w);
    }
    if (!alvo->isWindowType()) return false;
    auto* janela = static_cast<QWindow*>(alvo);
    if (!faixa->window()->windowHandle() || faixa->window()->windowHandle() != janela) return false;
    switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
            const QRect r(faixa->mapTo(faixa->window(), QPoint(0, 0)), faixa->size());
            return r.contains(p);
        }
        default:
            return false;
    }
}

bool fechamentoDeJanela(QObject* alvo, QEvent* e)
{
    return e->type() == QEvent::Close && e->spontaneous() &&
           (alvo->isWindowType() || (alvo->isWidgetType() && static_cast<QWidget*>(alvo)->isWindow()));
}

// While a save given up on awaits the server's answer: the screen that asked takes no input and does
// not close; the other windows go on.
class Retencao : public QObject {
public:
    explicit Retencao(QWidget* janela) : janela_(janela) { QCoreApplication::instance()->installEventFilter(this); }
    ~Retencao() override
    {
        if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override
    {
        if (!janela_) return false;
        const bool daJanela = (alvo->isWidgetType() && static_cast<QWidget*>(alvo)->window() == janela_) ||
                              (alvo->isWindowType() && janela_->windowHandle() == alvo);
        if (!daJanela) return false;
        if (fechamentoDeJanela(alvo, e)) {
            e->ignore();
            return true;
        }
        return entradaDoUsuario(e->type());
    }

private:
    QPointer<QWidget> janela_;
};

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
        faixa_ = novaFaixa(janela);
        faixa_->comCancelar(static_cast<bool>(cancelar));
        QObject::connect(faixa_->botao, &QPushButton::clicked, faixa_, [this] { pedirCancelar(); });
        atualizar(0, db::MotivoEspera::SemResposta);
        faixa_->show();
        faixa_->raise();
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);  // working, and answering the user
        cursor_ = true;
    }

    void atualizar(int segundos, db::MotivoEspera motivo) override
    {
        if (!faixa_) return;
        const QString t = db::textoEspera(segundos, motivo);
        if (faixa_->texto->text() != t) faixa_->texto->setText(t);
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

    void aguardarDestino(const std::function<bool()>& conhecido) override
    {
        QWidget* janela = qobject_cast<QApplication*>(QCoreApplication::instance()) ? janelaQuePediu() : nullptr;
        QPointer<QWidget> guardada = janela;
        std::vector<QPointer<QWidget>> desligados;
        QPointer<Faixa> faixa;
        std::optional<Retencao> retencao;
        if (janela) {
            // its controls wait (its writing buttons among them), greyed, until the answer
            for (QObject* o : janela->children())
                if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && w->isEnabled()) {
                    w->setEnabled(false);
                    desligados.emplace_back(w);
                }
            faixa = novaFaixa(janela);
            faixa->comCancelar(false);
            faixa->texto->setText(textoAguardandoGravacao(0));
            faixa->show();
            faixa->raise();
            retencao.emplace(janela);
        }
        QElapsedTimer desde;
        desde.start();
        QEventLoop laco;
        QTimer relogio;
        relogio.setInterval(100);
        QObject::connect(&relogio, &QTimer::timeout, &laco, [&] {
            if (conhecido()) {
                laco.quit();
                return;
            }
            if (faixa) faixa->texto->setText(textoAguardandoGravacao(static_cast<int>(desde.elapsed() / 1000)));
        });
        relogio.start();
        if (!conhecido()) laco.exec();
        relogio.stop();
        retencao.reset();
        delete faixa;
        for (const QPointer<QWidget>& w : desligados)
            if (w) w->setEnabled(true);
    }

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override
    {
        if (ativa_ == 0) return false;
        if (e->type() == QEvent::Close) {
            // a window's close box waits for the answer as the rest does
            if (fechamentoDeJanela(alvo, e)) {
                e->ignore();
                return true;
            }
            return false;
        }
        if (!entradaDoUsuario(e->type())) return false;
        if (naFaixa(faixa_, alvo, e)) return false;
        if (e->spontaneous() && alvo->isWindowType() && presente(e)) registrarEntrada();
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) pedirCancelar();
        return true;
    }

private:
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

LugarBarra lugarDaBarraEspera(const QWidget& janela)
{
    Faixa modelo(nullptr);
    modelo.setFont(janela.font());
    const Faixa::Forma f = modelo.forma(std::max(200, janela.width() - 2 * BORDA));
    LugarBarra l = lugarPara(janela, f.tamanho);
    l.texto = f.texto;
    return l;
}

QStringList textosDaBarraEspera()
{
    return textosComSegundos(SEGUNDOS_MAXIMOS);
}

}  // namespace plataforma::ui
