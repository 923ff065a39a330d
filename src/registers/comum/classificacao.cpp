/*
 * Looks up the classification of products (manufacturer, brand, equipment, class, model, units)
 * and searches the products themselves. The lookups turn a name into a key, often within a parent
 * key found by an earlier lookup, and give nothing when no row matches; the lists supply the names
 * under a parent. The product search builds one query from a filter, and its rows become text
 * cells for display. Most queries go through services::consultarMeridano with bound values; the
 * lookup by product code uses the shared global connection and recordset instead.
 */
#include "classificacao.h"
#include "registers/comum/leitura.h"

#include "services/meridano.h"

#include "core/conexao.h"
#include "platform/regras.h"
#include "platform/globais.h"

namespace registers {

plataforma::db::Recordset PESQUISAR_PRODUTOS(const FiltroPesquisa& filtro);

using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");

// The first column of the first row as a whole number; nothing when no row (or a Null) came.
std::optional<long long> codigo(const QString& sql, const Parametros& valores)
{
    // Only the first row counts, so a caller whose name may match several rows has to order them;
    // the callers here add ORDER BY and LIMIT 1 to make the choice repeatable.
    const Recordset rs = services::consultarMeridano(sql, valores);
    if (rs.eof() || rs.campo(0).ehNulo()) return std::nullopt;
    return rs.campo(0).inteiro();
}

QStringList lista(const QString& sql, const Parametros& valores)
{
    Recordset rs = services::consultarMeridano(sql, valores);
    QStringList r;
    // Null names are skipped, while order and duplicates stay as the query gave them.
    for (; !rs.eof(); rs.moveNext())
        if (!rs.campo(0).ehNulo()) r << rs.campo(0).texto();
    return r;
}

std::optional<Unidade> unidade(const QString& sql, const QString& nome)
{
    // The query must select the numeric key first and the text second, since the columns are read
    // by position.
    const Recordset rs = services::consultarMeridano(sql, {nome});
    if (rs.eof()) return std::nullopt;
    return Unidade{rs.campo(0).inteiro(), rs.campo(1).texto()};
}

}  // namespace

std::optional<Fabricante> BUSCAR_FABRICANTE(const QString& FABRICANTE, bool qualquerSituacao)
{
    QString sql = QStringLiteral("SELECT CFABR, IDFABR FROM sis_produto_fabr WHERE FABRICANTE = ?");
    // The condition has to be added before ORDER BY is joined on below. With qualquerSituacao a
    // manufacturer is found whatever its SIT_REG; if several share the name, the lowest CFABR is
    // taken.
    if (!qualquerSituacao) sql += QStringLiteral(" AND SIT_REG = 'E'");
    const Recordset rs = services::consultarMeridano(sql + QStringLiteral(" ORDER BY CFABR LIMIT 1"), {FABRICANTE});
    if (rs.eof()) return std::nullopt;
    return Fabricante{rs["CFABR"].inteiro(), rs["IDFABR"].texto()};
}

QStringList LISTAR_MARCAS_FABRICANTE(long long CFABR)
{
    return lista(QStringLiteral("SELECT MARCA FROM sis_produto_fabr_marca WHERE CFABR = ? AND SIT_REG = 'E' "
                                "ORDER BY cMAR"),
                 {CFABR});
}

// The same brand name may stand under several manufacturers, so CFABR is part of the match.
std::optional<long long> BUSCAR_MARCA(const QString& MARCA, long long CFABR)
{
    return codigo(QStringLiteral("SELECT cMAR FROM sis_produto_fabr_marca WHERE MARCA = ? AND CFABR = ? "
                                 "AND SIT_REG = 'E' ORDER BY cMAR LIMIT 1"),
                  {MARCA, CFABR});
}

QStringList LISTAR_EQUIPAMENTOS_MARCA(long long CMAR)
{
    // The link table decides which equipment belongs to the brand and, through IDrFME, in what
    // order it is listed.
    return lista(QStringLiteral("SELECT E.NOME_EQP FROM sis_produto_fabr_marca_eqp L "
                                "JOIN sis_produto_servico_eqp E ON E.EQP = L.EQP "
                                "WHERE L.cMAR = ? AND L.SIT_REG = 'E' ORDER BY L.IDrFME"),
                 {CMAR});
}

