target_sources(game_objs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SpinLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinLayer_Prize.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinLayer_Spin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpinRules.cpp
)
