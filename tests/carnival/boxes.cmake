# The event map's reward boxes: the opening, the popup and the claim, the tips and the marker's moves on a bare
# event map; the box table's rules.
tolvane_carnival_test(carnival_boxes_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/boxes_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tips_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/marker_moves_test.cpp)
tolvane_test(carnival_box_rules_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/box_rules_test.cpp LIBS game_static)
