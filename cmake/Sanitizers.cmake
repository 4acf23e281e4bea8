# The test build runs under AddressSanitizer and UndefinedBehaviorSanitizer;
# any report aborts the test.
if(QV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
