#include "impressos.h"

#include "reports/pendency/impressos_pendencia.h"
#include "reports/production/impressos_producao.h"
#include "reports/technician_production/impressos_tecnico.h"
#include "reports/warranty/impressos_garantia.h"

#include <map>

namespace reports {

namespace {

std::map<QString, const services::MembroQuadro*>& registrados()
{
    static std::map<QString, const services::MembroQuadro*> tabela;
    return tabela;
}

}  // namespace

void REGISTRAR_IMPRESSO(const QString& nome, const services::MembroQuadro* membro)
{
    if (membro) registrados()[nome] = membro;
    else registrados().erase(nome);
}

const services::MembroQuadro* IMPRESSO_RELATORIO(const QString& nome)
{
    if (nome.isEmpty()) return nullptr;
    if (const auto i = registrados().find(nome); i != registrados().end()) return i->second;
    if (const services::MembroQuadro* m = IMPRESSO_PRODUCAO(nome)) return m;
    if (const services::MembroQuadro* m = IMPRESSO_TECNICO(nome)) return m;
    if (const services::MembroQuadro* m = IMPRESSO_PENDENCIA(nome)) return m;
    return IMPRESSO_GARANTIA(nome);
}

QStringList NOMES_IMPRESSOS_RELATORIO()
{
    return NOMES_IMPRESSOS_PRODUCAO() + NOMES_IMPRESSOS_GARANTIA() + NOMES_IMPRESSOS_TECNICO() +
           NOMES_IMPRESSOS_PENDENCIA();
}

}  // namespace reports
