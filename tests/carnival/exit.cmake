# The event's exit confirmation and its notice popup (locked notice and invitation) on the carnival world.
tolvane_carnival_test(carnival_exit_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/carnival_exit_test.cpp)
