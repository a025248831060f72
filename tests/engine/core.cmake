# The engine core's tests: one executable, one file per module.
tolvane_test(engine_core_tests SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/core_ref_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core_node_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core_action_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core_easing_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core_scheduler_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core_event_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core_notification_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core_director_test.cpp
  LIBS engine_core)
