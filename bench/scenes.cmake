# The scenes' benchmarks, each in a block of its own.

# --- the loading scene from its creation to the title: its game time (a counter) and its CPU time ---
tolvane_bench(scenes_loading_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/scenes_loading_bench.cpp LIBS tolvane_test_world)
target_compile_definitions(scenes_loading_bench PRIVATE TOLVANE_ASSETS_FOLDER="${TOLVANE_ASSETS_DIR}")

# --- the level map scrolled every frame ---
tolvane_bench(scenes_map_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/scenes_map_bench.cpp LIBS tolvane_test_world)
target_compile_definitions(scenes_map_bench PRIVATE TOLVANE_ASSETS_FOLDER="${TOLVANE_ASSETS_DIR}")
