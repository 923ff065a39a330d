/*
 * Looks up a help topic in a fixed table in memory and a status code with a single query. The two
 * lookups share no state, and each has its own answer for a miss: a general text for the topic, an
 * empty optional for the status.
 */
#include "ajuda.h"

#include "services/meridano.h"

namespace desk {

namespace {

struct Topico {
    const char* contexto;
    const char* texto;
};
// Some entries hold accented letters, as in "ORÇAMENTO", so both columns are read as UTF-8;
// another decoding would make the comparison fail.
const Topico TOPICOS[] = {
    {"CONTAS A PAGAR", " AJUDA CONTAS A PAGAR "},   {"DEREC", "AJUDA DEREC "},
    {"TERCERIZACAO", "AJUDA TERCERIZAÇÃO  "},       {"ORÇAMENTO", "AJUDA ORÇAMENTO"},
    {"CONTROLE DESPESA", "AJUDA CONTROLE DESPESA"}, {"CONTA CORRENTE", "AJUDA CONTA CORRENTE"},
    {"RECEITAS", "AJUDA CONTROLE RECEITA"},         {"CONSULTA FISCAL", "AJUDA CONSULTA FISCAL"},
    {"CADASTRO CLIENTE", "AJUDA CADASTRO CLIENTE"},
};

}  // namespace

QString TEXTO_AJUDA(const QString& CONTEXTO)
{
    for (const Topico& t : TOPICOS)
        if (CONTEXTO == QString::fromUtf8(t.contexto)) return QString::fromUtf8(t.texto);
    return QStringLiteral("SELECIONE UMA DAS OPÇOES DE AJUDA E SIGA A TELA DE AJUDA-PARA MAIORES INFORMAÇOES");
}

std::optional<StatusSps> BUSCAR_STATUS_SPS(long long SPS)
{
    // The LEFT JOIN keeps a status whose OUT_PSE matches no process; an inner join would report it
    // as not found.
    const auto rs = services::consultarMeridano(
        QStringLiteral("SELECT S.SPS, S.STATUS, S.IDsps, S.DETALHE, S.OUT_PSE, B.PROCESSO FROM ztr_status AS S "
                       "LEFT JOIN meridano_doc_pse_processo AS B ON B.PSE = S.OUT_PSE WHERE S.SPS = ?"),
        {SPS});
    if (rs.eof()) return std::nullopt;
    return StatusSps{rs["SPS"].texto(),     rs["STATUS"].texto(),  rs["IDsps"].texto(),
                     rs["DETALHE"].texto(), rs["OUT_PSE"].texto(), rs["PROCESSO"].texto()};
}

}  // namespace desk
