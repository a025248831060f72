# The social manager's observer list.
tolvane_test(social_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/subject_test.cpp LIBS game_static)
