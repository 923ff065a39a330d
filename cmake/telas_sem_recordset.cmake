# Run by the build of an area whose screens read no rows themselves (talvexo_area's
# TELAS_SEM_RECORDSET): no screen file of the area includes the recordset header or names a
# recordset; its rows come from a reader of the area's procedures, which answers them as structs
# or cells. LISTA names a file listing the screen files, one a line; CARIMBO is touched when the
# check passes.
include(${CMAKE_CURRENT_LIST_DIR}/achados.cmake)
talvexo_achados("${LISTA}"
  "(^[ \t]*#[ \t]*include[ \t]*[\"<]platform/db\\.h[\">])|(^|[^A-Za-z0-9_])Recordset([^A-Za-z0-9_]|$)" achados)
if(achados)
  message(FATAL_ERROR "a screen reads no recordset: its rows come from a reader of the area's procedures:${achados}")
endif()
file(TOUCH "${CARIMBO}")
