# boxsmith_add_dialogs(<target> LANG cpp DESIGNS <design>... [EXTENDED] [OPTIONS <option>...])
#
# At build time each design becomes its header, <base name>.hpp, in a
# directory of the build tree that goes on the target's include path, so
# that a source includes "login.hpp" for dialogs/login.txt. A header is
# written again when its design changes or boxsmith does, and only then;
# what includes it is compiled again as any header's users are. The
# warnings show in the build's log as a compiler's do, naming the design by
# its absolute path; OPTIONS --warn=error fails the build on them. OPTIONS go
# to every run (--title, --name, ...); a design of its own options takes a
# call of its own. EXTENDED passes --extended. Relative designs are taken
# from the current source directory. With the Ninja and Makefile
# generators each run also writes a depfile that the build reads, naming
# the drawing the run read.

# A depfile's names are absolute; Ninja takes them as CMake 3.20 and later
# translate them for it.
if(POLICY CMP0116)
  cmake_policy(SET CMP0116 NEW)
endif()

function(boxsmith_add_dialogs target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "EXTENDED" "LANG" "DESIGNS;OPTIONS")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "boxsmith_add_dialogs: unknown arguments: ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT TARGET "${target}")
    message(FATAL_ERROR "boxsmith_add_dialogs: ${target} is not a target")
  endif()
  if(NOT arg_LANG STREQUAL "cpp")
    message(FATAL_ERROR "boxsmith_add_dialogs: LANG cpp is the one language CMake compiles "
                        "(got '${arg_LANG}'); for Free Pascal, see the make rule in the README")
  endif()
  if(NOT arg_DESIGNS)
    message(FATAL_ERROR "boxsmith_add_dialogs: no DESIGNS given")
  endif()
  set(options ${arg_OPTIONS})
  if(arg_EXTENDED)
    list(APPEND options --extended)
  endif()

  # Where the generator reads a depfile, the run names in one the drawing it
  # read, so that the build follows what the run itself read.
  set(use_depfile FALSE)
  if(CMAKE_GENERATOR MATCHES "Ninja|Makefiles" AND CMAKE_VERSION VERSION_GREATER_EQUAL 3.20)
    set(use_depfile TRUE)
  endif()

  set(directory "${CMAKE_CURRENT_BINARY_DIR}/boxsmith/${target}")
  file(MAKE_DIRECTORY "${directory}")
  set(headers "")
  foreach(design IN LISTS arg_DESIGNS)
    get_filename_component(design_path "${design}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    # A misspelt design is named here, not as a file the build cannot make;
    # one that the build itself writes is marked GENERATED.
    get_source_file_property(generated "${design_path}" GENERATED)
    if(NOT EXISTS "${design_path}" AND NOT generated)
      message(FATAL_ERROR "boxsmith_add_dialogs: no design ${design} (looked for ${design_path})")
    endif()
    get_filename_component(design_directory "${design_path}" DIRECTORY)
    get_filename_component(design_file "${design_path}" NAME)
    # The tool's rule: the base name up to its first ".".
    get_filename_component(name "${design_path}" NAME_WE)
    set(header "${directory}/${name}.hpp")
    if(header IN_LIST headers)
      message(FATAL_ERROR "boxsmith_add_dialogs: two designs give ${name}.hpp for ${target}")
    endif()
    set(depfile_option "")
    set(depfile_keyword "")
    if(use_depfile)
      set(depfile_option "--depfile=${header}.d")
      set(depfile_keyword DEPFILE "${header}.d")
    endif()
    # Run beside the design and named by its file name alone, the tool
    # writes the same header wherever the project is built; its diagnostics
    # still give the absolute path, as CMake gives compilers theirs.
    add_custom_command(
      OUTPUT "${header}"
      COMMAND boxsmith::boxsmith "${design_file}" --lang=cpp --warnings --diagnostics-absolute-paths
              ${options} "--output=${header}" ${depfile_option}
      WORKING_DIRECTORY "${design_directory}"
      DEPENDS "${design_path}" "$<TARGET_FILE:boxsmith::boxsmith>"
      ${depfile_keyword}
      COMMENT "boxsmith: ${name}.hpp from ${design}"
      VERBATIM)
    list(APPEND headers "${header}")
  endforeach()
  target_sources("${target}" PRIVATE ${headers})
  target_include_directories("${target}" PRIVATE "${directory}")
endfunction()
