# The loading scene and the title scene on the stand-in's virtual clock, with the app tests' recording SDK class
# in a real JVM for the bridge calls they make.
tolvane_jvm_test(scenes_loading_tests
  JAVA ${PROJECT_SOURCE_DIR}/tests/app/java/com/tolvane/TolvaneSdk.java
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/loading_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/title_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/app/JavaVm.cpp
  LIBS tolvane_test_world)
target_include_directories(scenes_loading_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/app)
