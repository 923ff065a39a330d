/*
 * Matches process or type codes to fixed route texts and looks up a sector's code by name. Codes
 * are compared as exact text, so "06" finds no route where "6" does. Both route lookups answer
 * with three unset texts when nothing matches. Only the sector lookup reads the database.
 */
#include "destino_rme.h"

#include "services/interno.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"

namespace receiving {

namespace {

const QString EMISSOR_CTRLP = QStringLiteral("Depto .: 15-CTRL PRODUÇÃO Setor .:6-RSTR");
const QString EMISSOR_CTRLQ = QStringLiteral("Depto .: 14-CTRL QUALIDADE Setor .:8-CQ");
const QString PASSAGEM_EMBALAGEM = QStringLiteral("Depto .: 19-DEREC Setor .:11-EMBALAGEM");
const QString DESTINO_ESTOQUE = QStringLiteral("Depto .: 12-ESTOQUE Setor .:7-ESTOQUE");

// Shared by both route lookups, so 97605 with 5952 and type "6" give identical texts.
RotaRme qualidadeAoEstoque()
{
    return {EMISSOR_CTRLQ, PASSAGEM_EMBALAGEM, DESTINO_ESTOQUE};
}

}  // namespace

RotaRme ROTA_DO_PROCESSO_RME(const QString& PRC, const QString& PSE)
{
    if (PRC == QLatin1String("97601") && PSE == QLatin1String("209"))
        return {EMISSOR_CTRLP, QStringLiteral("NÃO TEM"), QStringLiteral("Depto .: 4-LABORATORIO INTERNO ")};
    if (PRC == QLatin1String("97605") && PSE == QLatin1String("5952")) return qualidadeAoEstoque();
    // The passage is unset rather than empty: an empty string would count as a text given.
    if (PRC == QLatin1String("97605") && PSE == QLatin1String("5956"))
        return {EMISSOR_CTRLQ, std::nullopt, QStringLiteral("Depto .: 4-LABORATORIO INTERNO")};
    return {};
}

RotaRme ROTA_DO_TIPO_RME(const QString& IDtRME)
{
    if (IDtRME == QLatin1String("6")) return qualidadeAoEstoque();
    if (IDtRME == QLatin1String("10") || IDtRME == QLatin1String("25"))
        return {QStringLiteral("Depto .: 4-LABORATORIO INTERNO .:"), QStringLiteral("DIRETO"),
                QStringLiteral("Depto .: 15-CTRL PRODUÇÃO .:6-RSTR")};
    return {};
}

long long BUSCAR_SETOR_DO_DEPARTAMENTO(const QString& NOME_SETOR, const QString& cDepto)
{
    const auto departamento = plataforma::regras::inteiro(cDepto);
    if (!departamento) return 0;
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // The values bind in the order of the marks, name first. Should a name repeat within the
    // department, the ordering makes the lowest cSetor win.
    G_SQL = QStringLiteral(
        "SELECT cSetor FROM sis_rs_empresa_diretoria_depto_setor "
        "WHERE NOME_SETOR = ? AND cDepto = ? AND SIT_REG = 'E' ORDER BY cSetor LIMIT 1");
    const auto setor = services::interno::primeiroValor({NOME_SETOR, *departamento});
    // No row and a Null code both end as 0.
    return setor && !setor->ehNulo() ? setor->inteiro() : 0;
}

}  // namespace receiving
