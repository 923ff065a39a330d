#include "impressos_inquerito.h"

#include "impressos_derec.h"

#include <map>

namespace receiving {

namespace {

using services::MembroQuadro;

// A pending report's layout under the inquiry's name and error code.
MembroQuadro doInquerito(const char* base, const char* nome, const char* erro)
{
    MembroQuadro m = *IMPRESSO_DEREC(QString::fromLatin1(base));
    m.nome = QString::fromLatin1(nome);
    m.erro = QString::fromLatin1(erro);
    m.nomeGuardado = m.nome;
    return m;
}

std::map<QString, MembroQuadro> membros()
{
    std::map<QString, MembroQuadro> t;
    MembroQuadro reparo = doInquerito("RELATORIO_PDCIAREPARO", "RELATORIO_PDCIAREPARO", "S-0726-00142");
    t.emplace(reparo.nome, reparo);
    // the inbound list by party and invoice with the product's name to 35 characters, its page
    // header in the regular face
    MembroQuadro saida = doInquerito("RELATORIO_PDCIAFISCAL_RSNF", "RELATORIO_PDCIAFISCALSAIDA_RSNF", "S-0726-00173");
    for (services::ColunaQuadro& c : saida.colunas)
        if (QString::fromUtf8(c.titulo) == QLatin1String("Nome do Produto")) c.corte = 35;
    saida.negritoNoCabecalho = false;
    t.emplace(saida.nome, saida);
    return t;
}

}  // namespace

namespace {
const std::map<QString, MembroQuadro>& todos()
{
    static const std::map<QString, MembroQuadro> t = membros();
    return t;
}
}  // namespace

QStringList NOMES_IMPRESSOS_INQUERITO()
{
    QStringList r;
    for (const auto& [nome, membro] : todos()) r << nome;
    return r;
}

const MembroQuadro* IMPRESSO_INQUERITO(const QString& nome)
{
    const auto& t = todos();
    const auto i = t.find(nome);
    return i == t.end() ? nullptr : &i->second;
}

}  // namespace receiving
