target_sources(game_objs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/OfferLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OfferLayer_Reward.cpp
)
