# boxsmith_add_application(<target> APP <drawing> [LANG cpp] [OPTIONS <option>...])
#
# At build time the application drawing becomes its header, <base name>.hpp,
# and each dialog its items show becomes that dialog's header, all in one
# directory of the build tree that goes on the target's include path: a
# source includes "desk.hpp" for desk.txt and gets the menu bar, the status
# line, the commands and the dispatch that shows the dialogs. The headers
# are written again when the application drawing or boxsmith changes, and,
# with the Ninja and Makefile generators, when a dialog's drawing does
# (through the depfile the run writes). The warnings show in the build's
# log as a compiler's do (--warnings --diagnostics-absolute-paths);
# OPTIONS --warn=error fails the build on them. Relative drawings are taken
# from the current source directory. One application per target.

# A depfile's names are absolute; Ninja takes them as CMake 3.20 and later
# translate them for it.
if(POLICY CMP0116)
  cmake_policy(SET CMP0116 NEW)
endif()

function(boxsmith_add_application target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "APP;LANG" "OPTIONS")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "boxsmith_add_application: unknown arguments: ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT TARGET "${target}")
    message(FATAL_ERROR "boxsmith_add_application: ${target} is not a target")
  endif()
  if(NOT arg_APP)
    message(FATAL_ERROR "boxsmith_add_application: no APP drawing given")
  endif()
  if(NOT DEFINED arg_LANG)
    set(arg_LANG cpp)
  endif()
  if(NOT arg_LANG STREQUAL "cpp")
    message(FATAL_ERROR "boxsmith_add_application: LANG cpp is the one language CMake compiles "
                        "(got '${arg_LANG}'); for Free Pascal, see the make example in the README")
  endif()
  # The dialogs' headers share one directory: two applications in one
  # target could write one header twice.
  get_target_property(earlier "${target}" BOXSMITH_APPLICATION)
  if(earlier)
    message(FATAL_ERROR "boxsmith_add_application: ${target} already has the application ${earlier}")
  endif()
  get_filename_component(app_path "${arg_APP}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  # A misspelt drawing is named here, not as a file the build cannot make;
  # one that the build itself writes is marked GENERATED.
  get_source_file_property(generated "${app_path}" GENERATED)
  if(NOT EXISTS "${app_path}" AND NOT generated)
    message(FATAL_ERROR "boxsmith_add_application: no drawing ${arg_APP} (looked for ${app_path})")
  endif()
  set_target_properties("${target}" PROPERTIES BOXSMITH_APPLICATION "${arg_APP}")
  get_filename_component(app_directory "${app_path}" DIRECTORY)
  get_filename_component(app_file "${app_path}" NAME)
  # The tool's rule: the base name up to its first ".".
  get_filename_component(name "${app_path}" NAME_WE)

  set(directory "${CMAKE_CURRENT_BINARY_DIR}/boxsmith/${target}")
  file(MAKE_DIRECTORY "${directory}")
  set(header "${directory}/${name}.hpp")
  # The dialogs are known only once the drawing is read, so the build learns
  # them from the run, where the generator reads a depfile. The run's depfile
  # names every header it wrote; the build is given the same rule with the
  # one header it knows of as its target.
  set(depfile_option "")
  set(depfile_command "")
  set(depfile_keyword "")
  if(CMAKE_GENERATOR MATCHES "Ninja|Makefiles" AND CMAKE_VERSION VERSION_GREATER_EQUAL 3.20)
    set(depfile_option "--depfile=${header}.all.d")
    set(depfile_command
        COMMAND "${CMAKE_COMMAND}" "-DDEPFILE=${header}.all.d" "-DTARGET=${header}" "-DOUTPUT=${header}.d"
                -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/boxsmithApplicationDepfile.cmake")
    set(depfile_keyword DEPFILE "${header}.d")
  endif()
  # One run writes the application's header and its dialogs' headers; the
  # application's stands for them all, as it includes them. Run beside the
  # drawing and named by its file name alone, the tool writes the same
  # headers wherever the project is built.
  add_custom_command(
    OUTPUT "${header}"
    COMMAND boxsmith::boxsmith "${app_file}" --app --unit --lang=cpp --warnings
            --diagnostics-absolute-paths ${arg_OPTIONS} "--output-dir=${directory}" ${depfile_option}
    ${depfile_command}
    WORKING_DIRECTORY "${app_directory}"
    DEPENDS "${app_path}" "$<TARGET_FILE:boxsmith::boxsmith>"
    ${depfile_keyword}
    COMMENT "boxsmith: ${name}.hpp and its dialogs' headers from ${arg_APP}"
    VERBATIM)
  target_sources("${target}" PRIVATE "${header}")
  target_include_directories("${target}" PRIVATE "${directory}")
endfunction()
