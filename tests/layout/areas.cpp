#include "areas.h"

#include "platform/ui.h"

#include <map>
#include <set>

namespace layout {

namespace {

const std::map<QString, QStringList>& telasPorArea()
{
    static const std::map<QString, QStringList> r = [] {
        std::map<QString, QStringList> m;
        using Registro = plataforma::ui::Registro;
        // as the program registers them, in its order
        for (const auto& [area, registrar] : app::AREAS_TELAS) {
            const QStringList antes = Registro::nomesFabricas();
            const std::set<QString> ja(antes.begin(), antes.end());
            registrar();
            for (const QString& n : Registro::nomesFabricas())
                if (!ja.count(n)) m[QString::fromLatin1(area)] << n;
        }
        return m;
    }();
    return r;
}

}  // namespace

QStringList telasDaArea(const QString& area)
{
    const auto& m = telasPorArea();
    // a test's registrations end with it: each test that walks the screens has them again
    for (const auto& a : app::AREAS_TELAS) a.registrar();
    const auto i = m.find(area);
    return i == m.end() ? QStringList{} : i->second;
}

}  // namespace layout
