# The engine core's benchmark: one frame of a busy scene.
tolvane_bench(engine_core_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_core_bench.cpp LIBS engine_core)
