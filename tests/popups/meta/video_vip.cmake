# The video-for-coins popup and the VIP daily reward: the VIP due rule in a table, and both popups on a bare live
# map through real taps on the virtual clock, with the recording SDK class in a real JVM answering the videos.
tolvane_test(meta_video_vip_rules_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/video_vip_rules_test.cpp LIBS game_static)
tolvane_economy_test(meta_video_vip_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/video_vip_video_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/video_vip_vip_test.cpp)
