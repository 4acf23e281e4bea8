# The test programs link the whole suite with full debug information, over
# and over; lld links them several times faster than the system's default
# linker. scripts/install-deps installs it; without it the default links.
option(QV_USE_LLD "Link with lld where the compiler can use it" ON)
if(QV_USE_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld QV_HAVE_LLD)
  if(QV_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
