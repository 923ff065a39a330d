/*
 * Reads and writes the quantities authorised for a part per service product, and finds the service
 * product for a new pair. The grid layouts and the field lists are parallel tables: a query's rows
 * become cells in field order, which must match the column order. Simple reads and the deletion go
 * through the services helpers, while the save and the single product search open the connection
 * themselves and work through G_CONEXAO and the global G_SQL. A pair is the part's CODPROD with
 * the service product's C_PROD, and the statements on pairs touch only rows with SIT_REG 'E'.
 */
#include "controle_pecas.h"

#include "service/comum/valor_lido.h"
#include "service/comum/valores_gravacao.h"

#include "core/conexao.h"
#include "core/passo_guardado.h"
#include "platform/globais.h"
#include "platform/grade.h"
#include "platform/regras.h"
#include "services/grades.h"
#include "services/grades_campos.h"
#include "services/meridano.h"

#include <array>

namespace service {

using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;
using plataforma::db::UnidadeTrabalho;
using plataforma::ui::ModeloGrade;
namespace grade = services::grade;

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");

constexpr std::array<grade::Coluna, 4> COLUNAS_QES{{
    {"QTDE", 800, grade::CENTRO},
    {"COD.PROD", 1000, grade::ESQUERDA},
    {"PN CLIENTE", 1300, grade::ESQUERDA},
    {"DESCRIÇÃO PRODUTO SERVIÇO", 5000, grade::ESQUERDA},
}};
// Follows COLUNAS_QES position by position. LER_QES also takes the cells by index, so a change of
// order here has to be made in the columns and in LinhaQes too.
constexpr std::array<grade::Campo, 4> CAMPOS_QES{{
    {"QMS", grade::Forma::LIDO},
    {"C_PROD", grade::Forma::LIDO},
    {"PN_CLIENTE", grade::Forma::LIDO},
    {"NOME_PRODUTO", grade::Forma::LIDO},
}};

constexpr std::array<grade::Coluna, 7> COLUNAS_PRODUTO_SERVICO{{
    {"CODPROD", 1000, grade::CENTRO},
    {"CODIGO", 1000, grade::CENTRO},
    {"PN CLIENTE", 2000, grade::ESQUERDA},
    {"DESCRIÇÃO DO PRODUTO", 6000, grade::ESQUERDA},
    {"CATEGORIA", 3000, grade::ESQUERDA},
    {"FABRICANTE", 4000, grade::ESQUERDA},
    {"MARCA", 4000, grade::ESQUERDA},
}};
// CODPROD must stay first: LER_PRODUTOS_SERVICO takes cell 0 as the key of the line.
constexpr std::array<grade::Campo, 7> CAMPOS_PRODUTO_SERVICO{{
    {"CODPROD", grade::Forma::LIDO},
    {"CODIGO", grade::Forma::LIDO},
    {"PN_CLIENTE", grade::Forma::LIDO},
    {"NOME_PRODUTO", grade::Forma::LIDO},
    {"CATEGORIA", grade::Forma::LIDO},
    {"FABRICANTE", grade::Forma::LIDO},
    {"MARCA", grade::Forma::LIDO},
}};

// Lays a grid out with its header row only.
template <size_t N>
void disporGrade(ModeloGrade& GRADE, const std::array<grade::Coluna, N>& colunas)
{
    // The column count comes from the array's size, so adding a column to a table needs no change
    // here.
    grade::iniciarLayout(GRADE, static_cast<int>(N), true);
    grade::disporColunas(GRADE, colunas, false);
    GRADE.setCol(0);
}

// C_PROD is kept as text; the pair is found by the key's plain digits.
Valor chaveServico(long long C_PROD)
{
    // 1205 becomes "1205", with no separators or leading zeros. The statements here that filter on
    // C_PROD, and the insert, go through this function, so what is saved is found again.
    return Valor(QString::number(C_PROD));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Authorised quantities

void AJUSTAR_GRADE_QES(ModeloGrade& GRADE)
{
    disporGrade(GRADE, COLUNAS_QES);
}

// A pair whose service product has no customer part number still gives one line. For example, one
// pair with three part numbers and another with none give four lines. A pair whose product is
// missing, or is not TC 'S', gives none.
std::vector<LinhaQes> LER_QES(long long CODPROD)
{
    std::vector<LinhaQes> linhas;
    const QString sql = QStringLiteral(
        "SELECT A.QMS, A.C_PROD, PN.PN_CLIENTE, P.NOME_PRODUTO FROM sis_produto_estoque_qes A "
        "JOIN SIS_PRODUTO P ON P.CODPROD = A.C_PROD LEFT JOIN SIS_PRODUTO_PNCLIENTE PN ON PN.CODPROD = A.C_PROD "
        "WHERE A.SIT_REG = 'E' AND A.CODPROD = ? AND P.TC = 'S' ORDER BY P.NOME_PRODUTO, A.C_PROD, PN.cPNCLIENTE");
    for (const QStringList& c : lido::celulas(sql, {CODPROD}, CAMPOS_QES)) linhas.push_back({c[0], c[1], c[2], c[3]});
    return linhas;
}

// Looks by service product alone, whatever part it is paired with, and takes the row with the
// lowest cPNCLIENTE. Fields of the result that are not read here stay empty.
std::optional<ProdutoServico> PRODUTO_DO_PAR_QES(long long C_PROD)
{
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT P.CODIGO, P.NOME_PRODUTO, P.NCM, PN.PN_CLIENTE FROM sis_produto_estoque_qes A "
                       "JOIN SIS_PRODUTO P ON P.CODPROD = A.C_PROD "
                       "LEFT JOIN SIS_PRODUTO_PNCLIENTE PN ON PN.CODPROD = A.C_PROD "
                       "WHERE A.SIT_REG = 'E' AND A.C_PROD = ? AND P.TC = 'S' ORDER BY PN.cPNCLIENTE LIMIT 1"),
        {chaveServico(C_PROD)});
    if (rs.eof()) return std::nullopt;
    ProdutoServico p;
    p.CODIGO = rs["CODIGO"].texto();
    p.NOME_PRODUTO = rs["NOME_PRODUTO"].texto();
    p.NCM = rs["NCM"].texto();
    p.PN_CLIENTE = rs["PN_CLIENTE"].texto();
    return p;
}

