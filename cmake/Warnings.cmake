# Warnings for our own targets; third-party code is never compiled with them.
function(qv_target_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
    -Wnon-virtual-dtor -Wno-unused-parameter)
endfunction()
