/*
 * Holds the SQL of the brand table and turns its rows into the texts the screen shows. Both reads
 * start from one SELECT limited to active rows, and both writes of brand data take their values
 * from one list, so column order is the contract that binds the statements. Deletion only changes
 * the row's status, which removes the brand from these reads.
 */
#include "marca.h"
#include "registers/comum/leitura.h"

#include "services/meridano.h"

#include "registers/comum/valores.h"

namespace registers {

// The active brand of that key with its manufacturer's name (cMAR, cFABR, MARCA,
// RAMO_ATIVIDADE, SITE, PRODUTOS, LC_RVDA, LC_VDA, FABRICANTE).
plataforma::db::Recordset LER_MARCA(long long cMAR);
// Active brands whose name matches the text as `casamento` says, the same columns, by key
// ("Codigo"), by name ("Descrição") or in the table's order.
plataforma::db::Recordset PESQUISAR_MARCAS(const QString& texto, Casamento casamento, const QString& ordem);

using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;

namespace {

// Ends inside the WHERE clause, so what callers append must begin with a space and AND or ORDER
// BY. The LEFT JOIN keeps a brand whose manufacturer row is absent, and B has no status test, so
// an inactive manufacturer's name still appears.
const QString SELECAO = QStringLiteral(
    "SELECT A.cMAR, A.cFABR, A.MARCA, A.RAMO_ATIVIDADE, A.SITE, A.PRODUTOS, A.LC_RVDA, A.LC_VDA, B.FABRICANTE "
    "FROM SIS_PRODUTO_FABR_MARCA A LEFT JOIN SIS_PRODUTO_FABR B ON B.cFABR = A.cFABR WHERE A.SIT_REG = 'E'");

// An empty Valor is bound as NULL, which keeps "not informed" apart from zero.
Valor opcional(const std::optional<long long>& v)
{
    return v ? Valor(*v) : Valor();
}

Valor opcional(const std::optional<plataforma::Decimal>& v)
{
    return v ? Valor(*v) : Valor();
}

// The order is that of the first seven placeholders in both the INSERT and the UPDATE. Binding is
// by position, so a field moved here must move in both statements.
Parametros valores(const DadosMarca& d)
{
    return {opcional(d.cFABR),       textoOuNulo(d.MARCA), textoOuNulo(d.SITE), textoOuNulo(d.RAMO_ATIVIDADE),
            textoOuNulo(d.PRODUTOS), opcional(d.LC_RVDA),  opcional(d.LC_VDA)};
}

}  // namespace

// Looks for another active brand with exactly this name. `exceto` leaves out the brand being
// changed, which would otherwise clash with itself when its name is kept.
bool MARCA_COM_NOME(const QString& MARCA, std::optional<long long> exceto)
{
    return existeLinha(QStringLiteral("SELECT cMAR FROM SIS_PRODUTO_FABR_MARCA WHERE MARCA = ? AND SIT_REG = 'E'"),
                       {MARCA}, "cMAR", exceto);
}

long long INCLUIR_MARCA(const DadosMarca& d)
{
    // The statement has ten placeholders and valores gives seven; incluirMeridano has to supply
    // CUS, DT_EM and HR_EM, in that order, after them.
    return incluirMeridano(QStringLiteral("INSERT INTO SIS_PRODUTO_FABR_MARCA (cFABR, MARCA, SITE, RAMO_ATIVIDADE, "
                                          "PRODUTOS, LC_RVDA, LC_VDA, CUS, DT_EM, HR_EM, SIT_REG) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
                           valores(d));
}

void ALTERAR_MARCA(long long cMAR, const DadosMarca& d)
{
    Parametros v = valores(d);
    // The key goes last because its placeholder, the eighth, is in the WHERE clause. The
    // inclusion's CUS, DT_EM and HR_EM are not among the columns set, so they survive a change.
    v.push_back(cMAR);
    services::executarMeridano(
        QStringLiteral("UPDATE SIS_PRODUTO_FABR_MARCA SET cFABR = ?, MARCA = ?, SITE = ?, RAMO_ATIVIDADE = ?, "
                       "PRODUTOS = ?, LC_RVDA = ?, LC_VDA = ? WHERE cMAR = ?"),
        v);
}

// The row stays in the table. With 'X' it no longer meets the 'E' test of MARCA_COM_NOME either,
// so its name becomes free for a new brand.
void EXCLUIR_MARCA(long long cMAR)
{
    services::executarMeridano(QStringLiteral("UPDATE SIS_PRODUTO_FABR_MARCA SET SIT_REG = 'X' WHERE cMAR = ?"),
                               {cMAR});
}

Recordset LER_MARCA(long long cMAR)
{
    return services::consultarMeridano(SELECAO + QStringLiteral(" AND A.cMAR = ?"), {cMAR});
}

Recordset PESQUISAR_MARCAS(const QString& texto, Casamento casamento, const QString& ordem)
{
    QString sql = SELECAO;
    Parametros v;
    // With Nenhum no name filter is added, and the active brands are listed whatever the text
    // holds.
    if (casamento != Casamento::Nenhum) {
        sql += QStringLiteral(" AND A.MARCA LIKE ?");
        v.push_back(padraoLike(texto, casamento));
    }
    if (ordem == QLatin1String("Codigo")) sql += QStringLiteral(" ORDER BY A.cMAR");
    else if (ordem == QStringLiteral("Descrição")) sql += QStringLiteral(" ORDER BY A.MARCA");
    return services::consultarMeridano(sql, v);
}

std::optional<MarcaExibida> BUSCAR_MARCA(long long cMAR)
{
    const Recordset rs = LER_MARCA(cMAR);
    if (rs.eof()) return std::nullopt;
    const auto t = [&rs](const char* c) { return textoLido(rs, c); };
    // Filled by position, and in a different order from the SELECT: the name comes before cFABR.
    // Most members are texts, so a swap would compile and show in the wrong field.
    return MarcaExibida{t("MARCA"),
                        t("cFABR"),
                        t("FABRICANTE"),
                        t("SITE"),
                        t("RAMO_ATIVIDADE"),
                        t("PRODUTOS"),
                        valorFormatado(rs["LC_RVDA"]),
                        valorFormatado(rs["LC_VDA"])};
}

std::vector<LinhaRegistro> LINHAS_MARCAS(const QString& texto, Casamento casamento, const QString& ordem)
{
    return linhasLidas(PESQUISAR_MARCAS(texto, casamento, ordem),
                       {"cMAR", "MARCA", "RAMO_ATIVIDADE", "SITE", "PRODUTOS", "FABRICANTE", "LC_RVDA", "LC_VDA"});
}

}  // namespace registers
