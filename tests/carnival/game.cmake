# The event level controller: the event maps' record in a table, and the controller, its level scene and the
# sample event levels on the carnival world.
tolvane_test(carnival_record_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/event_record_test.cpp LIBS game_static)

tolvane_carnival_test(carnival_game_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/event_game_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/event_autoplay_test.cpp)
