/*
 * Checks that a fiscal document with a given number exists, and in one case that its status still
 * allows cancellation. The emission side picks a record table, the direction becomes an optional
 * condition on tpNf, and documentos joins that table to the document headers. The finders build
 * condition text and bound values side by side, so both must grow in the same order. Model 99
 * takes a separate path through the NFS-e tables. A failed search shows a message and answers
 * false, while an empty direction text answers false silently.
 */
#include "documentos_fiscais.h"

#include "consulta_documento.h"

#include "services/meridano.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/mensagem.h"

#include <QStringList>

#include <optional>

namespace fiscal {

using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;
namespace ui = plataforma::ui;
using consulta::direcao;
using consulta::documentos;
using consulta::Lista;
using consulta::tabelaEmissao;

namespace {

const QString NAO_LOCALIZADO_RAZAO = QStringLiteral(
    "NÃO FOI LOCALIZADO UM DOCUMENTO FISCAL COM O NUMERO DESTA NOTA E ESTA RAZAO SOCIAL - Por Favor Verifique o Numero "
    "Informado ,Se Esta Correto");
const QString& NAO_LOCALIZADO = consulta::DOCUMENTO_NAO_LOCALIZADO;
const QString& NAO_LOCALIZADO_BACKUP = DOCUMENTO_NAO_LOCALIZADO_ARQUIVOS;

// Always returns false, so a finder can show the message and leave in one statement, or put the
// call after || to run it only when nothing was found.
bool naoLocalizado(const QString& texto)
{
    ui::mensagem(texto);
    return false;
}

}  // namespace

namespace consulta {

namespace {
// tabelaEmissao returns only these two names or nothing, so the table name placed in the SQL never
// comes from the caller's text.
const QString NFE_PROPRIO = QStringLiteral("fiscal_arqlf_nfe_proprio");
const QString NFE_TERCEIRO = QStringLiteral("FISCAL_ARQLF_NFE_TERCEIRO");
}  // namespace

// Two spellings per side are common to all lists; the others depend on the list. "EMISSÃO PROPRIA"
// is refused for Localizar, "0-Emissão Propria" for Processo, and Nfse takes both. The match is
// exact, including case and accents.
std::optional<QString> tabelaEmissao(const QString& emissao, Lista lista)
{
    QStringList proprio{QStringLiteral("0"), QStringLiteral("DOCUMENTO FISCAL - PROPRIO")};
    QStringList terceiro{QStringLiteral("1"), QStringLiteral("DOCUMENTO FISCAL - TERCEIROS")};
    if (lista != Lista::Processo) {
        proprio << QStringLiteral("0-Emissão Propria");
        terceiro << QStringLiteral("1-Emissão de Terceiros");
    }
    if (lista != Lista::Localizar) {
        proprio << QStringLiteral("EMISSÃO PROPRIA");
        terceiro << QStringLiteral("EMISSÃO TERCEIRO");
    }
    if (proprio.contains(emissao)) return NFE_PROPRIO;
    if (terceiro.contains(emissao)) return NFE_TERCEIRO;
    return std::nullopt;
}

std::optional<QString> tabelaEmissao(long long idfEm)
{
    if (idfEm == 0) return NFE_PROPRIO;
    if (idfEm == 1) return NFE_TERCEIRO;
    return std::nullopt;
}

// An empty result means no condition on tpNf, not an error. Callers test whether a value is
// present, so inbound, which is 0, still adds its condition.
std::optional<long long> direcao(const QString& texto, Lista lista)
{
    if (texto == QStringLiteral("0") || texto == QStringLiteral("0-Entrada")) return 0;
    if (lista != Lista::Localizar && texto == QStringLiteral("ENTRADA")) return 0;
    if (texto == QStringLiteral("1") || texto == QStringLiteral("1-Saida") || texto == QStringLiteral("SAIDA") ||
        texto == QStringLiteral("FATURA"))
        return 1;
    return std::nullopt;
}

// The values must start with NR_DF and IDmDF, followed by those of the extra conditions, because
// the added text lands after the first two placeholders. Live documents (SIT_REG 'E') sort first,
// so a caller that reads only the first row gets a live one if any matches. The LEFT JOIN keeps
// documents without a status row.
Recordset documentos(const QString& tabela, const QString& condicoes, const Parametros& valores)
{
    return services::consultarMeridano(QStringLiteral("SELECT F.NR_FISCAL, F.SPS, Z.STATUS FROM FISCAL_ARQLF F "
                                                      "INNER JOIN %1 A ON A.NR_FISCAL = F.NR_FISCAL "
                                                      "LEFT JOIN ztr_status Z ON Z.SPS = F.SPS "
                                                      "WHERE A.NR_DF = ? AND F.IDmDF = ?%2 "
                                                      "ORDER BY (F.SIT_REG = 'E') DESC, F.NR_FISCAL")
                                           .arg(plataforma::db::identificador(tabela), condicoes),
                                       valores);
}

}  // namespace consulta

bool LOCALIZAR_DOCUMENTO_FISCAL(const QString& EMISSAO, long long IDmDF, const QString& DIRECAO, long long NR_DF,
                                long long IDtRS, long long CRS)
{
    if (DIRECAO.isEmpty()) return false;
    const auto tabela = tabelaEmissao(EMISSAO, Lista::Localizar);
    if (!tabela) return naoLocalizado(NAO_LOCALIZADO_RAZAO);
    QString condicoes = QStringLiteral(" AND F.IDtRS = ? AND F.CRS = ?");
    Parametros valores{NR_DF, IDmDF, IDtRS, CRS};
    // With "FATURA" this adds tpNf = 1 as the fifth value, after NR_DF, IDmDF, IDtRS and CRS.
    if (const auto tp = direcao(DIRECAO, Lista::Localizar)) {
        condicoes += QStringLiteral(" AND F.tpNf = ?");
        valores.push_back(*tp);
    }
    condicoes += QStringLiteral(" AND F.SIT_REG = 'E'");
    if (documentos(*tabela, condicoes, valores).eof()) return naoLocalizado(NAO_LOCALIZADO_RAZAO);
    return true;
}

bool LOCALIZAR_DOCUMENTO_FISCAL_NFSE(const QString& EMISSAO, long long IDmDF, const QString& DIRECAO, long long NUMERO)
{
    if (DIRECAO.isEmpty()) return false;
    if (IDmDF == 99) {
        QString tabela;
        // Only the bare "0" and "1" are taken here; the longer emission texts accepted for other
        // models end in the not-found message.
        if (EMISSAO == QStringLiteral("0")) tabela = QStringLiteral("fiscal_arqlf_nfse_proprio");
        else if (EMISSAO == QStringLiteral("1")) tabela = QStringLiteral("fiscal_arqlf_nfse_terceiro");
        else return naoLocalizado(NAO_LOCALIZADO);
        G_CONSULTA = services::consultarMeridano(
            QStringLiteral("SELECT PR_NFSe, NR_NFSe, DT_NFSe FROM %1 WHERE SIT_REG = 'E' AND NR_NFSe = ?").arg(tabela),
            {NUMERO});
        const bool achou = !G_CONSULTA.eof();
        // The outcome is saved in achou first, because this reset empties the shared recordset so
        // that no result is left in it for later code.
        G_CONSULTA = Recordset();
        return achou || naoLocalizado(NAO_LOCALIZADO);
    }
    const auto tabela = tabelaEmissao(EMISSAO, Lista::Nfse);
    if (!tabela) return naoLocalizado(NAO_LOCALIZADO);
    QString condicoes;
    Parametros valores{NUMERO, IDmDF};
    if (const auto tp = direcao(DIRECAO, Lista::Nfse)) {
        condicoes = QStringLiteral(" AND F.tpNf = ?");
        valores.push_back(*tp);
    }
    G_CONSULTA = documentos(*tabela, condicoes, valores);
    const bool achou = !G_CONSULTA.eof();
    G_CONSULTA = Recordset();
    return achou || naoLocalizado(NAO_LOCALIZADO);
}

// A party code without a party type is ignored: IDtRS 0 with CRS 25 adds nothing, while IDtRS 2
// with CRS 25 adds both conditions. Values go at the end, so VALORES must already hold those for
// every earlier placeholder in the statement.
void CONDICOES_PARTE(const QString& A, long long IDtRS, long long CRS, QString& SQL, Parametros& VALORES)
{
    if (IDtRS == 0) return;
    SQL += QStringLiteral(" AND %1.IDtRS = ?").arg(A);
    VALORES.push_back(IDtRS);
    if (CRS == 0) return;
    SQL += QStringLiteral(" AND %1.CRS = ?").arg(A);
    VALORES.push_back(CRS);
}

bool VERIFICAR_NF_APTA_CANCELAMENTO(long long PSE, long long IDF_EM, long long IDmDF, long long tpNf, long long NR_DF,
                                    long long IDtRS, long long CRS)
{
    const auto tabela = tabelaEmissao(IDF_EM);
    if (!tabela) return naoLocalizado(NAO_LOCALIZADO_BACKUP);
    QString condicoes = QStringLiteral(" AND F.tpNf = ?");
    Parametros valores{NR_DF, IDmDF, tpNf};
    CONDICOES_PARTE(QStringLiteral("F"), IDtRS, CRS, condicoes, valores);
    const Recordset rs = documentos(*tabela, condicoes, valores);
    if (rs.eof()) return naoLocalizado(NAO_LOCALIZADO_BACKUP);
    // Only the first row is judged, which is a live document when one matches. For process 887,
    // status 540 passes and 541 is refused; a null SPS passes, and other processes skip the test.
    if (PSE == 887 && !rs["SPS"].ehNulo() && rs["SPS"].inteiro() > 540) {
        ui::mensagem(QStringLiteral("ESTA NOTA FISCAL ,NÃO ESTA APTA A SER CANCELADA ,POR FAVOR VERIFIQUE O STATUS DO "
                                    "PROCESSO => ") +
                     rs["STATUS"].texto());
        return false;
    }
    return true;
}

bool LOCALIZAR_DOCUMENTO_FISCAL_POR_TIPO(long long IDF_EM, long long IDmDF, long long tpNf, long long NR_DF)
{
    const auto tabela = tabelaEmissao(IDF_EM);
    if (!tabela) return naoLocalizado(NAO_LOCALIZADO_BACKUP);
    // There is no condition on SIT_REG, so a cancelled document also counts as found.
    if (documentos(*tabela, QStringLiteral(" AND F.tpNf = ?"), {NR_DF, IDmDF, tpNf}).eof())
        return naoLocalizado(NAO_LOCALIZADO_BACKUP);
    return true;
}

}  // namespace fiscal
