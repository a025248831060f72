# The map-side screens of the economy: the reward table, the collection tasks with their popup and chests, the
# settings and win-streak popups, the shop, the offers, the lives, the daily and VIP rewards, the prize wheel and
# the openers of them all. Each popup of the shop and rewards lists its files in its own fragment.
target_sources(game_objs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CoinFlight.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LianShengLyaer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MapCoinBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MetaPopups.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OfferRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RewardTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SetLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SetLayer_Quit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StreakRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskCards.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskLayer_Chest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskLayer_Final.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskLayer_Tutorial.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TaskRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WinStreak.cpp
)

foreach(area shop offers lives video_vip daily wheel)
  include(${CMAKE_CURRENT_LIST_DIR}/${area}.cmake OPTIONAL)
endforeach()
