# The final task chest: its cards' rules and grants on a fresh save, and the whole chest on a bare map through real
# touches on the virtual clock, with the recording SDK class answering its videos in a real JVM.
tolvane_test(meta_final_rules_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/final_chest_rules_test.cpp LIBS tolvane_test_world)

tolvane_sdk_test(meta_final_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/final_chest_test.cpp)
