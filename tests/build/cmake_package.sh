#!/usr/bin/env bash
# The CMake package as a project uses it: installs a build of boxsmith into
# a fresh prefix, configures examples/cmake against it and tvision (which
# must be on CMAKE_PREFIX_PATH), builds it with make, and checks what a
# change rebuilds, and that the program shows the changed dialog.
#   tests/build/cmake_package.sh BOXSMITH_BUILD_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
build=$(realpath "$1")
scratch=$(mktemp -d)
trap 'pane_stop; rm -rf "$scratch"' EXIT

prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "install failed"; exit 1; }
for file in boxsmithConfig.cmake boxsmithConfigVersion.cmake boxsmithTargets.cmake; do
  [ -f "$prefix/lib/cmake/boxsmith/$file" ] && ok "installed lib/cmake/boxsmith/$file" ||
    fail "lib/cmake/boxsmith/$file not installed"
done

src="$scratch/src"
cp -r "$here/../../examples/cmake" "$src"
rm -rf "$src/build"
out="$scratch/out"
cmake -S "$src" -B "$out" -G "Unix Makefiles" \
  -DCMAKE_PREFIX_PATH="$prefix${CMAKE_PREFIX_PATH:+;${CMAKE_PREFIX_PATH//:/;}}" >"$scratch/log" 2>&1 ||
  { cat "$scratch/log"; echo "the sample does not configure"; exit 1; }
grep -q "^boxsmith_DIR:PATH=$prefix/lib/cmake/boxsmith$" "$out/CMakeCache.txt" &&
  ok "find_package found the installed package" || fail "find_package did not use $prefix"
cmake --build "$out" >"$scratch/log" 2>&1 || { cat "$scratch/log"; echo "the sample does not build"; exit 1; }
headers="$out/boxsmith/dialogs_demo"
[ -f "$headers/login.hpp" ] && [ -f "$headers/prefs.hpp" ] && ok "both headers in the build tree" ||
  fail "headers missing: $(ls "$headers")"
grep -q '^// To change the dialog, edit the drawing and run "boxsmith login.txt --lang=cpp --warnings --diagnostics-absolute-paths --title '"'Sign in'"' --output=login.hpp"' "$headers/login.hpp" &&
  ok "OPTIONS reach the tool; the header names the plain command" || fail "login.hpp: $(sed -n 2p "$headers/login.hpp")"

# The same sources elsewhere, built elsewhere, give the same headers.
other="$scratch/elsewhere/sources"
mkdir -p "$(dirname "$other")"
cp -r "$src" "$other"
cmake -S "$other" -B "$scratch/elsewhere/build" -G "Unix Makefiles" \
  -DCMAKE_PREFIX_PATH="$prefix${CMAKE_PREFIX_PATH:+;${CMAKE_PREFIX_PATH//:/;}}" >"$scratch/log" 2>&1 &&
  cmake --build "$scratch/elsewhere/build" >>"$scratch/log" 2>&1 || cat "$scratch/log"
for header in login.hpp prefs.hpp; do
  cmp -s "$headers/$header" "$scratch/elsewhere/build/boxsmith/dialogs_demo/$header" &&
    ! grep -q "$scratch" "$headers/$header" &&
    ok "$header: no path of the build, the same bytes from another source and build directory" ||
    fail "$header differs when built from another directory"
done

# The commands make would run, leaving out its own bookkeeping.
dry_run() {
  make -C "$out" -n 2>&1 | grep -v -e '^make' -e 'cmake_progress' -e 'cmake_echo_color' -e 'cmake -S' \
    -e 'cmake_depends' -e 'cmake_check_build_system' | sort -u
}
left=$(dry_run)
[ -z "$left" ] && ok "nothing touched: the dry run does nothing" || fail "nothing touched, yet: $left"

touch "$src/dialogs/login.txt"
left=$(dry_run)
if [ "$(grep -c 'bin/boxsmith' <<<"$left")" = 1 ] && grep -q 'boxsmith login.txt .*login.hpp' <<<"$left" &&
  ! grep -q prefs <<<"$left"; then
  ok "a drawing touched: the dry run writes that header only"
else
  fail "a drawing touched, the dry run: $left"
fi
before=$(stat -c %Y.%y "$headers/prefs.hpp")
cmake --build "$out" >"$scratch/log" 2>&1 || { cat "$scratch/log"; fail "rebuild failed"; }
grep -q "login.hpp from" "$scratch/log" && ! grep -q "prefs.hpp from" "$scratch/log" &&
  grep -q "main.cpp.o" "$scratch/log" && [ "$before" = "$(stat -c %Y.%y "$headers/prefs.hpp")" ] &&
  ok "the rebuild wrote login.hpp alone and compiled what includes it" ||
  fail "the rebuild: $(cat "$scratch/log")"

touch "$prefix/bin/boxsmith"
left=$(dry_run)
[ "$(grep -c 'bin/boxsmith' <<<"$left")" = 2 ] && ok "a new boxsmith: both headers are written again" ||
  fail "a new boxsmith, the dry run: $left"
cmake --build "$out" >/dev/null 2>&1

# The drawing changed: the rebuilt program shows it.
sed -i 's/Please sign in to continue\./Welcome back, sign in again./' "$src/dialogs/login.txt"
cmake --build "$out" >"$scratch/log" 2>&1 || { cat "$scratch/log"; fail "rebuild after an edit failed"; }
pane_start "$out" ./dialogs_demo
if pane_wait "Welcome back, sign in again." && pane_wait "Sign in"; then
  ok "the rebuilt program shows the changed dialog under its title"
else
  fail "the changed dialog was not shown"
