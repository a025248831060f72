# The level map: its rules in tables, and the chunks, the scroll and the map screen on the virtual clock (with a
# small asset folder of the top bar's pictures, searched before the sample assets).
tolvane_test(scenes_map_rules_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/map_rules_test.cpp LIBS game_static)
tolvane_test(scenes_map_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/map_chunks_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/map_scroll_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/map_screen_test.cpp
  LIBS tolvane_test_world)
target_compile_definitions(scenes_map_tests PRIVATE TOLVANE_MAP_TEST_ASSETS="${CMAKE_CURRENT_LIST_DIR}/map_assets")

# The update notice and the back key's banners on real maps, with the app tests' recording SDK class in a real JVM
# answering the update query and recording the banners.
tolvane_sdk_test(scenes_map_jni_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/map_update_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/map_back_key_sdk_test.cpp)
target_compile_definitions(scenes_map_jni_tests PRIVATE TOLVANE_MAP_TEST_ASSETS="${CMAKE_CURRENT_LIST_DIR}/map_assets")