std::optional<long long> BUSCAR_EQUIPAMENTO(const QString& NOME_EQP, std::optional<long long> CMAR)
{
    // Without a brand the name is searched in all equipment; with one, the equipment must also
    // have a link to that brand with SIT_REG 'E'.
    if (!CMAR)
        return codigo(QStringLiteral("SELECT EQP FROM sis_produto_servico_eqp WHERE NOME_EQP = ? AND SIT_REG = 'E' "
                                     "ORDER BY EQP LIMIT 1"),
                      {NOME_EQP});
    // The values follow the placeholders in the text: the brand's stands in the JOIN, ahead of the
    // name's in the WHERE.
    return codigo(
        QStringLiteral("SELECT E.EQP FROM sis_produto_servico_eqp E "
                       "JOIN sis_produto_fabr_marca_eqp L ON L.EQP = E.EQP AND L.cMAR = ? AND L.SIT_REG = 'E' "
                       "WHERE E.NOME_EQP = ? AND E.SIT_REG = 'E' ORDER BY E.EQP LIMIT 1"),
        {*CMAR, NOME_EQP});
}

QStringList LISTAR_CLASSES_EQUIPAMENTO(long long EQP)
{
    return lista(QStringLiteral("SELECT CLASSE_PRODUTO FROM sis_produto_servico_eqp_classeprod WHERE EQP = ? "
                                "AND SIT_REG = 'E' ORDER BY CLPROD"),
                 {EQP});
}

std::optional<long long> BUSCAR_CLASSE(const QString& CLASSE_PRODUTO, long long EQP)
{
    // A class belongs to one equipment, so EQP must be the key of the equipment chosen, or a class
    // of the same name elsewhere would not be told apart.
    return codigo(QStringLiteral("SELECT CLPROD FROM sis_produto_servico_eqp_classeprod WHERE CLASSE_PRODUTO = ? "
                                 "AND EQP = ? AND SIT_REG = 'E' ORDER BY CLPROD LIMIT 1"),
                  {CLASSE_PRODUTO, EQP});
}

std::optional<long long> BUSCAR_MODELO(const QString& NOME_MODELO, long long CMAR)
{
    return codigo(QStringLiteral("SELECT CMODE FROM sis_produto_fabr_marca_mode WHERE NOME_MODELO = ? AND cMAR = ? "
                                 "AND SIT_REG = 'E' ORDER BY CMODE LIMIT 1"),
                  {NOME_MODELO, CMAR});
}

std::optional<long long> BUSCAR_ESQUEMA_PARTN(const QString& PARTN)
{
    return codigo(QStringLiteral("SELECT cPARTN FROM sis_produto_partn WHERE PARTN = ? AND SIT_REG = 'E' "
                                 "ORDER BY cPARTN LIMIT 1"),
                  {PARTN});
}

std::optional<Unidade> BUSCAR_UNIDADE_COMERCIAL(const QString& NOME)
{
    // COALESCE lets a unit whose SIT_REG is Null count as 'E'; a plain SIT_REG = 'E', as in the
    // lookups above, would drop it.
    return unidade(QStringLiteral("SELECT IduCOM, uCOM FROM fiscalztr_unidade_comercial WHERE NOME_uCOMERCIAL = ? "
                                  "AND COALESCE(SIT_REG, 'E') = 'E' "
                                  "ORDER BY IduCOM LIMIT 1"),
                   NOME);
}

std::optional<Unidade> BUSCAR_UNIDADE_TRIBUTARIA(const QString& NOME)
{
    return unidade(QStringLiteral("SELECT IduTRIB, uTRIB FROM fiscalztr_unidade_tributaria WHERE NOME_uTRIBUTARIA = ? "
                                  "AND COALESCE(SIT_REG, 'E') = 'E' "
                                  "ORDER BY IduTRIB LIMIT 1"),
                   NOME);
}

