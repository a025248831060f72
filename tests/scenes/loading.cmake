# The loading scene and the title scene on the stand-in's virtual clock, with the app tests' recording SDK class
# in a real JVM for the bridge calls they make.
tolvane_sdk_test(scenes_loading_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/loading_test.cpp ${CMAKE_CURRENT_LIST_DIR}/title_test.cpp)