// Locks and counts the pair's live rows, then inserts or updates inside one unit of work. The
// count decides the branch, so it must be taken under the lock and not before it.
void GRAVAR_QES(GravacaoQes gravacao, long long CODPROD, long long C_PROD, long long QMS)
{
    UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(MERIDANO);
    // the pair's live rows, locked to the end of the save: two saves of a new pair make one row
    // (the pair certified first: a new pair has no row to lock)
    core::CERTIFICAR_LINHA(QStringLiteral("sis_produto_estoque_qes"), {CODPROD, chaveServico(C_PROD)});
    // A COUNT without grouping returns one row even when nothing matches, so N can be read below
    // without testing for an empty result.
    G_SQL = QStringLiteral(
        "SELECT COUNT(*) AS N FROM sis_produto_estoque_qes WHERE SIT_REG = 'E' AND CODPROD = ? "
        "AND C_PROD = ? FOR UPDATE");
    const Recordset vivas = G_CONEXAO.consultar(G_SQL, {CODPROD, chaveServico(C_PROD)});
    // INCLUIR with N = 0 inserts; INCLUIR with N = 1 updates the existing row instead of adding a
    // second one. ALTERAR goes to the update whatever N is, and with N = 0 that update matches no
    // row.
    if (gravacao == GravacaoQes::INCLUIR && vivas["N"].inteiro() == 0) {
        // The moment is taken once, so the date and the time of the row belong to the same instant
        // even around midnight.
        const plataforma::regras::Momento momento = plataforma::regras::momento();
        G_SQL = QStringLiteral(
            "INSERT INTO sis_produto_estoque_qes (CODPROD, QMS, C_PROD, CUS, DT_EM, HR_EM, SIT_REG) "
            "VALUES (?, ?, ?, ?, ?, ?, 'E')");
        G_CONEXAO.executar(
            G_SQL, {CODPROD, QMS, chaveServico(C_PROD), gravacao::usuario(), momento.dataIso(), momento.horaTexto()});
    } else {
        // Only the quantity changes: the user, date and time stay those of the row's creation.
        G_SQL = QStringLiteral(
            "UPDATE sis_produto_estoque_qes SET QMS = ? WHERE SIT_REG = 'E' AND CODPROD = ? "
            "AND C_PROD = ?");
        G_CONEXAO.executar(G_SQL, {QMS, CODPROD, chaveServico(C_PROD)});
    }
    unidade.commit();
}

// The rows are removed, not marked. Rows of the pair with another SIT_REG stay, and a pair without
// live rows is no error in the statement.
void EXCLUIR_QES(long long CODPROD, long long C_PROD)
{
    services::executarMeridano(
        QStringLiteral("DELETE FROM sis_produto_estoque_qes WHERE SIT_REG = 'E' AND CODPROD = ? AND C_PROD = ?"),
        {CODPROD, chaveServico(C_PROD)});
}

// ---------------------------------------------------------------------------------------------
// The service product of a new pair

