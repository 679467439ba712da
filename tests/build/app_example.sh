#!/usr/bin/env bash
# examples/app as a project uses it: one application drawing built with the
# installed CMake package and tvision (which must be on CMAKE_PREFIX_PATH),
# and with its Makefile, fpc and Free Vision. Checks what a change rebuilds
# (a dialog's drawing through the run's depfile, an unrelated file not at
# all), that the programs show the changed dialog and answer the commands
# the drawing leaves to them, and the function's arguments.
#   tests/build/app_example.sh BOXSMITH_BUILD_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
build=$(realpath "$1")
scratch=$(mktemp -d)
trap 'pane_stop; rm -rf "$scratch"' EXIT
command -v ninja >/dev/null || { echo "FAIL: ninja is not on the PATH (Debian: ninja-build)"; exit 1; }

# The README shows the example's drawing, its Pascal HandleEvent and its
# make rule: each must be the example's, line for line.
readme="$here/../../README.md"
example="$here/../../examples/app"
# shown_after LINE LANGUAGE: the first LANGUAGE block after the line that
# starts with LINE in the README.
shown_after() {
  awk -v start="$1" -v fence="\`\`\`$2" '
    !seen && index($0, start) == 1 { seen = 1; next }
    seen && !inside && $0 == fence { inside = 1; next }
    inside && $0 == "```" { exit }
    inside { print }' "$readme"
}
while IFS='|' read -r line language file; do
  shown=$(shown_after "$line" "$language")
  if [ -n "$shown" ] && [[ "$(cat "$example/$file")" == *"$shown"* ]]; then
    ok "the README's block after \"$line\" is in examples/app/$file"
  else
    fail "the README's block after \"$line\" differs from examples/app/$file"
  fi
done <<'SHOWN'
## A whole application||desk.txt
## A whole application|pascal|myapp.pas
[`examples/app/Makefile`](examples/app/Makefile):|make|Makefile
SHOWN

prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "install failed"; exit 1; }
[ -f "$prefix/lib/cmake/boxsmith/boxsmithApplication.cmake" ] &&
  ok "installed lib/cmake/boxsmith/boxsmithApplication.cmake" || fail "boxsmithApplication.cmake not installed"
prefix_path="$prefix${CMAKE_PREFIX_PATH:+;${CMAKE_PREFIX_PATH//:/;}}"

# A copy of the example with a drawing beside the dialogs that the
# application does not show: touching it must rebuild nothing.
# fresh_copy DIR: copies examples/app to DIR.
fresh_copy() {
  cp -r "$here/../../examples/app" "$1"
  rm -rf "$1/build" "$1/build-cpp"
  cp "$here/../../examples/search.txt" "$1/dialogs/search.txt"
}
# A change the running program must show.
edit_login() { sed -i 's/Please sign in to continue\./Welcome back, sign in again./' "$1/dialogs/login.txt"; }

# session DIR PROGRAM ESC...: runs the program in tmux and walks it: F2 shows
# the changed sign-in dialog, OK shows who signed in; F3 shows the
# preferences, whose Help button shows the program's help and then the
# dialog again with what was typed; Esc closes it, Alt-X ends with status 0.
# ESC is the key or keys that make an Esc in that library.
session() {
  local dir=$1 program=$2
  shift 2
  pane_start "$dir" "$program"
  if pane_wait "F2 Sign in" && pane_keys F2 && pane_wait "Welcome back, sign in again." &&
    pane_keys -l alice && pane_keys Enter && pane_wait "Signed in as alice."; then
    ok "$program: F2 shows the changed dialog, OK a message with who signed in"
  else
    fail "$program: signing in"
  fi
  pane_keys Enter
  pane_wait_gone "Signed in as alice."
  if pane_keys F3 && pane_wait "Editor preferences" && pane_keys -l 4 && pane_keys M-h &&
    pane_wait "Both sizes are in columns." && pane_keys Enter &&
    pane_wait_gone "Both sizes are in columns." && pane_wait "Editor preferences" &&
    pane_screen | grep -q "Tab size: *4 "; then
    ok "$program: the Help button reaches the program, the dialog opens again as typed"
  else
    fail "$program: the preferences' Help"
  fi
  pane_keys "$@"
  pane_wait_gone "Editor preferences"
  pane_keys M-x
  local status
  status=$(pane_status "$dir")
  [ "$status" = 0 ] && ok "$program: Alt-X ends it with status 0" || fail "$program: status $status"
  pane_stop
}

