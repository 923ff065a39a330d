/*
 * Defines the columns of two grids and loads the rows of the service-report one. The loader fills
 * fourteen texts per row by position, and celulas spreads them over the sixteen columns. The field
 * order of the struct, the loader's list, celulas and the column table therefore have to be
 * changed together.
 */
#include "lista_servico.h"

#include "services/meridano.h"

#include "platform/db.h"
#include "platform/globais.h"

#include <map>

using namespace plataforma;
using plataforma::db::Recordset;

namespace reports {

const std::vector<ColunaProducao>& COLUNAS_RELATORIO_SERVICO()
{
    static const std::vector<ColunaProducao> c = {
        {"OS", 800, 1},       {"NOTA ENTRADA", 1400, 1}, {"CLIENTE", 3800, 1},   {"PARTNUMBER", 2000, 1},
        {"PRODUTO", 5000, 4}, {"PRENOTA", 1300, 4},      {"NOTA SAIDA", 800, 4}, {"SITUAÇÃO", 3000, 4},
        {"STATUS", 4000, 4},  {"OC", 1500, 4},           {"VEM", 1500, 4},       {"CS", 800, 4},
        {"CCSP", 800, 4},     {"SPS", 800, 4},           {"DM", 800, 4},         {"PRAZO", 800, 4}};
    return c;
}

const std::vector<ColunaProducao>& COLUNAS_CONTAGEM()
{
    static const std::vector<ColunaProducao> c = {{"CONTADOR", 6000, 1}, {"QTDE", 1500, 4}};
    return c;
}

// The two empty texts hold the places of "VEM" (eleventh) and "PRAZO" (sixteenth); without the
// first, CS would slide under "VEM" and the cells after it would follow.
QStringList LinhaRelatorioServico::celulas() const
{
    return {NR_OS,  NR_NFE, RAZAO_SOCIAL, PARTNUMBER, NOME_PRODUTO, NR_FISCAL, NR_NFS, RELATORIO,
            STATUS, OC,     QString(),    CS,         CCSP,         SPS,       DM,     QString()};
}

std::vector<LinhaRelatorioServico> CARREGAR_RELATORIO_SERVICO(const QString& ordem)
{
    // The ordering's text is only looked up here and never joined to the SQL, so the statement can
    // end in nothing but one of these five clauses. The match is exact: "produto" in small letters
    // finds none.
    static const std::map<QString, const char*> ORDENS{{QStringLiteral("PRODUTO"), " ORDER BY QTD"},
                                                       {QStringLiteral("RAZAO SOCIAL"), " ORDER BY RAZAO_SOCIAL"},
                                                       {QStringLiteral("PARTNUMBER"), " ORDER BY PARTNUMBER"},
                                                       {QStringLiteral("NFE"), " ORDER BY NR_NFE"},
                                                       {QStringLiteral("TEMPO"), " ORDER BY TEMPO"}};
    G_SQL = QStringLiteral("SELECT * FROM relatorio_servico_lista");
    if (const auto o = ORDENS.find(ordem); o != ORDENS.end()) G_SQL += QLatin1String(o->second);
    std::vector<LinhaRelatorioServico> linhas;
    for (Recordset r = services::consultarMeridano(G_SQL, {}); !r.eof(); r.moveNext()) {
        // Holds the recordset by reference and so reads the row it stands on at that moment.
        const auto t = [&r](const char* coluna) { return r[QLatin1String(coluna)].texto(); };
        linhas.push_back({t("NR_OS"), t("NR_NFE"), t("RAZAO_SOCIAL"), t("PARTNUMBER"), t("NOME_PRODUTO"), t("NR_FISCAL"),
                          t("NR_NFS"), t("RELATORIO"), t("STATUS"), t("OC"), t("CS"), t("CCSP"), t("SPS"), t("DM")});
    }
    return linhas;
}

}  // namespace reports
