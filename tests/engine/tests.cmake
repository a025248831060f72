tolvane_test(engine_base_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/base_test.cpp LIBS engine_base)

foreach(area core services tilemap draw platform)
  include(${CMAKE_CURRENT_LIST_DIR}/${area}.cmake OPTIONAL)
endforeach()
