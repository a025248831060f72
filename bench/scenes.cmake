# The scenes. The loading scene from its creation to the title: its game time (a counter) and its CPU time.
tolvane_bench(scenes_loading_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/scenes_loading_bench.cpp LIBS game_static)
target_compile_definitions(scenes_loading_bench PRIVATE TOLVANE_ASSETS_FOLDER="${TOLVANE_ASSETS_DIR}")