fi
pane_keys Escape
pane_wait "Editor preferences" && pane_keys Escape
status=$(pane_status "$out")
pane_wait "sign in: cmCancel, user guest" && pane_wait "preferences: cmCancel, tab size 8" && [ "$status" = 0 ] &&
  ok "both dialogs closed with Esc, the program ended with status 0" ||
  fail "the program's end: status $status"
pane_stop

# The function's arguments, in a project of its own that is only configured:
# EXTENDED and OPTIONS reach the command line, and a wrong call stops
# configuring with a message that names the mistake.
calls="$scratch/calls"
mkdir -p "$calls/dialogs" "$calls/other"
cp "$src/dialogs/login.txt" "$calls/dialogs/"
cp "$src/dialogs/login.txt" "$calls/other/"
echo 'int main() {}' >"$calls/main.cpp"
# configure_call CALL: configures a project holding CALL; its log in $scratch/call.log.
configure_call() {
  rm -rf "$calls/out"
  printf '%s\n' 'cmake_minimum_required(VERSION 3.25)' 'project(calls LANGUAGES CXX)' \
    'find_package(boxsmith CONFIG REQUIRED)' 'add_executable(app main.cpp)' "$1" >"$calls/CMakeLists.txt"
  cmake -S "$calls" -B "$calls/out" -G "Unix Makefiles" -DCMAKE_PREFIX_PATH="$prefix" \
    >"$scratch/call.log" 2>&1
}
if configure_call 'boxsmith_add_dialogs(app LANG cpp DESIGNS dialogs/login.txt EXTENDED OPTIONS --name=Signin)' &&
  grep -q 'boxsmith login.txt --lang=cpp --warnings --diagnostics-absolute-paths --name=Signin --extended --output=.*/boxsmith/app/login.hpp' \
    <<<"$(make -C "$calls/out" -n 2>/dev/null)"; then
  ok "EXTENDED passes --extended after the OPTIONS"
else
  fail "EXTENDED: $(cat "$scratch/call.log"; make -C "$calls/out" -n 2>&1 | grep boxsmith)"
fi

# A drawing with a warning: the build shows it as a compiler's, naming the
# design by the absolute path an IDE opens, and goes on; --warn=error fails
# it, again on the next build. The header holds no path of the build.
printf ' Name: <\n\n { Ok }\n\n' >"$calls/dialogs/open.txt"
warned="$calls/dialogs/open.txt:1:8: warning: no closing \">\" on this line"
if configure_call 'boxsmith_add_dialogs(app LANG cpp DESIGNS dialogs/open.txt)' &&
  cmake --build "$calls/out" >"$scratch/call.log" 2>&1 && grep -qF "$warned" "$scratch/call.log"; then
  ok "a warning in the build log as $calls/dialogs/open.txt:1:8: warning:"
else
  fail "the warning in the build log: $(cat "$scratch/call.log")"
fi
cp "$calls/out/boxsmith/app/open.hpp" "$scratch/open.hpp"
moved="$scratch/moved/sources"
mkdir -p "$(dirname "$moved")"
cp -r "$calls" "$moved"
rm -rf "$moved/out"
cmake -S "$moved" -B "$scratch/moved/build" -G "Unix Makefiles" -DCMAKE_PREFIX_PATH="$prefix" \
  >"$scratch/call.log" 2>&1 && cmake --build "$scratch/moved/build" >>"$scratch/call.log" 2>&1
if cmp -s "$scratch/open.hpp" "$scratch/moved/build/boxsmith/app/open.hpp" &&
  ! grep -q "$scratch" "$scratch/open.hpp" && grep -qF "$moved/dialogs/open.txt:1:8: warning:" "$scratch/call.log"; then
  ok "moved elsewhere: its own absolute path in the log, the same header bytes, no path in them"
else
  fail "moved elsewhere: $(cat "$scratch/call.log"; diff "$scratch/open.hpp" "$scratch/moved/build/boxsmith/app/open.hpp")"
fi
configure_call 'boxsmith_add_dialogs(app LANG cpp DESIGNS dialogs/open.txt OPTIONS --warn=error)'
if ! cmake --build "$calls/out" >"$scratch/call.log" 2>&1 && grep -qF "$warned" "$scratch/call.log" &&
  ! cmake --build "$calls/out" >"$scratch/call.log" 2>&1 && grep -qF "$warned" "$scratch/call.log"; then
  ok "OPTIONS --warn=error: the build fails on the warning, and again on the next build"
else
  fail "OPTIONS --warn=error: $(cat "$scratch/call.log")"
fi
rm "$calls/dialogs/open.txt"

while IFS='|' read -r call message; do
  if configure_call "$call"; then
    fail "$call: configured"
  elif ! grep -q "$message" "$scratch/call.log"; then
    fail "$call: $(grep -A3 'CMake Error' "$scratch/call.log")"
  else
    ok "refused: $call"
  fi
done <<'CALLS'
boxsmith_add_dialogs(app LANG pascal DESIGNS dialogs/login.txt)|LANG cpp is the one language
boxsmith_add_dialogs(app DESIGNS dialogs/login.txt)|LANG cpp is the one language
boxsmith_add_dialogs(app LANG cpp)|no DESIGNS given
boxsmith_add_dialogs(nothere LANG cpp DESIGNS dialogs/login.txt)|nothere is not a target
boxsmith_add_dialogs(app LANG cpp DESIGNS dialogs/login.txt other/login.txt)|two designs give login.hpp
boxsmith_add_dialogs(app EXTRA LANG cpp DESIGNS dialogs/login.txt)|unknown arguments: EXTRA
boxsmith_add_dialogs(app LANG cpp DESIGNS dialogs/login.txt dialogs/nothere.txt)|no design dialogs/nothere.txt
CALLS
finish
