# Tests of the scenes folder: the debugging entry that finds a node by its name on the running scene.
tolvane_test(scenes_debug_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/debug_scene_test.cpp LIBS tolvane_test_world)
