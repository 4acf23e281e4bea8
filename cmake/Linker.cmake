# The test programs link the whole suite with full debug information, over
# and over; lld links them several times faster than the system's default
# linker. scripts/install-deps installs it; without it the default links.
option(QV_USE_LLD "Link with lld where the compiler can use it" ON)
include(CheckLinkerFlag)
if(QV_USE_LLD)
  check_linker_flag(CXX -fuse-ld=lld QV_HAVE_LLD)
  if(QV_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# Each of the many test programs carries the debug information of the whole
# suite; compressed, the build tree takes a good deal less disk, at no cost
# in link time worth counting.
check_linker_flag(CXX -Wl,--compress-debug-sections=zlib QV_HAVE_COMPRESSED_DEBUG)
if(QV_HAVE_COMPRESSED_DEBUG)
  add_link_options(-Wl,--compress-debug-sections=zlib)
endif()
