# Tests of the host program: its pure rules, the platform glue under the native entries, and runs of the built
# host against a small stub game library (and once against the real one).
tolvane_test(host_rules_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/options_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/script_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/names_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/state_line_test.cpp
  LIBS host_rules)

if(TARGET engine_platform)
  # The stub game: the platform's entries around a two-node scene and the debugging entries over a fixed board,
  # loaded by the host like the real library; the same without the debugging entries, as an older library; and
  # one without the scene's entry only.
  foreach(stub host_stub_game host_stub_game_without_debug host_stub_game_without_scene)
    add_library(${stub} SHARED ${CMAKE_CURRENT_LIST_DIR}/stub_game.cpp)
    target_link_libraries(${stub} PRIVATE engine engine_platform)
    target_link_options(${stub} PRIVATE -Wl,--no-undefined)
    tolvane_warnings(${stub})
  endforeach()
  target_compile_definitions(host_stub_game_without_debug PRIVATE STUB_WITHOUT_DEBUG_ENTRIES)
  target_compile_definitions(host_stub_game_without_scene PRIVATE STUB_WITHOUT_SCENE_ENTRY)

  # A stand-in SDK class and a stand-in Facebook plug-in class that answer through the stub's callbacks, put
  # before the host's classes.
  add_jar(host_test_sdk SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/java/com/tolvane/TolvaneSdk.java
    ${CMAKE_CURRENT_LIST_DIR}/java/org/Plugin/Facebook/FacebookPlugin.java)
  get_target_property(HOST_TEST_SDK_JAR host_test_sdk JAR_FILE)

  tolvane_test(host_run_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/host_run_test.cpp LIBS)
  target_compile_definitions(host_run_tests PRIVATE
    HOST_BINARY="$<TARGET_FILE:host>"
    STUB_LIBRARY="$<TARGET_FILE:host_stub_game>"
    STUB_LIBRARY_WITHOUT_DEBUG="$<TARGET_FILE:host_stub_game_without_debug>"
    STUB_LIBRARY_WITHOUT_SCENE="$<TARGET_FILE:host_stub_game_without_scene>"
    GAME_LIBRARY="$<TARGET_FILE:game>"
    HOST_SCRIPTS="${PROJECT_SOURCE_DIR}/host/scripts"
    TEST_CLASS_PATH="${HOST_TEST_SDK_JAR}:${TOLVANE_HOST_JAR}")
  add_dependencies(host_run_tests host host_stub_game host_stub_game_without_debug host_stub_game_without_scene game
    host_test_sdk)

  # The committed script of the shop and the rewards, and runs quit mid-display, on the real game library.
  tolvane_test(host_shop_rewards_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/host_shop_rewards_test.cpp LIBS)
  target_compile_definitions(host_shop_rewards_tests PRIVATE
    HOST_BINARY="$<TARGET_FILE:host>"
    GAME_LIBRARY="$<TARGET_FILE:game>"
    HOST_SCRIPTS="${PROJECT_SOURCE_DIR}/host/scripts")
  add_dependencies(host_shop_rewards_tests host game)

  # The committed script of the carnival event and the account link, on the real game library, run from the
  # repository's root (its cloud copies are named from there).
  tolvane_test(host_carnival_social_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/host_carnival_social_test.cpp LIBS)
  target_compile_definitions(host_carnival_social_tests PRIVATE
    HOST_BINARY="$<TARGET_FILE:host>"
    GAME_LIBRARY="$<TARGET_FILE:game>"
    HOST_SCRIPTS="${PROJECT_SOURCE_DIR}/host/scripts"
    REPOSITORY_ROOT="${PROJECT_SOURCE_DIR}")
  add_dependencies(host_carnival_social_tests host game)

  # The title's Facebook login through the host's plug-in class, on the real game library.
  tolvane_test(host_social_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/host_social_test.cpp LIBS)
  target_compile_definitions(host_social_tests PRIVATE
    HOST_BINARY="$<TARGET_FILE:host>"
    GAME_LIBRARY="$<TARGET_FILE:game>")
  add_dependencies(host_social_tests host game)

  # The glue under the entries, with the test's own start-up hook (no JVM).
  tolvane_test(host_platform_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/platform_test.cpp LIBS engine engine_platform)
  target_include_directories(host_platform_tests PRIVATE ${PROJECT_SOURCE_DIR}/engine/src/platform)
endif()
