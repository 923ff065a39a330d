/*
 * Answers single-value questions from the registers, the documentation tables and the
 * configuration database. Most lookups build a SELECT whose one column is aliased V, leave it in
 * the global G_SQL and hand a logical database name and the bound values to primeiroValor, which
 * runs it on the shared connection. The lookup then turns a missing row or a Null into its own
 * fall-back. G_SQL must be set just before that call, and a caller's earlier G_SQL is lost. Table
 * and column names pass through identificador because a placeholder can carry only a value.
 */
#include "consultas.h"

#include "auxiliar.h"
#include "conexao.h"

#include "platform/controles.h"
#include "platform/db.h"
#include "platform/globais.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <optional>

namespace core {

using plataforma::Valor;
using plataforma::db::identificador;

// Tries the known widget classes in turn; a null control gives an empty text, which a lookup by
// whole number answers as not obtained.
QString TEXTO_DO_CONTROLE(const QObject* CONTROLE)
{
    if (!CONTROLE) return {};
    if (auto* l = qobject_cast<const QLabel*>(CONTROLE)) return l->text();
    if (auto* t = qobject_cast<const QLineEdit*>(CONTROLE)) return t->text();
    if (auto* c = qobject_cast<const plataforma::ui::Combo*>(CONTROLE)) return c->text();
    if (auto* c = qobject_cast<const QComboBox*>(CONTROLE)) return c->currentText();
    if (auto* b = qobject_cast<const QAbstractButton*>(CONTROLE)) return b->text();
    // Any other object is asked for its "text" property; one without it yields an empty string.
    return CONTROLE->property("text").toString();
}

namespace {

// First row's column V of G_SQL on the logical database, or nothing when no row matches.
std::optional<Valor> primeiroValor(const QString& banco, const plataforma::Parametros& valores)
{
    // The returned value is built before this scope object is destroyed, so the column is read
    // while the connection is still open.
    ConexaoDoEscopo conexao(banco);
    const plataforma::db::Recordset rs = G_CONEXAO.consultar(G_SQL, valores);
    if (rs.eof()) return std::nullopt;
    // An empty optional means no row, while a value that is itself Null means the row exists;
    // callers rely on that difference.
    return rs.campo(QStringLiteral("V"));
}

}  // namespace

QString BUSCAR_TEXTO_POR_CODIGO(const QObject* CONTROLE, const QString& TABELA, const QString& CAMPO_CHAVE,
                                const QString& CAMPO)
{
    return BUSCAR_TEXTO_POR_CODIGO(TEXTO_DO_CONTROLE(CONTROLE), TABELA, CAMPO_CHAVE, CAMPO);
}

QString BUSCAR_TEXTO_POR_CODIGO(const QString& CODIGO, const QString& TABELA, const QString& CAMPO_CHAVE,
                                const QString& CAMPO)
{
    return BUSCAR_TEXTO_POR_CODIGO_NO_BANCO(QStringLiteral("MERIDANO"), CODIGO, TABELA, CAMPO_CHAVE, CAMPO);
}

QString BUSCAR_TEXTO_POR_CODIGO_NO_BANCO(const QString& BANCO, const QString& CODIGO, const QString& TABELA,
                                         const QString& CAMPO_CHAVE, const QString& CAMPO)
{
    // The three names are filled in by one arg call, so a % sequence inside a name is not
    // substituted again.
    G_SQL = QStringLiteral("SELECT %1 AS V FROM %2 WHERE %3 = ? LIMIT 1")
                .arg(identificador(CAMPO), identificador(TABELA), identificador(CAMPO_CHAVE));
    // A key that is not a whole number (an empty box, a typed letter) matches no row.
    long long chave = 0;
    if (!auxiliar::ehNumeroInteiro(CODIGO, &chave)) {
        // No query runs on this path, but the shared connection is closed all the same, so the
        // caller finds it in the same state as after a real lookup.
        FECHAR_CONEXAO();
        return NAO_OBTIDO_STR;
    }
    const auto v = primeiroValor(BANCO, {chave});
    if (!v) return NAO_OBTIDO_STR;
    if (v->ehNulo()) return VERIFICAR_CAMPO_NULO;
    return v->texto();
}

long long BUSCAR_CODIGO_POR_TEXTO(const QObject* CONTROLE, const QString& TABELA, const QString& CAMPO_CHAVE,
                                  const QString& CAMPO, Linhas LINHAS)
{
    return BUSCAR_CODIGO_POR_TEXTO(TEXTO_DO_CONTROLE(CONTROLE), TABELA, CAMPO_CHAVE, CAMPO, LINHAS);
}

long long BUSCAR_CODIGO_POR_TEXTO(const QString& TEXTO, const QString& TABELA, const QString& CAMPO_CHAVE,
                                  const QString& CAMPO, Linhas LINHAS)
{
    // For Linhas::Vivas, %4 adds the SIT_REG condition: COALESCE turns a Null mark into 'E', so an
    // unmarked row passes and one marked 'F' does not. For SemSituacao it adds nothing. With no
    // ORDER BY, duplicates of the text leave the choice of row to the server.
    G_SQL = QStringLiteral("SELECT %1 AS V FROM %2 WHERE %3 = ?%4 LIMIT 1")
                .arg(identificador(CAMPO), identificador(TABELA), identificador(CAMPO_CHAVE),
                     LINHAS == Linhas::Vivas ? QStringLiteral(" AND COALESCE(SIT_REG, 'E') = 'E'") : QString());
    const auto v = primeiroValor(QStringLiteral("MERIDANO"), {TEXTO});
    return v ? v->inteiro() : 0;  // Null reads as 0
}

QString BUSCAR_SELECAO_POR_PSE(long long PSE)
{
    G_SQL = QStringLiteral("SELECT SEL AS V FROM meridano_doc_pse_processo WHERE PSE = ? AND SIT_REG = 'E' LIMIT 1");
    const auto v = primeiroValor(QStringLiteral("MERIDANO_DOC"), {PSE});
    // A missing process has its own fall-back, distinct from a process whose caption is Null.
    if (!v) return SEM_PSE;
    if (v->ehNulo()) return VERIFICAR_CAMPO_NULO;
    return v->texto();
}

QString BUSCAR_PROCEDIMENTO_POR_FORMULARIO(long long CFS)
{
    G_SQL = QStringLiteral(
        "SELECT NOME_PROCEDIMENTO AS V FROM meridano_doc_ast_procedimento WHERE CFS = ? AND SIT_REG = 'E' LIMIT 1");
    const auto v = primeiroValor(QStringLiteral("MERIDANO_DOC"), {CFS});
    if (!v) return NAO_OBTIDO_STR;
    if (v->ehNulo()) return VERIFICAR_CAMPO_NULO;
    return v->texto();
}

long long BUSCAR_PRC_POR_PROCEDIMENTO(const QString& NOME_PROCEDIMENTO)
{
    G_SQL = QStringLiteral(
        "SELECT PRC AS V FROM meridano_doc_ast_procedimento WHERE NOME_PROCEDIMENTO = ? AND SIT_REG = 'E' LIMIT 1");
    const auto v = primeiroValor(QStringLiteral("MERIDANO_DOC"), {NOME_PROCEDIMENTO});
    // No row and a Null PRC both come out as 0, so the caller cannot tell them apart.
    return v ? v->inteiro() : 0;
}

long long BUSCAR_ULTIMO_CODIGO(const QString& TABELA, const QString& CAMPO)
{
    G_SQL = QStringLiteral("SELECT MAX(%1) AS V FROM %2").arg(identificador(CAMPO), identificador(TABELA));
    const plataforma::db::Recordset rs = G_CONEXAO.consultar(G_SQL);
    // MAX over an empty table still returns one row, holding Null, so the 0 for that case comes
    // from inteiro() and not from the eof test.
    return rs.eof() ? 0 : rs.campo(QStringLiteral("V")).inteiro();
}

namespace {

// Returns the raw optional because its two callers use different defaults for a missing or Null
// setting.
std::optional<Valor> valorConfiguracao(const QString& TABELA, const QString& CAMPO, long long cRSS)
{
    G_SQL = QStringLiteral("SELECT %1 AS V FROM %2 WHERE cRSS = ? AND SIT_REG = 'E' LIMIT 1")
                .arg(identificador(CAMPO), identificador(TABELA));
    return primeiroValor(QStringLiteral("CONFMRD"), {cRSS});
}

}  // namespace

long long BUSCAR_CONFIGURACAO_NUMERO(const QString& TABELA, const QString& CAMPO, long long cRSS)
{
    const auto v = valorConfiguracao(TABELA, CAMPO, cRSS);
    // A setting kept as text and left empty reads like a missing one.
    if (!v || v->texto().trimmed().isEmpty()) return 0;
    return v->inteiro();
}

// Unlike the number reader, this one returns an empty text that is not Null as it stands, not as
// "N".
QString BUSCAR_CONFIGURACAO_TEXTO(const QString& TABELA, const QString& CAMPO, long long cRSS)
{
    const auto v = valorConfiguracao(TABELA, CAMPO, cRSS);
    // A Null setting reads like a missing row: a switch that is off.
    if (!v || v->ehNulo()) return QStringLiteral("N");
    return v->texto();
}

QString FORMATAR_DATAHORA_UTC(const QString& DATA, const QString& HORA)
{
    // The positions skip the separators: "05/03/2024" gives "05", "03" and "2024". A text that is
    // too short gives empty parts, not an error.
    const QString dia = DATA.mid(0, 2), mes = DATA.mid(3, 2), ano = DATA.mid(6, 4);
    const QString horas = HORA.mid(0, 2), minutos = HORA.mid(3, 2), segundos = HORA.mid(6, 2);

    // Stays empty unless both columns match below, so the result then carries no offset at all.
    QString deslocamento;
    {
        ConexaoDoEscopo conexao(QStringLiteral("CONFMRD"));
        G_SQL = QStringLiteral("SELECT HV, UTC FROM CONFMRD_GERAL LIMIT 1");
        const plataforma::db::Recordset rs = G_CONEXAO.consultar(G_SQL);
        if (!rs.eof()) {
            const QString hv = rs.campo(QStringLiteral("HV")).texto();
            const QString utc = rs.campo(QStringLiteral("UTC")).texto();
            if (utc == QLatin1String("ADT")) {
                if (hv == QLatin1String("S")) deslocamento = QStringLiteral("-02:00");
                else if (hv == QLatin1String("N")) deslocamento = QStringLiteral("-03:00");
            }
        }
    }
    // With HV "N" and UTC "ADT", "05/03/2024" and "14:07:09" become "2024-03-05T14:07:09-03:00".
    return ano + '-' + mes + '-' + dia + 'T' + horas + ':' + minutos + ':' + segundos + deslocamento;
}

}  // namespace core
