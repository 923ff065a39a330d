# Run by the build of an area whose screens read no rows themselves (talvexo_area's
# TELAS_SEM_RECORDSET): no screen file of the area includes the recordset header or names a
# recordset (the type, the globals' shared recordsets G_CONSULTA…, a reading statement run on a
# connection such as G_CONEXAO.consultar(…) behind platform/globais.h); its rows come from a
# reader of the area's procedures, which answers them as structs or cells. LISTA names a file
# listing the screen files, one a line; CARIMBO is touched when the check passes. Comments are not
# read.
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/achados.cmake)
file(STRINGS "${LISTA}" telas)
talvexo_achados_no_codigo("${telas}"
  "(^[ \t]*#[ \t]*include[ \t]*[\"<]platform/db\\.h[\">])|${TALVEXO_REGRA_RECORDSET}" achados)
if(achados)
  message(FATAL_ERROR "a screen reads no recordset: its rows come from a reader of the area's procedures:${achados}")
endif()
file(TOUCH "${CARIMBO}")
