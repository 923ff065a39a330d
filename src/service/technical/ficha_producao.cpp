/*
 * Stores, numbers, reads and deletes the rows of OS_FICHAPRODUCAO and turns query results into
 * rows of text for the grids. A sheet exists here only as the rows that share an NR_FICHA, so its
 * number is derived from the highest one stored and settled when the first row is written. A read
 * goes through a query, then celulasDosCampos with a field table, then a struct filled by
 * position. The numbering and the writer use the shared G_SQL and G_CONEXAO inside a
 * ConexaoDoEscopo; the other statements go through the services helpers.
 */
#include "ficha_producao.h"

#include "services/grades.h"
#include "services/grades_campos.h"
#include "services/meridano.h"

#include "core/conexao.h"
#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::db;

namespace service {

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");
const QString TABELA = QStringLiteral("OS_FICHAPRODUCAO");

// Ends in a blank so that a WHERE clause can be appended directly, as both sheet queries do.
const QString COLUNAS_FICHA = QStringLiteral(
    "SELECT NR_FICHA, NR_OS, RAZAO_SOCIAL, NOME_PRODUTO, SERIE_PRODUTO, CODIGO, CRS, ESPECIE_RS, DIAS, CDEF, NR_NFE, "
    "DT_NFE, vNFE, CCSP FROM OS_FICHAPRODUCAO ");

using services::grade::Campo;
using services::grade::Forma;

// The order here is a contract with linhasDaFicha: entry 0 becomes the first member of
// LinhaDaFicha and entry 12 the last. Since each member is a QString, swapping two entries still
// compiles and puts values under the wrong heading.
const Campo CAMPOS_FICHA[] = {
    {"NR_OS", Forma::LIDO},         {"RAZAO_SOCIAL", Forma::LIDO}, {"NOME_PRODUTO", Forma::LIDO},
    {"SERIE_PRODUTO", Forma::LIDO}, {"CODIGO", Forma::LIDO},       {"CRS", Forma::LIDO},
    {"ESPECIE_RS", Forma::LIDO},    {"DIAS", Forma::LIDO},         {"CDEF", Forma::LIDO},
    {"NR_NFE", Forma::LIDO},        {"DT_NFE", Forma::DATA},       {"vNFE", Forma::VALOR},
    {"CCSP", Forma::LIDO},
};
// the shown columns, then those kept hidden behind them
const Campo CAMPOS_CANDIDATO[] = {
    {"NR_OS", Forma::LIDO},  {"RAZAO_SOCIAL", Forma::LIDO}, {"NOME_PRODUTO", Forma::LIDO}, {"SERIE_PECA", Forma::LIDO},
    {"DT_EM", Forma::DATA},  {"CCSP", Forma::LIDO},         {"TECNICO", Forma::LIDO},      {"NR_NFE", Forma::LIDO},
    {"S_PROD", Forma::LIDO}, {"SIT_REG", Forma::LIDO},      {"TEMPO", Forma::LIDO},        {"CRS", Forma::LIDO},
    {"TIPO_RS", Forma::LIDO}, {"CODIGO", Forma::LIDO},      {"CODIGO_TECNICO", Forma::LIDO},
};

}  // namespace

long long PROXIMA_FICHA_PRODUCAO()
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral("SELECT MAX(NR_FICHA) AS N FROM OS_FICHAPRODUCAO");
    const Recordset rs = G_CONEXAO.consultar(G_SQL);
    // MAX over an empty table still answers one row, holding NULL, so the null test covers the
    // first sheet ever; with 41 as the highest number the answer is 42.
    return rs["N"].ehNulo() ? 1 : rs["N"].inteiro() + 1;
}

