# Tests of the player-state services and the Java bridge.
tolvane_test(app_rules_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DayStamp_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LifeCatchUp_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdkRules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MyUtils_Text_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StarRules_test.cpp
  LIBS game_static)

# The stored player state, on a fresh save directory per test.
tolvane_test(app_state_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SaveDir.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayerState_test.cpp
  LIBS game_static)

# The time-based services, audio and the shared UI pieces on the engine stand-in.
tolvane_test(app_services_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SaveDir.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AppWorld.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Services_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Ui_test.cpp
  LIBS game_static)

# The bridge and the delegate in a real JVM, with the recording SDK class; a second program runs against an SDK
# class without methods. One JVM per program.
add_jar(app_sdk_java SOURCES ${CMAKE_CURRENT_LIST_DIR}/java/com/tolvane/TolvaneSdk.java
  OUTPUT_DIR ${CMAKE_CURRENT_BINARY_DIR}/app_java)
add_jar(app_sdk_bare_java SOURCES ${CMAKE_CURRENT_LIST_DIR}/java_bare/com/tolvane/TolvaneSdk.java
  OUTPUT_DIR ${CMAKE_CURRENT_BINARY_DIR}/app_java_bare)

tolvane_test(app_jni_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SaveDir.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AppWorld.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JavaVm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SDKInterface_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SDKUtil_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AppDelegate_test.cpp
  LIBS game_static tolvane_test_jvm)
add_dependencies(app_jni_tests app_sdk_java)
get_target_property(APP_SDK_JAR app_sdk_java JAR_FILE)
target_compile_definitions(app_jni_tests PRIVATE TOLVANE_APP_TEST_CLASSPATH="${APP_SDK_JAR}")

tolvane_test(app_jni_bare_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/JavaVm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SDKInterface_bare_test.cpp
  LIBS game_static tolvane_test_jvm)
add_dependencies(app_jni_bare_tests app_sdk_bare_java)
get_target_property(APP_SDK_BARE_JAR app_sdk_bare_java JAR_FILE)
target_compile_definitions(app_jni_bare_tests PRIVATE TOLVANE_APP_TEST_CLASSPATH="${APP_SDK_BARE_JAR}")
