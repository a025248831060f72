# The task popup: its rules in tables, and the popup with its tutorial and the task chest on a bare map, through
# the real touch dispatch on the virtual clock, with small "renwu.xml" files in each test's save folder.
tolvane_test(meta_task_rules_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/task_rules_test.cpp LIBS game_static)
tolvane_test(meta_task_popup_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/task_popup_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/task_chest_test.cpp
  LIBS tolvane_test_world)
target_include_directories(meta_task_popup_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/popups/level)
add_dependencies(meta_task_popup_tests levels_generated)
