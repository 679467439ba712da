#!/usr/bin/env bash
# The make rule for Free Pascal projects, as a project uses it: builds
# examples/make with an installed boxsmith, fpc and Free Vision, checks what
# a change rebuilds, and that the program shows the changed dialog.
#   tests/build/make_rule.sh BOXSMITH_BUILD_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
build=$(realpath "$1")
scratch=$(mktemp -d)
trap 'pane_stop; rm -rf "$scratch"' EXIT

# The README shows the rule: it must be the one tested here, line for line.
readme="$here/../../README.md"
shown=$(sed -n '/^### Free Pascal with make/,/^### /p' "$readme" | sed -n '/^```make$/,/^```$/p' | sed '1d;$d')
makefile=$(cat "$here/../../examples/make/Makefile")
if [ -n "$shown" ] && [[ "$makefile" == *"$shown"* ]]; then
  ok "the README's make rule is the Makefile's"
else
  fail "the README's make rule differs from examples/make/Makefile"
fi

prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "install failed"; exit 1; }
export PATH="$prefix/bin:$PATH"
src="$scratch/src"
cp -r "$here/../../examples/make" "$src"
rm -rf "$src/build"

make -C "$src" >"$scratch/log" 2>&1 || { cat "$scratch/log"; echo "the sample does not build"; exit 1; }
[ -f "$src/build/login.pas" ] && [ -f "$src/build/prefs.pas" ] && [ -x "$src/build/signin" ] &&
  ok "the units and the program in the build directory" || fail "build/ holds: $(ls "$src/build")"
[ -z "$(ls "$src/dialogs" | grep -v '\.txt$')" ] && ok "nothing written beside the drawings" ||
  fail "beside the drawings: $(ls "$src/dialogs")"

# The commands make would run.
dry_run() { make -C "$src" -n 2>&1 | grep -v '^make'; }
left=$(dry_run)
[ -z "$left" ] && ok "nothing touched: the dry run does nothing" || fail "nothing touched, yet: $left"
touch "$src/dialogs/login.txt"
left=$(dry_run)
if [ "$(grep -c '^boxsmith ' <<<"$left")" = 1 ] && grep -q '^boxsmith dialogs/login.txt ' <<<"$left" &&
  ! grep -q prefs <<<"$left" &&
  grep -q '^fpc ' <<<"$left"; then
  ok "a drawing touched: the dry run writes that unit and builds the program"
else
  fail "a drawing touched, the dry run: $left"
fi

sed -i 's/Please sign in to continue\./Welcome back, sign in again./' "$src/dialogs/login.txt"
make -C "$src" >"$scratch/log" 2>&1 || { cat "$scratch/log"; fail "the rebuild failed"; }
pane_start "$src/build" ./signin
pane_wait "Welcome back, sign in again." && ok "the rebuilt program shows the changed dialog" ||
  fail "the changed dialog was not shown"
# Free Vision takes a lone Esc as the start of a key: a second one completes it.
pane_keys Escape Escape
pane_wait "Editor preferences" && pane_keys Escape Escape
status=$(pane_status "$src/build")
pane_wait "sign in: cmCancel, user guest" && pane_wait "preferences: cmCancel, tab size 8" &&
  [ "$status" = 0 ] && ok "both dialogs closed with Esc, the program ended with status 0" ||
  fail "the program's end: status $status"
pane_stop

# A drawing with a warning: make shows it as a compiler's, naming the drawing
# by its absolute path, and goes on; the unit holds no path of the build.
# BOXSMITHFLAGS=--warn=error fails the build, again on the next make.
printf ' Name: <\n\n { Ok }\n\n' >"$src/dialogs/open.txt"
warned="$src/dialogs/open.txt:1:8: warning: no closing \">\" on this line"
make -C "$src" >"$scratch/log" 2>&1 && grep -qF "$warned" "$scratch/log" &&
  ok "a warning in the build log as $src/dialogs/open.txt:1:8: warning:" ||
  fail "the warning in the build log: $(cat "$scratch/log")"
elsewhere="$scratch/elsewhere/src"
mkdir -p "$(dirname "$elsewhere")"
cp -r "$src" "$elsewhere"
rm -rf "$elsewhere/build"
make -C "$elsewhere" >"$scratch/log" 2>&1
if cmp -s "$src/build/open.pas" "$elsewhere/build/open.pas" && ! grep -q "$scratch" "$src/build/open.pas" &&
  grep -qF "$elsewhere/dialogs/open.txt:1:8: warning:" "$scratch/log"; then
  ok "built elsewhere: its own absolute path in the log, the same unit bytes, no path in them"
else
  fail "built elsewhere: $(cat "$scratch/log"; diff "$src/build/open.pas" "$elsewhere/build/open.pas")"
fi
touch "$src/dialogs/open.txt"
if ! make -C "$src" BOXSMITHFLAGS=--warn=error >"$scratch/log" 2>&1 && grep -qF "$warned" "$scratch/log" &&
  [ ! -e "$src/build/open.pas" ] &&
  ! make -C "$src" BOXSMITHFLAGS=--warn=error >"$scratch/log" 2>&1 && grep -qF "$warned" "$scratch/log"; then
  ok "BOXSMITHFLAGS=--warn=error: the build fails on the warning, no unit left, again on the next make"
else
  fail "BOXSMITHFLAGS=--warn=error: $(cat "$scratch/log")"
fi
finish
