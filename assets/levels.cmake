# Sample levels: a host tool plans levels 1..1750 and the event levels and writes their records and maps into the
# generated tree.
add_executable(generate_levels
  ${CMAKE_CURRENT_LIST_DIR}/levels/generate_levels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/levels/LevelPlan.cpp
  ${CMAKE_CURRENT_LIST_DIR}/levels/LevelFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/levels/EventPlan.cpp
)
tolvane_warnings(generate_levels)

add_custom_command(
  OUTPUT ${TOLVANE_GENERATED_ASSETS}/target.xml
  BYPRODUCTS ${TOLVANE_GENERATED_ASSETS}/map/map1.tmx ${TOLVANE_GENERATED_ASSETS}/map/map1750.tmx
    ${TOLVANE_GENERATED_ASSETS}/jiannianhua/map/map1_1.tmx ${TOLVANE_GENERATED_ASSETS}/jiannianhua/map/map8_3.tmx
  COMMAND generate_levels ${TOLVANE_GENERATED_ASSETS}
  DEPENDS generate_levels
  COMMENT "Generating the sample levels"
  VERBATIM)
add_custom_target(levels_generated DEPENDS ${TOLVANE_GENERATED_ASSETS}/target.xml)
add_dependencies(assets levels_generated)
