# Tests of the scenes folder, one program per area (each listed in its own fragment below).
tolvane_test(scenes_debug_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/debug_scene_test.cpp LIBS tolvane_test_world)

foreach(area curtain loading map buttons timers)
  include(${CMAKE_CURRENT_LIST_DIR}/${area}.cmake OPTIONAL)
endforeach()
