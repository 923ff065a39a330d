#pragma once
// The colours of the program's windows on an X display.
//
// Qt gives each window on X a colormap of its own, created for the window's visual even when that
// visual is the screen's own. Nothing on the screen changes by it, but whatever reads the display
// a window at a time by its visual and colormap (xwd, the screenshot and remote-desktop tools
// built the same way) takes a window of the same visual and colormap that lies wholly within a
// window under it as a part of that lower window, and reads it through the lower window: the
// window server answers with black for every part of the lower window that another window covers.
// So a box, a dropped list or a screen opened within the main window read black as soon as any
// other window of the program stood out of the main window (the purchase request, taller than the
// main window, is one), while a plain program whose windows all lie within its first one was read
// whole. A window on the screen's own visual takes the screen's own colormap instead: then every
// such window is read as what it is, whatever stands under it.

namespace plataforma::ui {

// Every window the program creates from now on on an X display, on the visual of its screen,
// takes that screen's default colormap before it is first shown (an event filter on the
// application; windows of another visual, a translucent one, keep the colormap their visual
// needs). Nothing on another platform. Once is enough; later calls do nothing.
void usarMapaDeCoresDaTela();

// Whether the filter above is installed; tests that prove what it mends turn it off and on.
bool mapaDeCoresDaTelaEmUso();
void definirMapaDeCoresDaTela(bool usar);

}  // namespace plataforma::ui
