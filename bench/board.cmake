# The level table against a bare parse of the same "target.xml", in this process and in a fresh one each
# (board_records_probe does one read and reports its CPU time).
add_executable(board_records_probe ${CMAKE_CURRENT_LIST_DIR}/board_records_probe.cpp)
target_link_libraries(board_records_probe PRIVATE game_static pugixml::pugixml)
tolvane_warnings(board_records_probe)
tolvane_bench(board_records_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/board_records_bench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fresh_process.cpp
  LIBS game_static pugixml::pugixml)
foreach(target board_records_probe board_records_bench)
  target_compile_definitions(${target} PRIVATE TOLVANE_ASSETS_FOLDER="${TOLVANE_ASSETS_DIR}"
    TOLVANE_GENERATED_FOLDER="${TOLVANE_GENERATED_ASSETS}")
  add_dependencies(${target} levels_generated)
endforeach()
target_compile_definitions(board_records_bench PRIVATE TOLVANE_RECORDS_PROBE="$<TARGET_FILE:board_records_probe>")
add_dependencies(board_records_bench board_records_probe)

# Setting up representative sample levels, and the start fill alone.
tolvane_bench(board_setup_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/board_setup_bench.cpp LIBS game_static)
target_compile_definitions(board_setup_bench PRIVATE TOLVANE_ASSETS_FOLDER="${TOLVANE_ASSETS_DIR}"
  TOLVANE_GENERATED_FOLDER="${TOLVANE_GENERATED_ASSETS}")
add_dependencies(board_setup_bench levels_generated)

# The refill of the largest board after its bottom three rows were cleared.
tolvane_bench(board_refill_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/board_refill_bench.cpp LIBS game_static)

# The marking-free match scan and the valid-swap test of a full board.
tolvane_bench(board_match_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/board_match_bench.cpp LIBS game_static)

# The turn played headless: one move through its cascades, and a level autoplayed on the virtual clock.
tolvane_bench(board_turn_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/board_turn_bench.cpp LIBS tolvane_test_world)
target_compile_definitions(board_turn_bench PRIVATE TOLVANE_GENERATED_FOLDER="${TOLVANE_GENERATED_ASSETS}")
add_dependencies(board_turn_bench levels_generated)
