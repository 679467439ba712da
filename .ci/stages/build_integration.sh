#!/usr/bin/env bash
# BOXSMITH in other projects' builds: the installed CMake package with the
# sample in examples/cmake (tvision must be on CMAKE_PREFIX_PATH, as
# .ci/tvision.sh leaves it), the make rule with fpc and Free Vision, the
# application in examples/app built both ways, and the Debian package
# holding the CMake package.
set -euo pipefail
cd "$(dirname "$0")/../.."

if [ -z "${CMAKE_PREFIX_PATH:-}" ]; then
  source .ci/tvision.sh
fi
build=build
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target boxsmith >/dev/null

echo "-- the CMake package"
bash tests/build/cmake_package.sh "$build"
echo "-- the make rule"
bash tests/build/make_rule.sh "$build"
echo "-- the depfile, followed by make and ninja"
bash tests/build/depfile.sh "$build"
echo "-- the application example, with CMake and with make"
bash tests/build/app_example.sh "$build"

echo "-- the Debian package"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/boxsmith_*.deb)
contents=$(dpkg-deb -c "$deb")
for file in boxsmithConfig.cmake boxsmithConfigVersion.cmake boxsmithTargets.cmake boxsmithDialogs.cmake \
  boxsmithApplication.cmake; do
  if ! grep -q "\./usr/lib/cmake/boxsmith/$file\$" <<<"$contents"; then
    echo "FAIL: the Debian package lacks /usr/lib/cmake/boxsmith/$file"
    exit 1
  fi
done
echo "ok:   the Debian package holds /usr/lib/cmake/boxsmith"