std::optional<long long> BUSCAR_CODIGO_PESQUISA(const QString& TIPO, const QString& NOME)
{
    // These lookups go by name alone, with no parent key. If two models share a name under keys 12
    // and 40, the answer is 12. The type words are the ones PESQUISAR_PRODUTOS tests, so the key
    // found can serve as the codigo of its filter.
    QString sql;
    if (TIPO == QLatin1String("FABRICANTE"))
        sql = QStringLiteral(
            "SELECT CFABR FROM sis_produto_fabr WHERE FABRICANTE = ? "
            "AND COALESCE(SIT_REG, 'E') = 'E' ORDER BY CFABR LIMIT 1");
    else if (TIPO == QLatin1String("MODELO"))
        sql = QStringLiteral(
            "SELECT CMODE FROM sis_produto_fabr_marca_mode WHERE NOME_MODELO = ? AND COALESCE(SIT_REG, 'E') = 'E' "
            "ORDER BY CMODE LIMIT 1");
    else if (TIPO == QLatin1String("TIPO EQUIPAMENTO"))
        sql = QStringLiteral(
            "SELECT EQP FROM sis_produto_servico_eqp WHERE NOME_EQP = ? AND COALESCE(SIT_REG, 'E') = 'E' "
            "ORDER BY EQP LIMIT 1");
    else if (TIPO == QLatin1String("CLASSE PRODUTO"))
        sql = QStringLiteral(
            "SELECT CLPROD FROM sis_produto_servico_eqp_classeprod WHERE CLASSE_PRODUTO = ? "
            "AND COALESCE(SIT_REG, 'E') = 'E' ORDER BY CLPROD LIMIT 1");
    else return std::nullopt;
    // Reached with one of the four known types; another word has already returned nothing without
    // a query.
    return codigo(sql, {NOME});
}

std::optional<long long> BUSCAR_PRODUTO_POR_CODIGO(const QString& CODIGO)
{
    // Lives to the end of the function, so the query, the reading of its row and the clearing of
    // G_CONSULTA all happen within its scope.
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral(
        "SELECT CODPROD, CODIGO FROM sis_produto WHERE SIT_REG = 'E' AND CODIGO = ? AND TC = 'S' "
        "ORDER BY CODPROD LIMIT 1");
    G_CONSULTA = G_CONEXAO.consultar(G_SQL, {CODIGO});
    std::optional<long long> r;
    // The key is copied out before the shared recordset is emptied on the next line. This function
    // overwrites G_SQL and G_CONSULTA, so a caller cannot keep its own query in them across the
    // call.
    if (!G_CONSULTA.eof()) r = G_CONSULTA["CODPROD"].inteiro();
    G_CONSULTA = {};
    return r;
}

std::optional<long long> BUSCAR_PRODUTO_POR_PN(const QString& PN_CLIENTE)
{
    // The comparison in ORDER BY is false for a part number in force and false sorts first, so
    // such a row wins over a lower CODPROD: with product 50 not in force and product 80 in force,
    // 80 is returned. A Null SIT_REG counts as in force. Only the first column is read by codigo.
    return codigo(QStringLiteral("SELECT P.CODPROD, P.TC, N.PN_CLIENTE FROM sis_produto P "
                                 "LEFT JOIN sis_produto_pncliente N ON N.CODPROD = P.CODPROD "
                                 "WHERE P.SIT_REG = 'E' AND N.PN_CLIENTE = ? AND P.TC = 'S' "
                                 "ORDER BY COALESCE(N.SIT_REG, 'E') <> 'E', P.CODPROD LIMIT 1"),
                  {PN_CLIENTE});
}

