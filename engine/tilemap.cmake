# Area "tilemap": the TMX reader. Maps are loaded by asset name through FileUtils, so the area builds on services.
add_library(engine_tilemap STATIC
  ${CMAKE_CURRENT_LIST_DIR}/src/tilemap/tilemap_parse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/tilemap/tilemap_load.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/tilemap/tile_properties.cpp
)
target_include_directories(engine_tilemap PUBLIC ${CMAKE_CURRENT_LIST_DIR}/include)
target_link_libraries(engine_tilemap PUBLIC engine_base engine_services PRIVATE pugixml::pugixml)
tolvane_warnings(engine_tilemap)
target_link_libraries(engine INTERFACE engine_tilemap)
