/*
 * Collects the rules in one vector, which Registro's constructor appends to and todas() hands out
 * read-only.
 */
#include "regras_status.h"

namespace plataforma::regras_status {

namespace {

std::vector<Regra>& lista()
{
    // Built on first use: Registro objects are statics of other source files, whose initialization
    // order is unspecified.
    static std::vector<Regra> regras;
    return regras;
}

}  // namespace

const std::vector<Regra>& todas()
{
    return lista();
}

Registro::Registro(const char* nome, const char* arquivo, const char* funcao,
                   std::initializer_list<const char*> registros, std::vector<long long> (*respostas)())
{
    Regra r{QString::fromUtf8(nome), QString::fromUtf8(arquivo), funcao ? QString::fromUtf8(funcao) : QString(), {},
            respostas};
    for (const char* registro : registros) r.registros << QString::fromUtf8(registro);
    lista().push_back(r);
}

}  // namespace plataforma::regras_status
