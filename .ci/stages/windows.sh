#!/usr/bin/env bash
# Cross-builds boxsmith.exe with mingw-w64 and checks whole runs of it under
# Wine against this system's build of the same sources.
set -euo pipefail
cd "$(dirname "$0")/../.."

jobs=$(nproc)
cmake -S . -B build-native-win >/dev/null
cmake --build build-native-win -j"$jobs" --target boxsmith
cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake >/dev/null
cmake --build build-win -j"$jobs" --target boxsmith
bash tests/windows/run_tests.sh build-win/boxsmith.exe build-native-win/boxsmith
