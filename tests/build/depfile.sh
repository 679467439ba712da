#!/usr/bin/env bash
# --depfile as make and ninja read it: rules that name no drawing of their
# own are run again when the drawing changes, through the depfile alone, in
# a directory whose name holds a blank; and the CMake package's depfile
# reaches Ninja's log of dependencies.
#   tests/build/depfile.sh BOXSMITH_BUILD_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
build=$(realpath "$1")
boxsmith="$build/boxsmith"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
command -v ninja >/dev/null || { echo "FAIL: ninja is not on the PATH (Debian: ninja-build)"; exit 1; }

src="$scratch/my project"
mkdir -p "$src/my dialogs" "$src/out"
printf ' Name: <      >\n\n   { Ok }\n\n' >"$src/my dialogs/login.txt"
design="$src/my dialogs/login.txt"
# Older than what the builds write; each edit below makes it newer.
touch -d '-1 min' "$design"

# make: the unit's rule lists no prerequisite; the included depfile does.
cat >"$src/Makefile" <<EOF
out/login.pas:
	"$boxsmith" "my dialogs/login.txt" --unit --output=\$@ --depfile=out/login.d
-include out/login.d
EOF
make -C "$src" -s >"$scratch/log" 2>&1 || { cat "$scratch/log"; fail "make: the first build"; }
[ "$(cat "$src/out/login.d")" = 'out/login.pas: my\ dialogs/login.txt' ] &&
  ok "make: the depfile names the unit and the drawing, the blank escaped" ||
  fail "make: the depfile holds $(cat "$src/out/login.d")"
[ -z "$(make -C "$src" -n 2>&1 | grep -v '^make')" ] && ok "make: nothing changed, nothing to do" ||
  fail "make: nothing changed, yet: $(make -C "$src" -n 2>&1)"
sed -i 's/Name:/User:/' "$design"
make -C "$src" -s >"$scratch/log" 2>&1 && grep -q "User:" "$src/out/login.pas" &&
  ok "make: the changed drawing writes the unit again" || fail "make: $(cat "$scratch/log")"

# ninja: a header, and a check that writes no file and so names its
# depfile as the target, which ninja's gcc-style dependencies do not mind.
cat >"$src/build.ninja" <<EOF
rule header
  command = "$boxsmith" "my dialogs/login.txt" --lang=cpp --output=\$out --depfile=\$out.d
  depfile = \$out.d
  deps = gcc
rule check
  command = "$boxsmith" "my dialogs/login.txt" --check --depfile=\$out.d && touch \$out
  depfile = \$out.d
  deps = gcc
build out/login.hpp: header
build out/check.stamp: check
EOF
ninja -C "$src" >"$scratch/log" 2>&1 || { cat "$scratch/log"; fail "ninja: the first build"; }
[ "$(ninja -C "$src" -t deps out/login.hpp out/check.stamp | grep -c '^    my dialogs/login.txt$')" = 2 ] &&
  ok "ninja: both edges depend on the drawing through their depfiles" ||
  fail "ninja: $(ninja -C "$src" -t deps)"
ninja -C "$src" -n | grep -q "no work to do" && ok "ninja: nothing changed, nothing to do" ||
  fail "ninja: nothing changed, yet: $(ninja -C "$src" -n)"
sed -i 's/User:/Login:/' "$design"
ninja -C "$src" >"$scratch/log" 2>&1 && grep -q "~L~ogin:" "$src/out/login.hpp" &&
  grep -q "check.stamp" "$scratch/log" && ok "ninja: the changed drawing runs both again" ||
  fail "ninja: $(cat "$scratch/log")"

# The CMake package with Ninja, the project under a name with a blank: the
# header's depfile names the drawing by its absolute path, and a build with
# nothing changed does nothing (a depfile that named another target would
# make ninja run the command every time).
prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "install failed"; exit 1; }
project="$scratch/cmake project"
mkdir -p "$project/my dialogs"
cp "$design" "$project/my dialogs/login.txt"
echo 'int main() {}' >"$project/main.cpp"
printf '%s\n' 'cmake_minimum_required(VERSION 3.25)' 'project(calls LANGUAGES CXX)' \
  'find_package(boxsmith CONFIG REQUIRED)' 'add_executable(app main.cpp)' \
  'boxsmith_add_dialogs(app LANG cpp DESIGNS "my dialogs/login.txt")' >"$project/CMakeLists.txt"
out="$project/out"
if cmake -S "$project" -B "$out" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >"$scratch/log" 2>&1 &&
  cmake --build "$out" >>"$scratch/log" 2>&1; then
  escaped=${project// /\\ }
  wanted="$escaped/out/boxsmith/app/login.hpp: $escaped/my\\ dialogs/login.txt"
  [ "$(cat "$out/boxsmith/app/login.hpp.d")" = "$wanted" ] &&
    ok "CMake with Ninja: the depfile names the header and the drawing's absolute path" ||
    fail "CMake with Ninja: the depfile holds $(cat "$out/boxsmith/app/login.hpp.d"), not $wanted"
  ninja -C "$out" -n | grep -q "no work to do" && ok "CMake with Ninja: nothing changed, nothing to do" ||
    fail "CMake with Ninja: nothing changed, yet: $(ninja -C "$out" -n)"
else
  cat "$scratch/log"
  fail "CMake with Ninja: the project does not build"
fi
finish
