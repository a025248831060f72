# The offer popups (the Super Sale and the Special Sale): their configurations, and their flows on the map and
# over a lost level with real taps and purchase answers.
tolvane_economy_test(meta_offers_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/offers_popup_test.cpp)
