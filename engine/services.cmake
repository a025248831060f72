# The engine's services: clock seam, files, values and property lists, JSON, key-value store, audio stand-in,
# asset manifest and JNI support.
add_library(engine_services STATIC
  ${CMAKE_CURRENT_LIST_DIR}/src/services/clock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/services/files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/services/value.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/services/plist_index.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/services/plist.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/services/plist_walk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/services/json.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/services/kvstore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/services/manifest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/services/audio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/services/jni.cpp)
target_include_directories(engine_services PUBLIC ${CMAKE_CURRENT_LIST_DIR}/include)
# JNI headers only: the game library receives its JNIEnv from the VM that loads it. Programs that create a VM
# (the JNI test, the host) link JNI::JVM themselves.
target_link_libraries(engine_services
  PUBLIC engine_base JNI::JNI nlohmann_json::nlohmann_json
  PRIVATE pugixml::pugixml)
tolvane_warnings(engine_services)
target_link_libraries(engine INTERFACE engine_services)
