# The reward table and the collection-task model: their rules in tables (the stored task index read from a fresh
# save folder), and the table's reader and grant on small "renwu.xml" files written into each test's save folder.
tolvane_test(meta_rules_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/task_model_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reward_rules_test.cpp
  LIBS tolvane_test_world)

tolvane_test(meta_table_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/reward_table_test.cpp
  LIBS tolvane_test_world)

foreach(area tasks final settings streak openers shop offers lives video_vip daily wheel)
  include(${CMAKE_CURRENT_LIST_DIR}/${area}.cmake OPTIONAL)
endforeach()
