# The settings popup with its quit panel on the map, the title and a level of the sample levels, with the
# recording SDK class in a real JVM for the banner, the interstitials and the exit ad; its rules in a table.
tolvane_sdk_test(meta_settings_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/settings_popup_test.cpp)
add_dependencies(meta_settings_tests levels_generated)
tolvane_test(meta_settings_rules_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/settings_rules_test.cpp LIBS game_static)
