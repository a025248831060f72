target_sources(game_objs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AdGates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppEntry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CloudCopy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DayStamp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LifeCatchUp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyUtils_Stars.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyUtils_Text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Products.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PropSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StarRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextNumbers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeRecorder.cpp
)
