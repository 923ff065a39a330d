# The areas of the program and the edges between them, enforced by the build.
#
# Each area is a static library whose headers are reachable as "<area>/<header>.h" only by the
# areas that declare it (USA); an include across an undeclared edge finds no file. Inside an
# area, the procedure modules (PROCEDIMENTOS) are compiled with TALVEXO_PROCEDIMENTO, which makes
# the screen runtime (platform/ui.h, and with it every screen's header) refuse to compile there.
#
# An include through "../" is refused by the build of the area (cmake/sem_subida.cmake), so the
# edges cannot be walked around. A statement that updates or deletes rows of a record table that has
# an owner (cmake/donos_de_registros.cmake), wherever the table stands in it, is refused in every
# area's files but the owner's (talvexo_escritas_nos_donos, tools/leitura_sql).
#
# The checks an area switches on over its screen files (a source under TELAS, or the header of the
# same name), each stopping the build of the area before it compiles:
# - TELAS_SEM_RECORDSET: a screen file that includes the recordset header or names a recordset
#   (the type, the globals' shared recordsets, a reading statement run on a connection)
#   (cmake/telas_sem_recordset.cmake);
# - CABECALHOS_SEM_RECORDSET: a header a screen file includes (directly or through another
#   header; the platform's own headers aside) that names a recordset so: the readers a screen
#   calls answer structs (cmake/cabecalhos_sem_recordset.cmake);
# - TELAS_SEM_CODIGOS: a screen file that compares a control's text (or a value read from it)
#   with a bare numeric code (equal, unequal, a range test, a `case` of a switch over it, its first
#   or last digits) or writes one into a control (cmake/telas_sem_codigos.cmake);
# - TELAS_SEM_LACOS_DE_CELULAS: a screen file that writes or reads grid cells in a loop of its own
#   (for, while, do, std::for_each, directly or through a lambda of the file) instead of the shared
#   writers and readers (cmake/telas_sem_lacos_de_celulas.cmake).
#
# Only the platform layer may reach Qt SQL, message boxes and the other modal Qt dialogs (input,
# file and progress), processes, printing, the spreadsheet writer and the barcode library: every other target sees, ahead of the real headers, a header
# of the same name that stops the build.

set(TALVEXO_RAIZES ${CMAKE_BINARY_DIR}/raizes)
set(TALVEXO_RAIZ_FONTES ${CMAKE_CURRENT_LIST_DIR}/..)
cmake_path(ABSOLUTE_PATH TALVEXO_RAIZ_FONTES NORMALIZE OUTPUT_VARIABLE TALVEXO_RAIZ_FONTES_ABSOLUTA)
string(REGEX REPLACE "/$" "" TALVEXO_RAIZ_FONTES_ABSOLUTA "${TALVEXO_RAIZ_FONTES_ABSOLUTA}")
set(TALVEXO_RAIZ_FONTES_SRC ${TALVEXO_RAIZ_FONTES_ABSOLUTA})
cmake_path(APPEND TALVEXO_RAIZ_FONTES_SRC src)
set(TALVEXO_VENENO ${CMAKE_BINARY_DIR}/somente_plataforma)
# the modules' umbrella headers share their names with the folders above: a folder of their own
set(TALVEXO_VENENO_MODULOS ${CMAKE_BINARY_DIR}/somente_plataforma_modulos)

function(talvexo_veneno)
  # written afresh at every configure: a name taken off the list is no longer stopped
  file(REMOVE_RECURSE ${TALVEXO_VENENO} ${TALVEXO_VENENO_MODULOS})
  set(nomes
    QMessageBox qmessagebox.h QtWidgets/QMessageBox QtWidgets/qmessagebox.h
    QProcess qprocess.h QProcessEnvironment QtCore/QProcess QtCore/qprocess.h QtCore/QProcessEnvironment
    QPainter qpainter.h QtGui/QPainter QtGui/qpainter.h
    QInputDialog qinputdialog.h QtWidgets/QInputDialog QtWidgets/qinputdialog.h
    QFileDialog qfiledialog.h QtWidgets/QFileDialog QtWidgets/qfiledialog.h
    QProgressDialog qprogressdialog.h QtWidgets/QProgressDialog QtWidgets/qprogressdialog.h
    QtSql/QtSql QtPrintSupport/QtPrintSupport QtWidgets/QtWidgets QtGui/QtGui QtCore/QtCore
    xlsxwriter.h xlsxwriter/workbook.h zint.h)
  foreach(classe Database Query Record Field Error Driver Index QueryModel TableModel RelationalTableModel
                 RelationalDelegate Result DriverPlugin)
    list(APPEND nomes QSql${classe} QtSql/QSql${classe})
    string(TOLOWER "qsql${classe}.h" minusc)
    list(APPEND nomes ${minusc} QtSql/${minusc})
  endforeach()
  foreach(classe Printer PrinterInfo PrintDialog PrintPreviewDialog PrintPreviewWidget PageSetupDialog
                 AbstractPrintDialog)
    list(APPEND nomes Q${classe} QtPrintSupport/Q${classe})
    string(TOLOWER "q${classe}.h" minusc)
    list(APPEND nomes ${minusc} QtPrintSupport/${minusc})
  endforeach()
  foreach(nome ${nomes})
    file(WRITE ${TALVEXO_VENENO}/${nome}
      "#error \"only the platform layer (src/platform) may include <${nome}>\"\n")
  endforeach()
  foreach(nome QtSql QtPrintSupport QtWidgets QtGui QtCore)
    file(WRITE ${TALVEXO_VENENO_MODULOS}/${nome}
      "#error \"only the platform layer (src/platform) may include <${nome}>\"\n")
  endforeach()
