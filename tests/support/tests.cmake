add_library(tolvane_test_main STATIC ${CMAKE_CURRENT_LIST_DIR}/test_main.cpp)
target_link_libraries(tolvane_test_main PUBLIC GTest::gtest)
target_compile_definitions(tolvane_test_main PRIVATE TOLVANE_ASSETS_FOLDER="${TOLVANE_ASSETS_DIR}"
  TOLVANE_GENERATED_FOLDER="${TOLVANE_GENERATED_ASSETS}")
tolvane_warnings(tolvane_test_main)
