#include "pilha_janelas.h"

#include "db.h"
#include "ui.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

namespace plataforma::ui {

void elevarAcimaDeTodas(QWidget& janela)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* conexao = x11 ? x11->connection() : nullptr;
    if (!conexao || !janela.isWindow() || !janela.testAttribute(Qt::WA_WState_Created)) {
        janela.raise();
        return;
    }
    const uint32_t acima = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(conexao, static_cast<xcb_window_t>(janela.winId()), XCB_CONFIG_WINDOW_STACK_MODE, &acima);
    xcb_flush(conexao);
}

}  // namespace plataforma::ui

namespace plataforma::ui {

namespace {

class VigiaDestruidas : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr*) override
    {
        if (tipo != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(mensagem);
        if ((e->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
        const auto* d = static_cast<const xcb_destroy_notify_event_t*>(mensagem);
        if (d->event != d->window) return false;  // told to the window itself, not to its parent
        // a window the program destroys itself has left its widget by then: only a window still
        // shown is one another program destroyed
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || !w->testAttribute(Qt::WA_WState_Created) || w->internalWinId() != d->window)
                continue;
            QPointer<QWidget> janela(w);
            // at the program's next turn, once a statement it waits for has its answer
            QTimer::singleShot(0, w, [janela] {
                db::depoisDaEspera([janela] {
                    if (janela) janelaDestruidaDeFora(*janela);
                });
            });
        }
        return false;
    }
};

}  // namespace

void vigiarJanelasDestruidas()
{
    static bool instalada = false;
    if (instalada || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    if (!qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) return;
    instalada = true;
    QCoreApplication::instance()->installNativeEventFilter(new VigiaDestruidas);
}

void janelaDestruidaDeFora(QWidget& janela)
{
    QPointer<QWidget> w(&janela);
    // its close box: a screen's exit, a box's Cancelar or Não
    w->close();
    if (!w || !w->isVisible()) return;
    // still standing (its close asked and the user kept it): hidden, so that nothing the display
    // no longer shows holds the program's input, and given a window of its own again for its next
    // showing (a window flag set anew makes Qt drop the dead one)
    if (auto* tela = qobject_cast<Form*>(w.data())) tela->Hide();
    else w->hide();
    if (w) w->setWindowFlags(w->windowFlags());
}

}  // namespace plataforma::ui
