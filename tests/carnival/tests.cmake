# The carnival event, one fragment a concern (map: the event map scene; boxes: its reward boxes; game: the event
# level controller; win: the event win popup; exit: the exit confirmation and the invitation).
# tolvane_carnival_test(name SOURCES ...): a test program of the event on the carnival world (CarnivalWorld.h): the
# economy world with the recording SDK class in a real JVM, the generated levels and event maps.
function(tolvane_carnival_test name)
  cmake_parse_arguments(T "" "" "SOURCES" ${ARGN})
  tolvane_economy_test(${name} SOURCES ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/popups/meta ${PROJECT_SOURCE_DIR}/tests/carnival)
endfunction()

foreach(area map boxes game win exit)
  include(${CMAKE_CURRENT_LIST_DIR}/${area}.cmake OPTIONAL)
endforeach()
