# The coin shop: its rules in tables, and the shop itself on the bare map of the economy world through real taps on
# the virtual clock, with the recording SDK class answering its purchases in a real JVM.
tolvane_test(meta_shop_rules_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/shop_rules_test.cpp LIBS game_static)
tolvane_economy_test(meta_shop_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/shop_popup_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shop_purchase_test.cpp)
