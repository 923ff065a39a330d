#include "aparencia.h"

#include "controles.h"
#include "fontes.h"
#include "mapa_cores.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

namespace plataforma::ui {

namespace {
bool g_traducoes = false;
}

QString telaSemDesenho()
{
    const QScreen* tela = QGuiApplication::primaryScreen();
    if (!tela || tela->depth() >= PROFUNDIDADE_MINIMA) return {};
    return QStringLiteral(
               "this display has %1 bits of colour: the program's windows cannot be drawn on it and would "
               "all stay black. Start the display with 16 or 24 bits of colour (e.g. Xvfb -screen 0 1280x1024x24).")
        .arg(tela->depth());
}

void prepararAparencia()
{
    // a display whose windows Qt cannot paint (256 colours and fewer) shows every window black
    // while it still takes the keyboard: the program says so and does not start on it
    if (const QString motivo = telaSemDesenho(); !motivo.isEmpty()) {
        std::fprintf(stderr, "TALVEXO18: %s\n", motivo.toLocal8Bit().constData());
        std::fflush(stderr);
        std::exit(SAIDA_TELA_SEM_DESENHO);
    }
    // every window read from the display as it is drawn (mapa_cores.h)
    usarMapaDeCoresDaTela();
    // every label shows a text wider than itself cut with the mark, the whole text in its tip
    cortarRotulosComMarca();
    QApplication::setStyle(QStringLiteral("Fusion"));
    fontes::instalarSubstituicoes();
    QApplication::setFont(fontes::fonteFormularios());

    // Qt's own texts (print dialog, standard buttons) in the program's language
    const QLocale ptBR(QLocale::Portuguese, QLocale::Brazil);
    auto* qt = new QTranslator(qApp);
    g_traducoes = qt->load(ptBR, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (g_traducoes) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
        std::fprintf(stderr, "TALVEXO18: Qt's Portuguese (Brazil) translations were not found\n");
    }
}

bool traducoesCarregadas()
{
    return g_traducoes;
}

}  // namespace plataforma::ui
