# The prize wheel: its rules in tables, and the popup on a bare map with its wheel button, through real taps on the
# virtual clock, with the recording SDK class in a real JVM answering its videos.
tolvane_test(meta_wheel_rules_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/wheel_rules_test.cpp LIBS game_static)
tolvane_economy_test(meta_wheel_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/wheel_popup_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wheel_spin_test.cpp)
