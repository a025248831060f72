# The map's timers, automatic popups, back key and task reward animation: their rules in tables, and the map on the
# virtual clock (with the map tests' asset folder searched before the sample assets).
tolvane_test(scenes_map_timers_rules_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/map_timers_rules_test.cpp LIBS game_static)
tolvane_test(scenes_map_timers_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/map_timers_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/map_task_reward_test.cpp
  LIBS tolvane_test_world)
target_compile_definitions(scenes_map_timers_tests PRIVATE TOLVANE_MAP_TEST_ASSETS="${CMAKE_CURRENT_LIST_DIR}/map_assets")
