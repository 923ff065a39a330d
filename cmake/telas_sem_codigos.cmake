# Run by the build of an area whose screens name their codes (talvexo_area's TELAS_SEM_CODIGOS):
# no screen file of the area compares a control's text or a value read from it with a bare
# numeric code, or writes one into a control. A code goes by its one name (src/<area>/codigos.h,
# or src/services/codigos.h for a code several areas decide by), a plataforma::Codigo: compared as
# `LBLPSE->text() == PSE_X`, `umDe(t, {A, B})`, written as `setText(X.texto())`.
#
# "0" and "" (nothing found, no code yet) are no code and stay. Numbers that are not codes
# (coordinates, sizes, column indexes, counts, key codes) are not looked for: a bare integer is
# only a code where it meets a text read as a number, in a comparison (==, !=, and the range tests
# <, <=, >, >=) or as a `case` of a switch over such a value. A text's first or last digits
# (startsWith("22")) are a code too. LISTA names a file listing the screen files, one a line;
# CARIMBO is touched when the check passes. Comments are not read.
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
# a text read as a whole number by the platform's rules
set(regra "(inteiro|inteiroOuZero|numero|numeroDe)")
# a comparison: equality or a range test (not a shift, "<<", nor an arrow, "->")
set(op "([!=<>]=|<|>)")

set(regras
  # == "3", != QLatin1String("3")
  "[!=]=[ \t]*(${qt})?${cod}"
  # "3" == t, QLatin1String("3") != t
  "[^A-Za-z0-9_]${cod}[ \t]*[!=]=|${qt}${cod}[ \t]*\\)[ \t]*[!=]="
  # t.toLongLong() == 6, t.toInt() != 0 (a text that is no number reads as 0 too),
  # t.toLongLong() > 200, and reversed
  "${lido}[^()]*\\)[ \t]*${op}[ \t]*-?[0-9]+${fim}"
  "[^A-Za-z0-9_.]-?[0-9]+[ \t]*${op}[ \t]*[A-Za-z_][A-Za-z0-9_:>.()-]*\\.${lido}"
  # a label's value read as a whole number compared with a code: inteiro(LBLX->text()) == 3,
  # v.inteiro() != 3, numero(t) == 2 (an optional's value_or too), inteiroOuZero(t) < 300, and
  # reversed
  "[^A-Za-z0-9_]${regra}\\(([^()]|\\([^()]*\\))*\\)(\\.value_or\\([^()]*\\))?[ \t]*${op}[ \t]*${n}${fim}"
  "[^A-Za-z0-9_.]${n}[ \t]*${op}[ \t]*[A-Za-z_:]*${regra}\\("
  # a family of codes by its first or last digits: t.startsWith("22"), endsWith(u"1")
  "(startsWith|endsWith)\\([ \t]*(${qt})?${cod}"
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

# A switch over a text read as a number picks by codes: its `case 221:` labels are refused (a switch
# over a key code, a count or a procedure's answer is none).
set(escolha_lida "(^|[^A-Za-z0-9_])switch[ \t]*\\(.*(${lido}|[^A-Za-z0-9_]${regra}\\()")
set(rotulo "(^|[^A-Za-z0-9_])case[ \t]+\\(?[ \t]*${n}[ \t]*\\)?[ \t]*:($|[^:])")

# The `case` labels with a bare code of the file's switches over a text read as a number, appended
# to the variable named by SAIDA as "\n  <file>:<n>: <line>". The braces are counted with the
# literals and comments left out; each switch open around a line is held with the depth of braces
# it stands at, innermost last, and a label belongs to the innermost.
function(rotulos_lidos arquivo saida)
  talvexo_linhas_de("${arquivo}" linhas)
  set(achados "")
  set(numero 0)
  set(profundidade 0)
  set(em_comentario FALSE)
  set(bases "")    # the depth each open switch stands at
  set(lidas "")    # whether it is over a text read as a number (1) or not (0)
  set(abertas "")  # whether its body's braces are open yet (1) or not (0)
  foreach(linha IN LISTS linhas)
    math(EXPR numero "${numero} + 1")
    talvexo_linha_real("${linha}" linha)
    talvexo_codigo_sem_literais("${linha}" codigo em_comentario)
    if(codigo MATCHES "(^|[^A-Za-z0-9_])switch[ \t]*\\(")
      list(APPEND bases ${profundidade})
      list(APPEND abertas 0)
      if(codigo MATCHES "${escolha_lida}")
        list(APPEND lidas 1)
      else()
        list(APPEND lidas 0)
      endif()
    endif()
    list(LENGTH lidas abertos)
    if(abertos GREATER 0 AND codigo MATCHES "${rotulo}")
      list(GET lidas -1 lida)
      if(lida EQUAL 1)
        string(STRIP "${linha}" texto)
        string(APPEND achados "\n  ${arquivo}:${numero}: ${texto}")
      endif()
    endif()
    talvexo_contar("${codigo}" "{" a)
    talvexo_contar("${codigo}" "}" f)
    math(EXPR profundidade "${profundidade} + ${a} - ${f}")
    # the switches whose body has closed are done, the innermost first
    list(LENGTH bases abertos)
    while(abertos GREATER 0)
      list(GET bases -1 base)
      list(GET abertas -1 aberta)
      if(aberta EQUAL 0 AND (a GREATER 0 OR profundidade GREATER base))
        list(POP_BACK abertas)
        list(APPEND abertas 1)
        set(aberta 1)
      endif()
      if(aberta EQUAL 1 AND profundidade LESS_EQUAL base)
        list(POP_BACK bases)
        list(POP_BACK abertas)
        list(POP_BACK lidas)
        math(EXPR abertos "${abertos} - 1")
      else()
        break()
      endif()
    endwhile()
  endforeach()
  set(${saida} "${achados}" PARENT_SCOPE)
endfunction()

file(STRINGS "${LISTA}" telas)
talvexo_achados_no_codigo("${telas}" "${regras}" achados SO_COM_DIGITOS)
foreach(tela IN LISTS telas)
  if(EXISTS "${tela}")
    file(STRINGS "${tela}" escolhas REGEX "switch" ENCODING UTF-8)
    if(escolhas)
      rotulos_lidos("${tela}" deste)
      string(APPEND achados "${deste}")
    endif()
  endif()
endforeach()
if(achados)
  message(FATAL_ERROR "a screen compares and writes codes by their names (codigos.h), never as bare numbers:"
                      "${achados}")
endif()
file(TOUCH "${CARIMBO}")
