# Warnings for our own targets; third-party code is never compiled with them.
# The test build turns them into errors, so that none slips in.
option(QV_WARNINGS_AS_ERRORS "Fail the build on a compiler warning" OFF)

function(qv_target_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
    -Wnon-virtual-dtor -Wno-unused-parameter $<$<BOOL:${QV_WARNINGS_AS_ERRORS}>:-Werror>)
endfunction()
