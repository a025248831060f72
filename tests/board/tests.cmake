# Board folder tests: record and board rules in tables, the level table and sample levels, the controller set-up.

tolvane_test(board_records_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/records_test.cpp LIBS game_static)

# The table reader and the shipped sample levels, read through the engine's files and the map reader's names.
tolvane_test(board_levels_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/level_table_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sample_levels_test.cpp
  LIBS game_static)
target_compile_definitions(board_levels_tests PRIVATE TOLVANE_ASSETS_FOLDER="${TOLVANE_ASSETS_DIR}"
  TOLVANE_GENERATED_FOLDER="${TOLVANE_GENERATED_ASSETS}")
add_dependencies(board_levels_tests levels_generated)

tolvane_test(board_rules_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/board_rules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/clear_rules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/booster_copy_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/map_object_name_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/match_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/swap_search_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/start_fill_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/effect_marks_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/refill_plan_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hit_rules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mechanic_rules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/conveyor_plan_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cell_rules_test.cpp
  LIBS game_static)

# The level controller's set-up on fixture maps (tests/board/fixtures) and the sample manifest.
tolvane_board_test(board_kernel_tests
  GENERATED
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/kernel_setup_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tiles_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/blockers_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sample_boards_test.cpp)

# The turn on the controller, on boards given as text and on the virtual clock.
tolvane_board_test(board_turn_tests GENERATED SOURCES ${CMAKE_CURRENT_LIST_DIR}/turn_test.cpp)

# The board mechanics on the controller: blocker hits and clear visuals, the once-per-move blocker mechanics, the
# moving board and the cell mechanics, on boards given as text and on the virtual clock.
tolvane_board_test(board_mechanics_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/hits_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/clear_visuals_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/blocker_mechanics_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cell_mechanics_test.cpp)
