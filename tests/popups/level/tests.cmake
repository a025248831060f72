# Tests of the level's popups, one program per area (each listed in its own fragment below).
foreach(area base prelevel purchase win lose)
  include(${CMAKE_CURRENT_LIST_DIR}/${area}.cmake OPTIONAL)
endforeach()
