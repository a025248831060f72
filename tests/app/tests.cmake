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
    ${CMAKE_CURRENT_LIST_DIR}/PlayerState_test.cpp
  LIBS tolvane_test_world)

# The time-based services, audio and the shared UI pieces on the engine stand-in.
tolvane_test(app_services_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Services_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Ui_test.cpp
  LIBS tolvane_test_world)

# The bridge and the delegate in a real JVM, with the recording SDK class; a second program runs against an SDK
# class without methods.
tolvane_jvm_test(app_jni_tests
  JAVA ${CMAKE_CURRENT_LIST_DIR}/java/com/tolvane/TolvaneSdk.java
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/JavaVm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SDKInterface_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SDKUtil_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AppDelegate_test.cpp
  LIBS tolvane_test_world)

tolvane_jvm_test(app_jni_bare_tests
  JAVA ${CMAKE_CURRENT_LIST_DIR}/java_bare/com/tolvane/TolvaneSdk.java
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/JavaVm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SDKInterface_bare_test.cpp
  LIBS tolvane_test_world)

# The popup base on the stand-in, its video and purchase requests answered by the recording SDK class.
tolvane_sdk_test(app_popup_base_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/popup_base_test.cpp)
