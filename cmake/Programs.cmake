# The programs and the example documents of their run commands. Each
# program stands in the folder bin/ beside the build's standard profile
# table, with that table beside it.

# qv_add_program(<name> MAIN <source> LINK <library>): the program <name>
# from its main source, linked with its application library.
function(qv_add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "MAIN;LINK" "")
  get_filename_component(programs_dir ${QV_STANDARD_TABLE} DIRECTORY)
  add_executable(${name} ${ARG_MAIN})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${programs_dir}/bin)
  add_dependencies(${name} standard_table)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${QV_STANDARD_TABLE} $<TARGET_FILE_DIR:${name}>/stalprofiler.spr
    VERBATIM)
  qv_target_warnings(${name})
endfunction()

# qv_add_program_example(<program> TITLE <title> RUN <source> MAIN <source>
#                        DOCUMENT <file name> VARIABLE <cache variable>):
# the tool <program>_example (its writing part in the library
# <program>_example_run on the program's application <program>_app) and
# the document it writes beside the program at build time, whose path the
# cache variable holds.
function(qv_add_program_example program)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "TITLE;RUN;MAIN;DOCUMENT;VARIABLE" "")
  get_filename_component(programs_dir ${QV_STANDARD_TABLE} DIRECTORY)
  add_library(${program}_example_run STATIC ${ARG_RUN})
  target_include_directories(${program}_example_run PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${program}_example_run PUBLIC ${program}_app)
  qv_target_warnings(${program}_example_run)

  add_executable(${program}_example ${ARG_MAIN})
  target_include_directories(${program}_example PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${program}_example PRIVATE ${program}_example_run)
  set_target_properties(${program}_example PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${programs_dir}/bin)
  qv_target_warnings(${program}_example)

  set(document ${programs_dir}/bin/${ARG_DOCUMENT})
  set(${ARG_VARIABLE} ${document} CACHE INTERNAL "The example document of ${ARG_TITLE}'s run command")
  add_custom_command(OUTPUT ${document}
    COMMAND ${program}_example ${document}
    DEPENDS ${program}_example ${program}
    COMMENT "Writing the example document of ${ARG_TITLE}"
    VERBATIM)
  add_custom_target(${program}_example_document ALL DEPENDS ${document})
endfunction()