Recordset PESQUISAR_PRODUTOS(const FiltroPesquisa& f)
{
    // The LEFT JOINs keep a product that has no service, brand or customer part number, with Nulls
    // in those columns. A product with several customer part numbers comes once for each. The text
    // ends in a WHERE so that each filter can be added with AND.
    QString sql = QStringLiteral(
        "SELECT P.CODPROD, P.CODIGO, P.NOME_PRODUTO, P.CMODE, S.DM, F.CFABR, F.FABRICANTE, M.MARCA, M.CMAR, "
        "Z.CLASSE_PRODUTO, Z.CLPROD, N.PN_CLIENTE, E.NOME_EQP, E.EQP FROM sis_produto P "
        "LEFT JOIN sis_produto_servico S ON S.CODPROD = P.CODPROD "
        "LEFT JOIN sis_produto_fabr F ON F.CFABR = P.CFABR "
        "LEFT JOIN sis_produto_fabr_marca M ON M.CMAR = P.CMAR "
        "LEFT JOIN sis_produto_servico_eqp_classeprod Z ON Z.CLPROD = S.CLPROD "
        "LEFT JOIN sis_produto_pncliente N ON N.CODPROD = P.CODPROD "
        "LEFT JOIN sis_produto_servico_eqp E ON E.EQP = S.EQP "
        "WHERE P.SIT_REG = 'E'");
    Parametros valores;
    // a key that is no whole number matches no row, never another key
    const auto numero = [](const QString& t) { return plataforma::regras::chaveDeBusca(t); };
    // At most one filter is added, and its value is pushed together with its placeholder so that
    // the two stay in step.
    if (f.tipo == QLatin1String("FABRICANTE")) {
        sql += QStringLiteral(" AND F.CFABR = ?");
        valores.push_back(numero(f.codigo));
    } else if (f.tipo == QLatin1String("MODELO")) {
        sql += QStringLiteral(" AND P.CMODE = ?");
        valores.push_back(numero(f.codigo));
    } else if (f.tipo == QLatin1String("TIPO EQUIPAMENTO")) {
        sql += QStringLiteral(" AND E.EQP = ?");
        valores.push_back(numero(f.codigo));
    } else if (f.tipo == QLatin1String("CLASSE PRODUTO")) {
        sql += QStringLiteral(" AND Z.CLPROD = ?");
        valores.push_back(numero(f.codigo));
    } else if (f.tipo == QLatin1String("DIRETO GRID")) {
        // With Casamento::Nenhum the name is not tested and the grid gets the whole list.
        if (f.casamento != Casamento::Nenhum) {
            sql += QStringLiteral(" AND P.NOME_PRODUTO LIKE ?");
            valores.push_back(padraoLike(f.nome, f.casamento));
        }
    } else if (f.tipo == QLatin1String("CODIGO") && !f.codprod.isEmpty()) {
        // A "CODIGO" search with an empty codprod, like an unknown type, adds no condition and so
        // lists the products of all keys.
        sql += QStringLiteral(" AND P.CODPROD = ?");
        valores.push_back(numero(f.codprod));
    }
    sql += QStringLiteral(" AND P.TC = 'S'");
    // The order has to be the last part of the text. Any other word adds none, and the rows then
    // come in whatever order the database gives.
    if (f.ordem == QLatin1String("Produto")) sql += QStringLiteral(" ORDER BY P.NOME_PRODUTO");
    else if (f.ordem == QLatin1String("Codigo")) sql += QStringLiteral(" ORDER BY P.CODPROD");
    else if (f.ordem == QLatin1String("PN Cliente")) sql += QStringLiteral(" ORDER BY N.PN_CLIENTE");
    return services::consultarMeridano(sql, valores);
}

std::vector<LinhaRegistro> LINHAS_PRODUTOS_PESQUISA(const FiltroPesquisa& filtro)
{
    std::vector<LinhaRegistro> linhas;
    for (Recordset rs = PESQUISAR_PRODUTOS(filtro); !rs.eof(); rs.moveNext()) {
        QStringList celulas;
        // This list sets the order of the cells; fields are read by name, so the order of the
        // SELECT does not matter here.
        for (const char* campo : {"CODPROD", "CODIGO", "NOME_PRODUTO", "PN_CLIENTE", "NOME_EQP", "CLASSE_PRODUTO",
                                  "FABRICANTE", "MARCA", "DM"}) {
            const Valor v = rs[campo];
            // A Null still takes an empty cell, because leaving it out would move the later values
            // one column to the left.
            celulas << (v.ehNulo() ? QString() : v.texto());
        }
        linhas.push_back(linhaDe(celulas));
    }
    return linhas;
}

}  // namespace registers
