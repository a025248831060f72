# Level flow tests: its rules in tables, and the level screen, the start, the targets, the booster bar, the
# decision, the end bonus, the shuffle, the hand-off, the offers, the video rewards and the tutorials on the
# controller, on the virtual clock.

tolvane_test(level_rules_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/screen_rules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/target_rules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/booster_rules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/outcome_rules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shuffle_rules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/handoff_rules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/continue_rules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/revive_rules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video_reward_rules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tutorial_rules_test.cpp
  LIBS game_static)

tolvane_board_test(level_flow_tests
  GENERATED
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/screen_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/start_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/target_panel_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/counting_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/booster_bar_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/start_bonus_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/decision_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/end_bonus_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shuffle_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/handoff_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/continue_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/revive_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video_rewards_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tutorial_test.cpp)
