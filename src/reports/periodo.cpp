/*
 * Appends a date condition to the statement being built in G_SQL, and separately trims the unread
 * joins from a FROM text. The trimming works on text alone and touches no shared state, so its
 * caller must already have the conditions written, as a join missing from `lido` is dropped.
 */
#include "periodo.h"

#include "services/filtro_data.h"

#include "platform/globais.h"
#include "platform/regras.h"

#include <QDate>
#include <QRegularExpression>

#include <vector>

using namespace plataforma;

namespace reports {

void FILTRAR_PERIODO(const QString& coluna, const QString& tipoData, const QString& data, const QString& dataInicio,
                     const QString& dataFim)
{
    if (tipoData == QLatin1String("MES/ANO") || tipoData == QLatin1String("ANO")) {
        const bool mes = tipoData == QLatin1String("MES/ANO");
        if (data == QLatin1String(mes ? "__/____" : "____") || data.isEmpty()) return;
        // A year has no month box, so January stands in and the same range check serves both
        // kinds.
        const auto m = mes ? regras::inteiro(data.left(2)) : std::optional<long long>(1);
        const auto a = regras::inteiro(mes ? data.mid(3, 4) : data);
        const bool valido = m && a && *m >= 1 && *m <= 12 && *a >= 1 && *a <= 9999;
        const QDate inicio = valido ? QDate(static_cast<int>(*a), static_cast<int>(*m), 1) : QDate();
        if (!inicio.isValid()) {
            // A false condition, since adding none would widen the search to every date.
            G_SQL += QStringLiteral(" AND 1 = 0");
            return;
        }
        // "02/2024" runs from 01/02/2024 to 29/02/2024; "2024" ends on 31/12/2024.
        const QDate fim = mes ? inicio.addMonths(1).addDays(-1) : QDate(inicio.year(), 12, 31);
        services::MONTAR_FILTRO_DATA_COLUNA(coluna, QStringLiteral("PERIODO"), {},
                                            inicio.toString(QStringLiteral("dd/MM/yyyy")),
                                            fim.toString(QStringLiteral("dd/MM/yyyy")));
        return;
    }
    services::MONTAR_FILTRO_DATA_COLUNA(coluna, tipoData, data, dataInicio, dataFim);
}

QString juncoesLidas(const QString& origem, const QString& lido)
{
    // The lookahead consumes nothing: each piece keeps its own " LEFT JOIN ", and the first piece
    // is whatever precedes the joins.
    static const QRegularExpression corte(QStringLiteral("(?= LEFT JOIN )"));
    static const QRegularExpression forma(QStringLiteral("^ LEFT JOIN (\\S+) AS (\\w+) ON (.+)$"));
    const QStringList partes = origem.split(corte);
    struct Juncao {
        QString texto, alias, condicao;
        bool lida = false;
    };
    std::vector<Juncao> juncoes;
    for (qsizetype i = 1; i < partes.size(); ++i) {
        const auto m = forma.match(partes[i]);
        if (!m.hasMatch()) return origem;
        juncoes.push_back({partes[i], m.captured(2), m.captured(3)});
    }
    // "alias." standing as a word of its own (nothing of a name right before it)
    const auto le = [](const QString& texto, const QString& alias) {
        // With alias "S", the "S." inside "PS.EQP" is passed over and the search goes on;
        // "=S.cSetor" counts.
        const QString campo = alias + u'.';
        for (qsizetype i = texto.indexOf(campo); i >= 0; i = texto.indexOf(campo, i + 1)) {
            const char16_t antes = i > 0 ? texto[i - 1].unicode() : u' ';
            const bool deNome = (antes >= u'a' && antes <= u'z') || (antes >= u'A' && antes <= u'Z') ||
                                (antes >= u'0' && antes <= u'9') || antes == u'_';
            if (!deNome) return true;
        }
        return false;
    };
    // what the statement reads, then what the joins it reads read in turn
    for (bool mais = true; mais;) {
        mais = false;
        for (Juncao& j : juncoes) {
            if (j.lida) continue;
            bool lida = le(lido, j.alias);
            for (const Juncao& outra : juncoes) lida = lida || (outra.lida && le(outra.condicao, j.alias));
            if (lida) j.lida = mais = true;
        }
    }
    // Written back in the original order, so a condition still follows the joins it names.
    QString r = partes[0];
    for (const Juncao& j : juncoes)
        if (j.lida) r += j.texto;
    return r;
}

}  // namespace reports
