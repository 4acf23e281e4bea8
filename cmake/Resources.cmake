# qv_add_resources(<target> SCRIPT <file.vres> FUNCTION <name>)
# Compiles a resource script with the suite's resource compiler into a
# static library. The library defines `const CResourceModule& <name>()` and
# its generated header <target>Ids.h holds the symbolic ids of the script.
# Bitmap files that the script embeds are tracked through a depfile.
function(qv_add_resources target)
  cmake_parse_arguments(ARG "" "SCRIPT;FUNCTION" "" ${ARGN})
  set(script ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_SCRIPT})
  set(gen_dir ${CMAKE_CURRENT_BINARY_DIR}/generated)
  set(out_cpp ${gen_dir}/${target}.cpp)
  set(out_h ${gen_dir}/resources/${target}Ids.h)
  set(out_d ${gen_dir}/${target}.d)
  add_custom_command(
    OUTPUT ${out_cpp} ${out_h}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${gen_dir}/resources
    COMMAND rescomp ${script} ${out_cpp} ${out_h} ${ARG_FUNCTION} ${out_d}
    DEPENDS rescomp ${script}
    DEPFILE ${out_d}
    COMMENT "Compiling resources ${ARG_SCRIPT}"
    VERBATIM)
  add_library(${target} STATIC ${out_cpp} ${out_h})
  target_include_directories(${target} PUBLIC ${gen_dir})
  target_link_libraries(${target} PUBLIC platform_core)
endfunction()
