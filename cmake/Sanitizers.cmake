# The test build runs under AddressSanitizer and UndefinedBehaviorSanitizer;
# any report aborts the test.
if(QV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # Every test case runs in a process of its own. A position-independent
  # test program relocates well over a million pointers of the sanitizers'
  # tables at each start, a quarter of its start-up time; linked at a fixed
  # address it starts without that, and takes less disk.
  add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
endif()
