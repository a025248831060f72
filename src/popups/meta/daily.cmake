target_sources(game_objs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DailyLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DailyLayer_Claim.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DailyLayer_Video.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DailyRules.cpp
)
