# tolvane_economy_test(name SOURCES ...): a test program of the shop's and the rewards' popups on the economy world
# (EconomyWorld.h), with the recording SDK class in a real JVM and the generated levels.
function(tolvane_economy_test name)
  cmake_parse_arguments(T "" "" "SOURCES" ${ARGN})
  tolvane_sdk_test(${name} SOURCES ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/popups/level)
  add_dependencies(${name} levels_generated)
endfunction()

# The openers of the shop's and the rewards' popups on a bare map and level scene.
tolvane_economy_test(meta_openers_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/openers_test.cpp)

# The coin flight's rule.
tolvane_test(meta_coin_flight_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/coin_flight_test.cpp LIBS game_static)
