/*
 * Answers small questions from the database, in general one value from one row, and holds the
 * rules for free product codes and repair results. A lookup puts its statement in G_SQL and then
 * calls primeiroValor with only a database name and the bound values, so G_SQL must be set right
 * before that call. The helpers texto and numero then turn a missing row or a Null into the answer
 * the caller expects. A few functions query G_CONEXAO directly, and two of these pass their result
 * through the shared G_CONSULTA.
 */
#include "consultas_gerais.h"

#include "interno.h"

#include "core/consultas.h"
#include "platform/db.h"
#include "platform/erro.h"
#include "platform/globais.h"
#include "platform/regras.h"

namespace services {

using interno::primeiroValor;
using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::identificador;

namespace {

// The logical databases a lookup can name; the name must be that of the database holding the table
// in G_SQL.
const QString MERIDANO = QStringLiteral("MERIDANO");
const QString MERIDANO_DOC = QStringLiteral("MERIDANO_DOC");
const QString CONFMRD = QStringLiteral("CONFMRD");

// The answers of a lookup for a missing row and for a Null column.
QString texto(const ValorConsulta& v, const QString& nenhum, const QString& nulo)
{
    if (!v) return nenhum;
    if (v->ehNulo()) return nulo;
    return v->texto();
}

// A missing row, a Null and a stored 0 all come out as 0, so callers cannot tell them apart.
long long numero(const ValorConsulta& v)
{
    return v ? v->inteiro() : 0;  // Null reads as 0
}

}  // namespace

// Hands the result on undecided: empty when no row was found, a Null value when the row has no
// CMS. SIT_REG is not tested, so inactive modules are found too.
ValorConsulta BUSCAR_CODIGO_MODULO(const QString& NOME_MODULO)
{
    G_SQL = QStringLiteral("SELECT CMS FROM MERIDANO18_MODULO WHERE NOME_MODULO = ? LIMIT 1");
    return primeiroValor(MERIDANO_DOC, {NOME_MODULO});
}

ValorConsulta BUSCAR_CODIGO_FORMULARIO(const QString& FORMULARIO)
{
    G_SQL = QStringLiteral("SELECT CFS FROM MERIDANO18_FORMULARIO WHERE FORMULARIO = ? LIMIT 1");
    return primeiroValor(MERIDANO_DOC, {FORMULARIO});
}

// A row with a Null SIT_REG counts as active here.
ValorConsulta BUSCAR_DIAS_PRAZO(const QString& PRAZO)
{
    G_SQL = QStringLiteral("SELECT DIAS FROM ztr_prazodias WHERE PRAZO = ? AND COALESCE(SIT_REG, 'E') = 'E' LIMIT 1");
    return primeiroValor(MERIDANO, {PRAZO});
}

long long BUSCAR_PSE_SAIDA_STATUS(long long SPS)
{
    G_SQL = QStringLiteral("SELECT OUT_PSE FROM ztr_status WHERE SPS = ? LIMIT 1");
    return numero(primeiroValor(MERIDANO, {SPS}));
}

QString BUSCAR_PARTN_CLIENTE(long long CRS)
{
    G_SQL = QStringLiteral(
        "SELECT P.PARTN FROM sis_rs_cliente_partn C "
        "LEFT JOIN SIS_PRODUTO_PARTN P ON P.cPARTN = C.cPARTN WHERE C.CRS = ? LIMIT 1");
    // One word covers both cases: no row for the CRS, and a row whose cPARTN leads to no PARTN,
    // which the LEFT JOIN returns as Null.
    const QString AUSENTE = QStringLiteral("AUSENTE");
    return texto(primeiroValor(MERIDANO, {CRS}), AUSENTE, AUSENTE);
}

QString BUSCAR_DESCRICAO_STATUS(const QString& TIPO, long long CODIGO)
{
    struct Tabela {
        const char* tipo;
        const char* tabela;
        const char* coluna;
    };
    // Maps each TIPO to its status table and key column. The names are fixed here, which is why
    // they enter the statement without identificador. "MERIDANO", for example, gives "SELECT
    // STATUS FROM ztr_status WHERE SPS = ? LIMIT 1".
    static const Tabela TABELAS[] = {
        {"SAIDA", "SIS_SITSAIDA", "SSP"},
        {"MERIDANO", "ztr_status", "SPS"},
        {"STATUS DE ENTRADA", "SIS_SITENTRADA", "SEP"},
        {"CTRLEPF", "OSZTR_STCTRLS", "STCTRLS"},
        {"RME", "ZTR_STRME", "STRME"},
    };
    for (const Tabela& t : TABELAS) {
        // The comparison is exact, including case. A TIPO not in the table runs no query, leaves
        // G_SQL as it was and answers an empty text, just as a missing row or a Null status does.
        if (TIPO != QLatin1String(t.tipo)) continue;
        G_SQL = QStringLiteral("SELECT STATUS FROM %1 WHERE %2 = ? LIMIT 1")
                    .arg(QLatin1String(t.tabela), QLatin1String(t.coluna));
        return texto(primeiroValor(MERIDANO, {CODIGO}), {}, {});
    }
    return {};
}

// With a status text X, code 150 gives "150-X"; when no text is found the bare "150" remains,
// without the hyphen.
QString STATUS_COM_TEXTO(long long SPS)
{
    const QString texto = BUSCAR_DESCRICAO_STATUS(QStringLiteral("MERIDANO"), SPS);
    return texto.isEmpty() ? QString::number(SPS) : QString::number(SPS) + QLatin1Char('-') + texto;
}

// A text that is not an integer comes back unchanged, so the value can be shown either way.
QString STATUS_COM_TEXTO(const QString& SPS)
{
    const auto codigo = plataforma::regras::inteiro(SPS);
    return codigo ? STATUS_COM_TEXTO(*codigo) : SPS;
}

QString STATUS_LIDO_COM_TEXTO(const plataforma::Valor& SPS)
{
    // Null has to be tested first: read as a number it would be 0 and be shown as status 0.
    return SPS.ehNulo() ? QStringLiteral("VAZIO") : STATUS_COM_TEXTO(SPS.inteiro());
}

QString BUSCAR_TEXTO_POR_CODIGO_DOC(const QObject* CONTROLE, const QString& TABELA, const QString& CAMPO_CHAVE,
                                    const QString& CAMPO)
{
    return core::BUSCAR_TEXTO_POR_CODIGO_NO_BANCO(MERIDANO_DOC, core::TEXTO_DO_CONTROLE(CONTROLE), TABELA, CAMPO_CHAVE,
                                                  CAMPO);
}

// Keeps the two failures apart: "SEM PRC" when no active row has the PRC, VERIFICAR_CAMPO_NULO
// when the row exists but its SEL is Null.
QString BUSCAR_SELECAO_POR_PRC(long long PRC)
{
    G_SQL = QStringLiteral("SELECT SEL FROM meridano_doc_pse_processo WHERE PRC = ? AND SIT_REG = 'E' LIMIT 1");
    return texto(primeiroValor(MERIDANO_DOC, {PRC}), QStringLiteral("SEM PRC"), core::VERIFICAR_CAMPO_NULO);
}

QString BUSCAR_PROCEDIMENTO_POR_FORMULARIO_MODULO(const ValorConsulta& CFS, long long CMS)
{
    G_SQL = QStringLiteral(
        "SELECT NOME_PROCEDIMENTO FROM meridano_doc_ast_procedimento "
        "WHERE CFS = ? AND CMS = ? AND SIT_REG = 'E' LIMIT 1");
    // An empty code (a form not registered) is bound as Null: it matches no row.
    return texto(primeiroValor(MERIDANO_DOC, {CFS.value_or(Valor()), CMS}), core::NAO_OBTIDO_STR,
                 core::VERIFICAR_CAMPO_NULO);
}

QString BUSCAR_PROCEDIMENTO_POR_PRC(long long PRC)
{
    G_SQL = QStringLiteral(
        "SELECT NOME_PROCEDIMENTO FROM meridano_doc_ast_procedimento WHERE PRC = ? AND SIT_REG = 'E' LIMIT 1");
    return texto(primeiroValor(MERIDANO_DOC, {PRC}), core::NAO_OBTIDO_STR, core::VERIFICAR_CAMPO_NULO);
}

namespace {

// The code column of the active documentation row whose caption column holds the text.
long long codigoDoc(const char* tabela, const char* codigo, const char* legenda, const QString& valor)
{
    // The three names are inserted unchecked because the callers in this file pass literals; a
    // name coming from elsewhere would need identificador. Only the caption is bound.
    G_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND SIT_REG = 'E' LIMIT 1")
                .arg(QLatin1String(codigo), QLatin1String(tabela), QLatin1String(legenda));
    return numero(primeiroValor(MERIDANO_DOC, {valor}));
}

}  // namespace

long long BUSCAR_PSE_POR_SELECAO(const QString& SEL)
{
    return codigoDoc("meridano_doc_pse_processo", "PSE", "SEL", SEL);
}

// When several active rows share SEL and PRC, the ORDER BY makes the lowest PSE answer.
long long BUSCAR_PSE_POR_SELECAO(const QString& SEL, const QString& PRC)
{
    G_SQL = QStringLiteral(
        "SELECT PSE FROM meridano_doc_pse_processo WHERE SEL = ? AND PRC = ? AND SIT_REG = 'E' "
        "ORDER BY PSE LIMIT 1");
    return numero(primeiroValor(MERIDANO_DOC, {SEL, PRC}));
}

long long BUSCAR_ID_STATUS_PROCESSO(const QString& STATUS_PROCESSO)
{
    return codigoDoc("meridano_doc_pse_processo_status", "IDPSE", "STATUS_PROCESSO", STATUS_PROCESSO);
}

long long BUSCAR_CODIGO_TOPICO(const QString& NOME_TOPICO)
{
    return codigoDoc("meridano_doc_ast_TOPICO", "TOP", "NOME_TOPICO", NOME_TOPICO);
}

long long BUSCAR_CODIGO_ASSUNTO(const QString& ASSUNTO)
{
    return codigoDoc("meridano_doc_ast", "AST", "ASSUNTO", ASSUNTO);
}

long long BUSCAR_CODIGO_RELATORIO(const QString& RELATORIO)
{
    return codigoDoc("meridano_doc_relatorio", "cREL", "RELATORIO", RELATORIO);
}

long long BUSCAR_PRAZO_PARCELA_FATURA(const QString& PRAZO_OPFI, long long PARCELA)
{
    // All columns are read because the one needed depends on PARCELA and is picked after the
    // query.
    G_SQL =
        QStringLiteral("SELECT * FROM FINZTR_OPFI_PRAZO_FATURA WHERE PRAZO_OPFI = ? AND COALESCE(SIT_REG, 'E') = 'E'");
    plataforma::db::Recordset rs = G_CONEXAO.consultar(G_SQL, {PRAZO_OPFI});
    // Only 1 to 6 may form a column name, so PARCELA 3 reads PRAZO_3 and 7 answers 0. The test for
    // an empty result must also precede moveLast.
    if (rs.eof() || PARCELA < 1 || PARCELA > 6) return 0;
    rs.moveLast();
    return rs.campo(QStringLiteral("PRAZO_%1").arg(PARCELA)).inteiro();
}

long long BUSCAR_VALOR_CAMPO(long long VALOR_CHAVE, const QString& TABELA, const QString& CAMPO,
                             const QString& CAMPO_CHAVE)
{
    G_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND SIT_REG = 'E' LIMIT 1")
                .arg(identificador(CAMPO), identificador(TABELA), identificador(CAMPO_CHAVE));
    G_CONSULTA = G_CONEXAO.consultar(G_SQL, {VALOR_CHAVE});
    // The value is taken out before G_CONSULTA is emptied on the next line. Whatever a caller kept
    // in G_CONSULTA is lost by this call.
    const long long valor = G_CONSULTA.eof() ? 0 : G_CONSULTA.campo(0).inteiro();
    G_CONSULTA = {};
    return valor;
}

// The answer is about absence: "SIM" means that no active row has the code, so a row that exists
// with another SIT_REG also gives "SIM".
QString VERIFICAR_REGISTRO_AUSENTE(long long CODIGO, const QString& TABELA, const QString& CAMPO)
{
    G_SQL = QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND SIT_REG = 'E' LIMIT 1")
                .arg(identificador(TABELA), identificador(CAMPO));
    G_CONSULTA = G_CONEXAO.consultar(G_SQL, {CODIGO});
    const bool ausente = G_CONSULTA.eof();
    G_CONSULTA = {};
    return ausente ? QStringLiteral("SIM") : QStringLiteral("NAO");
}

namespace {

// The first code of the equipment's block (equipment × 10000) that no service product holds as
// its CODIGO, counting up by one; codes compare as text, so only the plain decimal text of a
// number (trailing blanks aside, as the server compares) can hold a candidate. One statement
// reads the numbers held from the block's start on, in order, and the first gap answers.
long long primeiroCodigoLivre(long long EQP)
{
    long long candidato = 0;
    // The multiplication is checked, so a code too large for the block start raises error 6
    // instead of wrapping round to a wrong number.
    if (__builtin_mul_overflow(EQP, 10000LL, &candidato)) throw plataforma::ErroExecucao(6, QStringLiteral("Overflow"));
    // The pattern admits at most 18 digits, which fit a long long, and no leading zeros: "030000"
    // is another text than "30000" and does not occupy it. DISTINCT joins codes that differ only
    // in trailing blanks.
    G_SQL = QStringLiteral(
        "SELECT DISTINCT CAST(TRIM(TRAILING ' ' FROM CODIGO) AS UNSIGNED) AS N FROM sis_produto "
        "WHERE TC = 'S' AND CODIGO REGEXP '^(0|[1-9][0-9]{0,17}) *$' "
        "AND CAST(TRIM(TRAILING ' ' FROM CODIGO) AS UNSIGNED) >= ? ORDER BY N");
    plataforma::db::Recordset rs = G_CONEXAO.consultar(G_SQL, {candidato});
    for (; !rs.eof(); rs.moveNext()) {
        const long long n = rs.campo(0).inteiro();
        // Relies on the ascending order. For equipment 3 the candidate starts at 30000; with
        // 30000, 30001 and 30003 held it moves to 30002, and 30003, being greater, ends the
        // search. With no rows the block start itself is the answer.
        if (n > candidato) break;
        if (n == candidato) ++candidato;
    }
    return candidato;
}

}  // namespace

// CODIGO is used as the equipment code and multiplied by 10000, not as a product code. No lock is
// taken, so the number is only what was free at the moment of reading.
long long VALIDAR_CODIGO_PRODUTO(long long CODIGO)
{
    return primeiroCodigoLivre(CODIGO);
}

long long BUSCAR_PROXIMO_CODIGO_PRODUTO(long long EQP)
{
    // Held until the caller's unit of work ends: the product inserted with the code is
    // committed before another workstation looks for the next one.
    G_CONEXAO.bloquear(QStringLiteral("sis_produto.codigo"));
    // The search must come after the lock; done before it, two workstations calling this function
    // could find the same gap.
    return primeiroCodigoLivre(EQP);
}

// RESULTADO, compared exactly, chooses the rule, and the codes refine it; 0 means that no rule
// applies. CODIGO_2 matters only for "DIVERGENTE" and "SEM REPARO", CODIGO_3 only for "OK".
// "DIVERGENTE" with CODIGO_2 = 8, for example, gives 10.
int BUSCAR_CODIGO_RESULTADO_REPARO(long long CODIGO_1, const QString& RESULTADO, long long CODIGO_2, long long CODIGO_3)
{
    if (RESULTADO == QLatin1String("OK")) {
        // For 11 and 19 alone CODIGO_3 decides: 3 gives 1, 15 gives 7, anything else 0. The other
        // values are settled by the switch, whatever CODIGO_3 holds.
        if (CODIGO_1 == 11 || CODIGO_1 == 19) {
            if (CODIGO_3 == 3) return 1;
            if (CODIGO_3 == 15) return 7;
            return 0;
        }
        switch (CODIGO_1) {
            case 13:
                return 6;
            case 416:
                return 12;
            case 316:
                return 9;
            case 37:
                return 15;
            case 25:
                return 1;
            case 26:
                return 55;
            default:
                return 0;
        }
    }
    if (RESULTADO == QLatin1String("SEM GARANTIA")) {
        if (CODIGO_1 == 716) return 17;
        if (CODIGO_1 == 37) return 16;
        return 0;
    }
    if (RESULTADO == QLatin1String("DIVERGENTE")) {
        if (CODIGO_2 == 7) return 4;
        if (CODIGO_2 == 8 || CODIGO_2 == 10) return 10;
        if (CODIGO_2 == 12) return 19;
        return 0;
    }
    if (RESULTADO == QLatin1String("S/C REPARO")) return 3;
    if (RESULTADO == QLatin1String("S/CONSERTO")) return 2;
    if (RESULTADO == QLatin1String("SEM REPARO")) return CODIGO_2 == 11 ? 11 : 0;
    return 0;
}

// True when the repair rule yields no code for any nature of operation. With "OK", CCSP 11 answers
// false because nature 3 gives 1, while CCSP 12 gives 0 throughout and answers true. A further
// CODIGO_3 value in BUSCAR_CODIGO_RESULTADO_REPARO must be added to this list as well.
bool SEM_PRENOTA_DE_RETORNO(long long CCSP, const QString& SIT_ITEM, long long StDev)
{
    // the natures of operation the rule tells apart; any other answers as 0 does
    for (const long long natureza : {0LL, 3LL, 15LL})
        if (BUSCAR_CODIGO_RESULTADO_REPARO(CCSP, SIT_ITEM, StDev, natureza) != 0) return false;
    return true;
}

// Reads the active CONFMRD row of the given cRSS; a missing row also gives the default Decimal, so
// it cannot be told from a configured zero.
plataforma::Decimal BUSCAR_CONFIGURACAO_VALOR(const QString& TABELA, const QString& CAMPO, long long cRSS)
{
    G_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE cRSS = ? AND SIT_REG = 'E' LIMIT 1")
                .arg(identificador(CAMPO), identificador(TABELA));
    const auto v = primeiroValor(CONFMRD, {cRSS});
    return v ? v->decimal() : plataforma::Decimal();  // Null reads as 0
}

// No key narrows the search, so the answer is definite only for a table with a single active row.
long long BUSCAR_CONFIGURACAO_GERAL(const QString& TABELA, const QString& CAMPO)
{
    G_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE SIT_REG = 'E' LIMIT 1")
                .arg(identificador(CAMPO), identificador(TABELA));
    return numero(primeiroValor(CONFMRD));
}

}  // namespace services
