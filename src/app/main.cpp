// TALVEXO18: the service-centre program of the MERIDANO family.

#include "telas_programa.h"

#include "core/telas.h"
#include "platform/aparencia.h"
#include "platform/pilha_janelas.h"
#include "platform/sistema.h"
#include "platform/ui.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    plataforma::ui::prepararAparencia();
    plataforma::ui::mostrarEsperaNasLeituras();
    // a window another program destroys is taken as closed by its close box
    plataforma::ui::vigiarJanelasDestruidas();
    QApplication::setApplicationName("TALVEXO18");
    QApplication::setApplicationVersion(plataforma::sistema::versaoTexto());

    core::INSTALAR_RELATORIO_ERROS();
    for (const app::AreaTelas& a : app::AREAS_TELAS) a.registrar();

    // The login window is the first window; the whole session runs inside its modal call.
    core::ABRIR_ACESSO();

    // The session-release screen, shown without a modal wait, keeps the program alive until it
    // ends it.
    for (auto* tela : plataforma::ui::Registro::carregadas())
        if (tela->isVisible()) return app.exec();
    return 0;
}
