# Area "platform": the native entry points the Java side calls, linked into the game library only (an object
# library, so that its exported JNI names end up in libgame.so). It drives the core and the services.
if(TARGET engine_core AND TARGET engine_services)
  add_library(engine_platform OBJECT
    ${CMAKE_CURRENT_LIST_DIR}/src/platform/engine_native.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/platform/platform_glue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/platform/log_buffer.cpp
  )
  target_link_libraries(engine_platform PUBLIC engine)
  tolvane_warnings(engine_platform)
endif()
