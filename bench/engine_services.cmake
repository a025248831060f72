# Benchmarks of the engine's services: the key-value store's write-through set.
tolvane_bench(engine_services_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_services_kvstore_bench.cpp
  LIBS engine_services)
