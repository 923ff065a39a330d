/*
 * Reads goods classifications from the shared connection, either one by exact code or a list by
 * description, and turns a row into display cells. Both readers use the same column list and the
 * same row converter, so a column added to one must be taken up by the other. Typed text reaches
 * the statement as a bound value, with its wildcards escaped first.
 */
#include "ncm.h"

#include "services/meridano.h"

#include "platform/db.h"
#include "platform/texto.h"

namespace fiscal {

using plataforma::db::Recordset;

namespace {

const QString COLUNAS = QStringLiteral("SELECT NCM, NOME_CLASSEFISCAL, EX FROM FISCALZTR_NCM");

ClasseFiscal classe(const Recordset& rs)
{
    return {rs["NCM"].texto(), rs["NOME_CLASSEFISCAL"].texto(), rs["EX"].texto()};
}

// The typed text as a LIKE pattern of itself: its wildcards and the escape character escaped.
QString literal(const QString& texto)
{
    QString r;
    for (const QChar c : texto) {
        // The backslash is escaped along with the wildcards, or a typed one would take the
        // character after it as literal: 50%_A becomes 50\%\_A.
        if (c == '\\' || c == '%' || c == '_') r += '\\';
        r += c;
    }
    return r;
}

}  // namespace

std::optional<ClasseFiscal> BUSCAR_CLASSE_FISCAL(const QString& NCM)
{
    const Recordset rs = services::consultarMeridano(
        COLUNAS + QStringLiteral(" WHERE NCM = ? ORDER BY EX IS NOT NULL, EX LIMIT 1"), {NCM});
    if (rs.eof()) return std::nullopt;
    return classe(rs);
}

std::vector<ClasseFiscal> LISTAR_CLASSES_FISCAIS(const QString& TEXTO, PosicaoTexto posicao)
{
    plataforma::Parametros valores;
    QString condicao;
    if (posicao != PosicaoTexto::Todas) {
        const QString t = literal(TEXTO);
        // The C++ literal leaves two backslashes between the quotes, which a server with backslash
        // escapes in strings reads as one.
        condicao = QStringLiteral(" WHERE NOME_CLASSEFISCAL LIKE ? ESCAPE '\\\\'");
        valores.push_back(posicao == PosicaoTexto::Comeco ? t + '%'
                          : posicao == PosicaoTexto::Fim  ? '%' + t
                                                          : '%' + t + '%');
    }
    Recordset rs = services::consultarMeridano(
        COLUNAS + condicao + QStringLiteral(" ORDER BY NOME_CLASSEFISCAL, NCM, EX"), valores);
    std::vector<ClasseFiscal> r;
    for (; !rs.eof(); rs.moveNext()) r.push_back(classe(rs));
    return r;
}

QString GENERO_NCM(const QString& NCM)
{
    return plataforma::texto::numeroInicial(NCM.left(2)).textoPonto(0);
}

QStringList ClasseFiscal::celulas() const
{
    return {NCM, NOME_CLASSEFISCAL, EX, GENERO_NCM(NCM)};
}

}  // namespace fiscal
