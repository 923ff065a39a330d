# Builds one probe and judges the result. ALVO is the probe's target, ARVORE the build tree,
# PASTA the probe's folder in it.
# Without ESPERADOS the probe must build. With ESPERADOS (a list of texts, separated by "|") it must
# fail, and the build's output must hold every text: the probe failed because of the rule it
# breaks, for each of its files, and not because of some other fault. The build keeps going after
# a failing file, so that a probe of several files shows each file's failure.
if(GERADOR MATCHES "Ninja")
  set(seguir -- -k 0)
elseif(GERADOR MATCHES "Makefiles")
  set(seguir -- -k)
else()
  set(seguir "")
endif()
# the probe compiles afresh every time: an object built while a guard was off would otherwise
# stay up to date once the guard is back (the build does not know the stopping headers)
string(FIND "${PASTA}" "${ARVORE}/" dentro)
if(NOT IS_DIRECTORY "${PASTA}" OR NOT dentro EQUAL 0)
  message(FATAL_ERROR "the probe ${ALVO} needs its folder (PASTA) inside the build tree (ARVORE)")
endif()
file(GLOB_RECURSE construidos "${PASTA}/*.o" "${PASTA}/*.a")
if(construidos)
  file(REMOVE ${construidos})
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} --build "${ARVORE}" --target "${ALVO}" ${seguir}
  RESULT_VARIABLE resultado
  OUTPUT_VARIABLE saida
  ERROR_VARIABLE saida)
if(NOT ESPERADOS)
  if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "the valid probe ${ALVO} did not build:\n${saida}")
  endif()
  return()
endif()
if(resultado EQUAL 0)
  message(FATAL_ERROR "the probe ${ALVO} built: its guard no longer stops the build")
endif()
string(REPLACE "|" ";" esperados "${ESPERADOS}")
foreach(esperado ${esperados})
  string(FIND "${saida}" "${esperado}" onde)
  if(onde EQUAL -1)
    message(FATAL_ERROR "the probe ${ALVO} failed, but not with \"${esperado}\": a guard is gone and "
                        "something else stopped the build:\n${saida}")
  endif()
endforeach()
message(STATUS "${ALVO} stopped by its guard")
