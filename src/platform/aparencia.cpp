#include "aparencia.h"

#include "fontes.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

namespace plataforma::ui {

namespace {
bool g_traducoes = false;
}

void prepararAparencia()
{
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
