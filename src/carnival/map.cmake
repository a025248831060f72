# The event map scene: its set-up, counts and way out; its buttons; its marks, marker and after-win sequence; and
# its rules.
target_sources(game_objs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Carnival.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Carnival_Buttons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Carnival_Marker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CarnivalRules.cpp
)
