/*
 * Describes the technician sheet as data: its title source, its filter lines and a function that
 * picks the columns from the analytic key at the moment it is called. The catalogue hands this
 * description out under the printout's name, and the shared frame code works from it.
 */
#include "impressos_tecnico.h"

#include "reports/linhas_titulo.h"

#include <initializer_list>

namespace reports {

namespace {

using services::ColunaQuadro;
using services::LeiauteQuadro;
using services::LeitorTela;

const QString DOCUMENTO = QStringLiteral("11114-ROSFIHCTEC");

std::vector<ColunaQuadro> geral()
{
    return {{"Item", 0, nullptr},
            {"OS", 6, "OS", 0, true},
            {"Nome do Produto", 15, "NOME DO PRODUTO", 28},
            {"PN CLIENTE", 55, "PN CLIENTE", 14},
            {"CLIENTE", 80, "RAZAO SOCIAL", 38},
            {"RMR", 122, "RMR"},
            {"CTRLI", 132, "CTRLI"},
            {"NR SERIE", 142, "SERIE", 10},
            {"CCSP", 157, "CCSP"},
            {"SETOR", 164, "SETOR", 7},
            {"TECNICO", 175, "TÉCNICO", 10},
            // the list holds one row per work session: its finish tells one session's line from
            // another's of the same order
            {"DT REPARO", 190, "FIM-REPARO"}};
}

// the customer is in the filter: the technician where the customer stands, the repair's finish
std::vector<ColunaQuadro> porCliente(bool comSetor)
{
    // The columns are listed by ascending position. The sector, when wanted, goes in at 164,
    // between CCSP at 157 and the finish at 187, which is why those two are appended afterwards.
    std::vector<ColunaQuadro> c{{"Item", 0, nullptr},
                                {"OS", 6, "OS", 0, true},
                                {"Nome do Produto", 15, "NOME DO PRODUTO", 28},
                                {"PN CLIENTE", 55, "PN CLIENTE", 14},
                                {"TÉCNICO", 80, "TÉCNICO", 38},
                                {"RMR", 122, "RMR"},
                                {"CTRLI", 132, "CTRLI"},
                                {"NR SERIE", 142, "SERIE", 10},
                                {"CCSP", 157, "CCSP"}};
    if (comSetor) c.push_back({"SETOR", 164, "SETOR", 7});
    // the session's finish, day and time (one line per work session)
    c.push_back({"DT REPARO", 187, "FIM-REPARO"});
    return c;
}

services::MembroQuadro membro()
{
    services::MembroQuadro m;
    m.nome = QStringLiteral("DOC_IMPR_50");
    m.erro = QStringLiteral("K-0226-00156");
    // Copied from the name, so it has to follow the line that sets it.
    m.nomeGuardado = m.nome;
    m.documento = DOCUMENTO;
    m.controleTitulo = "CMBSEL";
    m.linhasTitulo = LINHAS_DOS_FILTROS();
    m.selecao = services::MembroQuadro::Selecao::Itens;
    m.leiaute = [](const LeitorTela& tela) -> std::optional<LeiauteQuadro> {
        const QString chave = tela(QStringLiteral("CHAVE_RELATORIO"));
        // Keys are compared whole. "+RAZAO+PRODUTO" takes the customer layout with the sector
        // column; "+RAZAO+SETOR" takes it without, since the sector is already a filter. Any other
        // key, such as "+RAZAO+NOTA" or "GERAL", falls to the general layout, so an answer is
        // always given.
        for (const char* k : {"+RAZAO", "+RAZAO+PRODUTO"})
            if (chave == QLatin1String(k)) return LeiauteQuadro{DOCUMENTO, porCliente(true)};
        for (const char* k : {"+RAZAO+SETOR", "+RAZAO+PRODUTO+SETOR"})
            if (chave == QLatin1String(k)) return LeiauteQuadro{DOCUMENTO, porCliente(false)};
        return LeiauteQuadro{DOCUMENTO, geral()};
    };
    return m;
}

}  // namespace

const services::CatalogoQuadros& IMPRESSOS_TECNICO()
{
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // reference. The key must equal the name ROTA_IMPRESSAO returns for the technician mode.
    static const services::CatalogoQuadros m{{QStringLiteral("DOC_IMPR_50"), membro()}};
    return m;
}

}  // namespace reports
