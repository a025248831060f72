# The account link: the cloud copy's reader and merge in tables, with the fuzz target's corpus run through the
# fuzzer's own check; and the dialog on the economy world (the recording SDK class in a real JVM, real taps on the
# virtual clock), answered through the social manager, whose hostile copies are the corpus's refused files.
set(TOLVANE_CLOUD_CORPUS_DIR "${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/cloud/")

tolvane_test(social_cloud_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/cloud_merge_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cloud_corpus_test.cpp
  LIBS game_static)
target_include_directories(social_cloud_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/fuzz)
target_compile_definitions(social_cloud_tests PRIVATE TOLVANE_CLOUD_CORPUS="${TOLVANE_CLOUD_CORPUS_DIR}")

tolvane_economy_test(social_link_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/link_dialog_test.cpp)
target_include_directories(social_link_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/popups/meta)
target_compile_definitions(social_link_tests PRIVATE TOLVANE_CLOUD_CORPUS="${TOLVANE_CLOUD_CORPUS_DIR}")
