# find_package(boxsmith CONFIG) gives the imported executable
# boxsmith::boxsmith and boxsmith_add_dialogs(), which turns drawings into
# headers at build time.
include("${CMAKE_CURRENT_LIST_DIR}/boxsmithTargets.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/boxsmithDialogs.cmake")
