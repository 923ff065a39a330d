/*
 * Builds the LIKE patterns, key lookups, list rows and stamped inserts that the registers share.
 * Reads turn a recordset into texts, then into rows keyed by their first cell, and nothing is kept
 * between calls. Table and column names go into the SQL as text, while values travel as bound
 * parameters.
 */
#include "valores.h"
#include "registers/comum/leitura.h"

#include "services/meridano.h"

#include "services/grades.h"

#include "core/sessao.h"
#include "platform/regras.h"
#include "platform/sistema.h"
#include "platform/texto.h"

namespace registers {

using plataforma::Valor;
namespace texto = plataforma::texto;

QString padraoLike(const QString& t, Casamento casamento)
{
    switch (casamento) {
        case Casamento::QualquerParte:
            return '%' + t + '%';
        case Casamento::Comeco:
            return t + '%';
        case Casamento::Fim:
            return '%' + t;
        case Casamento::Nenhum:
            // No pattern means no condition, so a caller tests for Nenhum before adding its LIKE,
            // as PESQUISAR_CLIENTES does.
            break;
    }
    return {};
}

std::optional<long long> codigoAtivo(const char* tabela, const char* chave, const char* coluna, const QString& texto)
{
    if (texto.isEmpty()) return std::nullopt;
    const QString k = plataforma::db::identificador(QString::fromLatin1(chave));
    const plataforma::db::Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND SIT_REG = 'E' ORDER BY %1 LIMIT 1")
            .arg(k, plataforma::db::identificador(QString::fromLatin1(tabela)),
                 plataforma::db::identificador(QString::fromLatin1(coluna))),
        {texto});
    if (rs.eof()) return std::nullopt;
    return rs[chave].inteiro();
}

bool existeLinha(QString sql, plataforma::Parametros valores, const char* chave, std::optional<long long> exceto)
{
    // The exclusion and the LIMIT are glued to the end, so the statement must finish inside its
    // WHERE, and an OR there needs parentheses because AND binds tighter. Its value is pushed last
    // to match the last "?".
    if (exceto) {
        sql += QStringLiteral(" AND %1 <> ?").arg(plataforma::db::identificador(QString::fromLatin1(chave)));
        valores.push_back(*exceto);
    }
    return !services::consultarMeridano(sql + QStringLiteral(" LIMIT 1"), valores).eof();
}

QString valorFormatado(const plataforma::Valor& v)
{
    return v.ehNulo() ? QString() : plataforma::texto::formatar(v.decimal(), QStringLiteral("##,###,##0.00"));
}

QString textoLido(const plataforma::db::Recordset& rs, const char* coluna)
{
    return services::grade::texto(rs[coluna], services::grade::Forma::LIDO);
}

QStringList textosLidos(const plataforma::db::Recordset& rs, std::initializer_list<const char*> colunas)
{
    QStringList r;
    for (const char* coluna : colunas) r << textoLido(rs, coluna);
    return r;
}

LinhaRegistro linhaDe(QStringList celulas)
{
    LinhaRegistro l;
    // The key is copied before the list is moved away; an empty list gives an empty key.
    l.chave = celulas.value(0);
    l.textos = std::move(celulas);
    return l;
}

std::vector<LinhaRegistro> linhasLidas(plataforma::db::Recordset rs, std::initializer_list<const char*> colunas)
{
    std::vector<LinhaRegistro> linhas;
    for (; !rs.eof(); rs.moveNext()) linhas.push_back(linhaDe(textosLidos(rs, colunas)));
    return linhas;
}

long long incluirMeridano(const QString& sql, plataforma::Parametros valores)
{
    // One reading serves both date and time, so a row written around midnight can't pair one day's
    // date with the next day's hour.
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    valores.push_back(codigoOuNulo(core::SESSAO().CUS));
    valores.push_back(momento.dataIso());
    valores.push_back(momento.horaTexto());
    return services::inserirMeridano(sql, valores);
}

}  // namespace registers
