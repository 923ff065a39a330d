# Run by the build of an area whose screens name their codes (talvexo_area's TELAS_SEM_CODIGOS):
# no screen file of the area compares a control's text or a value read from it with a bare
# numeric code, or writes one into a control. A code goes by its one name (src/<area>/codigos.h,
# or src/services/codigos.h for a code several areas decide by), a plataforma::Codigo: compared as
# `LBLPSE->text() == PSE_X`, `umDe(t, {A, B})`, written as `setText(X.texto())`.
#
# "0" and "" (nothing found, no code yet) are no code and stay. Numbers that are not codes
# (coordinates, sizes, column indexes, counts, key codes) are not looked for: a bare integer is
# only a code where it meets a text read as a number. LISTA names a file listing the screen
# files, one a line; CARIMBO is touched when the check passes. Comments are not read.
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/achados.cmake)

# a code in a text: a whole number other than 0 ("7", "0012"), in quotes
set(n "0*[1-9][0-9]*")
set(cod "u?\"${n}\"")
# a text wrapper of Qt around it (QLatin1String("3"), QStringLiteral("3"), QString::fromLatin1("3"))
set(qt "Q[A-Za-z0-9_:]*\\([ \t]*")
# what ends a number (no further digit, letter, point)
set(fim "([^A-Za-z0-9_.]|$)")
# a text read as a number by Qt, which reads a text that is no number as 0
set(lido "to(LongLong|Int|Long|UInt|ULongLong|ULong|Short|UShort)\\(")

set(regras
  # == "3", != QLatin1String("3")
  "[!=]=[ \t]*(${qt})?${cod}"
  # "3" == t, QLatin1String("3") != t
  "[^A-Za-z0-9_]${cod}[ \t]*[!=]=|${qt}${cod}[ \t]*\\)[ \t]*[!=]="
  # t.toLongLong() == 6, t.toInt() != 0 (a text that is no number reads as 0 too), and reversed
  "${lido}[^()]*\\)[ \t]*[!=]=[ \t]*-?[0-9]+${fim}"
  "[^A-Za-z0-9_.]-?[0-9]+[ \t]*[!=]=[ \t]*[A-Za-z_][A-Za-z0-9_:>.()-]*\\.${lido}"
  # a label's value read as a whole number compared with a code: inteiro(LBLX->text()) == 3,
  # v.inteiro() != 3, numero(t) == 2 (an optional's value_or too), and reversed
  "[^A-Za-z0-9_](inteiro|numero|numeroDe)\\(([^()]|\\([^()]*\\))*\\)(\\.value_or\\([^()]*\\))?[ \t]*[!=]=[ \t]*${n}${fim}"
  "[^A-Za-z0-9_.]${n}[ \t]*[!=]=[ \t]*[A-Za-z_:]*(inteiro|numero|numeroDe)\\("
  # umDe(t, {"1", "2"}), and the list of codes of a call wrapped onto its own line
  "umDe\\([^;]*\\{[^}]*${cod}"
  "^[ \t]*\\{[ \t]*\"[0-9]+\"([ \t]*,[ \t]*\"[0-9]+\")*[ \t]*\\}"
  # a screen's own comparer of a control's text: eh(LBLTE, "3")
  "[^A-Za-z0-9_]eh\\([^,()]*(\\([^()]*\\))?[^,()]*,[ \t]*(${qt})?${cod}"
  # setText("9"), setText(QStringLiteral("9")), setText(QString::number(9)), a choice of them
  "setText\\([ \t]*(${qt})?${cod}[ \t]*\\)?[ \t]*\\)"
  "setText\\([ \t]*QString::number\\([ \t]*${n}[ \t]*\\)"
  "setText\\([^;]*[?:][ \t]*(${qt})?${cod}"
  # a label written by its name: definirLegenda("LBLTpNf", "1")
  "definirLegenda\\([^,]*,[ \t]*(${qt})?${cod}")

file(STRINGS "${LISTA}" telas)
talvexo_achados_no_codigo("${telas}" "${regras}" achados SO_COM_DIGITOS)
if(achados)
  message(FATAL_ERROR "a screen compares and writes codes by their names (codigos.h), never as bare numbers:"
                      "${achados}")
endif()
file(TOUCH "${CARIMBO}")
