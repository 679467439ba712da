# Compile and link options of the tool's release build.
#
# A run is over in well under a millisecond, so starting the process is most
# of its cost: a fully static binary needs no dynamic loader and no shared
# libstdc++ to map and relocate, which keeps both its time and its resident
# set close to those of a plain copy program. The sanitizers need their
# shared runtime, and other build types are for debugging: those stay dynamic.
#
# Each function in a section of its own, and the unused ones left out at the
# link, pack the code a run executes into fewer pages: the login design came
# out at 1.04 to 1.06 times the copy program against 1.16 to 1.20 without
# (bench/interleave.py, 1500 rounds), with 41 page faults against 46.
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT BOXSMITH_SANITIZE)
  target_link_options(boxsmith PRIVATE -static)
  if(NOT WIN32)
    foreach(target boxsmith_core boxsmith_platform boxsmith)
      target_compile_options(${target} PRIVATE -ffunction-sections -fdata-sections)
    endforeach()
    target_link_options(boxsmith PRIVATE -Wl,--gc-sections)
  endif()
endif()
