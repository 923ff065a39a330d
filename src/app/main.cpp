// TALVEXO18: the service-centre program of the MERIDANO family.

#include "core/telas.h"
#include "desk/telas.h"
#include "registers/telas.h"
#include "service/telas.h"
#include "receiving/telas.h"
#include "dialogs/telas.h"
#include "external_repair/telas.h"
#include "platform/aparencia.h"
#include "fiscal_detail/telas.h"
#include "purchasing/telas.h"
#include "billing/telas.h"
#include "reports/telas.h"
#include "platform/sistema.h"
#include "platform/ui.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    plataforma::ui::prepararAparencia();
    plataforma::ui::mostrarEsperaNasLeituras();
    QApplication::setApplicationName("TALVEXO18");
    QApplication::setApplicationVersion(plataforma::sistema::versaoTexto());

    core::INSTALAR_RELATORIO_ERROS();
    reports::REGISTRAR_TELAS();
    purchasing::REGISTRAR_TELAS();
    billing::REGISTRAR_TELAS();
    fiscal_detail::REGISTRAR_TELAS();
    external_repair::REGISTRAR_TELAS();
    desk::REGISTRAR_TELAS();
    registers::REGISTRAR_TELAS();
    service::REGISTRAR_TELAS();
    receiving::REGISTRAR_TELAS();
    dialogs::REGISTRAR_TELAS();
    core::REGISTRAR_TELAS();

    // The login window is the first window; the whole session runs inside its modal call.
    plataforma::ui::Registro::telaPorNome("ABERTURA_SENHA").Show(true);

    // The session-release screen, shown without a modal wait, keeps the program alive until it
    // ends it.
    for (auto* tela : plataforma::ui::Registro::carregadas())
        if (tela->isVisible()) return app.exec();
    return 0;
}
