# The event win popup: its steps in tables, and the popup on a bare level scene with the recording SDK class in a
# real JVM.
tolvane_test(carnival_win_rules_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/win_rules_test.cpp LIBS game_static)

tolvane_carnival_test(carnival_win_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/win_popup_test.cpp)
