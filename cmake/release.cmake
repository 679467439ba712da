# Link options of the tool's release build.
#
# A run is over in well under a millisecond, so starting the process is most
# of its cost: a fully static binary needs no dynamic loader and no shared
# libstdc++ to map and relocate, which keeps both its time and its resident
# set close to those of a plain copy program. The sanitizers need their
# shared runtime, and other build types are for debugging: those stay dynamic.
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT BOXSMITH_SANITIZE)
  target_link_options(boxsmith PRIVATE -static)
endif()
