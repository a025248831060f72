# The win popup, what follows a win and the rating prompt: their rules in tables, and the popups on the level
# scene with the recording SDK class in a real JVM.
tolvane_test(popups_win_rules_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/win_rules_test.cpp LIBS game_static)

tolvane_sdk_test(popups_win_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/win_popup_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/win_next_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/win_rate_test.cpp)
