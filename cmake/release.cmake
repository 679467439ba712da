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
#
# The headers, code and read-only data in one segment rather than three
# (-z noseparate-code, as the linker did before it kept code apart): the
# process maps two segments instead of four, and the page faults that map
# the code also map the data beside it. Login's -P took 50 page faults
# against 52, and 1484 us against 1527 without (bench/interleave.py, 3000
# rounds, in turn with write_bytes at 1239 us; 1427 against 1476 in 2000
# rounds of another sitting).
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT BOXSMITH_SANITIZE)
  target_link_options(boxsmith PRIVATE -static)
  if(NOT WIN32)
    foreach(target boxsmith_core boxsmith_platform boxsmith)
      target_compile_options(${target} PRIVATE -ffunction-sections -fdata-sections)
    endforeach()
    target_link_options(boxsmith PRIVATE -Wl,--gc-sections -Wl,-z,noseparate-code)
  endif()
endif()
