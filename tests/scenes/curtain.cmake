# The transition curtain and the level scene host: their rules in tables, the curtain on the virtual clock, and
# the level scene on the sample levels with the app tests' recording SDK class in a real JVM.
tolvane_test(scenes_rules_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/scene_rules_test.cpp LIBS game_static)

tolvane_test(scenes_curtain_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/curtain_test.cpp LIBS tolvane_test_world)

tolvane_sdk_test(scenes_level_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/level_scene_test.cpp)
add_dependencies(scenes_level_tests levels_generated)
