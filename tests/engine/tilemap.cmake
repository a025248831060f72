tolvane_test(engine_tilemap_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/tilemap_test.cpp LIBS engine_tilemap)
