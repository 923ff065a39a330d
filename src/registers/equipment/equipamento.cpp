/*
 * Builds and runs the SQL for three related registers: equipment types, product classes and links
 * between a brand and a type. The PESQUISAR_ and LER_ procedures return raw recordsets, and the
 * LINHAS_ and BUSCAR_ ones turn those into grid rows or display structs of text. The shared select
 * texts end inside a WHERE clause, so callers add further conditions with " AND" and put ORDER BY
 * last. Reads take rows with SIT_REG 'E' only, except RELACAO_EXISTE, which also counts cancelled
 * links.
 */
#include "equipamento.h"
#include "registers/comum/leitura.h"
#include "registers/equipment/leitura_equipamento.h"

#include "services/meridano.h"

#include "platform/globais.h"

namespace registers {

using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;

namespace {

// A register of named codes: its table, key column and name column.
struct Registro {
    const char* tabela;
    const char* chave;
    const char* nome;
};
// These names are put into the SQL text itself, which a placeholder cannot do for tables or
// columns, so they must remain constants from the code; the values travel as bound parameters.
const Registro EQUIPAMENTOS{"sis_produto_servico_eqp", "EQP", "NOME_EQP"};
const Registro CLASSES{"sis_produto_servico_eqp_classeprod", "CLPROD", "CLASSE_PRODUTO"};

// Only active rows count, so the name of a deleted record can be used again. When record 7 is
// altered and keeps its name, passing 7 as `exceto` stops it from clashing with itself.
bool nomeEmUso(const Registro& r, const QString& nome, std::optional<long long> exceto)
{
    return existeLinha(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND SIT_REG = 'E'")
                           .arg(QLatin1String(r.chave), QLatin1String(r.tabela), QLatin1String(r.nome)),
                       {nome}, r.chave, exceto);
}

// The update does not look at the current status, so repeating it on a row already marked 'X'
// leaves the row as it was.
void excluir(const Registro& r, long long codigo)
{
    services::executarMeridano(
        QStringLiteral("UPDATE %1 SET SIT_REG = 'X' WHERE %2 = ?").arg(QLatin1String(r.tabela), QLatin1String(r.chave)),
        {codigo});
}

// " AND <coluna> LIKE ?" with the pattern, when a match is chosen.
QString condicaoNome(const char* coluna, const QString& texto, Casamento casamento, Parametros& valores)
{
    // The clause and its value go together: with no match chosen neither is added, otherwise one
    // "?" and one value are. Adding one without the other would shift every later parameter.
    if (casamento == Casamento::Nenhum) return {};
    valores.push_back(padraoLike(texto, casamento));
    return QStringLiteral(" AND %1 LIKE ?").arg(QLatin1String(coluna));
}

// The LEFT JOIN keeps a class whose EQP is null or matches no type; NOME_EQP is then null. An
// inner join would drop such classes from the grid.
const QString SELECAO_CLASSE = QStringLiteral(
    "SELECT A.CLPROD, A.CLASSE_PRODUTO, A.EQP, A.SIT_REG, B.NOME_EQP FROM sis_produto_servico_eqp_classeprod A "
    "LEFT JOIN sis_produto_servico_eqp B ON B.EQP = A.EQP WHERE A.SIT_REG = 'E'");

// These are inner joins, so a link is listed only while its brand, manufacturer and type rows all
// exist. Only the link's own status is tested: a type marked 'X' still shows here with its live
// links.
const QString SELECAO_RELACAO = QStringLiteral(
    "SELECT A.IDrFME, A.EQP, A.cMAR, A.SIT_REG, M.MARCA, M.cFABR, F.FABRICANTE, C.NOME_EQP "
    "FROM sis_produto_fabr_marca_eqp A "
    "JOIN sis_produto_fabr_marca M ON M.cMAR = A.cMAR "
    "JOIN sis_produto_fabr F ON F.cFABR = M.cFABR "
    "JOIN sis_produto_servico_eqp C ON C.EQP = A.EQP "
    "WHERE A.SIT_REG = 'E'");

}  // namespace

// ---------------------------------------------------------------------------------------------
// Equipment types

Recordset PESQUISAR_EQUIPAMENTOS(const QString& texto, Casamento casamento)
{
    Parametros valores;
    // condicaoNome fills `valores` while the text is being built, so the query must run after this
    // statement.
    const QString sql = QStringLiteral("SELECT EQP, NOME_EQP FROM sis_produto_servico_eqp WHERE SIT_REG = 'E'") +
                        condicaoNome("NOME_EQP", texto, casamento, valores);
    return services::consultarMeridano(sql, valores);
}

Recordset LER_EQUIPAMENTO(long long EQP)
{
    return services::consultarMeridano(
        QStringLiteral("SELECT EQP, NOME_EQP FROM sis_produto_servico_eqp WHERE EQP = ? AND SIT_REG = 'E'"), {EQP});
}

bool EQUIPAMENTO_COM_NOME(const QString& NOME_EQP, std::optional<long long> exceto)
{
    return nomeEmUso(EQUIPAMENTOS, NOME_EQP, exceto);
}

long long INCLUIR_EQUIPAMENTO(const QString& NOME_EQP)
{
    // Four placeholders but a single value: incluirMeridano completes the user, date and time.
    // CUS, DT_EM and HR_EM must therefore stay the last three placeholders, in this order, after
    // the register's own values.
    return incluirMeridano(QStringLiteral("INSERT INTO sis_produto_servico_eqp (NOME_EQP, CUS, DT_EM, HR_EM, SIT_REG) "
                                          "VALUES (?, ?, ?, ?, 'E')"),
                           {textoOuNulo(NOME_EQP)});
}

void ALTERAR_EQUIPAMENTO(long long EQP, const QString& NOME_EQP)
{
    services::executarMeridano(QStringLiteral("UPDATE sis_produto_servico_eqp SET NOME_EQP = ? WHERE EQP = ?"),
                               {textoOuNulo(NOME_EQP), EQP});
}

void EXCLUIR_EQUIPAMENTO(long long EQP)
{
    excluir(EQUIPAMENTOS, EQP);
}

// ---------------------------------------------------------------------------------------------
// Product classes

Recordset PESQUISAR_CLASSES(const QString& texto, Casamento casamento, const QString& ordem)
{
    Parametros valores;
    QString sql = SELECAO_CLASSE + condicaoNome("A.CLASSE_PRODUTO", texto, casamento, valores);
    // "Descrição" needs QStringLiteral because QLatin1String would read its UTF-8 bytes as
    // separate characters and never match. CLPROD as second sort key gives classes of equal name a
    // fixed order.
    if (ordem == QLatin1String("Codigo")) sql += QStringLiteral(" ORDER BY A.CLPROD");
    else if (ordem == QStringLiteral("Descrição")) sql += QStringLiteral(" ORDER BY A.CLASSE_PRODUTO, A.CLPROD");
    return services::consultarMeridano(sql, valores);
}

Recordset LER_CLASSE(long long CLPROD)
{
    return services::consultarMeridano(SELECAO_CLASSE + QStringLiteral(" AND A.CLPROD = ?"), {CLPROD});
}

bool CLASSE_COM_NOME(const QString& CLASSE_PRODUTO, std::optional<long long> exceto)
{
    return nomeEmUso(CLASSES, CLASSE_PRODUTO, exceto);
}

long long INCLUIR_CLASSE(const QString& CLASSE_PRODUTO, long long EQP)
{
    return incluirMeridano(
        QStringLiteral("INSERT INTO sis_produto_servico_eqp_classeprod (EQP, CLASSE_PRODUTO, CUS, DT_EM, "
                       "HR_EM, SIT_REG) VALUES (?, ?, ?, ?, ?, 'E')"),
        {EQP, textoOuNulo(CLASSE_PRODUTO)});
}

void ALTERAR_CLASSE(long long CLPROD, const QString& CLASSE_PRODUTO, long long EQP)
{
    services::executarMeridano(
        QStringLiteral("UPDATE sis_produto_servico_eqp_classeprod SET EQP = ?, CLASSE_PRODUTO = ? WHERE CLPROD = ?"),
        {EQP, textoOuNulo(CLASSE_PRODUTO), CLPROD});
}

void EXCLUIR_CLASSE(long long CLPROD)
{
    excluir(CLASSES, CLPROD);
}

QString TIPO_DA_CLASSE(const Valor& EQP, const Valor& NOME_EQP)
{
    // Type 12 named "BOMBA" gives "12-BOMBA"; with a null name it gives "12-".
    if (EQP.ehNulo()) return {};
    return EQP.texto() + '-' + (NOME_EQP.ehNulo() ? QString() : NOME_EQP.texto());
}

// ---------------------------------------------------------------------------------------------
// Brand and equipment-type links

bool RELACAO_EXISTE(long long cMAR, long long EQP)
{
    // The status is left out on purpose of the condition: CANCELAR_RELACAO keeps the row, so a
    // cancelled link still occupies its pair and a second insert of that pair would be refused.
    return !services::consultarMeridano(
                QStringLiteral("SELECT IDrFME FROM sis_produto_fabr_marca_eqp WHERE EQP = ? AND cMAR = ? LIMIT 1"),
                {EQP, cMAR})
                .eof();
}

std::optional<long long> INCLUIR_RELACAO(long long cMAR, long long EQP)
{
    try {
        return incluirMeridano(
            QStringLiteral("INSERT INTO sis_produto_fabr_marca_eqp (EQP, cMAR, CUS, DT_EM, HR_EM, SIT_REG) "
                           "VALUES (?, ?, ?, ?, ?, 'E')"),
            {EQP, cMAR});
    } catch (const plataforma::ErroBanco& e) {
        // 1062 is MySQL's duplicate-key error. It turns a pair stored between the caller's check
        // and this insert into an empty answer; every other database error goes on to the caller
        // unchanged.
        constexpr long CHAVE_REPETIDA = 1062;
        if (e.numero() == CHAVE_REPETIDA) return std::nullopt;
        throw;
    }
}

Recordset PESQUISAR_RELACOES(const QString& campo, const QString& texto, const QString& ordem)
{
    struct Campo {
        const char* nome;
        const char* coluna;
        const char* porCodigo;
        const char* porNome;
    };
    // Maps the caller's field word to fixed column names, so `campo` and `ordem` are only compared
    // and never enter the SQL. For "MARCA" and "Codigo" the loop adds " AND M.MARCA LIKE ? ORDER
    // BY M.cMAR, A.IDrFME". An unknown field matches no entry and adds neither condition nor
    // order.
    static const Campo campos[] = {
        {"FABRICANTE", "F.FABRICANTE", "F.cFABR", "F.FABRICANTE"},
        {"MARCA", "M.MARCA", "M.cMAR", "M.MARCA"},
        {"EQUIPAMENTO", "C.NOME_EQP", "C.EQP", "C.NOME_EQP"},
    };
    QString sql = SELECAO_RELACAO;
    Parametros valores;
    for (const Campo& c : campos) {
        if (campo != QLatin1String(c.nome)) continue;
        sql += condicaoNome(c.coluna, texto, Casamento::QualquerParte, valores);
        // Many links can share one manufacturer, brand or type, so IDrFME settles their order.
        if (ordem == QLatin1String("Codigo"))
            sql += QStringLiteral(" ORDER BY %1, A.IDrFME").arg(QLatin1String(c.porCodigo));
        else if (ordem == QStringLiteral("Descrição"))
            sql += QStringLiteral(" ORDER BY %1, A.IDrFME").arg(QLatin1String(c.porNome));
    }
    return services::consultarMeridano(sql, valores);
}

Recordset LER_RELACAO(long long IDrFME)
{
    return services::consultarMeridano(SELECAO_RELACAO + QStringLiteral(" AND A.IDrFME = ?"), {IDrFME});
}

void CANCELAR_RELACAO(long long IDrFME)
{
    services::executarMeridano(QStringLiteral("UPDATE sis_produto_fabr_marca_eqp SET SIT_REG = 'X' WHERE IDrFME = ?"),
                               {IDrFME});
}

std::vector<LinhaRegistro> LINHAS_CLASSES(const QString& texto, Casamento casamento, const QString& ordem)
{
    // The rows are built by hand here, not with linhasLidas, because the third cell joins two
    // columns.
    const auto t = textoLido;
    std::vector<LinhaRegistro> linhas;
    for (Recordset rs = PESQUISAR_CLASSES(texto, casamento, ordem); !rs.eof(); rs.moveNext())
        linhas.push_back(
            linhaDe({t(rs, "CLPROD"), t(rs, "CLASSE_PRODUTO"), TIPO_DA_CLASSE(rs["EQP"], rs["NOME_EQP"])}));
    return linhas;
}

std::optional<ClasseExibida> BUSCAR_CLASSE(long long CLPROD)
{
    const Recordset rs = LER_CLASSE(CLPROD);
    if (rs.eof()) return std::nullopt;
    const auto t = [&rs](const char* c) { return textoLido(rs, c); };
    ClasseExibida c;
    c.CLASSE_PRODUTO = t("CLASSE_PRODUTO");
    c.EQP = t("EQP");
    c.NOME_EQP = rs["EQP"].ehNulo() ? QString() : t("NOME_EQP");
    return c;
}

std::vector<LinhaRegistro> LINHAS_EQUIPAMENTOS(const QString& texto, Casamento casamento)
{
    return linhasLidas(PESQUISAR_EQUIPAMENTOS(texto, casamento), {"EQP", "NOME_EQP"});
}

std::optional<EquipamentoExibido> BUSCAR_TIPO_EQUIPAMENTO(long long EQP)
{
    const Recordset rs = LER_EQUIPAMENTO(EQP);
    if (rs.eof()) return std::nullopt;
    // The values follow the struct's order, name before code, which is the reverse of the SELECT.
    // Both are QString, so a swap would compile unnoticed.
    return EquipamentoExibido{textoLido(rs, "NOME_EQP"), textoLido(rs, "EQP")};
}

std::vector<LinhaRegistro> LINHAS_RELACOES(const QString& campo, const QString& texto, const QString& ordem)
{
    // IDrFME stands first because it is the row's key, the value BUSCAR_RELACAO and
    // CANCELAR_RELACAO take.
    return linhasLidas(PESQUISAR_RELACOES(campo, texto, ordem), {"IDrFME", "FABRICANTE", "MARCA", "EQP", "NOME_EQP"});
}

std::optional<RelacaoExibida> BUSCAR_RELACAO(long long IDrFME)
{
    const Recordset rs = LER_RELACAO(IDrFME);
    if (rs.eof()) return std::nullopt;
    const auto t = [&rs](const char* c) { return textoLido(rs, c); };
    // Six strings filled by position: a new or moved field in RelacaoExibida must be changed here
    // at the same place.
    return RelacaoExibida{t("cFABR"), t("EQP"), t("FABRICANTE"), t("NOME_EQP"), t("MARCA"), t("cMAR")};
}

}  // namespace registers
