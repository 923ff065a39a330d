# Run by the build of each area: no source or header of the area updates or deletes rows of a record
# table that has an owner (cmake/donos_de_registros.cmake) unless it is that owner. The statement
# is refused in its plain forms, the table named in it ("UPDATE os_arquivo_posicao …",
# "DELETE FROM `OS_DISPONIVEL` …", in any case) or handed to the owners' update
# (ATUALIZAR_REGISTROS("os_disponivel", …)); comments are not read. The other forms (a table given
# by a variable) are found by the scan of the record writers (tests/registros). LISTA names a file
# listing the area's files, one a line; CARIMBO is touched when the check passes.
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/achados.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/donos_de_registros.cmake)
get_filename_component(raiz "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
file(STRINGS "${LISTA}" arquivos)

# a name matched in any case: each letter as [xX]
function(sem_caixa texto saida)
  set(r "")
  string(LENGTH "${texto}" n)
  math(EXPR ultimo "${n} - 1")
  foreach(i RANGE ${ultimo})
    string(SUBSTRING "${texto}" ${i} 1 c)
    string(TOLOWER "${c}" minuscula)
    string(TOUPPER "${c}" maiuscula)
    if(minuscula STREQUAL maiuscula)
      string(APPEND r "${c}")
    else()
      string(APPEND r "[${maiuscula}${minuscula}]")
    endif()
  endforeach()
  set(${saida} "${r}" PARENT_SCOPE)
endfunction()

sem_caixa("UPDATE" update)
sem_caixa("DELETE" delete)
sem_caixa("FROM" from)
set(achados "")
foreach(entrada ${TALVEXO_DONOS_DE_REGISTROS})
  string(REPLACE "=" ";" partes "${entrada}")
  list(GET partes 0 tabela)
  list(GET partes 1 dono)
  sem_caixa("${tabela}" nome)
  set(forma "[`\"]?${nome}[`\"]?([^A-Za-z0-9_]|$)")
  set(regras
    "(^|[^A-Za-z0-9_])${update}[ \t]+${forma}"
    "(^|[^A-Za-z0-9_])${delete}[ \t]+${from}[ \t]+${forma}"
    "ATUALIZAR_REGISTROS[ \t]*\\([ \t]*(QStringLiteral\\(|QLatin1String\\()?\"${nome}\"")
  set(fora "")
  foreach(arquivo ${arquivos})
    if(NOT arquivo STREQUAL "${raiz}/${dono}")
      list(APPEND fora "${arquivo}")
    endif()
  endforeach()
  talvexo_achados_no_codigo("${fora}" "${regras}" deste)
  if(deste)
    string(APPEND achados "\n ${tabela} (its owner: ${dono}):${deste}")
  endif()
endforeach()
if(achados)
  message(FATAL_ERROR "a record table with an owner is updated and deleted by its owner alone: call the owner's writer:${achados}")
endif()
file(TOUCH "${CARIMBO}")
