# The host's start to its first frame against a bare JVM start (`java` running a class that does nothing, with
# the host's JVM options), a fresh process each.
add_jar(startup_bare_java
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/java/org/standin/bench/BareStart.java
  OUTPUT_DIR ${CMAKE_CURRENT_BINARY_DIR})
get_target_property(STARTUP_BARE_JAR startup_bare_java JAR_FILE)
tolvane_bench(startup_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fresh_process.cpp)
target_compile_definitions(startup_bench PRIVATE
  TOLVANE_JAVA="${Java_JAVA_EXECUTABLE}"
  TOLVANE_BARE_START_JAR="${STARTUP_BARE_JAR}"
  TOLVANE_HOST="$<TARGET_FILE:host>")
add_dependencies(startup_bench host startup_bare_java)
