# The booster purchase popup: its rules in tables, and both forms on a live level scene through real touches on the
# virtual clock, with the recording SDK class in a real JVM answering the videos and purchases.
tolvane_test(popups_purchase_rules_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/purchase_rules_test.cpp LIBS game_static)
tolvane_sdk_test(popups_purchase_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/purchase_coins_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/purchase_bridge_test.cpp)
