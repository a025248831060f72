# Tests of the scenes folder, one program per area (each listed in its own fragment below).
tolvane_test(scenes_debug_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/debug_scene_test.cpp LIBS tolvane_test_world)
# scenes_sdk_test(name SOURCES ...): a scenes test program on the test world with the app tests' recording SDK
# class (tests/app/java) in a real JVM, for the bridge calls the scenes make.
function(scenes_sdk_test name)
  cmake_parse_arguments(T "" "" "SOURCES" ${ARGN})
  tolvane_jvm_test(${name}
    JAVA ${PROJECT_SOURCE_DIR}/tests/app/java/com/tolvane/TolvaneSdk.java
    SOURCES ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/app/JavaVm.cpp
    LIBS tolvane_test_world)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/app)
endfunction()

foreach(area curtain loading map)
  include(${CMAKE_CURRENT_LIST_DIR}/${area}.cmake OPTIONAL)
endforeach()
