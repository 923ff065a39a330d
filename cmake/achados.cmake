# The lines of the listed files that match a rule, shared by the build's source checks
# (sem_subida.cmake, telas_sem_recordset.cmake): every file named in the file LISTA (one a line)
# is read, and each of its lines matching REGEX is appended to the variable named by SAIDA as
# "\n  <file>: <line>".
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
