#pragma once
// Numbers, money and document texts typed by users, durations, and month names. Numbers are
// exact decimals; the Brazilian convention (decimal comma, "." grouping) is fixed in code.

#include "platform/decimal.h"

#include <QString>
#include <QStringList>

namespace services {

// Each "," becomes "." (the dots stay) and the leading number is read: "1234,56" gives
// 1234.56, "1.234,56" gives 1.234.
plataforma::Decimal CONVERTER_TEXTO_NUMERO(const QString& TEXTO);

// True when the text holds no ",".
bool VERIFICAR_SEM_VIRGULA(const QString& TEXTO);

// A key typed into a money box holding `atual`: digits, Backspace and a decimal comma (while the
// box holds none) pass; any other key is dropped (KeyAscii becomes 0).
void teclaDinheiro(int& KeyAscii, const QString& atual);

// A typed amount: when the text reads as a number with the decimal comma it is rewritten with
// the mask "##,###,##0.00"; then its digits are read and divided by 100 (when it holds a
// separator or more than 3 characters). "1.234,5" gives 1234.50 and leaves "1.234,50"; "7"
// gives 7.00 and leaves "7,00".
plataforma::Decimal CONVERTER_MOEDA_NUMERO(QString& TEXTO);

// The thousands dots dropped and the comma made a point, for a statement: "1.234,56" gives
// "1234.56". Leaves the text's length plus one in G_AUX_INTEIRO.
QString CONVERTER_DECIMAL_PONTO(const QString& TEXTO);

// The text without ".", ",", "/", "-" and ":"; the empty mask "____-____" gives "".
QString REMOVER_PONTUACAO(const QString& TEXTO);

// Minute boundaries from the start to the end (negative when the end is earlier). Each text
// is a time of day ("hh:mm:ss", "hh:mm") or a date with a time ("dd/mm/yyyy hh:mm:ss",
// "yyyy-mm-dd hh:mm:ss"); anything else is runtime error 13.
long long CALCULAR_MINUTOS_ENTRE(const QString& INICIO, const QString& FIM);

// A duration held in minutes as hours and minutes: "135" gives "2:15", "1500" "25:00",
// "5" "0:05". The number is read as CONVERTER_TEXTO_NUMERO reads it; seconds are dropped.
QString FORMATAR_MINUTOS_HORAS(const QString& MINUTOS);

// The names of the months in their order, "JANEIRO" to "DEZEMBRO".
QStringList NOMES_MESES();

// "yyyy/mm" -> "01 <month name> yyyy": "2025/03" gives "01 MARÇO 2025".
QString DESCREVER_MES(const QString& ANO_MES);

// The last day of a term of 8, 12 or 24 months that begins in the month "yyyy/mm":
// "2025/03" with 8 gives "31 OUTUBRO 2025", "2024/02" with 12 "28 FEVEREIRO 2025". Leaves the
// day in G_DIA. Another term keeps the month and year and shows that month's last day,
// without touching G_DIA.
QString DESCREVER_MES_ULTIMO_DIA(const QString& ANO_MES, long long PRAZO);

}  // namespace services
