# The account link dialog and the cloud copy it merges.
target_sources(game_objs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CloudMerge.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FBLoginLink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FBLoginLink_Sync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FBLoginLink_Reward.cpp
)
