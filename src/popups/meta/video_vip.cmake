target_sources(game_objs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/WatchVideo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VipLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VipRules.cpp
)
