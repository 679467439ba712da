# The pixel test without python3: SKIPPED, or under CI=true a failure.
if("$ENV{CI}" STREQUAL "true")
  message(FATAL_ERROR "python3 not found (CI=true: a missing tool is a failure)")
endif()
message("SKIPPED: python3 not found")