long long GRAVAR_FICHAPRODUCAO(const LinhaFichaProducao& l)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    // Declared after the connection and therefore destroyed before it, so the unit of work ends
    // while the connection's scope is still alive.
    UnidadeTrabalho unidade;
    long long ficha = l.NR_FICHA;
    if (l.primeira) {
        // the number is taken with the sheet's first row; the lock stays to the commit
        const long long livre = G_CONEXAO.proximoNumero(TABELA, QStringLiteral("NR_FICHA"));
        // The number only ever moves up: with 12 on screen and 15 free the sheet becomes 15, while
        // 12 on screen and 12 free stays 12. The caller must use the returned number for the
        // following rows, which skip this step and are written under the number they bring.
        if (livre > ficha) ficha = livre;
    }
    G_SQL = QStringLiteral("SELECT NR_OS FROM OS_FICHAPRODUCAO WHERE NR_FICHA = ? AND NR_OS = ? FOR UPDATE");
    // FOR UPDATE holds a row that is found until the commit, so it cannot be changed or deleted
    // between this test and the UPDATE chosen from it.
    const bool existe = !G_CONEXAO.consultar(G_SQL, {ficha, l.NR_OS}).eof();
    // One list serves both statements, so its 15 values must follow the column order of the UPDATE
    // and of the INSERT alike; a column added to one needs the same place in the other.
    const Parametros valores = {l.RAZAO_SOCIAL, l.CRS,          l.ESPECIE_RS,     G_DATA_HOJE_ISO, l.CODIGO,
                                l.CDEF,         l.NOME_PRODUTO, l.SERIE_PRODUTO,  l.NR_NFE,        l.DT_NFE,
                                l.vNFE,         l.CCSP,         l.CODIGO_TECNICO, l.DIAS,          l.CF_TEC};
    if (existe) {
        // COALESCE applies only on this branch: a null invoice field keeps what is stored, whereas
        // the INSERT stores the null. Setting SIT_FICHA to 'A' also reopens a row that had left
        // that state.
        G_SQL = QStringLiteral(
            "UPDATE OS_FICHAPRODUCAO SET RAZAO_SOCIAL = ?, CRS = ?, ESPECIE_RS = ?, DT_EM = ?, CODIGO = ?, CDEF = ?, "
            "NOME_PRODUTO = ?, SERIE_PRODUTO = ?, NR_NFE = COALESCE(?, NR_NFE), DT_NFE = COALESCE(?, DT_NFE), "
            "vNFE = COALESCE(?, vNFE), CCSP = ?, CODIGO_TECNICO = ?, DIAS = ?, CF_TEC = ?, SIT_FICHA = 'A', "
            "SIT_REG = 'E' WHERE NR_FICHA = ? AND NR_OS = ?");
    } else {
        G_SQL = QStringLiteral(
            "INSERT INTO OS_FICHAPRODUCAO (RAZAO_SOCIAL, CRS, ESPECIE_RS, DT_EM, CODIGO, CDEF, NOME_PRODUTO, "
            "SERIE_PRODUTO, NR_NFE, DT_NFE, vNFE, CCSP, CODIGO_TECNICO, DIAS, CF_TEC, NR_FICHA, NR_OS, SIT_FICHA, "
            "SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'A', 'E')");
    }
    // The key goes last because it fills the WHERE of the UPDATE and the columns NR_FICHA and
    // NR_OS, placed after CF_TEC, of the INSERT.
    Parametros p = valores;
    p.push_back(ficha);
    p.push_back(l.NR_OS);
    G_CONEXAO.executar(G_SQL, p);
    unidade.commit();
    return ficha;
}

void EXCLUIR_FICHAPRODUCAO(long long NR_FICHA)
{
    // Only the sheet's rows go; the orders in OS are not touched.
    services::executarMeridano(QStringLiteral("DELETE FROM OS_FICHAPRODUCAO WHERE NR_FICHA = ?"), {NR_FICHA});
}

