# Tests of the engine's drawables, widgets, animations and layouts: one executable, one file per module.
set(DRAW_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})
tolvane_test(engine_draw_tests SOURCES
  ${DRAW_TEST_DIR}/draw_picture_test.cpp
  ${DRAW_TEST_DIR}/draw_texture_test.cpp
  ${DRAW_TEST_DIR}/draw_widget_test.cpp
  ${DRAW_TEST_DIR}/draw_timeline_test.cpp
  ${DRAW_TEST_DIR}/draw_layout_test.cpp
  ${DRAW_TEST_DIR}/draw_animation_test.cpp
  LIBS engine_draw)
target_compile_definitions(engine_draw_tests PRIVATE TOLVANE_DRAW_FIXTURES="${DRAW_TEST_DIR}/fixtures/draw/")

if(TOLVANE_FUZZ)
  include(${CMAKE_CURRENT_LIST_DIR}/../fuzz/fuzz.cmake OPTIONAL)
endif()
