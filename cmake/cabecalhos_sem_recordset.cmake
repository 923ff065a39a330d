# Run by the build of an area whose screens are handed no recordset (talvexo_area's
# CABECALHOS_SEM_RECORDSET): no header that a screen file of the area includes, directly or
# through another header, names a recordset (the type, the globals' shared recordsets, a reading
# statement run on a connection: achados.cmake's TALVEXO_REGRA_RECORDSET). A reader a screen calls
# answers a struct (or the cells of a grid's rows); a reader that answers a recordset to other
# procedures is declared where no screen reaches it (its .cpp, or a header only procedures include). The platform's own
# headers are the platform's (platform/db.h itself is refused in a screen by TELAS_SEM_RECORDSET)
# and are not read.
#
# An include "x/y.h" is found as the compiler finds it: beside the file that includes it, then in
# the areas' include roots (RAIZES, where "<area>/…" reaches the area's folder). LISTA names a file
# listing the screen files, one a line; CARIMBO is touched when the check passes; DEPFILE is
# written with every file read, so that the check runs again when one of them changes.
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/achados.cmake)

file(REAL_PATH "${RAIZES}/platform/platform" plataforma)
file(STRINGS "${LISTA}" telas)
set(telas_reais "")
foreach(tela IN LISTS telas)
  file(REAL_PATH "${tela}" real)
  list(APPEND telas_reais "${real}")
endforeach()

# Every file the screens reach, the screens first; for each header, the file that includes it and
# the screen it was reached from.
set(pendentes ${telas_reais})
set(lidos "")
set(cabecalhos "")
foreach(tela IN LISTS telas_reais)
  string(MD5 chave "${tela}")
  set(tela_de_${chave} "${tela}")
endforeach()
while(pendentes)
  list(POP_FRONT pendentes arquivo)
  if(arquivo IN_LIST lidos)
    continue()
  endif()
  list(APPEND lidos "${arquivo}")
  string(MD5 chave "${arquivo}")
  set(tela "${tela_de_${chave}}")
  get_filename_component(pasta "${arquivo}" DIRECTORY)
  file(STRINGS "${arquivo}" inclusoes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"" ENCODING UTF-8)
  foreach(inclusao IN LISTS inclusoes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" caminho "${inclusao}")
    string(REGEX REPLACE "/.*$" "" primeira "${caminho}")
    if(EXISTS "${pasta}/${caminho}")
      file(REAL_PATH "${pasta}/${caminho}" incluido)
    elseif(EXISTS "${RAIZES}/${primeira}/${caminho}")
      file(REAL_PATH "${RAIZES}/${primeira}/${caminho}" incluido)
    else()
      continue()  # not one of the program's headers (a generated one)
    endif()
    string(FIND "${incluido}" "${plataforma}/" na_plataforma)
    if(na_plataforma EQUAL 0 OR incluido IN_LIST lidos OR incluido IN_LIST pendentes)
      continue()
    endif()
    list(APPEND pendentes "${incluido}")
    string(MD5 chave "${incluido}")
    set(tela_de_${chave} "${tela}")
    set(incluido_por_${chave} "${arquivo}")
    if(NOT incluido IN_LIST telas_reais)
      list(APPEND cabecalhos "${incluido}")
    endif()
  endforeach()
endwhile()

set(dependencias "")
foreach(arquivo IN LISTS lidos)
  string(REPLACE " " "\\ " arquivo "${arquivo}")
  string(APPEND dependencias " \\\n  ${arquivo}")
endforeach()
file(WRITE "${DEPFILE}" "${CARIMBO}:${dependencias}\n")

set(achados "")
foreach(cabecalho IN LISTS cabecalhos)
  talvexo_achados_no_codigo("${cabecalho}" "${TALVEXO_REGRA_RECORDSET}" deste)
  if(deste)
    string(MD5 chave "${cabecalho}")
    if(incluido_por_${chave} STREQUAL tela_de_${chave})
      string(APPEND achados "${deste}\n    (included by ${tela_de_${chave}})")
    else()
      string(APPEND achados "${deste}\n    (included by ${incluido_por_${chave}}, from ${tela_de_${chave}})")
    endif()
  endif()
endforeach()
if(achados)
  message(FATAL_ERROR "a header a screen includes names no recordset: its readers answer structs:${achados}")
endif()
file(TOUCH "${CARIMBO}")
