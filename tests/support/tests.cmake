add_library(tolvane_test_main STATIC ${CMAKE_CURRENT_LIST_DIR}/test_main.cpp)
target_link_libraries(tolvane_test_main PUBLIC GTest::gtest engine_base)
# Shared fixtures (LogCapture.h, TestJvm.h) are found from every test program.
target_include_directories(tolvane_test_main PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(tolvane_test_main PRIVATE TOLVANE_ASSETS_FOLDER="${TOLVANE_ASSETS_DIR}"
  TOLVANE_GENERATED_FOLDER="${TOLVANE_GENERATED_ASSETS}")
tolvane_warnings(tolvane_test_main)

# The tests' JVM (tests/support/TestJvm.h); link it with JNI::JVM to programs that cross the JNI wall.
add_library(tolvane_test_jvm STATIC ${CMAKE_CURRENT_LIST_DIR}/TestJvm.cpp)
target_include_directories(tolvane_test_jvm PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tolvane_test_jvm PUBLIC engine_services JNI::JVM)
tolvane_warnings(tolvane_test_jvm)

# The game's test worlds (tests/support): a fresh save folder (SaveDir.h), a running world with the sample
# assets (AppWorld.h) and a level controller on fixture or text boards (BoardWorld.h). Benchmarks use them too.
add_library(tolvane_test_world STATIC
  ${CMAKE_CURRENT_LIST_DIR}/SaveDir.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppWorld.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoardWorld.cpp)
target_include_directories(tolvane_test_world PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tolvane_test_world PUBLIC game_static GTest::gtest)
target_compile_definitions(tolvane_test_world PRIVATE TOLVANE_ASSETS_FOLDER="${TOLVANE_ASSETS_DIR}")

# tolvane_board_test(name SOURCES ... [GENERATED]): a test program on the board world, with the board fixture maps
# (tests/board/fixtures) as TOLVANE_BOARD_FIXTURES; GENERATED for one that also reads the generated sample levels.
function(tolvane_board_test name)
  cmake_parse_arguments(T "GENERATED" "" "SOURCES" ${ARGN})
  tolvane_test(${name} SOURCES ${T_SOURCES} LIBS tolvane_test_world)
  target_compile_definitions(${name} PRIVATE TOLVANE_BOARD_FIXTURES="${CMAKE_SOURCE_DIR}/tests/board/fixtures")
  if(T_GENERATED)
    add_dependencies(${name} levels_generated)
  endif()
endfunction()
tolvane_warnings(tolvane_test_world)

# The test worlds' own set-up.
tolvane_test(support_world_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/board_world_test.cpp LIBS tolvane_test_world)
target_compile_definitions(support_world_tests PRIVATE TOLVANE_ASSETS_FOLDER="${TOLVANE_ASSETS_DIR}")
