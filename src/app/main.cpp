// TALVEXO18: the service-centre program of the MERIDANO family.

#include "core/conexao.h"
#include "platform/globais.h"
#include "platform/sistema.h"
#include "platform/ui.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    QApplication::setApplicationName("TALVEXO18");
    QApplication::setApplicationVersion(plataforma::sistema::versaoTexto());

    // Until the login window takes over, the program checks that it reaches its database.
    core::ABRIR_CONEXAO("MERIDANO");
    const bool ok = G_CONEXAO_ABERTA;
    core::FECHAR_CONEXAO();
    std::printf("TALVEXO18 %s: installation folder %s, database %s\n",
                qPrintable(plataforma::sistema::versaoTexto()), qPrintable(plataforma::sistema::pastaInstalacao()),
                ok ? "reached" : "not reached");
    return ok ? 0 : 1;
}