namespace {

// The rows of a sheet, or (CF_TEC given) the open rows of that user, in sheet and order sequence.
Recordset LINHAS_FICHAPRODUCAO(long long NR_FICHA)
{
    return services::consultarMeridano(COLUNAS_FICHA + QStringLiteral("WHERE NR_FICHA = ? ORDER BY NR_OS"), {NR_FICHA});
}

Recordset LINHAS_ABERTAS_TECNICO(long long CF_TEC)
{
    // Rows of several sheets can come back in one list, and NR_FICHA, though selected and sorted
    // on, has no member in LinhaDaFicha to tell them apart.
    return services::consultarMeridano(
        COLUNAS_FICHA + QStringLiteral("WHERE CF_TEC = ? AND SIT_FICHA = 'A' ORDER BY NR_FICHA, NR_OS"), {CF_TEC});
}

// The candidate orders: S_PROD other than "P" and SIT_REG other than "F", with the product name,
// the active technician's name ("Descadastrado" for a code of no active technician) and the
// days from the order's entry to today, in order of NR_OS.
Recordset CANDIDATOS_FICHAPRODUCAO()
{
    // the first product row and the first active technician of a code, so a code held twice
    // never lists the order twice
    return services::consultarMeridano(
        QStringLiteral(
            "SELECT A.NR_OS, A.RAZAO_SOCIAL, A.SERIE_PECA, A.DT_EM, A.CCSP, A.NR_NFE, A.DT_NFE, A.S_PROD, A.SIT_REG, "
            "A.CRS, A.TIPO_RS, A.CODIGO, A.CODIGO_TECNICO, P.NOME_PRODUTO, "
            "CASE WHEN A.CODIGO_TECNICO IS NULL THEN NULL ELSE COALESCE(F.NOME_FUNCIONARIO, 'Descadastrado') END "
            "  AS TECNICO, "
            "DATEDIFF(?, A.DT_EM) AS TEMPO "
            "FROM OS A "
            "LEFT JOIN (SELECT C_PROD, MIN(NOME_PRODUTO) AS NOME_PRODUTO FROM OS_PRODUTO GROUP BY C_PROD) P "
            "  ON P.C_PROD = A.CODIGO "
            "LEFT JOIN (SELECT COD_FUNCIONARIO, MIN(NOME_FUNCIONARIO) AS NOME_FUNCIONARIO FROM SIS_FUNCIONARIO "
            "  WHERE C_TEC = 'S' AND STATUS = 'A' GROUP BY COD_FUNCIONARIO) F ON F.COD_FUNCIONARIO = A.CODIGO_TECNICO "
            "WHERE A.S_PROD <> 'P' AND A.SIT_REG <> 'F' ORDER BY A.NR_OS"),
        {G_DATA_HOJE_ISO});
}

}  // namespace

QStringList LinhaDaFicha::celulas() const
{
    return {NR_OS, RAZAO_SOCIAL, NOME_PRODUTO, SERIE_PRODUTO, CODIGO, CRS, ESPECIE_RS,
            DIAS,  CDEF,         NR_NFE,       DT_NFE,        vNFE,   CCSP};
}

QStringList CandidatoFicha::celulas() const
{
    return {NR_OS,  RAZAO_SOCIAL, NOME_PRODUTO, SERIE_PECA, DT_EM,   CCSP,   TECNICO,       NR_NFE,
            S_PROD, SIT_REG,      TEMPO,        CRS,        TIPO_RS, CODIGO, CODIGO_TECNICO};
}

namespace {

std::vector<LinhaDaFicha> linhasDaFicha(const Recordset& rs)
{
    std::vector<LinhaDaFicha> linhas;
    for (const QStringList& c : services::grade::celulasDosCampos(rs, CAMPOS_FICHA))
        linhas.push_back({c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11], c[12]});
    return linhas;
}

}  // namespace

std::vector<LinhaDaFicha> LER_FICHAPRODUCAO(long long NR_FICHA)
{
    return linhasDaFicha(LINHAS_FICHAPRODUCAO(NR_FICHA));
}

std::vector<LinhaDaFicha> LER_ABERTAS_TECNICO(long long CF_TEC)
{
    return linhasDaFicha(LINHAS_ABERTAS_TECNICO(CF_TEC));
}

std::vector<CandidatoFicha> LER_CANDIDATOS_FICHAPRODUCAO()
{
    std::vector<CandidatoFicha> linhas;
    // Same positional rule as for the sheet rows, over 15 cells: c[10] is TEMPO, the last shown
    // one, and c[11] is CRS, the first hidden one. The field table, this list and CandidatoFicha
    // must change together.
    for (const QStringList& c : services::grade::celulasDosCampos(CANDIDATOS_FICHAPRODUCAO(), CAMPOS_CANDIDATO))
        linhas.push_back(
            {c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11], c[12], c[13], c[14]});
    return linhas;
}

}  // namespace service
