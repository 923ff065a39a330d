#pragma once
// The named rules that turn what a screen holds into the values the columns store, and today
// and now as the rows record them. Each rule is written once, here; every area calls it.
//
// The non-number case is decided once: a text that should hold a number and holds something
// else is never turned into 0 or Null, nor read as another number ("P59301" is not 59301,
// "12a" is not 12). The readings (`inteiro`, `numero`) answer nothing, so that a screen gives
// its field's message; the stored-value rules (`codigoOuNulo`, `numeroOuNulo`, `dinheiro`,
// `inteiroOuZero`) refuse it with ValorRecusado, a runtime error 13 that reaches the calling
// screen's trap instead of a wrong row. A search key (`chaveDeBusca`) that is no number is Null,
// which matches no row: the search answers "not found", never another key.

#include "codigo.h"
#include "decimal.h"
#include "erro.h"
#include "valor.h"

#include <QAnyStringView>
#include <QDate>
#include <QString>
#include <QTime>

#include <functional>
#include <optional>

namespace plataforma::db {
class Recordset;
}

namespace plataforma::regras {

// A text that should hold a number and does not: runtime error 13 (type mismatch).
class ValorRecusado : public ErroExecucao {
public:
    explicit ValorRecusado(const QString& texto);
};

// The message of a money, quantity or number box that holds something else, where the field
// has no message of its own.
inline const QString VALOR_INVALIDO = QStringLiteral("VALOR INVÁLIDO - INFORME SOMENTE NÚMEROS (EX.: 1.234,50)");

// Nothing typed: the empty text or only blanks.
bool vazio(const QString& texto);
// What a number box of no known column may hold: nothing (vazio) or a number with the decimal
// comma. A money box checks by its column instead (vazioOuValor), which also refuses a sign and
// an amount the column cannot hold.
bool vazioOuNumero(const QString& texto);
// A whole number: an optional sign and the digits 0-9, blanks around them allowed ("00123" is
// 123, "-0" is 0); nothing for an empty text, letters, a fraction, thousands points or a
// number beyond 64 bits.
std::optional<long long> inteiro(const QString& texto);
// A number with the decimal comma ("1234,5", "1.234,50", " -0,25 "); nothing for anything else
// (an exponent, "1e3" or "1,5E2", is no number written so).
std::optional<Decimal> numero(const QString& texto);
// The text of a code read is no text to read a number from (platform/codigo.h): what decides by the
// code compares it with a named code.
std::optional<long long> inteiro(const TextoDoCodigo&) = delete;
std::optional<Decimal> numero(const TextoDoCodigo&) = delete;

// What a number column holds, from its type: DECIMAL(p, s) holds up to p - s whole digits and s
// places; INT up to 2147483647 and no places.
struct Coluna {
    Decimal maximo;
    int casas = 0;
};
Coluna colunaDecimal(int precisao, int escala);
Coluna colunaInteira();
// A typed amount: digits, "." grouping the thousands in threes and "," before the places
// ("1.234,50", "12,5", "7"), blanks around allowed, no sign, no exponent; its value no larger
// than the column holds and no more places than it keeps (trailing zeros aside). Nothing for
// anything else ("12.5", "1.2.3", "-5", "1e3", twenty nines in a DECIMAL(19,4)). A count typed
// for a whole column (no places) takes no fraction: "1,5" is none.
std::optional<Decimal> valorDigitado(const QString& texto, const Coluna& coluna);
// What an amount box of that column may hold: nothing (vazio) or a typed amount.
bool vazioOuValor(const QString& texto, const Coluna& coluna);
// The stored form of such a box: nothing typed is Null, a typed amount its value; anything else
// is refused (ValorRecusado).
Valor valorOuNulo(const QString& texto, const Coluna& coluna);
// Whether an amount worked out from typed ones (a total, a difference) fits the column, a
// negative one as far below zero as the column reaches above it.
bool cabe(const Decimal& valor, const Coluna& coluna);

// The two readings of a typed text, as a test watches them: `numero` asks only whether it is a
// number (Leitura::Numero), `valorDigitado` whether it is an amount its column holds
// (Leitura::Valor). The observer is told each text read, as it is read; nullptr: nobody watches.
enum class Leitura { Numero, Valor };
using ObservadorLeituras = std::function<void(Leitura, const QString& texto)>;
void definirObservadorLeituras(ObservadorLeituras observador);

// Code or Null: an empty text (or only blanks) is Null, a whole number is that number; any
// other text is refused.
Valor codigoOuNulo(const QString& texto);
// The key of a search: as codigoOuNulo, but a text that is no whole number is Null (no row has
// it), so the search finds nothing rather than another key.
Valor chaveDeBusca(const QString& texto);
// Text or Null: the empty text is Null, any other text is kept as it is.
Valor textoOuNulo(const QString& texto);
// A masked box's text or Null: a box where nothing is typed (its text holds only the prompt "_",
// the mask's literals and blanks, as "____.____" or "__/__/____") is Null, as every masked box
// of the program stores it; any other text is kept as it stands.
Valor mascaraOuNulo(const QString& texto);
// Number or Null: the empty text (or only blanks) is Null, a number with the decimal comma is
// that number; any other text is refused.
Valor numeroOuNulo(const QString& texto);
// Money typed or shown: empty (or only blanks) is 0, a number with the decimal comma is that
// amount; any other text is refused.
Decimal dinheiro(const QString& texto);
// A whole number or zero: empty (or only blanks) is 0, a whole number is itself; any other
// text is refused.
long long inteiroOuZero(const QString& texto);
long long inteiroOuZero(const TextoDoCodigo&) = delete;
// The same for a value read from a column: Null or a blank text is 0, a number is its whole
// value (a fraction rounded half to even); a text that is no number is runtime error 13.
long long inteiroOuZero(const Valor& valor);
// The same for a column of a read's current row; a read that found no row is 0.
long long inteiroOuZero(const db::Recordset& leitura, QAnyStringView coluna);

// Today: the date the main window started with (G_DATA_HOJE, else G_DATA_HOJE_ISO), or the
// clock's date while it has none; as "yyyy-mm-dd" and as "dd/mm/yyyy".
QDate hoje();
QString hojeIso();
QString hojeTexto();
// Now: the clock's time of day to the second, and as "HH:MM:SS".
QTime agora();
QString agoraTexto();

// One reading of the clock, for a moment written as a date and a time (the date and the hour of
// one event, a "user - date - time" stamp): both parts of the same instant, to the second. Past
// midnight its date is the new day's, with the new day's time: never today() (the day the
// program started on) beside the clock's time, nor the clock read twice.
struct Momento {
    QDate data;
    QTime hora;
    QString dataIso() const;    // "yyyy-mm-dd"
    QString dataTexto() const;  // "dd/mm/yyyy"
    QString horaTexto() const;  // "HH:MM:SS"
};
Momento momento();

}  // namespace plataforma::regras
