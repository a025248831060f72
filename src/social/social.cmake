target_sources(game_objs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FacebookCallback.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FacebookInterface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FacebookMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Subject.cpp
)
