# The daily reward: its cycle, allowance and rewards in tables, and the popup on a bare map through real taps on
# the virtual clock, with the recording SDK class answering its videos in a real JVM.
tolvane_test(meta_daily_rules_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/daily_rules_test.cpp LIBS game_static)
tolvane_economy_test(meta_daily_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/daily_popup_test.cpp)
