# The event level controller: the controller's three event steps beside the level controller's files whose steps
# they vary, the event maps' record and the question whether an event level can be built.
target_sources(game_objs PRIVATE
  ${PROJECT_SOURCE_DIR}/src/board/CarnivalGame_Data.cpp
  ${PROJECT_SOURCE_DIR}/src/level/CarnivalGame_Screen.cpp
  ${PROJECT_SOURCE_DIR}/src/level/CarnivalGame_Win.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventRecord.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventLevels.cpp
)
