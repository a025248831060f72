# Area "tilemap": the TMX reader. Loading by asset name goes through FileUtils, so the area needs the services.
add_library(engine_tilemap STATIC
  ${CMAKE_CURRENT_LIST_DIR}/src/tilemap/tilemap_parse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/tilemap/tile_properties.cpp
)
target_include_directories(engine_tilemap PUBLIC ${CMAKE_CURRENT_LIST_DIR}/include)
target_link_libraries(engine_tilemap PUBLIC engine_base PRIVATE pugixml::pugixml)
if(TARGET engine_services)
  target_sources(engine_tilemap PRIVATE ${CMAKE_CURRENT_LIST_DIR}/src/tilemap/tilemap_load.cpp)
  target_link_libraries(engine_tilemap PUBLIC engine_services)
endif()
tolvane_warnings(engine_tilemap)
target_link_libraries(engine INTERFACE engine_tilemap)