echo "-- CMake"
src="$scratch/cmake/src"
mkdir -p "$scratch/cmake"
fresh_copy "$src"
out="$scratch/cmake/out"
cmake -S "$src" -B "$out" -G "Unix Makefiles" -DCMAKE_PREFIX_PATH="$prefix_path" >"$scratch/log" 2>&1 ||
  { cat "$scratch/log"; echo "the example does not configure"; exit 1; }
cmake --build "$out" >"$scratch/log" 2>&1 || { cat "$scratch/log"; echo "the example does not build"; exit 1; }
headers="$out/boxsmith/desk"
[ "$(ls "$headers" | grep '\.hpp$' | tr '\n' ' ')" = "desk.hpp login.hpp prefs.hpp " ] &&
  ok "the application's header and its two dialogs' in the build tree" || fail "the headers: $(ls "$headers")"
[ -z "$(ls "$src" "$src/dialogs" | grep '\.hpp$')" ] && ok "nothing written beside the drawings" ||
  fail "beside the drawings: $(ls "$src" "$src/dialogs")"

# The commands make would run, leaving out its own bookkeeping.
dry_run() {
  make -C "$out" -n 2>&1 | grep -v -e '^make' -e 'cmake_progress' -e 'cmake_echo_color' -e 'cmake -S' \
    -e 'cmake_depends' -e 'cmake_check_build_system' -e 'cmake_transform_depfile' | sort -u
}
left=$(dry_run)
[ -z "$left" ] && ok "nothing touched: the dry run does nothing" || fail "nothing touched, yet: $left"
touch "$src/dialogs/search.txt" "$src/myapp.pas"
left=$(dry_run)
[ -z "$left" ] && ok "an unrelated drawing touched: the dry run does nothing" || fail "unrelated, yet: $left"
touch "$src/dialogs/prefs.txt"
left=$(dry_run)
[ "$(grep -c 'bin/boxsmith desk.txt --app --unit' <<<"$left")" = 1 ] &&
  ok "a dialog's drawing touched: the dry run writes the headers" || fail "a dialog touched, the dry run: $left"
cmake --build "$out" >"$scratch/log" 2>&1 || { cat "$scratch/log"; fail "the rebuild failed"; }
touch "$prefix/bin/boxsmith"
left=$(dry_run)
[ "$(grep -c 'bin/boxsmith desk.txt --app --unit' <<<"$left")" = 1 ] &&
  ok "a new boxsmith: the headers are written again" || fail "a new boxsmith, the dry run: $left"
cmake --build "$out" >/dev/null 2>&1

edit_login "$src"
cmake --build "$out" >"$scratch/log" 2>&1 || { cat "$scratch/log"; fail "the rebuild after an edit failed"; }
grep -q "Welcome back" "$headers/login.hpp" && grep -q "main.cpp.o" "$scratch/log" &&
  ok "the edited dialog's header written again, main.cpp compiled again" || fail "the rebuild: $(cat "$scratch/log")"
session "$out" ./desk Escape

# The same sources built elsewhere give the same headers, without a path.
other="$scratch/elsewhere/sources"
mkdir -p "$(dirname "$other")"
cp -r "$src" "$other"
cmake -S "$other" -B "$scratch/elsewhere/build" -G "Unix Makefiles" -DCMAKE_PREFIX_PATH="$prefix_path" \
  >"$scratch/log" 2>&1 && cmake --build "$scratch/elsewhere/build" >>"$scratch/log" 2>&1 || cat "$scratch/log"
for header in desk.hpp login.hpp prefs.hpp; do
  cmp -s "$headers/$header" "$scratch/elsewhere/build/boxsmith/desk/$header" && ! grep -q "$scratch" "$headers/$header" &&
    ok "$header: the same bytes from another source and build directory, no path in them" ||
    fail "$header differs when built from another directory"
done

