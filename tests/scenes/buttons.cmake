# The map's buttons: their rules in tables, and the buttons on real map scenes on the virtual clock (with the map
# tests' small asset folder of the top bar's pictures).
tolvane_test(scenes_map_buttons_rules_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/map_buttons_rules_test.cpp LIBS game_static)
tolvane_test(scenes_map_buttons_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/map_buttons_test.cpp LIBS tolvane_test_world)
target_compile_definitions(scenes_map_buttons_tests PRIVATE TOLVANE_MAP_TEST_ASSETS="${CMAKE_CURRENT_LIST_DIR}/map_assets")
