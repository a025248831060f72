# The host program and its Java classes. The rules (options, scripts, names, screen mapping) are a static
# library of their own so that the tests link them without a JVM.

add_jar(host_java
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/java/org/standin/engine/EngineNative.java
    ${CMAKE_CURRENT_LIST_DIR}/java/org/standin/host/NativeLinker.java
    ${CMAKE_CURRENT_LIST_DIR}/java/org/standin/host/AnswerQueue.java
    ${CMAKE_CURRENT_LIST_DIR}/java/com/tolvane/TolvaneSdk.java
    ${CMAKE_CURRENT_LIST_DIR}/java/org/Plugin/Facebook/FacebookPlugin.java
  OUTPUT_DIR ${CMAKE_CURRENT_BINARY_DIR}
)
get_target_property(HOST_JAR host_java JAR_FILE)
set(TOLVANE_HOST_JAR ${HOST_JAR} CACHE INTERNAL "The host's Java classes")

add_library(host_rules STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Numbers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JniNames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenMap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StateLine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextFile.cpp
)
target_include_directories(host_rules PUBLIC ${CMAKE_CURRENT_LIST_DIR})
tolvane_warnings(host_rules)

add_executable(host
  ${CMAKE_CURRENT_LIST_DIR}/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameLibrary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Jvm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Session.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Session_Board.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Session_Plugin.cpp
)
# The host reaches the game only through the library's entry points; of the engine it uses the entry signatures
# (engine/platform.h) and the string conversions of the JNI support.
target_link_libraries(host PRIVATE host_rules engine_services JNI::JVM ${CMAKE_DL_LIBS})
target_compile_definitions(host PRIVATE
  HOST_CLASS_PATH="${HOST_JAR}"
  HOST_GAME_LIBRARY="$<TARGET_FILE:game>"
  HOST_SAMPLE_ASSETS="${TOLVANE_ASSETS_DIR}"
  HOST_GENERATED_ASSETS="${TOLVANE_GENERATED_ASSETS}"
)
# The sanitizer build keeps the JVM's own allocations out of the leak report (the file says which).
if(TOLVANE_SANITIZE)
  target_sources(host PRIVATE ${CMAKE_CURRENT_LIST_DIR}/LeakSuppressions.cpp)
endif()
add_dependencies(host host_java game assets)
tolvane_warnings(host)
