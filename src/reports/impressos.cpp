/*
 * Resolves a printout name to the member that describes it. Lookup asks a registry filled at run
 * time first and the four built-in catalogues after it, so a registered member hides a built-in
 * one of the same name until it is withdrawn.
 */
#include "impressos.h"

#include "reports/pendency/impressos_pendencia.h"
#include "reports/production/impressos_producao.h"
#include "reports/technician_production/impressos_tecnico.h"
#include "reports/warranty/impressos_garantia.h"

#include <array>
#include <map>

namespace reports {

namespace {

// Built on first use, so a registration made during static initialisation already finds the map.
// It holds bare pointers and frees nothing: a registered member must outlive its entry.
std::map<QString, const services::MembroQuadro*>& registrados()
{
    static std::map<QString, const services::MembroQuadro*> tabela;
    return tabela;
}

// The built-in catalogues, in the order their names are listed (no name stands in two).
std::array<const services::CatalogoQuadros*, 4> catalogos()
{
    return {&IMPRESSOS_PRODUCAO(), &IMPRESSOS_GARANTIA(), &IMPRESSOS_TECNICO(), &IMPRESSOS_PENDENCIA()};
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
    for (const services::CatalogoQuadros* c : catalogos())
        if (const services::MembroQuadro* m = services::MEMBRO_DO_CATALOGO(*c, nome)) return m;
    return nullptr;
}

// Lists the catalogues only; a name that was just registered can be printed but does not appear
// here.
QStringList NOMES_IMPRESSOS_RELATORIO()
{
    QStringList r;
    for (const services::CatalogoQuadros* c : catalogos()) r += services::NOMES_DO_CATALOGO(*c);
    return r;
}

}  // namespace reports
