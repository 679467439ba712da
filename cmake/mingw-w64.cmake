# Cross-building boxsmith.exe for 64-bit Windows with the mingw-w64 compiler:
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(BOXSMITH_MINGW x86_64-w64-mingw32)
find_program(CMAKE_CXX_COMPILER NAMES ${BOXSMITH_MINGW}-g++-posix ${BOXSMITH_MINGW}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${BOXSMITH_MINGW}-windres)

# Headers and libraries come from the Windows sysroot only; build tools from this system.
set(CMAKE_FIND_ROOT_PATH /usr/${BOXSMITH_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
