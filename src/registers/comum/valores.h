#pragma once
// What the registers' procedures share: the texts of the screens read as the values the
// columns store, today and now as the rows record them, the LIKE pattern of a name search, and a
// read on "MERIDANO".

#include "platform/db.h"
#include "platform/valor.h"

#include <QString>

#include <optional>

namespace registers {

// Texts read as the columns store them: a code or Null; a text or Null; a number (decimal
// comma) or Null. An empty text is Null; a code that is no whole number is Null (it matches
// nothing); a number that is no number is runtime error 13 (the entry checks refuse it first).
plataforma::Valor codigoOuNulo(const QString& texto);
plataforma::Valor textoOuNulo(const QString& texto);
plataforma::Valor numeroOuNulo(const QString& texto);

// A code held in a label (a manufacturer's, a party's, a type's): a whole number, or nothing.
std::optional<long long> codigoDoRotulo(const QString& texto);

// Today as "yyyy-mm-dd" (G_DATA_HOJE_ISO, or the clock's date while it is empty), as
// "dd/mm/yyyy" (G_DATA_HOJE, or the clock's), and the time of day as "HH:MM:SS".
QString hojeIso();
QString hojeTexto();
QString agoraTexto();

// Where a name search looks for the typed text: anywhere in the name, at its start, at its end;
// Nenhum when no option is chosen (no condition).
enum class Casamento { Nenhum, QualquerParte, Comeco, Fim };
// The LIKE pattern of the typed text ("%" and "_" typed keep their LIKE meaning).
QString padraoLike(const QString& texto, Casamento casamento);

// The rows of a statement on "MERIDANO", the shared connection opened for the call.
plataforma::db::Recordset lerMeridano(const QString& sql, const plataforma::Parametros& valores);
// The key of the first active row (SIT_REG 'E') of `tabela` whose `coluna` equals the text, in
// key order; nothing for an empty text or when no active row has it. A pick is taken from what a
// list shows at the save, never from an earlier or typed choice.
std::optional<long long> codigoAtivo(const char* tabela, const char* chave, const char* coluna, const QString& texto);

// Whether the statement (a SELECT … WHERE …) finds a row on "MERIDANO", the row whose key column
// `chave` is `exceto` left out.
bool existeLinha(QString sql, plataforma::Parametros valores, const char* chave, std::optional<long long> exceto);

// A margin or value as the registers show it: "##,###,##0.00" (35 → "35,00"); Null an empty text.
QString valorFormatado(const plataforma::Valor& v);

// Runs a statement on "MERIDANO"; answers the rows it changed.
long long executarMeridano(const QString& sql, const plataforma::Parametros& valores);
// Runs an insert on "MERIDANO" whose last three values are the user (CUS), today and now,
// which this appends; answers the new row's key.
long long incluirMeridano(const QString& sql, plataforma::Parametros valores);

}  // namespace registers
