# The event win popup and its rules (its coin flights, coin bar and offers button are the normal win popup's).
target_sources(game_objs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CarnivalWinLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CarnivalWinLayer_Coins.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CarnivalWinLayer_Top.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CarnivalWinRules.cpp
)
