# Run by the build of each area: no source or header of the area reaches another folder through
# "../" in an include (an area's headers are reached as "<area>/<header>.h", by the areas that
# declare it). LISTA names a file listing the area's files, one a line; CARIMBO is touched when
# the check passes.
include(${CMAKE_CURRENT_LIST_DIR}/achados.cmake)
talvexo_achados("${LISTA}" "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./" achados)
if(achados)
  message(FATAL_ERROR "an include through \"../\" reaches past the area's declared edges:${achados}")
endif()
file(TOUCH "${CARIMBO}")
