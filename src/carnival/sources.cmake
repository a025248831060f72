# The carnival event: its globals and the event map's layout; each concern of the event lists its files in its own
# fragment (map: the event map scene; boxes: its reward boxes; game: the event level controller; win: the event win
# popup; exit: the exit confirmation and the invitation).
target_sources(game_objs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Carnival_Layout.cpp
)

foreach(area map boxes game win exit)
  include(${CMAKE_CURRENT_LIST_DIR}/${area}.cmake OPTIONAL)
endforeach()
