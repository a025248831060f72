# The event map scene: its rules in tables, and its set-up, buttons and ways in on the carnival world.
tolvane_test(carnival_map_rules_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/map_rules_test.cpp LIBS game_static)
tolvane_carnival_test(carnival_map_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/map_screen_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/map_play_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/map_ways_in_test.cpp)
