# Board folder tests. Each helper keeps its own block.

# ---- level records (helper "levels") ----
# The record rules are compiled in directly so these tests need no other part of the game.
tolvane_test(board_records_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/records_test.cpp ${PROJECT_SOURCE_DIR}/src/board/LevelRecordParse.cpp
  LIBS engine_base)
target_include_directories(board_records_tests PRIVATE ${PROJECT_SOURCE_DIR}/src)

# The table reader and the shipped sample levels, read through the engine's files and the map reader's names.
tolvane_test(board_levels_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/level_table_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sample_levels_test.cpp
    ${PROJECT_SOURCE_DIR}/src/board/LevelRecordParse.cpp
    ${PROJECT_SOURCE_DIR}/src/board/TargetUtils.cpp
    ${PROJECT_SOURCE_DIR}/src/board/MapObjectName.cpp
  LIBS engine_services engine_tilemap)
target_include_directories(board_levels_tests PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(board_levels_tests PRIVATE TOLVANE_ASSETS_FOLDER="${TOLVANE_ASSETS_DIR}"
  TOLVANE_GENERATED_FOLDER="${TOLVANE_GENERATED_ASSETS}")
add_dependencies(board_levels_tests levels_generated)
# ---- end level records ----

# --- board: rules, tiles, blockers, cell layers, map reader, cell features ---
get_property(board_rules GLOBAL PROPERTY TOLVANE_BOARD_RULES)
tolvane_test(board_rules_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/board_rules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/map_object_name_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/start_fill_test.cpp
    ${board_rules}
    ${PROJECT_SOURCE_DIR}/src/board/LevelRecordParse.cpp
  LIBS engine_base)
target_include_directories(board_rules_tests PRIVATE ${PROJECT_SOURCE_DIR}/src)

# The level controller's set-up on fixture maps (tests/board/fixtures) and the sample manifest.
tolvane_test(board_kernel_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BoardFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kernel_setup_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tiles_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/blockers_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sample_boards_test.cpp
  LIBS game_static)
add_dependencies(board_kernel_tests levels_generated)
target_compile_definitions(board_kernel_tests PRIVATE TOLVANE_BOARD_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/fixtures")
# --- end board ---
