# find_package(boxsmith CONFIG) gives the imported executable
# boxsmith::boxsmith, boxsmith_add_dialogs(), which turns drawings into
# headers at build time, and boxsmith_add_application(), which does so for
# an application drawing and the dialogs it shows.
include("${CMAKE_CURRENT_LIST_DIR}/boxsmithTargets.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/boxsmithDialogs.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/boxsmithApplication.cmake")
