# The pre-level popup: its rules in tables, and the popup with its boosters, unlock and tutorial on the running
# world (the map and the level scene), through the real touch dispatch on the virtual clock.
tolvane_test(popups_prelevel_rules_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/prelevel_rules_test.cpp LIBS game_static)
tolvane_test(popups_prelevel_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/prelevel_popup_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/prelevel_boosters_test.cpp
  LIBS tolvane_test_world)
add_dependencies(popups_prelevel_tests levels_generated)
# The pre-level popup with the recording SDK class in a real JVM: its banner, and the purchase of an empty slot.
tolvane_sdk_test(popups_prelevel_bridge_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/prelevel_purchase_test.cpp)
add_dependencies(popups_prelevel_bridge_tests levels_generated)
