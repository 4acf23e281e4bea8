# The test programs' own sources hold fixtures and assertions; the code under
# test lives in the suite's libraries. In a Debug build those sources compile
# without optimisation and with line tables only, which halves their compile
# time and keeps file and line in every sanitizer report; the libraries keep
# the build type's flags.
set(QV_TEST_CODE_DEBUG_FLAGS -O0 -g1 CACHE STRING "Compile flags of the test programs' own sources in a Debug build")

function(qv_test_code_options target)
  target_compile_options(${target} PRIVATE "$<$<CONFIG:Debug>:${QV_TEST_CODE_DEBUG_FLAGS}>")
endfunction()
