/*
 * Reads one headquarters' branch or headquarters rows from the party table that the type selects.
 * The type and code texts pass through MATRIZ_VALIDA before a query is built, and the three
 * look-ups return an empty answer when it refuses them. In the queries IDcRS = 4 picks branch rows
 * and IDcRS = 3 headquarters rows, and the list choice switches that number and the name column
 * together. No state is kept between calls, so the texts are parsed again in each.
 */
#include "filial.h"

#include "services/interno.h"
#include "services/meridano.h"
#include "services/razao_social.h"

#include "platform/db.h"
#include "platform/regras.h"

using plataforma::Valor;
using plataforma::db::identificador;
using plataforma::regras::inteiro;

namespace dialogs {

namespace {

// The party table of a type the picker serves; empty for any other type.
QString tabela(const QString& IDtRS)
{
    // A text that is no whole number and a type outside the four give the same empty name, which
    // MATRIZ_VALIDA takes as no table: type "3" stops here even with a good headquarters code.
    const auto tipo = plataforma::regras::inteiro(IDtRS);
    if (!tipo || (*tipo != 1 && *tipo != 2 && *tipo != 4 && *tipo != 10)) return {};
    return services::TABELA_RAZAO_COMBO(*tipo);
}

}  // namespace

bool MATRIZ_VALIDA(const QString& IDtRS, const QString& CMZ)
{
    return !tabela(IDtRS).isEmpty() && plataforma::regras::inteiro(CMZ).has_value();
}

QStringList LISTAR_FILIAIS(const QString& IDtRS, const QString& CMZ, ListaFilial lista)
{
    QStringList nomes;
    // Must stay ahead of the query: the code below dereferences both parsed numbers without
    // testing them again, which is undefined for an empty optional.
    if (!MATRIZ_VALIDA(IDtRS, CMZ)) return nomes;
    const bool filiais = lista == ListaFilial::Filiais;
    QString sql = QStringLiteral("SELECT RAZAO_SOCIAL, NOME_FILIAL FROM %1 WHERE IDtRS = ? AND CMZ = ?")
                      .arg(identificador(tabela(IDtRS)));
    // CRS breaks ties, so rows with equal names come in a steady order.
    sql += filiais ? QStringLiteral(" AND IDcRS = 4 ORDER BY NOME_FILIAL, CRS")
                   : QStringLiteral(" AND IDcRS = 3 ORDER BY RAZAO_SOCIAL, CRS");
    plataforma::db::Recordset rs = services::consultarMeridano(
        sql, {Valor(*plataforma::regras::inteiro(IDtRS)), Valor(*plataforma::regras::inteiro(CMZ))});
    for (; !rs.eof(); rs.moveNext())
        nomes << rs.campo(filiais ? QStringLiteral("NOME_FILIAL") : QStringLiteral("RAZAO_SOCIAL")).texto();
    return nomes;
}

std::optional<FilialEncontrada> BUSCAR_FILIAL(const QString& IDtRS, const QString& CMZ, const QString& nome,
                                              ListaFilial lista)
{
    if (!MATRIZ_VALIDA(IDtRS, CMZ)) return std::nullopt;
    const bool filiais = lista == ListaFilial::Filiais;
    const QString sql =
        QStringLiteral("SELECT CRS, CMZ, CNPJ FROM %1 WHERE %2 = ? AND IDcRS = %3 AND CMZ = ? ORDER BY CRS LIMIT 1")
            .arg(identificador(tabela(IDtRS)), filiais ? QStringLiteral("NOME_FILIAL") : QStringLiteral("RAZAO_SOCIAL"),
                 filiais ? QStringLiteral("4") : QStringLiteral("3"));
    plataforma::db::Recordset rs =
        services::consultarMeridano(sql, {Valor(nome), Valor(*plataforma::regras::inteiro(CMZ))});
    if (rs.eof()) return std::nullopt;
    return FilialEncontrada{rs.campo(QStringLiteral("CRS")).texto(), rs.campo(QStringLiteral("CMZ")).texto(),
                            rs.campo(QStringLiteral("CNPJ")).texto()};
}

std::optional<QString> BUSCAR_NOME_MATRIZ(const QString& IDtRS, const QString& CMZ)
{
    if (!MATRIZ_VALIDA(IDtRS, CMZ)) return std::nullopt;
    const QString sql =
        QStringLiteral("SELECT RAZAO_SOCIAL FROM %1 WHERE IDtRS = ? AND IDcRS = 3 AND CMZ = ? ORDER BY CRS LIMIT 1")
            .arg(identificador(tabela(IDtRS)));
    plataforma::db::Recordset rs = services::consultarMeridano(
        sql, {Valor(*plataforma::regras::inteiro(IDtRS)), Valor(*plataforma::regras::inteiro(CMZ))});
    if (rs.eof()) return std::nullopt;
    return rs.campo(QStringLiteral("RAZAO_SOCIAL")).texto();
}

}  // namespace dialogs