# Ninja, which takes a depfile only when it names the outputs it was told
# of, here in a directory whose name holds a blank: nothing changed does
# nothing, an unrelated drawing touched nothing, a dialog's drawing touched
# writes the headers again.
ninja_out="$scratch/cmake/ninja build"
if cmake -S "$src" -B "$ninja_out" -G Ninja -DCMAKE_PREFIX_PATH="$prefix_path" >"$scratch/log" 2>&1 &&
  cmake --build "$ninja_out" >>"$scratch/log" 2>&1; then
  ninja -C "$ninja_out" -n | grep -q "no work to do" && ok "Ninja: nothing changed, nothing to do" ||
    fail "Ninja: nothing changed, yet: $(ninja -C "$ninja_out" -n -d explain 2>&1)"
  touch "$src/dialogs/search.txt"
  ninja -C "$ninja_out" -n | grep -q "no work to do" && ok "Ninja: an unrelated drawing touched, nothing to do" ||
    fail "Ninja: an unrelated drawing touched, yet: $(ninja -C "$ninja_out" -n)"
  touch "$src/dialogs/login.txt"
  ninja -C "$ninja_out" -n | grep -q "desk.hpp and its dialogs' headers" &&
    ok "Ninja: a dialog's drawing touched, the headers are written again" ||
    fail "Ninja: a dialog touched, yet: $(ninja -C "$ninja_out" -n)"
else
  cat "$scratch/log"
  fail "Ninja: the example does not build"
fi

# The function's arguments, in a project that is only configured.
calls="$scratch/calls"
mkdir -p "$calls"
cp -r "$src/dialogs" "$src/desk.txt" "$calls/"
echo 'int main() {}' >"$calls/main.cpp"
# configure_call CALL...: configures a project holding the CALLs; its log in $scratch/call.log.
configure_call() {
  rm -rf "$calls/out"
  printf '%s\n' 'cmake_minimum_required(VERSION 3.25)' 'project(calls LANGUAGES CXX)' \
    'find_package(boxsmith CONFIG REQUIRED)' 'add_executable(app main.cpp)' "$@" >"$calls/CMakeLists.txt"
  cmake -S "$calls" -B "$calls/out" -G "Unix Makefiles" -DCMAKE_PREFIX_PATH="$prefix" >"$scratch/call.log" 2>&1
}
if configure_call 'boxsmith_add_application(app APP desk.txt LANG cpp OPTIONS --warn=error)' &&
  grep -q "boxsmith desk.txt --app --unit --lang=cpp --warnings --diagnostics-absolute-paths --warn=error --output-dir=$calls/out/boxsmith/app --depfile=" \
    <<<"$(make -C "$calls/out" -n 2>/dev/null)"; then
  ok "LANG cpp given, and OPTIONS reach the command line"
else
  fail "OPTIONS: $(cat "$scratch/call.log"; make -C "$calls/out" -n 2>&1 | grep boxsmith)"
fi
# A dialog's drawing with a warning: the build shows it and goes on;
# OPTIONS --warn=error fails it, again on the next build.
sed -i 's/^  User name: <   .*/  User name: </' "$calls/dialogs/login.txt"
warned="login.txt:3:14: warning: no closing \">\" on this line"
if configure_call 'boxsmith_add_application(app APP desk.txt)' &&
  cmake --build "$calls/out" >"$scratch/call.log" 2>&1 && grep -qF "$warned" "$scratch/call.log"; then
  ok "a dialog's warning in the build log, and the build goes on"
else
  fail "a dialog's warning: $(cat "$scratch/call.log")"
fi
configure_call 'boxsmith_add_application(app APP desk.txt OPTIONS --warn=error)'
if ! cmake --build "$calls/out" >"$scratch/call.log" 2>&1 && grep -qF "$warned" "$scratch/call.log" &&
  ! cmake --build "$calls/out" >"$scratch/call.log" 2>&1 && grep -qF "$warned" "$scratch/call.log"; then
  ok "OPTIONS --warn=error: the build fails on a dialog's warning, and again on the next build"
else
  fail "OPTIONS --warn=error: $(cat "$scratch/call.log")"
