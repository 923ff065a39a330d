#include "impressos.h"

#include <map>

namespace reports {

namespace {

std::map<QString, const services::MembroQuadro*>& impressos()
{
    static std::map<QString, const services::MembroQuadro*> tabela;
    return tabela;
}

}  // namespace

void REGISTRAR_IMPRESSO(const QString& nome, const services::MembroQuadro* membro)
{
    if (membro) impressos()[nome] = membro;
    else impressos().erase(nome);
}

const services::MembroQuadro* IMPRESSO_RELATORIO(const QString& nome)
{
    if (nome.isEmpty()) return nullptr;
    const auto i = impressos().find(nome);
    return i == impressos().end() ? nullptr : i->second;
}

}  // namespace reports
