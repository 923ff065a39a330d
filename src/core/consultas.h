#pragma once
// Form identity from the documentation tables, the code-to-text and text-to-code lookups of
// the registers, the last key of a table, the configuration values of the installation and
// the date-time text with the installation's offset from UTC.
//
// All of them but BUSCAR_ULTIMO_CODIGO open the shared connection on their own logical
// database and close and release it before they return, whatever the caller held open on it.
// None shows a message: a missing row is answered with the fall-back value below; a database
// failure is a runtime error for the calling screen procedure's trap.

#include <QString>

class QObject;

namespace core {

// Fall-back texts the callers compare with.
inline const QString NAO_OBTIDO_STR = QStringLiteral("NÃO OBTIDO-STR");
inline const QString SEM_PSE = QStringLiteral("SEM PSE");
inline const QString VERIFICAR_CAMPO_NULO = QStringLiteral("VERIFICAR CAMPO NULO");

// The text a control shows (a label's caption, a text box's or combo box's text).
QString TEXTO_DO_CONTROLE(const QObject* CONTROLE);

// Column CAMPO of TABELA ("MERIDANO") where CAMPO_CHAVE equals the control's text taken as a
// whole number; no condition on SIT_REG. "NÃO OBTIDO-STR" when no row matches (or the text is
// not a whole number), "VERIFICAR CAMPO NULO" when the column is Null.
QString BUSCAR_TEXTO_POR_CODIGO(const QObject* CONTROLE, const QString& TABELA, const QString& CAMPO_CHAVE,
                                const QString& CAMPO);
QString BUSCAR_TEXTO_POR_CODIGO(const QString& CODIGO, const QString& TABELA, const QString& CAMPO_CHAVE,
                                const QString& CAMPO);
// The same on another logical database (the documentation tables: "MERIDANO_DOC").
QString BUSCAR_TEXTO_POR_CODIGO_NO_BANCO(const QString& BANCO, const QString& CODIGO, const QString& TABELA,
                                         const QString& CAMPO_CHAVE, const QString& CAMPO);

// Which rows of a table a lookup of a code by its text reads.
enum class Linhas {
    Vivas,        // those not withdrawn: SIT_REG 'E', or never marked (a withdrawn twin of the same text is
                  // no longer that code)
    SemSituacao,  // every row: a code table without SIT_REG
};

// Column CAMPO of TABELA ("MERIDANO") where CAMPO_CHAVE equals the control's text, compared as
// text, among the rows LINHAS says. 0 when no row matches or the column is Null.
long long BUSCAR_CODIGO_POR_TEXTO(const QObject* CONTROLE, const QString& TABELA, const QString& CAMPO_CHAVE,
                                  const QString& CAMPO, Linhas LINHAS = Linhas::Vivas);
long long BUSCAR_CODIGO_POR_TEXTO(const QString& TEXTO, const QString& TABELA, const QString& CAMPO_CHAVE,
                                  const QString& CAMPO, Linhas LINHAS = Linhas::Vivas);

// Caption SEL of the active process PSE ("MERIDANO_DOC"): "SEM PSE" when there is none,
// "VERIFICAR CAMPO NULO" when it is Null.
QString BUSCAR_SELECAO_POR_PSE(long long PSE);

// Name of the active documented procedure of a form code ("MERIDANO_DOC"): "NÃO OBTIDO-STR"
// when there is none, "VERIFICAR CAMPO NULO" when it is Null.
QString BUSCAR_PROCEDIMENTO_POR_FORMULARIO(long long CFS);

// Number of the active documented procedure of that name ("MERIDANO_DOC"); 0 when none.
long long BUSCAR_PRC_POR_PROCEDIMENTO(const QString& NOME_PROCEDIMENTO);

// The highest value of column CAMPO of TABELA, 0 for an empty table. Reads on the shared
// connection as the caller left it open and leaves it open. New rows of this program take
// their key from the insert id (Conexao::ultimoIdInserido) and their "highest + 1" numbers
// from Conexao::proximoNumero; this lookup stays for code that only wants to know the value.
long long BUSCAR_ULTIMO_CODIGO(const QString& TABELA, const QString& CAMPO);

// Column CAMPO of the installation's active row (cRSS, SIT_REG 'E') of a configuration table
// ("CONFMRD"). The number is 0 when there is no row or the value is Null or an empty text; the
// text is "N"
// (a switch that is off) in both cases.
long long BUSCAR_CONFIGURACAO_NUMERO(const QString& TABELA, const QString& CAMPO, long long cRSS);
QString BUSCAR_CONFIGURACAO_TEXTO(const QString& TABELA, const QString& CAMPO, long long cRSS);

// "yyyy-mm-ddThh:mm:ss" from DATA ("dd/mm/yyyy") and HORA ("hh:mm:ss"), cut by position
// without checks, followed by the installation's offset from the first row of CONFMRD_GERAL:
// "-02:00" (HV "S", UTC "ADT"), "-03:00" (HV "N", UTC "ADT"), nothing otherwise.
QString FORMATAR_DATAHORA_UTC(const QString& DATA, const QString& HORA);

}  // namespace core
