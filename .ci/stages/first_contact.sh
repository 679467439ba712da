#!/usr/bin/env bash
# A newcomer's machine: the tool builds and runs with only a compiler and
# CMake (no GoogleTest, no Google Benchmark), saying in one line what it left
# out; and the Debian package installs the tool and its manual page.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build-first-contact
rm -rf "$build"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
env -u CI cmake -S . -B "$build" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$log"
grep -q "GTest not found: the tests are left out" "$log" || { cat "$log"; echo "no line about the tests"; exit 1; }
grep -q "benchmark not found: the benchmarks are left out" "$log" || { cat "$log"; echo "no line about the benchmarks"; exit 1; }
if CI=true cmake -S . -B "$build-ci" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >/dev/null 2>&1; then
  echo "under CI=true a missing GoogleTest must stop the build"
  exit 1
fi
rm -rf "$build-ci"
cmake --build "$build" -j"$(nproc)" >/dev/null
"$build/boxsmith" --version | grep -q "^boxsmith [0-9]"

(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/boxsmith_*.deb)"
apt-get install -y -qq "./$deb" >/dev/null
[ "$(command -v boxsmith)" = /usr/bin/boxsmith ] || { echo "the package did not install /usr/bin/boxsmith"; exit 1; }
boxsmith --version | grep -q "^boxsmith [0-9]"
[ -f /usr/share/man/man1/boxsmith.1 ] || { echo "the package did not install the manual page"; exit 1; }
apt-get remove -y -qq boxsmith >/dev/null
echo "first contact: built without the test libraries, packaged and installed"
