target_sources(game_objs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DebugScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameWorld.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JumpScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelScene_FirstShow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelScene_Intros.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelScene_Top.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelScene_Version.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelScroll.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoadingScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapNode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartScene.cpp
)
