# The win-streak popup: its rules in tables, and the popup itself on a running scene on the virtual clock, with the
# recording SDK class in a real JVM for its user event.
tolvane_test(meta_streak_rules_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/streak_rules_test.cpp LIBS game_static)
tolvane_sdk_test(meta_streak_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/streak_popup_test.cpp)
