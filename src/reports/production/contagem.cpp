/*
 * Runs a statement and folds its records by key in memory, giving one counted line per distinct
 * key in the order the keys first appear.
 */
#include "contagem.h"

#include "platform/db.h"
#include "platform/globais.h"

#include <map>

#include <QStringList>

namespace reports {

using plataforma::Valor;
using plataforma::db::Recordset;

namespace {

// A key part as the family's lookup compares it.
QString parte(const Valor& v)
{
    // The prefixes keep Null ("N") apart from an empty text ("V") and from the text "N" ("VN").
    if (v.ehNulo()) return QStringLiteral("N");
    QString t = v.texto();
    while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
    return QStringLiteral("V") + t.toUpper();
}

}  // namespace

std::vector<LinhaContada> CONTAR_POR_CHAVE(const QString& sql, const plataforma::Parametros& valores,
                                           std::initializer_list<const char*> chave,
                                           std::initializer_list<const char*> colunas)
{
    std::vector<LinhaContada> linhas;
    std::map<QStringList, std::size_t> indice;
    for (Recordset r = G_CONEXAO.consultar(sql, valores); !r.eof(); r.moveNext()) {
        QStringList k;
        for (const char* c : chave) k << parte(r[QLatin1String(c)]);
        // The map holds positions, which stay valid as the vector grows; a key already present
        // keeps its first position.
        const auto [i, nova] = indice.emplace(k, linhas.size());
        if (nova) {
            LinhaContada l;
            // Shown values come from the key's first record, so the statement's ordering decides
            // them.
            for (const char* c : colunas) l.valores.push_back(r[QLatin1String(c)]);
            linhas.push_back(std::move(l));
        }
        ++linhas[i->second].quantidade;
    }
    return linhas;
}

}  // namespace reports
