# The loading scene and the title scene on the stand-in's virtual clock.
tolvane_test(scenes_loading_tests SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/loading_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/title_test.cpp
  LIBS tolvane_test_world)
