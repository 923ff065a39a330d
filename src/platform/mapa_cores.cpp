/*
 * Moves windows whose visual is their screen's root visual onto that screen's default colormap. An
 * application-wide event filter waits for a window's platform surface to be created, then asks the
 * X server for its attributes and changes the colormap where it differs. One flag, read at each
 * event, switches this on and off.
 */
#include "mapa_cores.h"

#include "eventos.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace plataforma::ui {

namespace {

bool g_emUso = false;

// The screen's own colormap for a window of the screen's own visual, set before the window is
// mapped; a window of another visual (32-bit translucent) keeps the one Qt made for it.
void adotarMapaDaTela(QWindow& janela)
{
    // Null when Qt runs on a platform other than X11, which ends the function here.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* conexao = x11 ? x11->connection() : nullptr;
    if (!conexao) return;
    const auto id = static_cast<xcb_window_t>(janela.winId());
    if (!id) return;
    xcb_get_window_attributes_reply_t* atributos =
        xcb_get_window_attributes_reply(conexao, xcb_get_window_attributes(conexao, id), nullptr);
    if (!atributos) return;
    for (xcb_screen_iterator_t tela = xcb_setup_roots_iterator(xcb_get_setup(conexao)); tela.rem;
         xcb_screen_next(&tela)) {
        if (tela.data->root_visual != atributos->visual) continue;
        if (atributos->colormap != tela.data->default_colormap) {
            const uint32_t mapa = tela.data->default_colormap;
            xcb_change_window_attributes(conexao, id, XCB_CW_COLORMAP, &mapa);
        }
        break;
    }
    // xcb hands the reply over to the caller, allocated with malloc, so it is released with free.
    std::free(atributos);
}

class MapaDeCoresDaTela : public QObject {
protected:
    bool eventFilter(QObject* alvo, QEvent* e) override
    {
        // The native window exists only from this event on, so its id can be used without forcing
        // its creation.
        if (g_emUso && e->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(e)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated) {
            if (auto* janela = qobject_cast<QWindow*>(alvo)) adotarMapaDaTela(*janela);
        }
        return QObject::eventFilter(alvo, e);
    }
};

}  // namespace

void usarMapaDeCoresDaTela()
{
    static QObject* filtro = nullptr;
    g_emUso = true;
    filtrarAplicacao(filtro, [] { return new MapaDeCoresDaTela; });
}

bool mapaDeCoresDaTelaEmUso()
{
    return g_emUso;
}

void definirMapaDeCoresDaTela(bool usar)
{
    // Turning it off only lowers the flag: the filter object stays, and windows already changed
    // keep their colormap.
    if (usar) usarMapaDeCoresDaTela();
    else g_emUso = false;
}

}  // namespace plataforma::ui