std::optional<ProdutoServico> BUSCAR_PRODUTO_SERVICO(BuscaProdutoServico busca, const QString& valor)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    // The text ends in "AND ", so each case of the switch must add exactly one condition and one
    // bound value. The typed value is bound and never joined into the text.
    G_SQL = QStringLiteral(
        "SELECT A.CODPROD, A.CODIGO, A.NOME_PRODUTO, A.IduCOM, A.IduTRIB, A.NCM, A.orig AS ORIG, "
        "S.DM, F.FD, B.PN_CLIENTE FROM SIS_PRODUTO A "
        "LEFT JOIN SIS_PRODUTO_SERVICO S ON S.CODPROD = A.CODPROD "
        "LEFT JOIN SIS_PRODUTO_FOTO F ON F.CODPROD = A.CODPROD "
        "LEFT JOIN SIS_PRODUTO_PNCLIENTE B ON B.CODPROD = A.CODPROD "
        "WHERE A.SIT_REG = 'E' AND A.TC = 'S' AND ");
    Parametros valores;
    switch (busca) {
        case BuscaProdutoServico::CODIGO:
            G_SQL += QStringLiteral("A.CODIGO = ?");
            valores.push_back(Valor(valor));
            break;
        case BuscaProdutoServico::NOME:
            G_SQL += QStringLiteral("A.CODPROD = ?");
            // The name search compares the product's key, not its name, so the text is turned into
            // a code before it is bound.
            valores.push_back(gravacao::codigo(valor));
            break;
        case BuscaProdutoServico::PN_CLIENTE:
            G_SQL += QStringLiteral("B.PN_CLIENTE = ?");
            valores.push_back(Valor(valor));
            break;
    }
    // the live part number first; a withdrawn one still finds its product where no live one does
    G_SQL += QStringLiteral(" ORDER BY COALESCE(B.SIT_REG, 'E') <> 'E', A.CODPROD, B.cPNCLIENTE LIMIT 1");
    // The first sort term is 0 for a live part number, or for none at all thanks to the COALESCE,
    // and 1 for a withdrawn one. A product with part number 7 withdrawn and 9 live therefore
    // returns the row of 9.
    const Recordset rs = G_CONEXAO.consultar(G_SQL, valores);
    if (rs.eof()) return std::nullopt;
    using P = ProdutoServico;
    // Each member is tied to its column name, so a new field needs a line here and its column in
    // the SELECT above.
    const std::pair<QString P::*, const char*> colunas[] = {{&P::CODPROD, "CODPROD"},
                                                            {&P::CODIGO, "CODIGO"},
                                                            {&P::NOME_PRODUTO, "NOME_PRODUTO"},
                                                            {&P::PN_CLIENTE, "PN_CLIENTE"},
                                                            {&P::IduCOM, "IduCOM"},
                                                            {&P::IduTRIB, "IduTRIB"},
                                                            {&P::NCM, "NCM"},
                                                            {&P::ORIG, "ORIG"},
                                                            {&P::FD, "FD"}};
    P p;
    for (const auto& [m, c] : colunas) p.*m = rs[QLatin1String(c)].texto();
    return p;
}

void AJUSTAR_GRADE_PRODUTOS_SERVICO(ModeloGrade& GRADE)
{
    disporGrade(GRADE, COLUNAS_PRODUTO_SERVICO);
}

std::vector<LinhaProdutoServico> LER_PRODUTOS_SERVICO(const QString& nome, dialogs::Casamento casamento)
{
    std::vector<LinhaProdutoServico> linhas;
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT C.CODPROD, C.CODIGO, C.NOME_PRODUTO, B.PN_CLIENTE, Z.CATEGORIA, F.FABRICANTE, "
                       "M.MARCA FROM SIS_PRODUTO C "
                       "LEFT JOIN SIS_PRODUTO_ESTOQUE S ON S.CODPROD = C.CODPROD "
                       "LEFT JOIN SIS_PRODUTO_PNCLIENTE B ON B.CODPROD = C.CODPROD "
                       "LEFT JOIN SIS_PRODUTO_FABR F ON F.cFABR = C.cFABR "
                       "LEFT JOIN SIS_PRODUTO_FABR_MARCA M ON M.cMAR = C.cMAR "
                       "LEFT JOIN SIS_PRODUTO_ESTOQUE_CAD_CATEGORIA Z ON Z.cCATEG = S.cCATEG "
                       "WHERE C.SIT_REG = 'E' AND C.TC = 'S' AND C.NOME_PRODUTO LIKE ? "
                       "ORDER BY C.NOME_PRODUTO, C.CODPROD, B.cPNCLIENTE"),
        {Valor(dialogs::PADRAO_PESQUISA(nome, casamento))});
    // The braces evaluate from left to right, so c[0] is copied before c is moved from. Swapping
    // the members of LinhaProdutoServico would break that order.
    for (QStringList& c : grade::celulasDosCampos(rs, CAMPOS_PRODUTO_SERVICO)) linhas.push_back({c[0], std::move(c)});
    return linhas;
}

}  // namespace service
