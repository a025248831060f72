# The loss popup: its rules in tables; the result popups' top bar on a bare popup; the popup itself on a level
# scene of the sample levels, through the real touch dispatch on the virtual clock, with the recording SDK class
# in a real JVM.
tolvane_test(popups_lose_rules_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/lose_rules_test.cpp LIBS game_static)

tolvane_test(popups_result_bar_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/result_bar_test.cpp LIBS tolvane_test_world)

tolvane_sdk_test(popups_lose_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/lose_popup_test.cpp)
add_dependencies(popups_lose_tests levels_generated)
