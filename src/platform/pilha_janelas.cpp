#include "pilha_janelas.h"

#include <QGuiApplication>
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
