target_sources(game_objs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ShopLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopLayer_Pages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopLayer_Purchases.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopLayer_TopBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopRules.cpp
)
