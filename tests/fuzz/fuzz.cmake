# libFuzzer targets for the readers of outside data: property lists, layout files, TMX maps and the cloud copy.
# Built only by the `fuzz` preset (clang, TOLVANE_FUZZ=ON); never run by CI. Run one with its corpus, for example:
#   mkdir -p build/fuzz/found-layout
#   build/fuzz/tests/fuzz_layout -max_total_time=180 build/fuzz/found-layout tests/fuzz/corpus/layout
# (new inputs go to the first folder, so the committed corpus stays small).
# The readers' libraries get coverage instrumentation here so that the fuzzer can steer into their branches.
set(FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})
foreach(lib engine_base engine_services engine_tilemap engine_core engine_draw)
  if(TARGET ${lib})
    target_compile_options(${lib} PRIVATE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined)
  endif()
endforeach()

# fuzz_target(name source libs...)
function(fuzz_target name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN})
  # A sanitizer report must stop the run and leave the input behind.
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  tolvane_warnings(${name})
endfunction()

fuzz_target(fuzz_plist ${FUZZ_DIR}/fuzz_plist.cpp engine_services)
fuzz_target(fuzz_layout ${FUZZ_DIR}/fuzz_layout.cpp engine_draw)
fuzz_target(fuzz_tmx ${FUZZ_DIR}/fuzz_tmx.cpp engine_tilemap)
# The cloud copy's reader and merge, built from their one source over the engine's JSON reader.
fuzz_target(fuzz_cloud ${FUZZ_DIR}/fuzz_cloud.cpp engine_services)
target_sources(fuzz_cloud PRIVATE ${PROJECT_SOURCE_DIR}/src/social/CloudMerge.cpp)
target_include_directories(fuzz_cloud PRIVATE ${PROJECT_SOURCE_DIR}/src)
