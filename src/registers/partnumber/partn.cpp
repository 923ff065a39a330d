/*
 * Reads and writes part-number rules, their families and the parties that own the rules. Reading
 * for display has two layers: a query function returns a recordset, and a BUSCAR or LINHAS
 * function turns it into texts or grid rows. Deleting sets SIT_REG to 'X', and the display reads
 * of rules and families take only 'E' rows, whereas the check for a party's existing rule counts
 * deleted ones too. Inserting a rule is the one write done under a lock, because its check and its
 * insert must act as one step.
 */
#include "partn.h"
#include "registers/comum/leitura.h"

#include "services/meridano.h"

#include "registers/comum/valores.h"

#include "services/razao_social.h"
#include "core/conexao.h"
#include "platform/db.h"
#include "platform/globais.h"
#include "platform/texto.h"

namespace registers {

// The active rule of that key (cPARTN, PARTN, IDtRS, CRS, IRV, TCPART, QTICPART, ICPART).
plataforma::db::Recordset LER_PARTN(long long cPARTN);
// Active rules (cPARTN, PARTN) whose name contains the text (every one for an empty text), in the
// table's order.
plataforma::db::Recordset PESQUISAR_PARTN(const QString& texto);
// The active family of that key with its rule's name (cFamProd, FAMILIA, NOME_FAMILIA,
// vCONTRATO, cPARTN, PARTN).
plataforma::db::Recordset LER_FAMILIA(long long cFamProd);
// Active families (cFamProd, FAMILIA, NOME_FAMILIA, cPARTN, PARTN) whose code ("FAMILIA") or name
// ("NOME FAMILIA") contains the text; any other field: every active family.
plataforma::db::Recordset PESQUISAR_FAMILIAS(const QString& campo, const QString& texto);

using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;

namespace {

// A Null name becomes an empty text and a Null code becomes 0, while the two type values stay as
// Valor so that a Null in them can still be told from a number.
std::optional<ParteRegra> parte(const Recordset& rs)
{
    if (rs.eof()) return std::nullopt;
    ParteRegra p;
    p.RAZAO_SOCIAL = rs["RAZAO_SOCIAL"].ehNulo() ? QString() : rs["RAZAO_SOCIAL"].texto();
    p.CRS = rs["CRS"].ehNulo() ? 0 : rs["CRS"].inteiro();
    p.IDtRS = rs["IDtRS"];
    p.IDcRS = rs["IDcRS"];
    return p;
}

// The order here is a contract with two statements: the INSERT of INCLUIR_PARTN and the UPDATE of
// ALTERAR_PARTN list their columns in this same sequence. A validated rule with an empty ICPART,
// for example, yields 'S' in fourth place and Null in seventh.
Parametros valoresRegra(const RegraPartn& r)
{
    return {textoOuNulo(r.PARTN),
            r.IDtRS,
            r.CRS,
            QStringLiteral("%1").arg(r.validada ? 'S' : 'N'),
            codigoOuNulo(r.TCPART),
            codigoOuNulo(r.QTICPART),
            textoOuNulo(r.ICPART)};
}

// The LEFT JOIN keeps a family whose rule row is absent, with PARTN as Null. Only the family's
// status is tested, so a family of a deleted rule is still read, with that rule's name. The text
// ends inside the WHERE clause so that callers can append further AND conditions.
const QString SELECAO_FAMILIA = QStringLiteral(
    "SELECT A.cFamProd, A.FAMILIA, A.NOME_FAMILIA, A.vCONTRATO, A.cPARTN, B.PARTN FROM sis_produto_partn_familia A "
    "LEFT JOIN SIS_PRODUTO_PARTN B ON B.cPARTN = A.cPARTN WHERE A.SIT_REG = 'E'");

}  // namespace

// ---------------------------------------------------------------------------------------------
// Parties

std::optional<ParteRegra> PARTE_POR_NOME(const QString& TIPO_RS, const QString& nome)
{
    QString sql;
    // The table name is picked from fixed literals and only the party's name is bound. A Null
    // SIT_REG counts as active. IDcRS IS NULL is spelled out because in SQL a comparison of Null
    // with 4 is not true and would drop those rows.
    if (TIPO_RS == QLatin1String("CLIENTE") || TIPO_RS == QLatin1String("FORNECEDOR")) {
        sql = QStringLiteral(
                  "SELECT RAZAO_SOCIAL, CRS, IDcRS, IDtRS FROM %1 WHERE RAZAO_SOCIAL = ? "
                  "AND COALESCE(SIT_REG, 'E') = 'E' AND (IDcRS IS NULL OR IDcRS <> 4) LIMIT 1")
                  .arg(TIPO_RS == QLatin1String("CLIENTE") ? QStringLiteral("sis_rs_cliente")
                                                           : QStringLiteral("SIS_RS_FORNECEDOR"));
    } else if (TIPO_RS == QLatin1String("EMPRESA")) {
        // A company is searched by FANTASIA but answered with its RAZAO_SOCIAL, so the name
        // returned can differ from the one given.
        sql = QStringLiteral(
            "SELECT RAZAO_SOCIAL, CRS, IDcRS, IDtRS FROM SIS_RS_EMPRESA WHERE FANTASIA = ? "
            "AND COALESCE(SIT_REG, 'E') = 'E' LIMIT 1");
    } else {
        return std::nullopt;
    }
    return parte(services::consultarMeridano(sql, {nome}));
}

std::optional<ParteRegra> PARTE_DA_REGRA(long long IDtRS, long long CRS)
{
    // The type decides which table is read, so it is resolved first. The query has no status
    // condition: a rule goes on showing its party after that party stops being active.
    const QString tabela = services::TABELA_RAZAO_NOME(IDtRS);
    if (tabela.isEmpty()) return std::nullopt;
    std::optional<ParteRegra> p = parte(services::consultarMeridano(
        QStringLiteral("SELECT RAZAO_SOCIAL, CRS, IDcRS, IDtRS FROM %1 WHERE CRS = ? LIMIT 1")
            .arg(plataforma::db::identificador(tabela)),
        {CRS}));
    if (p) p->IDtRS = IDtRS;  // the rule's own type (the customer table holds two)
    return p;
}

// ---------------------------------------------------------------------------------------------
// Rules

bool PARTN_DA_PARTE(long long CRS)
{
    // No SIT_REG condition, so a deleted rule still occupies its party: INCLUIR_PARTN answers 0
    // for it.
    return !services::consultarMeridano(QStringLiteral("SELECT cPARTN FROM SIS_PRODUTO_PARTN WHERE CRS = ? LIMIT 1"),
                                        {CRS})
                .eof();
}

long long INCLUIR_PARTN(const RegraPartn& r)
{
    plataforma::db::UnidadeTrabalho unidade;
    {
        core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        // The lock must come before the check. If two stations save a rule for party 120, the
        // second waits here until the first commits, then finds the new row below and answers 0.
        // The lock name holds no party code, so inserts for different parties also wait for one
        // another.
        G_CONEXAO.bloquear(QStringLiteral("sis_produto_partn.crs"));
    }
    if (PARTN_DA_PARTE(r.CRS)) {
        unidade.commit();  // nothing was written
        return 0;
    }
    // valoresRegra supplies the first seven of the ten placeholders; incluirMeridano adds the
    // user, date and time for the last three.
    const long long chave = incluirMeridano(
        QStringLiteral("INSERT INTO SIS_PRODUTO_PARTN (PARTN, IDtRS, CRS, IRV, TCPART, QTICPART, "
                       "ICPART, CUS, DT_EM, HR_EM, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
        valoresRegra(r));
    unidade.commit();
    return chave;
}

void ALTERAR_PARTN(long long cPARTN, const RegraPartn& r)
{
    Parametros valores = valoresRegra(r);
    // The key goes last because the WHERE placeholder follows those of the seven columns.
    valores.push_back(cPARTN);
    services::executarMeridano(
        QStringLiteral("UPDATE SIS_PRODUTO_PARTN SET PARTN = ?, IDtRS = ?, CRS = ?, IRV = ?, TCPART = ?, "
                       "QTICPART = ?, ICPART = ? WHERE cPARTN = ?"),
        valores);
}

void EXCLUIR_PARTN(long long cPARTN)
{
    services::executarMeridano(QStringLiteral("UPDATE SIS_PRODUTO_PARTN SET SIT_REG = 'X' WHERE cPARTN = ?"), {cPARTN});
}

Recordset LER_PARTN(long long cPARTN)
{
    return services::consultarMeridano(QStringLiteral("SELECT cPARTN, PARTN, IDtRS, CRS, IRV, TCPART, QTICPART, ICPART "
                                                      "FROM SIS_PRODUTO_PARTN WHERE cPARTN = ? AND SIT_REG = 'E'"),
                                       {cPARTN});
}

Recordset PESQUISAR_PARTN(const QString& texto)
{
    QString sql = QStringLiteral("SELECT cPARTN, PARTN FROM SIS_PRODUTO_PARTN WHERE SIT_REG = 'E'");
    Parametros valores;
    // An empty text adds no condition at all, so rules whose name is Null are listed too; a LIKE
    // would leave them out.
    if (!texto.isEmpty()) {
        sql += QStringLiteral(" AND PARTN LIKE ?");
        valores.push_back(padraoLike(texto, Casamento::QualquerParte));
    }
    return services::consultarMeridano(sql, valores);
}

std::optional<long long> PARTN_ATIVO(const QString& PARTN)
{
    return codigoAtivo("SIS_PRODUTO_PARTN", "cPARTN", "PARTN", PARTN);
}

// ---------------------------------------------------------------------------------------------
// Families

bool FAMILIA_DA_REGRA(long long cPARTN, const QString& FAMILIA, std::optional<long long> exceto)
{
    // exceto lets a family keep its own code when altered: if family 7 holds code "10", the check
    // with exceto 7 passes over that row, while a new family, with no exceto, is told the code is
    // taken.
    return existeLinha(QStringLiteral("SELECT cFamProd FROM sis_produto_partn_familia WHERE cPARTN = ? AND FAMILIA = ? "
                                      "AND SIT_REG = 'E'"),
                       {cPARTN, FAMILIA}, "cFamProd", exceto);
}

long long INCLUIR_FAMILIA(const FamiliaPartn& f)
{
    // Four values are given for seven placeholders; as with rules, incluirMeridano completes the
    // user, date and time.
    return incluirMeridano(QStringLiteral("INSERT INTO sis_produto_partn_familia (FAMILIA, NOME_FAMILIA, cPartn, "
                                          "vContrato, CUS, DT_EM, HR_EM, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, 'E')"),
                           {textoOuNulo(f.FAMILIA), textoOuNulo(f.NOME_FAMILIA), f.cPARTN, f.vCONTRATO});
}

void ALTERAR_FAMILIA(long long cFamProd, const FamiliaPartn& f)
{
    // The rule's key comes first here but third in the INSERT above, so the two value lists are
    // not interchangeable. Setting SIT_REG to 'E' means that altering a deleted family brings it
    // back.
    services::executarMeridano(
        QStringLiteral("UPDATE sis_produto_partn_familia SET cPARTN = ?, FAMILIA = ?, NOME_FAMILIA = ?, "
                       "vCONTRATO = ?, SIT_REG = 'E' WHERE cFamProd = ?"),
        {f.cPARTN, textoOuNulo(f.FAMILIA), textoOuNulo(f.NOME_FAMILIA), f.vCONTRATO, cFamProd});
}

void EXCLUIR_FAMILIA(long long cFamProd)
{
    services::executarMeridano(QStringLiteral("UPDATE sis_produto_partn_familia SET SIT_REG = 'X' WHERE cFamProd = ?"),
                               {cFamProd});
}

Recordset LER_FAMILIA(long long cFamProd)
{
    return services::consultarMeridano(SELECAO_FAMILIA + QStringLiteral(" AND A.cFamProd = ?"), {cFamProd});
}

Recordset PESQUISAR_FAMILIAS(const QString& campo, const QString& texto)
{
    QString sql = SELECAO_FAMILIA;
    Parametros valores;
    // campo only selects one of two literals and never enters the SQL itself. Unlike in
    // PESQUISAR_PARTN, the condition stays for an empty text, so a search by "FAMILIA" leaves out
    // families whose code is Null.
    const char* coluna = campo == QLatin1String("FAMILIA")        ? "A.FAMILIA"
                         : campo == QLatin1String("NOME FAMILIA") ? "A.NOME_FAMILIA"
                                                                  : nullptr;
    if (coluna) {
        sql += QStringLiteral(" AND %1 LIKE ?").arg(QLatin1String(coluna));
        valores.push_back(padraoLike(texto, Casamento::QualquerParte));
    }
    return services::consultarMeridano(sql, valores);
}

std::optional<RegraExibida> BUSCAR_PARTN(long long cPARTN)
{
    const Recordset rs = LER_PARTN(cPARTN);
    if (rs.eof()) return std::nullopt;
    const auto t = [&rs](const char* c) { return textoLido(rs, c); };
    RegraExibida r;
    r.cPARTN = t("cPARTN");
    r.PARTN = t("PARTN");
    r.TCPART = t("TCPART");
    r.QTICPART = t("QTICPART");
    r.ICPART = t("ICPART");
    r.validada = rs["IRV"].texto() == QLatin1String("S");
    // From here each early return hands back the rule with what is known so far. Without a party
    // code there is nothing to look up; with a code but no type, the party's table cannot be
    // chosen.
    if (rs["CRS"].ehNulo()) return r;
    r.CRS = rs["CRS"].texto();
    if (rs["IDtRS"].ehNulo()) return r;
    r.IDtRS = rs["IDtRS"].texto();
    const std::optional<ParteRegra> p = PARTE_DA_REGRA(rs["IDtRS"].inteiro(), rs["CRS"].inteiro());
    // RAZAO_SOCIAL stays unset both when no party is found and when its name is Null, which parte
    // turned into an empty text; the party's code and type are still returned.
    if (!p || p->RAZAO_SOCIAL.isEmpty()) return r;
    r.RAZAO_SOCIAL = p->RAZAO_SOCIAL;
    r.IDcRS = p->IDcRS.ehNulo() ? QString() : p->IDcRS.texto();
    return r;
}

std::optional<FamiliaExibida> BUSCAR_FAMILIA(long long cFamProd)
{
    const Recordset rs = LER_FAMILIA(cFamProd);
    if (rs.eof()) return std::nullopt;
    const auto t = [&rs](const char* c) { return textoLido(rs, c); };
    FamiliaExibida f;
    f.FAMILIA = t("FAMILIA");
    f.NOME_FAMILIA = t("NOME_FAMILIA");
    f.cPARTN = t("cPARTN");
    f.PARTN = f.cPARTN.isEmpty() ? QString() : t("PARTN");
    const Valor& contrato = rs["vCONTRATO"];
    // A Null contract gets its text directly, since there is no decimal to format.
    f.vCONTRATO =
        contrato.ehNulo() ? QStringLiteral("0,00") : plataforma::texto::formatar(contrato.decimal(), "###,###,##0.00");
    return f;
}

std::vector<LinhaRegistro> LINHAS_PARTN(const QString& texto)
{
    return linhasLidas(PESQUISAR_PARTN(texto), {"cPARTN", "PARTN"});
}

std::vector<LinhaRegistro> LINHAS_FAMILIAS(const QString& campo, const QString& texto)
{
    // Fields are taken by name, so the grid's order may differ from the SELECT's: the rule's name
    // comes ahead of the family's code.
    return linhasLidas(PESQUISAR_FAMILIAS(campo, texto), {"cFamProd", "PARTN", "FAMILIA", "NOME_FAMILIA"});
}

}  // namespace registers
