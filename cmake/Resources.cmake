# qv_add_resources(<target> SCRIPT <file.vres> FUNCTION <name> [IMPORTS <targets>...])
# Compiles a resource script with the suite's resource compiler into a
# static library. The library defines `const CResourceModule& <name>()` and
# its generated header <target>Ids.h holds the symbolic ids of the script.
# A script that builds on others (IMPORTS: their resource targets) uses
# their symbols, and its header includes theirs, so that an id shared by a
# program and the framework keeps the one name the framework gave it.
# Bitmap files that the script embeds are tracked through a depfile.
function(qv_add_resources target)
  cmake_parse_arguments(ARG "" "SCRIPT;FUNCTION" "IMPORTS" ${ARGN})
  set(script ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_SCRIPT})
  set(gen_dir ${CMAKE_CURRENT_BINARY_DIR}/generated)
  set(out_cpp ${gen_dir}/${target}.cpp)
  set(out_h ${gen_dir}/resources/${target}Ids.h)
  set(out_d ${gen_dir}/${target}.d)
  set(import_args "")
  set(import_headers "")
  foreach(imported IN LISTS ARG_IMPORTS)
    get_target_property(imported_header ${imported} QV_IDS_HEADER)
    if(NOT imported_header)
      message(FATAL_ERROR "qv_add_resources(${target}): ${imported} is not a resource target")
    endif()
    list(APPEND import_args --import ${imported_header})
    list(APPEND import_headers ${imported_header})
  endforeach()
  add_custom_command(
    OUTPUT ${out_cpp} ${out_h}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${gen_dir}/resources
    COMMAND rescomp ${script} ${out_cpp} ${out_h} ${ARG_FUNCTION} ${out_d} ${import_args}
    DEPENDS rescomp ${script} ${ARG_IMPORTS} ${import_headers}
    DEPFILE ${out_d}
    COMMENT "Compiling resources ${ARG_SCRIPT}"
    VERBATIM)
  add_library(${target} STATIC ${out_cpp} ${out_h})
  set_target_properties(${target} PROPERTIES QV_IDS_HEADER ${out_h})
  target_include_directories(${target} PUBLIC ${gen_dir})
  target_link_libraries(${target} PUBLIC platform_core ${ARG_IMPORTS})
endfunction()
