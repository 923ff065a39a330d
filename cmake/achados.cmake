# The lines of the listed files that match a rule (sem_subida.cmake): every file named in the
# file LISTA (one a line) is read, and each of its lines matching REGEX is appended to the
# variable named by SAIDA as "\n  <file>: <line>".
function(talvexo_achados lista regex saida)
  file(STRINGS "${lista}" arquivos)
  set(achados "")
  foreach(arquivo ${arquivos})
    if(EXISTS "${arquivo}")
      file(STRINGS "${arquivo}" linhas REGEX "${regex}")
      foreach(linha ${linhas})
        string(APPEND achados "\n  ${arquivo}: ${linha}")
      endforeach()
    endif()
  endforeach()
  set(${saida} "${achados}" PARENT_SCOPE)
endfunction()

# The lines of a file as a list, one element a line (empty ones too), read as bytes: the
# characters a list would take for its own (";" and the brackets) stand as control characters in
# the elements, and talvexo_linha_real gives a line back as the file has it.
string(ASCII 1 TALVEXO_PONTO_E_VIRGULA)
string(ASCII 2 TALVEXO_ABRE_COLCHETE)
string(ASCII 3 TALVEXO_FECHA_COLCHETE)
function(talvexo_linhas_de arquivo_lido var_linhas)
  file(READ "${arquivo_lido}" texto)
  string(REPLACE ";" "${TALVEXO_PONTO_E_VIRGULA}" texto "${texto}")
  string(REPLACE "[" "${TALVEXO_ABRE_COLCHETE}" texto "${texto}")
  string(REPLACE "]" "${TALVEXO_FECHA_COLCHETE}" texto "${texto}")
  string(REPLACE "\r" "" texto "${texto}")
  string(REGEX REPLACE "\n$" "" texto "${texto}")
  string(REPLACE "\n" ";" texto "${texto}")
  set(${var_linhas} "${texto}" PARENT_SCOPE)
endfunction()
function(talvexo_linha_real texto_da_linha var_linha)
  string(REPLACE "${TALVEXO_PONTO_E_VIRGULA}" ";" l "${texto_da_linha}")
  string(REPLACE "${TALVEXO_ABRE_COLCHETE}" "[" l "${l}")
  string(REPLACE "${TALVEXO_FECHA_COLCHETE}" "]" l "${l}")
  set(${var_linha} "${l}" PARENT_SCOPE)
endfunction()

# The code of a line, what a comment says left out: the text after "//", a "/* … */" within the
# line, and the lines of a comment over several lines (the variable named by `em_comentario`,
# FALSE at a file's start, carries it from line to line). String literals are kept: "//" in one ends
# the code there.
function(talvexo_codigo_da_linha texto_da_linha var_codigo var_comentario)
  set(c "${texto_da_linha}")
  if(${var_comentario})
    string(FIND "${c}" "*/" fecha)
    if(fecha EQUAL -1)
      set(${var_codigo} "" PARENT_SCOPE)
      return()
    endif()
    math(EXPR fecha "${fecha} + 2")
    string(SUBSTRING "${c}" ${fecha} -1 c)
    set(${var_comentario} FALSE PARENT_SCOPE)
  endif()
  string(REGEX REPLACE "//.*$" "" c "${c}")
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " c "${c}")
  string(FIND "${c}" "/*" abre)
  if(NOT abre EQUAL -1)
    string(SUBSTRING "${c}" 0 ${abre} c)
    set(${var_comentario} TRUE PARENT_SCOPE)
  endif()
  set(${var_codigo} "${c}" PARENT_SCOPE)
endfunction()

# The same for rules about code: each line of the files (a list) that matches one of the REGRAS (a
# list of regexes) once, with its number, as "\n  <file>:<n>: <line>", comments left out. A line
# whose code holds no digit is not looked at when SO_COM_DIGITOS is given (its comment marks are
# still followed: the end of a comment on a line without a digit ends it).
function(talvexo_achados_no_codigo arquivos regras saida)
  cmake_parse_arguments(A "SO_COM_DIGITOS" "" "" ${ARGN})
  set(achados "")
  foreach(arquivo IN LISTS arquivos)
    if(NOT EXISTS "${arquivo}")
      continue()
    endif()
    talvexo_linhas_de("${arquivo}" linhas)
    set(numero 0)
    set(em_comentario FALSE)
    foreach(linha IN LISTS linhas)
      math(EXPR numero "${numero} + 1")
      # a line without a comment's marks, nor a digit when only those count, holds no finding and
      # opens or closes no comment: it is not read further
      if(NOT linha MATCHES "[*/]" AND A_SO_COM_DIGITOS AND NOT linha MATCHES "[0-9]")
        continue()
      endif()
      if(NOT linha MATCHES "[*/]" AND em_comentario)
        continue()
      endif()
      talvexo_linha_real("${linha}" linha)
      talvexo_codigo_da_linha("${linha}" codigo em_comentario)
      if(A_SO_COM_DIGITOS AND NOT codigo MATCHES "[0-9]")
        continue()
      endif()
      foreach(regra IN LISTS regras)
        if(codigo MATCHES "${regra}")
          string(STRIP "${linha}" texto)
          string(APPEND achados "\n  ${arquivo}:${numero}: ${texto}")
          break()
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(${saida} "${achados}" PARENT_SCOPE)
endfunction()

# What names a recordset in a screen's code or a header it reaches: the type itself, the shared
# recordsets of the globals (G_CONSULTA, G_CONSULTA2…) and a reading statement run on a connection
# (G_CONEXAO.consultar(…), .percorrer(…)), whose answer is a recordset even where `auto` hides it.
set(TALVEXO_REGRA_RECORDSET
  "(^|[^A-Za-z0-9_])(Recordset|G_CONSULTA[0-9]*)([^A-Za-z0-9_]|$)|(\\.|->)[ \t]*(consultar|percorrer)[ \t]*\\(")

# The code of a line as talvexo_codigo_da_linha gives it, its string and character literals
# emptied first ("" and ''): a brace, a parenthesis or a "//" in a text is no code. For the checks
# that count braces.
function(talvexo_codigo_sem_literais texto_da_linha var_codigo var_comentario)
  string(REGEX REPLACE "\"([^\"\\\\]|\\\\.)*\"" "\"\"" c "${texto_da_linha}")
  string(REGEX REPLACE "'([^'\\\\]|\\\\.)'" "''" c "${c}")
  set(comentario ${${var_comentario}})
  talvexo_codigo_da_linha("${c}" c comentario)
  set(${var_codigo} "${c}" PARENT_SCOPE)
  set(${var_comentario} ${comentario} PARENT_SCOPE)
endfunction()

# How many times the character (a regex of one character) stands in the text.
function(talvexo_contar texto caractere saida)
  string(REGEX MATCHALL "${caractere}" achados "${texto}")
  list(LENGTH achados n)
  set(${saida} ${n} PARENT_SCOPE)
endfunction()
