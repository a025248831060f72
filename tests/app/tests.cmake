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
