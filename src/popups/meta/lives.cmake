target_sources(game_objs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LifeLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LibaoLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LivesRules.cpp
)