fi
cp "$src/dialogs/login.txt" "$calls/dialogs/login.txt"

while IFS='|' read -r call message; do
  # A second call follows, for the one that refuses a second application.
  if configure_call "$call" 'boxsmith_add_application(app APP desk.txt)'; then
    fail "$call: configured"
  elif grep -q "$message" "$scratch/call.log"; then
    ok "refused: $call"
  else
    fail "$call: $(grep -A3 'CMake Error' "$scratch/call.log")"
  fi
done <<'CALLS'
boxsmith_add_application(app APP desk.txt LANG pascal)|LANG cpp is the one language
boxsmith_add_application(app LANG cpp)|no APP drawing given
boxsmith_add_application(nothere APP desk.txt)|nothere is not a target
boxsmith_add_application(app APP desk.txt EXTRA)|unknown arguments: EXTRA
boxsmith_add_application(app APP nothere.txt)|no drawing nothere.txt
boxsmith_add_application(app APP desk.txt)|app already has the application desk.txt
CALLS

echo "-- make"
export PATH="$prefix/bin:$PATH"
src="$scratch/make/src"
mkdir -p "$scratch/make"
fresh_copy "$src"
make -C "$src" >"$scratch/log" 2>&1 || { cat "$scratch/log"; echo "the example does not build with make"; exit 1; }
[ -f "$src/build/desk.pas" ] && [ -f "$src/build/login.pas" ] && [ -f "$src/build/prefs.pas" ] &&
  [ -x "$src/build/myapp" ] && ok "the three units and the program in the build directory" ||
  fail "build/ holds: $(ls "$src/build")"
[ -z "$(ls "$src" "$src/dialogs" | grep '\.pas$' | grep -v '^myapp\.pas$')" ] &&
  ok "nothing written beside the drawings" || fail "beside the drawings: $(ls "$src" "$src/dialogs")"

dry_run() { make -C "$src" -n 2>&1 | grep -v '^make'; }
left=$(dry_run)
[ -z "$left" ] && ok "nothing touched: the dry run does nothing" || fail "nothing touched, yet: $left"
touch "$src/dialogs/search.txt" "$src/CMakeLists.txt"
left=$(dry_run)
[ -z "$left" ] && ok "an unrelated drawing touched: the dry run does nothing" || fail "unrelated, yet: $left"
touch "$src/dialogs/prefs.txt"
left=$(dry_run)
if [ "$(grep -c '^boxsmith desk.txt --app --unit ' <<<"$left")" = 1 ] && grep -q '^fpc ' <<<"$left"; then
  ok "a dialog's drawing touched: the dry run writes the units and builds the program"
else
  fail "a dialog touched, the dry run: $left"
fi

edit_login "$src"
make -C "$src" >"$scratch/log" 2>&1 || { cat "$scratch/log"; fail "the rebuild after an edit failed"; }
grep -q "Welcome back" "$src/build/login.pas" && ok "the edited dialog's unit written again" ||
  fail "login.pas after the edit: $(cat "$scratch/log")"
# Free Vision takes a lone Esc as the start of a key: a second one completes it.
session "$src/build" ./myapp Escape Escape

# A dialog's drawing with a warning: make shows it and goes on;
# BOXSMITHFLAGS=--warn=error fails the build, again on the next make.
sed -i 's/^  User name: <   .*/  User name: </' "$src/dialogs/login.txt"
make -C "$src" >"$scratch/log" 2>&1 && grep -qF "$warned" "$scratch/log" &&
  ok "a dialog's warning in make's output, and the build goes on" || fail "a dialog's warning: $(cat "$scratch/log")"
touch "$src/dialogs/login.txt"
if ! make -C "$src" BOXSMITHFLAGS=--warn=error >"$scratch/log" 2>&1 && grep -qF "$warned" "$scratch/log" &&
  ! make -C "$src" BOXSMITHFLAGS=--warn=error >"$scratch/log" 2>&1 && grep -qF "$warned" "$scratch/log"; then
  ok "BOXSMITHFLAGS=--warn=error: the build fails on a dialog's warning, and again on the next make"
else
  fail "BOXSMITHFLAGS=--warn=error: $(cat "$scratch/log")"
fi
finish
