# Area core: objects, the node tree, actions, timers, events, notifications, the main-thread queue, the view,
# the director and the application base.
add_library(engine_core STATIC
  ${CMAKE_CURRENT_LIST_DIR}/src/core/types.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/core/ref.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/core/node.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/core/node_transform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/core/scene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/core/action.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/core/action_manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/core/action_tween.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/core/action_composite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/core/action_instant.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/core/action_ease.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/core/easing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/core/scheduler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/core/event_dispatcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/core/notification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/core/main_queue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/core/glview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/core/director.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/core/application.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/core/dump.cpp)
target_include_directories(engine_core PUBLIC ${CMAKE_CURRENT_LIST_DIR}/include)
target_link_libraries(engine_core PUBLIC engine_base)
tolvane_warnings(engine_core)
target_link_libraries(engine INTERFACE engine_core)
