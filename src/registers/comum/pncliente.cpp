/*
 * Keeps the relations that tie customer part numbers to products, and copies what the database
 * answers into plain structs for the screens. Reading has two stages: PRODUTO_DO_PAINEL,
 * LER_PNCLIENTE and PESQUISAR_PNCLIENTES build the SQL and give a Recordset, and the BUSCAR_ and
 * LINHAS_ functions further down take its columns out by name, so a query and its reader must
 * change together. Writes that touch two tables open a UnidadeTrabalho first and commit last.
 */
#include "pncliente.h"
#include "registers/comum/leitura.h"

#include "services/meridano.h"

namespace registers {

// Active products of the kind ('E' stock, 'S' service) whose code, whole name or customer part
// number (whatever that part number's status) equals the text, with one customer part number each
// (CODPROD, CODIGO, NOME_PRODUTO, TC, PN_CLIENTE and, as `leitura` says, cFamProd, cPARTN, PARTN).
plataforma::db::Recordset PRODUTO_DO_PAINEL(BuscaProduto busca, const QString& texto, const QString& TC,
                                            LeituraProduto leitura);
// The active relation of that key with its rule, process-type record, process type and product
// (cPNCLIENTE, PN_CLIENTE, NOME_PNCLIENTE, CODPROD, cPARTN, PARTN, cTPIBM, CEI, NOME_PROCESSO, TP,
// CODIGO, NOME_PRODUTO) and the product's family (cFamProd, FAMILIA, NOME_FAMILIA).
plataforma::db::Recordset LER_PNCLIENTE(long long cPNCLIENTE);
// Active relations (cPNCLIENTE, PARTN, PN_CLIENTE, NOME_PNCLIENTE, CODIGO, NOME_PRODUTO) whose part
// number ("PN CLIENTE"), name ("NOME PN CLIENTE") or product name ("NOME PRODUTO") contains the
// text (any other field: all), of stock products only when `somenteEstoque`.
plataforma::db::Recordset PESQUISAR_PNCLIENTES(const QString& campo, const QString& texto, bool somenteEstoque);

using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;
using plataforma::db::UnidadeTrabalho;

namespace {

Valor opcional(const std::optional<long long>& v)
{
    return v ? Valor(*v) : Valor();
}

// The text of a column found by key: the row's text, or the two texts of a missing row and a Null.
QString textoPorCodigo(const QString& sql, long long codigo, const char* coluna)
{
    // The SQL must have one placeholder, for the key, and select `coluna`. The two fixed texts
    // come back as ordinary strings, so a caller that needs to notice a failed lookup has to
    // compare with them.
    const Recordset rs = services::consultarMeridano(sql, {codigo});
    if (rs.eof()) return QStringLiteral("NÃO OBTIDO-STR");
    if (rs[coluna].ehNulo()) return QStringLiteral("VERIFICAR CAMPO NULO");
    return rs[coluna].texto();
}

// Writes the process-type record of one relation. With `novo` the relation has just been inserted,
// so the lookup is skipped and the record goes straight in; otherwise an existing record is
// updated, or one is inserted. It opens no unit of work: it relies on the caller's to keep
// relation and record together.
void gravarTipoProcesso(long long cPNCLIENTE, const RelacaoPn& r, bool novo)
{
    if (!novo) {
        const bool existe =
            !services::consultarMeridano(
                 QStringLiteral("SELECT cPNCLIENTE FROM SIS_PRODUTO_PNCLIENTE_IBM WHERE cPNCLIENTE = ? LIMIT 1"),
                 {cPNCLIENTE})
                 .eof();
        if (existe) {
            services::executarMeridano(
                QStringLiteral("UPDATE SIS_PRODUTO_PNCLIENTE_IBM SET cTPIBM = ?, CEI = ? WHERE cPNCLIENTE = ?"),
                {opcional(r.cTPIBM), textoOuNulo(r.CEI), cPNCLIENTE});
            return;
        }
    }
    services::executarMeridano(
        QStringLiteral("INSERT INTO SIS_PRODUTO_PNCLIENTE_IBM (cPNCLIENTE, cTPIBM, CEI, SIT_REG) "
                       "VALUES (?, ?, ?, 'E')"),
        {cPNCLIENTE, opcional(r.cTPIBM), textoOuNulo(r.CEI)});
}

}  // namespace

// Builds columns and joins in step with `leitura`. The LEFT JOIN keeps a product without any part
// number, its PN_CLIENTE Null. As LIMIT 1 has no ORDER BY, a product with part numbers A1 and A2
// found by its code comes with either one, while a search for the part number A2 gives the A2 row,
// since the condition is then on B.
Recordset PRODUTO_DO_PAINEL(BuscaProduto busca, const QString& texto, const QString& TC, LeituraProduto leitura)
{
    QString colunas = QStringLiteral("A.CODPROD, A.CODIGO, A.NOME_PRODUTO, A.TC");
    QString juncao = QStringLiteral(" FROM SIS_PRODUTO A LEFT JOIN SIS_PRODUTO_PNCLIENTE B ON B.CODPROD = A.CODPROD");
    if (leitura != LeituraProduto::Produto) colunas += QStringLiteral(", A.cFamProd, B.cPARTN");
    colunas += QStringLiteral(", B.PN_CLIENTE");
    if (leitura == LeituraProduto::FamiliaERegra) {
        colunas += QStringLiteral(", C.PARTN");
        juncao += QStringLiteral(" LEFT JOIN SIS_PRODUTO_PARTN C ON C.cPARTN = B.cPARTN");
    }
    const char* condicao = busca == BuscaProduto::Codigo ? "A.CODIGO"
                           : busca == BuscaProduto::Nome ? "A.NOME_PRODUTO"
                                                         : "B.PN_CLIENTE";
    return services::consultarMeridano(
        QStringLiteral("SELECT ") + colunas + juncao +
            QStringLiteral(" WHERE A.SIT_REG = 'E' AND %1 = ? AND A.TC = ? LIMIT 1").arg(QLatin1String(condicao)),
        {texto, TC});
}

// `exceto` lets a relation under edit be ignored: when relation 7 is the only match, passing 7
// answers false and passing nothing answers true. INCLUIR_PNCLIENTE and ALTERAR_PNCLIENTE do not
// ask this themselves, so a caller that wants no duplicate must ask before saving.
bool RELACAO_PN_EXISTE(long long CODPROD, long long cPARTN, std::optional<long long> exceto)
{
    return existeLinha(
        QStringLiteral("SELECT cPNCLIENTE FROM SIS_PRODUTO_PNCLIENTE WHERE SIT_REG = 'E' AND CODPROD = ? "
                       "AND cPARTN = ?"),
        {CODPROD, cPARTN}, "cPNCLIENTE", exceto);
}

long long INCLUIR_PNCLIENTE(const RelacaoPn& r)
{
    UnidadeTrabalho unidade;
    // The INSERT has seven placeholders and four values are given here; the last three, CUS, DT_EM
    // and HR_EM, are left to incluirMeridano, so those columns must stay after the others.
    const long long chave = incluirMeridano(
        QStringLiteral(
            "INSERT INTO SIS_PRODUTO_PNCLIENTE (PN_CLIENTE, TC, NOME_PNCLIENTE, CODPROD, cPARTN, CUS, DT_EM, "
            "HR_EM, SIT_REG) VALUES (?, 'E', ?, ?, ?, ?, ?, ?, 'E')"),
        {textoOuNulo(r.PN_CLIENTE), textoOuNulo(r.NOME_PNCLIENTE), r.CODPROD, r.cPARTN});
    if (r.comTipoProcesso) gravarTipoProcesso(chave, r, true);
    unidade.commit();
    return chave;
}

void ALTERAR_PNCLIENTE(long long cPNCLIENTE, const RelacaoPn& r)
{
    UnidadeTrabalho unidade;
    services::executarMeridano(
        QStringLiteral("UPDATE SIS_PRODUTO_PNCLIENTE SET CODPROD = ?, cPARTN = ?, PN_CLIENTE = ?, "
                       "NOME_PNCLIENTE = ? WHERE cPNCLIENTE = ?"),
        {r.CODPROD, r.cPARTN, textoOuNulo(r.PN_CLIENTE), textoOuNulo(r.NOME_PNCLIENTE), cPNCLIENTE});
    // With comTipoProcesso false, an existing process-type record is left as it was, neither
    // changed nor marked.
    if (r.comTipoProcesso) gravarTipoProcesso(cPNCLIENTE, r, false);
    unidade.commit();
}

void EXCLUIR_PNCLIENTE(long long cPNCLIENTE)
{
    UnidadeTrabalho unidade;
    services::executarMeridano(QStringLiteral("UPDATE SIS_PRODUTO_PNCLIENTE SET SIT_REG = 'X' WHERE cPNCLIENTE = ?"),
                               {cPNCLIENTE});
    // For a relation without a process-type record this matches no row and changes nothing, so no
    // lookup is needed first.
    services::executarMeridano(
        QStringLiteral("UPDATE SIS_PRODUTO_PNCLIENTE_IBM SET SIT_REG = 'X' WHERE cPNCLIENTE = ?"), {cPNCLIENTE});
    unidade.commit();
}

// Only the relation itself must be active: rule, process type, product and family are joined by
// LEFT JOIN whatever their status, so a missing one gives Null columns rather than no row. The
// family is the product's own, reached through P.cFamProd and not through the relation.
Recordset LER_PNCLIENTE(long long cPNCLIENTE)
{
    return services::consultarMeridano(
        QStringLiteral("SELECT A.cPNCLIENTE, A.PN_CLIENTE, A.NOME_PNCLIENTE, A.CODPROD, A.cPARTN, B.PARTN, C.cTPIBM, "
                       "C.CEI, D.NOME_PROCESSO, D.TP, P.CODIGO, P.NOME_PRODUTO, P.cFamProd, F.FAMILIA, F.NOME_FAMILIA "
                       "FROM SIS_PRODUTO_PNCLIENTE A LEFT JOIN SIS_PRODUTO_PARTN B ON B.cPARTN = A.cPARTN "
                       "LEFT JOIN SIS_PRODUTO_PNCLIENTE_IBM C ON C.cPNCLIENTE = A.cPNCLIENTE "
                       "LEFT JOIN IBM_TPPROCESSO D ON D.cTPIBM = C.cTPIBM "
                       "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD "
                       "LEFT JOIN sis_produto_partn_familia F ON F.cFamProd = P.cFamProd "
                       "WHERE A.SIT_REG = 'E' AND A.cPNCLIENTE = ? LIMIT 1"),
        {cPNCLIENTE});
}

Recordset PESQUISAR_PNCLIENTES(const QString& campo, const QString& texto, bool somenteEstoque)
{
    QString sql = QStringLiteral(
        "SELECT A.cPNCLIENTE, A.PN_CLIENTE, A.NOME_PNCLIENTE, A.CODPROD, A.cPARTN, B.PARTN, P.CODIGO, P.NOME_PRODUTO, "
        "P.TC FROM SIS_PRODUTO_PNCLIENTE A LEFT JOIN SIS_PRODUTO_PARTN B ON B.cPARTN = A.cPARTN "
        "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD WHERE A.SIT_REG = 'E'");
    Parametros v;
    // A field other than these three leaves `coluna` null and adds no text condition, so `texto`
    // is then ignored.
    const char* coluna = campo == QLatin1String("PN CLIENTE")        ? "A.PN_CLIENTE"
                         : campo == QLatin1String("NOME PN CLIENTE") ? "A.NOME_PNCLIENTE"
                         : campo == QLatin1String("NOME PRODUTO")    ? "P.NOME_PRODUTO"
                                                                     : nullptr;
    if (coluna) {
        sql += QStringLiteral(" AND %1 LIKE ?").arg(QLatin1String(coluna));
        v.push_back(padraoLike(texto, Casamento::QualquerParte));
    }
    // The test is on the product's TC, not the relation's. A relation whose product row is missing
    // has P.TC Null and drops out here, despite the LEFT JOIN.
    if (somenteEstoque) sql += QStringLiteral(" AND P.TC = 'E'");
    return services::consultarMeridano(sql, v);
}

std::optional<long long> TIPO_PROCESSO_ATIVO(const QString& NOME_PROCESSO)
{
    return codigoAtivo("IBM_TPPROCESSO", "cTPIBM", "NOME_PROCESSO", NOME_PROCESSO);
}

QString TP_DO_TIPO(long long cTPIBM)
{
    return textoPorCodigo(QStringLiteral("SELECT TP FROM IBM_TPPROCESSO WHERE cTPIBM = ? LIMIT 1"), cTPIBM, "TP");
}

std::optional<long long> FAMILIA_DA_REGRA_POR_NOME(long long cPARTN, const QString& NOME_FAMILIA)
{
    if (NOME_FAMILIA.isEmpty()) return std::nullopt;
    // If two active families of the rule share the name, ORDER BY makes the lowest key win: of 4
    // and 9, it is 4.
    const Recordset rs =
        services::consultarMeridano(QStringLiteral("SELECT cFamProd FROM sis_produto_partn_familia WHERE cPARTN = ? "
                                                   "AND NOME_FAMILIA = ? AND SIT_REG = 'E' ORDER BY cFamProd LIMIT 1"),
                                    {cPARTN, NOME_FAMILIA});
    if (rs.eof()) return std::nullopt;
    return rs["cFamProd"].inteiro();
}

QString CODIGO_DA_FAMILIA(long long cFamProd)
{
    return textoPorCodigo(QStringLiteral("SELECT FAMILIA FROM sis_produto_partn_familia WHERE cFamProd = ? LIMIT 1"),
                          cFamProd, "FAMILIA");
}

// A product whose cFamProd is Null answers false for any family, as Null equals nothing in SQL; so
// does an inactive product.
bool PRODUTO_COM_FAMILIA(long long CODPROD, long long cFamProd)
{
    return !services::consultarMeridano(
                QStringLiteral("SELECT CODPROD FROM SIS_PRODUTO WHERE SIT_REG = 'E' AND CODPROD = ? "
                               "AND cFamProd = ? LIMIT 1"),
                {CODPROD, cFamProd})
                .eof();
}

void GRAVAR_FAMILIA_DO_PRODUTO(long long CODPROD, long long cFamProd)
{
    UnidadeTrabalho unidade;
    // The same statement and values serve both tables. Part numbers already marked 'X' keep the
    // family they had.
    for (const char* tabela : {"SIS_PRODUTO", "SIS_PRODUTO_PNCLIENTE"})
        services::executarMeridano(
            QStringLiteral("UPDATE %1 SET cFamProd = ? WHERE SIT_REG = 'E' AND CODPROD = ?").arg(QLatin1String(tabela)),
            {cFamProd, CODPROD});
    unidade.commit();
}

namespace {

// A column's text, empty for Null.
QString textoDe(const Valor& v)
{
    return v.ehNulo() ? QString() : v.texto();
}

std::optional<QString> textoOuNada(const Valor& v)
{
    if (v.ehNulo()) return std::nullopt;
    return v.texto();
}

// A code and the name of its row: both empty without the code.
QString nomeDoCodigo(const Recordset& rs, const char* codigo, const char* nome)
{
    return rs[codigo].ehNulo() ? QString() : textoDe(rs[nome]);
}

}  // namespace

std::optional<ProdutoPainel> BUSCAR_PRODUTO_DO_PAINEL(BuscaProduto busca, const QString& texto, const QString& TC,
                                                      LeituraProduto leitura)
{
    const Recordset rs = PRODUTO_DO_PAINEL(busca, texto, TC, leitura);
    if (rs.eof()) return std::nullopt;
    ProdutoPainel p;
    p.CODPROD = textoDe(rs["CODPROD"]);
    p.CODIGO = textoDe(rs["CODIGO"]);
    // These columns are in the answer only for the two wider readings, so the tests here must
    // match those that build the query in PRODUTO_DO_PAINEL. Under Produto the three fields stay
    // empty.
    if (leitura != LeituraProduto::Produto) {
        p.cPARTN = textoDe(rs["cPARTN"]);
        if (leitura == LeituraProduto::FamiliaERegra) p.PARTN = nomeDoCodigo(rs, "cPARTN", "PARTN");
        p.cFamProd = textoDe(rs["cFamProd"]);
    }
    p.NOME_PRODUTO = textoOuNada(rs["NOME_PRODUTO"]);
    p.PN_CLIENTE = textoOuNada(rs["PN_CLIENTE"]);
    return p;
}

std::optional<PnCliente> BUSCAR_PNCLIENTE(long long cPNCLIENTE)
{
    const Recordset rs = LER_PNCLIENTE(cPNCLIENTE);
    if (rs.eof()) return std::nullopt;
    PnCliente r;
    r.PN_CLIENTE = textoDe(rs["PN_CLIENTE"]);
    r.NOME_PNCLIENTE = textoDe(rs["NOME_PNCLIENTE"]);
    r.cPARTN = textoDe(rs["cPARTN"]);
    r.PARTN = nomeDoCodigo(rs, "cPARTN", "PARTN");
    r.cFamProd = textoDe(rs["cFamProd"]);
    r.semFamilia = rs["cFamProd"].ehNulo();
    r.NOME_FAMILIA = nomeDoCodigo(rs, "cFamProd", "NOME_FAMILIA");
    r.FAMILIA = nomeDoCodigo(rs, "cFamProd", "FAMILIA");
    r.CODPROD = textoDe(rs["CODPROD"]);
    r.CODIGO = textoDe(rs["CODIGO"]);
    r.cTPIBM = textoDe(rs["cTPIBM"]);
    r.TP = textoDe(rs["TP"]);
    // The name hangs on TP, not on cTPIBM: a process type whose TP is Null shows no name even
    // though its key is filled in.
    r.NOME_PROCESSO = nomeDoCodigo(rs, "TP", "NOME_PROCESSO");
    r.CEI = textoDe(rs["CEI"]);
    // Only these four fields are filled; the panel's own cPARTN, PARTN and cFamProd stay empty
    // here.
    r.produto.CODPROD = r.CODPROD;
    r.produto.CODIGO = r.CODIGO;
    r.produto.NOME_PRODUTO = textoOuNada(rs["NOME_PRODUTO"]);
    r.produto.PN_CLIENTE = textoOuNada(rs["PN_CLIENTE"]);
    return r;
}

std::vector<LinhaRegistro> LINHAS_PNCLIENTES(const QString& campo, const QString& texto, bool somenteEstoque)
{
    // cPNCLIENTE must stay first in the list, because linhasLidas takes the first column as the
    // row's key.
    return linhasLidas(PESQUISAR_PNCLIENTES(campo, texto, somenteEstoque),
                       {"cPNCLIENTE", "PARTN", "PN_CLIENTE", "NOME_PNCLIENTE", "CODIGO", "NOME_PRODUTO"});
}

}  // namespace registers
