/*
 * Keeps the rows of os_defeito and looks up the equipment types and product classes they point to.
 * A name picked in a combo goes through the BUSCAR functions to a code, the code goes into a
 * Defeito, and INCLUIR_DEFEITO or ALTERAR_DEFEITO binds it. Statements that run through G_CONEXAO
 * or the helpers without an SQL argument travel in the global G_SQL, so it has to be set directly
 * before the call that uses it.
 */
#include "cadastro_defeito.h"

#include "service/comum/valor_lido.h"
#include "service/comum/valores_gravacao.h"

#include "core/conexao.h"
#include "platform/globais.h"
#include "services/grades.h"
#include "services/grades_campos.h"
#include "services/guardas_exclusao.h"
#include "services/interno.h"
#include "services/meridano.h"

#include <array>

namespace service::defeito {

using plataforma::Valor;
using plataforma::db::Recordset;
using plataforma::db::UnidadeTrabalho;
using plataforma::ui::ModeloGrade;
namespace grade = services::grade;

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");

constexpr std::array<grade::Coluna, 4> COLUNAS{{
    {"CODIGO", 900, grade::CENTRO},
    {"NOME DO DEFEITO", 4000, grade::ESQUERDA},
    {"EQUIPAMENTO", 3000, grade::ESQUERDA},
    {"CLASSE", 3000, grade::ESQUERDA},
}};

// These names are the SELECT's column names and aliases in LER_DEFEITOS, in the order of COLUNAS
// and of LinhaDefeito's members; a new column has to be added in all four places.
constexpr std::array<grade::Campo, 4> CAMPOS{{
    {"CDEF", grade::Forma::LIDO},
    {"NOME_DEFEITO", grade::Forma::LIDO},
    {"NOME_EQP", grade::Forma::LIDO},
    {"CLASSE", grade::Forma::LIDO},
}};

QString primeiroTexto(const QString& sql, const plataforma::Parametros& valores)
{
    G_SQL = sql;
    const auto v = services::interno::primeiroValor(MERIDANO, valores);
    // No row and a Null column both come back as "", so a caller cannot tell them apart.
    return v && !v->ehNulo() ? v->texto() : QString();
}

// The order is that of the placeholders in both writers: the INSERT puts CDEF in front of these
// three, the UPDATE puts it behind them.
plataforma::Parametros valores(const Defeito& d)
{
    return {Valor(d.NOME_DEFEITO), gravacao::codigo(d.EQP), gravacao::codigo(d.CLPROD)};
}

}  // namespace

void AJUSTAR_GRADE_DEFEITOS(ModeloGrade& GRADE)
{
    grade::iniciarLayout(GRADE, static_cast<int>(COLUNAS.size()), false);
    grade::disporColunas(GRADE, COLUNAS, false);
}

QStringList LinhaDefeito::celulas() const
{
    return {CDEF, NOME_DEFEITO, NOME_EQP, CLASSE};
}

std::vector<LinhaDefeito> LER_DEFEITOS()
{
    std::vector<LinhaDefeito> linhas;
    // Subqueries with LIMIT 1 instead of joins keep one line per defect even if a code table
    // repeats a code, and a defect whose type or class is missing still appears.
    const QString sql = QStringLiteral(
        "SELECT D.CDEF, D.NOME_DEFEITO, (SELECT E.NOME_EQP FROM osztr_equipamento E WHERE E.EQP = D.EQP LIMIT 1) "
        "AS NOME_EQP, (SELECT C.CLPROD FROM sis_produto_servico_classeprod C WHERE C.CLPROD = D.CLPROD LIMIT 1) "
        "AS CLASSE FROM os_defeito D ORDER BY D.CDEF");
    for (const QStringList& c : lido::celulas(sql, {}, CAMPOS)) linhas.push_back({c[0], c[1], c[2], c[3]});
    return linhas;
}

void CARREGAR_COMBO_EQUIPAMENTO(plataforma::ui::Combo& COMBO)
{
    services::interno::preencherCombo(COMBO, MERIDANO,
                                      QStringLiteral("SELECT NOME_EQP FROM osztr_equipamento ORDER BY NOME_EQP, EQP"),
                                      {}, services::interno::Vazio::Calado);
}

void CARREGAR_COMBO_CLASSE_PRODUTO(plataforma::ui::Combo& COMBO)
{
    services::interno::preencherCombo(
        COMBO, MERIDANO, QStringLiteral("SELECT DISTINCT CLPROD FROM sis_produto_servico_classeprod ORDER BY CLPROD"),
        {}, services::interno::Vazio::Calado);
}

QString BUSCAR_CODIGO_EQUIPAMENTO(const QString& NOME_EQP)
{
    // When two types share a name, the lowest EQP wins.
    return primeiroTexto(QStringLiteral("SELECT EQP FROM osztr_equipamento WHERE NOME_EQP = ? ORDER BY EQP LIMIT 1"),
                         {NOME_EQP});
}

QString BUSCAR_CODIGO_CLASSE_PRODUTO(const QString& CLPROD)
{
    const Valor codigo = gravacao::codigo(CLPROD);
    if (codigo.ehNulo()) return {};
    return primeiroTexto(QStringLiteral("SELECT CLPROD FROM sis_produto_servico_classeprod WHERE CLPROD = ? LIMIT 1"),
                         {codigo});
}

long long INCLUIR_DEFEITO(const Defeito& d)
{
    // Opened before the number is drawn, so that the number and the INSERT end in the same commit.
    UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(MERIDANO);
    const long long cdef = G_CONEXAO.proximoNumero(QStringLiteral("os_defeito"), QStringLiteral("CDEF"));
    G_SQL =
        QStringLiteral("INSERT INTO os_defeito (CDEF, NOME_DEFEITO, EQP, CLPROD, SIT_REG) VALUES (?, ?, ?, ?, 'E')");
    plataforma::Parametros v{cdef};
    for (const Valor& x : valores(d)) v.push_back(x);
    G_CONEXAO.executar(G_SQL, v);
    unidade.commit();
    return cdef;
}

bool ALTERAR_DEFEITO(long long CDEF, const Defeito& d)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral("SELECT 1 FROM os_defeito WHERE CDEF = ?");
    // The UPDATE's outcome is not read, and for an unknown code it would simply match nothing, so
    // the row is looked for first.
    if (!services::interno::existe({CDEF})) return false;
    G_SQL = QStringLiteral("UPDATE os_defeito SET NOME_DEFEITO = ?, EQP = ?, CLPROD = ? WHERE CDEF = ?");
    plataforma::Parametros v = valores(d);
    v.push_back(CDEF);
    G_CONEXAO.executar(G_SQL, v);
    return true;
}

bool EXCLUIR_DEFEITO(long long CDEF)
{
    UnidadeTrabalho unidade;
    // The guard runs inside the unit, before the DELETE; a refusal leaves without a commit.
    if (!services::VERIFICAR_EXCLUSAO_DEFEITO(CDEF)) return false;
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral("DELETE FROM os_defeito WHERE CDEF = ?");
    G_CONEXAO.executar(G_SQL, {CDEF});
    unidade.commit();
    return true;
}

}  // namespace service::defeito