endfunction()
talvexo_veneno()

# talvexo_area(<area> [USA <areas…>] [TELAS <sources…>] [PROCEDIMENTOS <sources…>] [PLATAFORMA]
#               [TELAS_SEM_RECORDSET] [CABECALHOS_SEM_RECORDSET] [TELAS_SEM_CODIGOS]
#               [TELAS_SEM_LACOS_DE_CELULAS])
function(talvexo_area area)
  cmake_parse_arguments(A
    "PLATAFORMA;TELAS_SEM_RECORDSET;CABECALHOS_SEM_RECORDSET;TELAS_SEM_CODIGOS;TELAS_SEM_LACOS_DE_CELULAS"
    "" "USA;TELAS;PROCEDIMENTOS;LIGA" ${ARGN})
  set(raiz ${TALVEXO_RAIZES}/${area})
  file(MAKE_DIRECTORY ${raiz})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${raiz}/${area} SYMBOLIC)
  add_library(talvexo_${area} STATIC ${A_TELAS} ${A_PROCEDIMENTOS})
  target_include_directories(talvexo_${area} PUBLIC ${raiz})
  foreach(usa ${A_USA})
    target_link_libraries(talvexo_${area} PUBLIC talvexo_${usa})
  endforeach()
  if(A_LIGA)
    target_link_libraries(talvexo_${area} ${A_LIGA})
  endif()
  if(A_PROCEDIMENTOS)
    set_source_files_properties(${A_PROCEDIMENTOS} PROPERTIES COMPILE_DEFINITIONS TALVEXO_PROCEDIMENTO)
  endif()
  if(NOT A_PLATAFORMA)
    talvexo_fora_da_plataforma(talvexo_${area})
  endif()
  talvexo_sem_subida(talvexo_${area})
  talvexo_escritas_nos_donos(talvexo_${area})
  if(A_TELAS_SEM_RECORDSET OR A_CABECALHOS_SEM_RECORDSET OR A_TELAS_SEM_CODIGOS OR A_TELAS_SEM_LACOS_DE_CELULAS)
    talvexo_lista_de_telas(talvexo_${area} ${A_TELAS})
  endif()
  if(A_TELAS_SEM_RECORDSET)
    talvexo_verificar_telas(talvexo_${area} telas_sem_recordset "for recordsets")
  endif()
  if(A_CABECALHOS_SEM_RECORDSET)
    talvexo_verificar_telas(talvexo_${area} cabecalhos_sem_recordset "for recordsets in the headers they include"
      SEGUE_INCLUDES)
  endif()
  if(A_TELAS_SEM_CODIGOS)
    talvexo_verificar_telas(talvexo_${area} telas_sem_codigos "for bare codes")
  endif()
  if(A_TELAS_SEM_LACOS_DE_CELULAS)
    talvexo_verificar_telas(talvexo_${area} telas_sem_lacos_de_celulas "for loops that write grid cells")
  endif()
  # the program's areas (the guards' probes, tiny areas built by their tests, go without)
  cmake_path(IS_PREFIX TALVEXO_RAIZ_FONTES_SRC "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE do_programa)
  if(do_programa)
    talvexo_cabecalhos_comuns(talvexo_${area} FONTES)
  endif()
endfunction()

# The area's sources and headers are checked for includes through "../" before it compiles.
function(talvexo_sem_subida alvo)
  file(GLOB_RECURSE cabecalhos CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  get_target_property(fontes ${alvo} SOURCES)
  set(arquivos "")
  foreach(f ${fontes} ${cabecalhos})
    get_filename_component(absoluto ${f} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND arquivos ${absoluto})
  endforeach()
  list(JOIN arquivos "\n" texto)
  set(lista ${CMAKE_CURRENT_BINARY_DIR}/${alvo}_arquivos.txt)
  file(WRITE ${lista} "${texto}\n")
  set(carimbo ${CMAKE_CURRENT_BINARY_DIR}/${alvo}_sem_subida.carimbo)
  add_custom_command(OUTPUT ${carimbo}
    COMMAND ${CMAKE_COMMAND} -DLISTA=${lista} -DCARIMBO=${carimbo} -P ${TALVEXO_RAIZ_FONTES}/cmake/sem_subida.cmake
    DEPENDS ${arquivos} ${TALVEXO_RAIZ_FONTES}/cmake/sem_subida.cmake ${TALVEXO_RAIZ_FONTES}/cmake/achados.cmake
    COMMENT "Checking the includes of ${alvo}")
  add_custom_target(${alvo}_sem_subida DEPENDS ${carimbo})
  add_dependencies(${alvo} ${alvo}_sem_subida)
endfunction()

# The area's sources and headers are checked, before it compiles, for a statement that updates or
# deletes rows of a record table that has an owner elsewhere than in the owner (the owners in
# cmake/donos_de_registros.cmake). The check is a tool built first (tools/leitura_sql: the one reading
# of the sources' SQL, which the scan of the record writers in tests/registros reads with too); it
# prints each finding with its file, line and text and stops the build. The list of files is the
# one talvexo_sem_subida wrote.
function(talvexo_escritas_nos_donos alvo)
  set(lista ${CMAKE_CURRENT_BINARY_DIR}/${alvo}_arquivos.txt)
  file(STRINGS ${lista} arquivos)
  set(carimbo ${CMAKE_CURRENT_BINARY_DIR}/${alvo}_escritas_nos_donos.carimbo)
  add_custom_command(OUTPUT ${carimbo}
    COMMAND talvexo_escritas_nos_donos ${lista} ${TALVEXO_RAIZ_FONTES_ABSOLUTA}/cmake/donos_de_registros.cmake
            ${TALVEXO_RAIZ_FONTES_ABSOLUTA} ${carimbo}
    DEPENDS ${arquivos} talvexo_escritas_nos_donos ${TALVEXO_RAIZ_FONTES}/cmake/donos_de_registros.cmake
    COMMENT "Checking ${alvo} for writes of record tables outside their owners")
  add_custom_target(${alvo}_escritas_nos_donos DEPENDS ${carimbo})
  add_dependencies(${alvo} ${alvo}_escritas_nos_donos)
endfunction()

# The area's screen files (its TELAS sources and the headers of the same name), one a line in
# <alvo>_telas.txt, for the checks over them.
function(talvexo_lista_de_telas alvo)
  set(arquivos "")
  foreach(f ${ARGN})
    get_filename_component(absoluto ${f} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND arquivos ${absoluto})
    get_filename_component(pasta ${absoluto} DIRECTORY)
    get_filename_component(nome ${absoluto} NAME_WE)
    if(EXISTS ${pasta}/${nome}.h)
      list(APPEND arquivos ${pasta}/${nome}.h)
    endif()
  endforeach()
  list(REMOVE_DUPLICATES arquivos)
  list(JOIN arquivos "\n" texto)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${alvo}_telas.txt "${texto}\n")
  set_property(TARGET ${alvo} PROPERTY TALVEXO_TELAS "${arquivos}")
endfunction()

# One check over the area's screen files (cmake/<regra>.cmake, given the list as LISTA and its
# stamp as CARIMBO) before the area compiles. With SEGUE_INCLUDES the check also reads the headers
# the screens include: it is given the areas' include roots (RAIZES) and writes the files it read
# into a dependency file (DEPFILE), so that a change to any of them runs it again.
function(talvexo_verificar_telas alvo regra o_que)
  cmake_parse_arguments(V "SEGUE_INCLUDES" "" "" ${ARGN})
  get_property(arquivos TARGET ${alvo} PROPERTY TALVEXO_TELAS)
  set(lista ${CMAKE_CURRENT_BINARY_DIR}/${alvo}_telas.txt)
  set(carimbo ${CMAKE_CURRENT_BINARY_DIR}/${alvo}_${regra}.carimbo)
  set(extra "")
  set(dependencias "")
  if(V_SEGUE_INCLUDES)
    set(dependencias ${CMAKE_CURRENT_BINARY_DIR}/${alvo}_${regra}.d)
    set(extra -DRAIZES=${TALVEXO_RAIZES} -DDEPFILE=${dependencias})
    set(dependencias DEPFILE ${dependencias})
  endif()
  add_custom_command(OUTPUT ${carimbo}
    COMMAND ${CMAKE_COMMAND} -DLISTA=${lista} -DCARIMBO=${carimbo} ${extra}
            -P ${TALVEXO_RAIZ_FONTES}/cmake/${regra}.cmake
    DEPENDS ${arquivos} ${TALVEXO_RAIZ_FONTES}/cmake/${regra}.cmake
            ${TALVEXO_RAIZ_FONTES}/cmake/achados.cmake
    ${dependencias}
    COMMENT "Checking the screens of ${alvo} ${o_que}")
  add_custom_target(${alvo}_${regra} DEPENDS ${carimbo})
  add_dependencies(${alvo} ${alvo}_${regra})
endfunction()

# Every target outside the platform layer sees the stopping headers first.
function(talvexo_fora_da_plataforma alvo)
  target_include_directories(${alvo} BEFORE PRIVATE ${TALVEXO_VENENO} ${TALVEXO_VENENO_MODULOS})
endfunction()
