# The lives popup and the lives pack on the economy world: the refill, the video, the notice, the coin shop, the
# invitation, the pack's purchase and hand-over; their rules in tables.
tolvane_economy_test(meta_lives_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/lives_popup_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lives_pack_test.cpp)
tolvane_test(meta_lives_rules_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/lives_rules_test.cpp LIBS game_static)
