#include "areas.h"

#include "billing/telas.h"
#include "core/telas.h"
#include "desk/telas.h"
#include "dialogs/telas.h"
#include "external_repair/telas.h"
#include "fiscal_detail/telas.h"
#include "purchasing/telas.h"
#include "receiving/telas.h"
#include "registers/telas.h"
#include "reports/telas.h"
#include "service/telas.h"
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
        const std::pair<const char*, void (*)()> registros[] = {
            {"external_repair", external_repair::REGISTRAR_TELAS}, {"desk", desk::REGISTRAR_TELAS},
            {"registers", registers::REGISTRAR_TELAS},             {"service", service::REGISTRAR_TELAS},
            {"receiving", receiving::REGISTRAR_TELAS},             {"dialogs", dialogs::REGISTRAR_TELAS},
            {"fiscal_detail", fiscal_detail::REGISTRAR_TELAS}, {"billing", billing::REGISTRAR_TELAS},
            {"reports", reports::REGISTRAR_TELAS},
            {"purchasing", purchasing::REGISTRAR_TELAS},
            {"core", core::REGISTRAR_TELAS}};
        for (const auto& [area, registrar] : registros) {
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
    const auto i = m.find(area);
    return i == m.end() ? QStringList{} : i->second;
}

}  // namespace layout
