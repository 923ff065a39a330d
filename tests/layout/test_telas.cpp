// The layout check of the screens: every screen the forms registry can open, on the demo
// installation, in its initial state and in the state of each action word its process list
// (CMBSEL) offers, each tab page shown in turn; and every screen the main window's menus open,
// with the context the menu hands it. Findings are reported by area (tests/layout/README.md).

#include "achados.h"
#include "areas.h"
#include "percurso.h"
#include "respostas.h"
#include "verificacao.h"

#include "support/suporte.h"

#include <QDir>
#include <QRegularExpression>

using namespace plataforma;
using namespace plataforma::ui;

namespace {

// Each state of the walk checked for fit, and saved as a picture where TALVEXO_LAYOUT_CAPTURAS
// names a folder.
class PercursoLeiaute : public layout::Percurso {
public:
    using layout::Percurso::Percurso;
    std::vector<layout::Achado> achados;

protected:
    void ver(Form& t, const QString& nome, const QString& estado) override
    {
        for (layout::Achado& a : layout::verificarJanela(t, nome, estado)) achados.push_back(std::move(a));
        capturar(t, nome, estado);
    }

    // With TALVEXO_LAYOUT_CAPTURAS naming a folder, each state checked is also saved there as a
    // picture of the window (<screen> <state>.png), to be looked at as a user sees it.
    static void capturar(Form& t, const QString& nome, const QString& estado)
    {
        const QString pasta = qEnvironmentVariable("TALVEXO_LAYOUT_CAPTURAS");
        if (pasta.isEmpty()) return;
        QDir().mkpath(pasta);
        QString arquivo = nome + QLatin1Char(' ') + estado;
        arquivo.replace(QRegularExpression(QStringLiteral("[^\\w ,\\[\\]-]")), QStringLiteral("_"));
        t.grab().save(pasta + QLatin1Char('/') + arquivo.left(150) + QStringLiteral(".png"));
    }
};

class Telas : public layout::TesteCauteloso, public ::testing::WithParamInterface<const char*> {};

TEST_P(Telas, EveryScreenOfTheAreaFits)
{
    const QString area = QString::fromLatin1(GetParam());
    ASSERT_FALSE(layout::telasDaArea(area).isEmpty());
    PercursoLeiaute percurso(telas);
    percurso.percorrerArea(area);
    for (const QString& n : percurso.naoPercorridas()) std::printf("not walked: %s\n", n.toUtf8().constData());
    std::vector<layout::Achado> achados = percurso.achados;
    achados.insert(achados.end(), percurso.erros().begin(), percurso.erros().end());
    const auto novos = layout::relatar(QStringLiteral("telas"), area, achados);
    EXPECT_TRUE(novos.empty()) << layout::mensagemFalha(QStringLiteral("telas"), area, novos);
}

INSTANTIATE_TEST_SUITE_P(Areas, Telas, ::testing::ValuesIn(layout::AREAS),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
