# Project-wide warning and sanitizer flags, applied per target with tolvane_warnings().
add_library(tolvane_flags INTERFACE)
target_compile_options(tolvane_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
  -Wcast-align -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)
if(TOLVANE_WERROR)
  target_compile_options(tolvane_flags INTERFACE -Werror)
endif()
if(TOLVANE_SANITIZE)
  target_compile_options(tolvane_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(tolvane_flags INTERFACE -fsanitize=address,undefined)
endif()

# tolvane_warnings(target): our own code gets the full warning set.
function(tolvane_warnings target)
  target_link_libraries(${target} PRIVATE tolvane_flags)
endfunction()
