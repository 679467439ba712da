#!/usr/bin/env bash
# Whole runs of boxsmith.exe under Wine, each output checked byte for byte
# against what this system's build writes from the same design.
#   tests/windows/run_tests.sh path/to/boxsmith.exe path/to/boxsmith
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 boxsmith.exe native-boxsmith" >&2
  exit 2
fi
exe=$(realpath "$1")
native=$(realpath "$2")
examples=$(realpath "$(dirname "$0")/../../examples")
here_tests=$(realpath "$(dirname "$0")/..")

scratch=$(mktemp -d)
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all
# Wine turns this system's names and arguments into UTF-16 by the locale.
export LC_ALL=C.UTF-8
cleanup() {
  wineserver -k >/dev/null 2>&1
  rm -rf "$scratch"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
ok() { echo "ok:   $*"; }

# win DIR ARGS...: runs the Windows build in DIR; console in $out, status in $status.
out="$scratch/console"
win() {
  last_win=("$@")
  local dir=$1
  shift
  (cd "$dir" && wine "$exe" "$@" >"$out" 2>"$scratch/wine.err")
  status=$?
}
# nat DIR ARGS...: the same with this system's build.
nat() {
  local dir=$1
  shift
  (cd "$dir" && "$native" "$@" >"$out" 2>&1)
  status=$?
}

# expect NAME STATUS CONSOLE-LINE...: the last run's status and console, each
# line ending in CR LF. A run that misses is shown and run once more: Wine has
# been seen to fail a run once that passes every other time (status 1, on a
# fast machine). A second miss fails; a pass on the second run says so.
expect() {
  local name=$1 want=$2
  shift 2
  local wanted="$scratch/wanted"
  : >"$wanted"
  local line
  for line in "$@"; do
    printf '%s\r\n' "$line" >>"$wanted"
  done
  local attempt
  for attempt in first second; do
    if [ "$status" = "$want" ] && cmp -s "$out" "$wanted"; then
      [ "$attempt" = first ] && ok "$name" || ok "$name (on the second run)"
      return
    fi
    echo "     $attempt run of $name: status $status, wanted $want; console, then standard error:"
    head -c 400 "$out" | cat -A | sed 's/^/     | /'
    head -c 400 "$scratch/wine.err" | cat -A | sed 's/^/     | /'
    [ "$attempt" = first ] && win "${last_win[@]}"
  done
  if [ "$status" != "$want" ]; then
    fail "$name: exit status $status, wanted $want"
  else
    fail "$name: console differs"
    diff <(cat -A "$wanted") <(cat -A "$out") | head -5
  fi
}

# same NAME WINDOWS-FILE NATIVE-FILE
same() {
  if [ ! -f "$2" ]; then
    fail "$1: $(basename "$2") was not written"
  elif ! cmp -s "$2" "$3"; then
    fail "$1: $(basename "$2") differs from this system's output"
  else
    ok "$1"
  fi
}

# same_lines NAME DESIGN ARGS...: forms/DESIGN run with ARGS in both builds
# prints the same lines, Windows ending each in CR LF.
same_lines() {
  local name=$1 design=$2
  shift 2
  win "$w" "forms\\$design" "$@"
  (cd "$n" && "$native" "forms/$design" "$@") | sed 's/$/\r/' >"$scratch/preview"
  if [ "$status" = 0 ] && cmp -s "$out" "$scratch/preview"; then
    ok "$name"
  else
    fail "$name: status $status or its lines differ"
  fi
}

upper() { tr a-z A-Z <<<"$1"; }

w="$scratch/w"   # where the Windows build runs
n="$scratch/n"   # where this system's build runs
mkdir -p "$w/forms" "$w/sub" "$n/forms"
cp "$examples"/*.txt "$w/forms/"
cp "$examples"/*.txt "$n/forms/"

echo "-- banner (the first start of Wine creates its prefix)"
win "$w"
"$native" | sed 's/$/\r/' >"$scratch/banner"
if [ "$status" = 0 ] && cmp -s "$out" "$scratch/banner"; then
  ok "banner: the 22 lines with CR LF, nothing cleared on a pipe"
else
  fail "banner: status $status or its lines differ"
fi
[ -z "$(ls "$w" | grep -v '^forms$\|^sub$')" ] && ok "banner: no file created" ||
  fail "banner: created $(ls "$w")"
# Creating the prefix leaves Wine's own programs running for a while. Wait for
# them and their server to end, then keep one server for every later run, so
# that no run meets a server starting or stopping.
wineserver -w
wineserver -p

echo "-- banner on a console"
if script -qec true /dev/null >/dev/null 2>&1 </dev/null; then
  script -qec "cd '$w' && wine '$exe'" /dev/null </dev/null >"$scratch/pty" 2>/dev/null
  status=$?
  first=$(grep -abo -m1 -e "$(printf -- '-%.0s' {1..71})" "$scratch/pty" | cut -d: -f1)
  shown=$(sed -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' -e 's/\r//g' -e 's/ *$//' "$scratch/pty")
  wanted=$("$native" | sed 's/ *$//')
  if [ "$status" != 0 ] || [ -z "$first" ]; then
    fail "console banner: status $status, banner shown: ${first:-no}"
  elif ! head -c "$first" "$scratch/pty" | grep -q $'\e\\[H'; then
    fail "console banner: the window was not cleared before the banner"
  elif [[ "$shown" != *"$wanted"* ]]; then
    fail "console banner: its lines differ"
  else
    ok "console banner: window cleared, cursor home, then the 22 lines"
  fi
else
  echo "skip: no terminal for the console test"
fi

echo "-- the three modes on every bundled design"
for design in "$examples"/*.txt; do
  name=$(basename "$design" .txt)
  NAME=$(upper "$name")
  win "$w" "forms\\$name.txt"
  expect "$name: fragment run prints nothing" 0
  nat "$n" "forms/$name.txt"
  same "$name: $NAME.BXS" "$w/forms/$NAME.BXS" "$n/forms/$name.BXS"
  for option in -P -R; do
    file=TESTDIAL.PAS
    [ "$option" = -R ] && file=GENRES.PAS
    win "$w" "forms\\$name.txt" "$option"
    expect "$name $option: run prints nothing" 0
    nat "$n" "forms/$name.txt" "$option"
    same "$name $option: $file in the current directory" "$w/$file" "$n/$file"
    rm -f "$w/$file" "$n/$file"
  done
done

echo "-- the preview of every bundled design, plain and in colour"
for design in "$examples"/*.txt; do
  name=$(basename "$design" .txt)
  for color in never always; do
    same_lines "$name --preview --color=$color: the same 25 lines" "$name.txt" \
      --preview --color=$color
  done
done

echo "-- the picture and the cropped preview; --crop without --preview"
for args in "--format=svg --crop" "--format=ansi --crop"; do
  # shellcheck disable=SC2086
  same_lines "login --preview $args: the same lines" login.txt --preview $args
done
win "$w" "forms\\login.txt" --crop
[ "$status" = 2 ] && ok "--crop without --preview: status 2" ||
  fail "--crop without --preview: status $status, wanted 2"

echo "-- --extended: a list, a memo, a history and drawn values"
cp "$examples/extended/fonts.txt" "$w/forms/"
cp "$examples/extended/fonts.txt" "$n/forms/"
# Windows upper-cases the design's name, and the names made from it (the memo's
# type, the list's record): --name keeps the two alike. Run beside the design,
# so that the C++ comment names it alike too.
for args in "" "-P" "-R" "-P --lang=cpp"; do
  # shellcheck disable=SC2086
  win "$w/forms" fonts.txt --extended $args --output=ext.out --name=Fonts
  expect "fonts --extended $args: run prints nothing" 0
  # shellcheck disable=SC2086
  nat "$n/forms" fonts.txt --extended $args --output=ext.out --name=Fonts
  same "fonts --extended $args: the same output" "$w/forms/ext.out" "$n/forms/ext.out"
  rm -f "$w/forms/ext.out" "$n/forms/ext.out"
done
same_lines "fonts --extended --preview --color=always: the same lines" fonts.txt \
  --extended --preview --color=always

here=$(upper "$(cd "$w" && wine winepath -w "$w" 2>/dev/null | tr -d '\r')")
echo "-- names (the current directory is $here)"
win "$w" missing.txt
expect "missing design: expanded upper-cased name" 1 "Couldn't open $here\\MISSING.TXT"
win "$w/sub" '.\..\sub\..\forms\Missing.txt'
expect "missing design through '.' and '..'" 1 "Couldn't open $here\\FORMS\\MISSING.TXT"

rm -f "$w/forms/LOGIN.BXS"
win "$w/sub" '..\forms\login.txt'
expect "design through '..' runs" 0
same "design through '..': output beside the design" "$w/forms/LOGIN.BXS" "$n/forms/login.BXS"
rm -f "$w/forms/LOGIN.BXS"
win "$w/sub" '../Forms/LOGIN.txt'
expect "design through '../' with '/' and other letter case runs" 0
same "design through '../': output beside the design" "$w/forms/LOGIN.BXS" "$n/forms/login.BXS"

deep=$(printf 'folder_with_a_long_name_%02d/' $(seq 1 12))
mkdir -p "$w/$deep"
cp "$examples/login.txt" "$w/${deep}a_design_with_a_long_name.txt"
win "$w" "${deep}a_design_with_a_long_name.txt"
expect "a design past 260 characters runs" 0
same "a design past 260 characters: base name not cut" \
  "$w/${deep}A_DESIGN_WITH_A_LONG_NAME.BXS" "$n/forms/login.BXS"
mkdir -p "$w/Entwürfe"
cp "$examples/login.txt" "$w/Entwürfe/anmeldung.txt"
win "$w" 'entwürfe\anmeldung.txt'
expect "a name outside ASCII runs" 0
same "a name outside ASCII: output beside the design" "$w/Entwürfe/ANMELDUNG.BXS" \
  "$n/forms/login.BXS"
win "$w" 'entwürfe\fehlt.txt'
expect "a name outside ASCII in the message, only a..z upper-cased" 1 \
  "Couldn't open $here\\ENTWüRFE\\FEHLT.TXT"

drive_c="$WINEPREFIX/drive_c"
mkdir -p "$drive_c/boxes"
cp "$examples/login.txt" "$drive_c/boxes/"
win "$w" 'c:\boxes\login.txt'
expect "design on drive C: named from Z:" 0
same "design on drive C:: output on C:" "$drive_c/boxes/LOGIN.BXS" "$n/forms/login.BXS"
rm -f "$drive_c/boxes/LOGIN.BXS"
win "$w" 'C:boxes\login.txt'
expect "drive with a relative part, from that drive's own directory" 0
same "drive with a relative part: output on C:" "$drive_c/boxes/LOGIN.BXS" "$n/forms/login.BXS"
win "$w" 'c:\boxes\..\nothere\design.txt'
expect "missing design on a given drive" 1 "Couldn't open C:\\NOTHERE\\DESIGN.TXT"

echo "-- long options"
# crlf FILE: the native build's lines as the Windows build writes them.
crlf() { sed 's/$/\r/' "$1"; }
win "$w" --version
expect "--version" 0 "$("$native" --version)"
win "$w" --help
"$native" --help >"$scratch/help"
[ "$status" = 0 ] && cmp -s "$out" <(crlf "$scratch/help") && ok "--help: the native help, CR LF" ||
  fail "--help: status $status or its lines differ"
win "$w" 'forms\login.txt' --bogus
grep -q "^boxsmith: unknown option --bogus" "$scratch/wine.err" && [ "$status" = 2 ] && [ ! -s "$out" ] &&
  ok "unknown option: status 2 and the message on standard error" ||
  fail "unknown option: status $status, error output: $(head -c 200 "$scratch/wine.err")"
printf 'Name: <      \r\n' >"$w/forms/open.txt"
cp "$w/forms/open.txt" "$n/forms/open.txt"
win "$w" --check 'forms\open.txt'
(cd "$n" && "$native" --check forms/open.txt 2>"$scratch/check" >/dev/null)
[ "$status" = 1 ] && grep -q '^forms\\open.txt:1:7: warning: ' "$scratch/wine.err" &&
  [ ! -e "$w/forms/OPEN.BXS" ] &&
  ok "--check: status 1, the diagnostic on standard error, no file" ||
  fail "--check: status $status, error output: $(head -c 300 "$scratch/wine.err")"
win "$w" 'forms\open.txt' --warn=error
[ "$status" = 1 ] && grep -q '^forms\\open.txt:1:7: warning: .*\[-Wunclosed\]' "$scratch/wine.err" &&
  [ -e "$w/forms/OPEN.BXS" ] && ok "--warn=error: status 1, the warning reported, the file written" ||
  fail "--warn=error: status $status, error output: $(head -c 300 "$scratch/wine.err")"
rm -f "$w/forms/OPEN.BXS"
win "$w" --check 'forms\open.txt' --warn=no-unclosed
[ "$status" = 0 ] && [ ! -s "$scratch/wine.err" ] && ok "--warn=no-unclosed: nothing to report" ||
  fail "--warn=no-unclosed: status $status, error output: $(head -c 300 "$scratch/wine.err")"
# A build's log names the design by its full name in the letter case given,
# for an editor; the output keeps the name as given.
win "$w/sub" '..\Forms\open.txt' --lang=cpp --output=open.h --warnings --diagnostics-absolute-paths
full="$(cd "$w" && wine winepath -w "$w" 2>/dev/null | tr -d '\r')\\Forms\\open.txt"
[ "$status" = 0 ] && [ "$(head -1 "$scratch/wine.err" | cut -d' ' -f1)" = "$full:1:7:" ] &&
  grep -q '^// The dialog drawn in \.\.\\Forms\\open\.txt,' "$w/sub/open.h" &&
  ok "--diagnostics-absolute-paths: $full:1:7: in the diagnostic, the name as given in the header" ||
  fail "--diagnostics-absolute-paths: status $status, error output: $(head -c 300 "$scratch/wine.err")"
win "$w" --explain forms/login.txt
(cd "$n" && "$native" --explain forms/login.txt) >"$scratch/explain"
if [ "$status" = 0 ] && cmp -s "$out" <(crlf "$scratch/explain"); then
  ok "--explain: the native explanation, CR LF"
else
  fail "--explain: status $status or lines differ"
  diff <(cat -A "$out") <(crlf "$scratch/explain" | cat -A) | head -5
fi
win "$w" 'forms\login.txt' --name=AskLogin '--title=Log in'
(cd "$n" && "$native" forms/login.txt --name=AskLogin '--title=Log in')
same "--name and --title: fragment" "$w/forms/LOGIN.BXS" "$n/forms/login.BXS"

echo "-- --output"
mkdir -p "$w/gen"
# Windows upper-cases the design's name, and the unit's with it: --name keeps the two alike.
win "$w/forms" login.txt --unit --name=Login '--output=..\gen\login.pas'
(cd "$n/forms" && "$native" login.txt --unit --name=Login --output=login.pas)
expect "--output: a unit where it says, nothing printed" 0
same "--output: the unit, its comment naming the file alone" "$w/gen/login.pas" "$n/forms/login.pas"
[ ! -e "$w/forms/LOGIN.PAS" ] && [ ! -e "$w/forms/login.pas" ] && ok "--output: nothing beside the design" ||
  fail "--output: a unit was also written beside the design"
win "$w" 'forms\login.txt' -P --output=-
(cd "$n" && "$native" forms/login.txt -P --output=-) >"$scratch/stdout"
[ "$status" = 0 ] && cmp -s "$out" "$scratch/stdout" && [ ! -e "$w/TESTDIAL.PAS" ] &&
  ok "--output=-: the test program's bytes on standard output, no file" ||
  fail "--output=-: status $status or its bytes differ"
win "$w" 'forms\login.txt' '--output=forms\LOGIN.TXT'
[ "$status" = 1 ] && [ ! -s "$out" ] &&
  grep -q '^boxsmith: error: forms\\LOGIN.TXT is the design file' "$scratch/wine.err" &&
  cmp -s "$w/forms/login.txt" "$examples/login.txt" &&
  ok "--output naming the design is refused on standard error, the design kept" ||
  fail "--output naming the design: status $status"
win "$w" 'forms\login.txt' --output=x --check
[ "$status" = 2 ] && grep -q "^boxsmith: --output names the file a run writes" "$scratch/wine.err" &&
  ok "--output with --check: status 2" || fail "--output with --check: status $status"

echo "-- --output-dir"
mkdir -p "$w/gendir" "$n/gendir"
win "$w/forms" login.txt --unit --name=Login '--output-dir=..\gendir'
expect "--output-dir: the unit there, nothing printed" 0
(cd "$n/forms" && "$native" login.txt --unit --name=Login --output-dir=../gendir)
same "--output-dir: the unit, its comment without the directory" "$w/gendir/login.pas" "$n/gendir/login.pas"
win "$w" 'forms\login.txt' --output-dir=gendir --output=x
[ "$status" = 2 ] && grep -q "^boxsmith: --output and --output-dir" "$scratch/wine.err" &&
  ok "--output-dir with --output: status 2" || fail "--output-dir with --output: status $status"

echo "-- --app"
# An application and its dialogs, one directory for all the files a build writes.
mkdir -p "$w/app" "$w/appgen" "$n/app"
cp "$here_tests/golden/shop.txt" "$here_tests/golden/login.txt" "$here_tests/golden/personal.txt" "$w/app/"
cp "$w/app/"*.txt "$n/app/"
win "$w/app" shop.txt --app --unit --lang=cpp '--output-dir=..\appgen' '--depfile=..\appgen\shop.d'
printf '%s\n' '..\appgen\LOGIN.hpp ..\appgen\PERSONAL.hpp ..\appgen\SHOP.hpp: shop.txt login.txt personal.txt' >"$scratch/rule"
[ "$status" = 0 ] && cmp -s "$w/appgen/shop.d" "$scratch/rule" &&
  ok "--app --output-dir: the headers there, the depfile names them and every drawing" ||
  fail "--app --output-dir: status $status, depfile $(cat "$w/appgen/shop.d" 2>/dev/null)"
win "$w/app" shop.txt --app --preview --menu=File
(cd "$n/app" && "$native" shop.txt --app --preview --menu=File) | sed 's/$/\r/' >"$scratch/preview"
[ "$status" = 0 ] && cmp -s "$out" "$scratch/preview" &&
  ok "--app --preview --menu: the screen this system's build draws" ||
  fail "--app --preview --menu: status $status or its lines differ"

echo "-- --depfile"
# The output's name as Windows chose it, beside the design as named; LF
# ends the rule, as make and ninja read it on any system.
printf 'forms\\LOGIN.BXS: forms\\login.txt\n' >"$scratch/rule"
win "$w" 'forms\login.txt' '--depfile=gen\login.d'
[ "$status" = 0 ] && cmp -s "$w/gen/login.d" "$scratch/rule" &&
  ok "--depfile: the rule names the output and the design" ||
  fail "--depfile: status $status, the depfile: $(cat -A "$w/gen/login.d" 2>&1)"
win "$w" 'forms\login.txt' '--depfile=gen\login.d' '--output=nowhere\x.pas'
[ "$status" = 1 ] && cmp -s "$w/gen/login.d" "$scratch/rule" &&
  [ "$(ls "$w/gen" | tr '\n' ' ')" = "login.d login.pas " ] &&
  ok "--depfile: a failed run keeps the old depfile, nothing beside it" ||
  fail "--depfile after a failed run: status $status, gen holds $(ls "$w/gen")"
win "$w" 'forms\login.txt' '--depfile=Forms\login.bxs'
[ "$status" = 2 ] && grep -q "names the output" "$scratch/wine.err" &&
  ok "--depfile naming the output in another letter case: status 2" ||
  fail "--depfile naming the output: status $status"

echo "-- failures told where a user looks, no file of theirs taken"
win "$w" 'forms\nosuch.txt' --preview --format=svg
[ "$status" = 1 ] && [ ! -s "$out" ] &&
  grep -q '^boxsmith: error: forms\\nosuch.txt: .' "$scratch/wine.err" &&
  ok "a missing design with --preview: status 1, the reason on standard error, nothing on standard output" ||
  fail "a missing design with --preview: status $status"
win "$w" 'forms\login.txt' --preview --check
[ "$status" = 2 ] && grep -q -- "--check and --preview exclude each other" "$scratch/wine.err" &&
  ok "--preview with --check: status 2" || fail "--preview with --check: status $status"
mkdir -p "$w/keep"
printf 'program Mine;\r\nbegin\r\nend.\r\n' >"$w/keep/login.pas"
cp "$examples/login.txt" "$w/keep/login.txt"
win "$w/keep" login.txt --unit
[ "$status" = 1 ] && grep -q 'is not a file that boxsmith wrote' "$scratch/wine.err" &&
  grep -q 'program Mine' "$w/keep/login.pas" &&
  ok "--unit beside the user's own login.pas: refused, the file kept" ||
  fail "--unit beside the user's own login.pas: status $status"
printf 'old' >"$w/keep/out.pas"
printf ' A: <   >v\r\n B: <   >v\r\n C: <   >v\r\n' >"$w/keep/bad.txt"
win "$w/keep" bad.txt --extended --history-base=254 --output=out.pas
[ "$status" = 1 ] && [ "$(cat "$w/keep/out.pas")" = old ] &&
  grep -q 'bad.txt:3:10: error: ' "$scratch/wine.err" &&
  [ -z "$(ls -A "$w/keep" | grep -v '^login\.\(pas\|txt\)$\|^bad\.txt$\|^out\.pas$')" ] &&
  ok "a history past id 255: status 1 at its line, the old --output kept, nothing beside it" ||
  fail "a history past id 255: status $status, $(ls -A "$w/keep")"
win "$w/keep" login.txt --output=out.pas
(cd "$n/forms" && "$native" login.txt --output=out.pas)
same "--output replaces the old file with the whole output" "$w/keep/out.pas" "$n/forms/out.pas"
printf '\xef\xbb\xbf' | cat - "$examples/login.txt" >"$w/keep/marked.txt"
win "$w/keep" marked.txt --output=marked.pas
(cd "$n/forms" && "$native" login.txt --output=marked.pas)
same "a byte order mark at the start: the same output" "$w/keep/marked.pas" "$n/forms/marked.pas"
win "$w" 'forms\login.txt' --preview --format=svg '--output=keep\pic.svg'
(cd "$n" && "$native" forms/login.txt --preview --format=svg) >"$scratch/picture"
[ "$status" = 0 ] && [ ! -s "$out" ] && ok "--preview --output: nothing on standard output" ||
  fail "--preview --output: status $status"
same "--preview --output: the picture in the file" "$w/keep/pic.svg" "$scratch/picture"

echo "-- --watch"
# In a terminal of a private tmux server, so that Ctrl-C reaches the
# program as a console's Ctrl-C; every wait polls, none is a fixed pause.
# Wine's own Ctrl-C handler also ends a program with status 0, but says so
# among the console's notes, which this run lets through.
# wait_for WHAT FILE PATTERN: polls FILE for PATTERN (an extended regexp), 30 seconds at most.
wait_for() {
  local tries
  for ((tries = 0; tries < 300; tries++)); do
    grep -Eq "$3" "$2" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "$1: waited in vain for /$3/ in $(basename "$2"): $(tail -c 300 "$2" 2>/dev/null)"
  return 1
}
# wait_for_lines WHAT FILE COUNT: polls until FILE holds COUNT lines.
wait_for_lines() {
  local tries
  for ((tries = 0; tries < 300; tries++)); do
    [ "$(wc -l <"$2" 2>/dev/null || echo 0)" -ge "$3" ] && return 0
    sleep 0.1
  done
  fail "$1: waited in vain for line $3 of $(basename "$2"): $(tail -c 300 "$2" 2>/dev/null)"
  return 1
}
if command -v tmux >/dev/null; then
  tm=(tmux -S "$scratch/tmux.socket" -f /dev/null)
  watched="$w/watched"
  mkdir -p "$watched"
  cp "$examples/login.txt" "$watched/login.txt"
  "${tm[@]}" new-session -d -x 100 -y 40 -c "$watched" \
    "WINEDEBUG=-all,fixme+console wine '$exe' login.txt --watch --lang=cpp --name=Login --output=login.h 2>watch.err; echo \$? >status.new && mv status.new status"
  (cd "$n/forms" && "$native" login.txt --lang=cpp --name=Login --output=login.h)
  if wait_for "--watch: the first run" "$watched/watch.err" '^\[[0-9:]{8}\] login\.txt: wrote login\.h, no warnings\. Watching for changes \(Ctrl-C ends\)\.'; then
    same "--watch: the first run writes --output's file" "$watched/login.h" "$n/forms/login.h"
  fi
  # An editor's save: a new file renamed over the design.
  sed 's/User name/Login name/' "$examples/login.txt" >"$watched/login.txt.new"
  mv "$watched/login.txt.new" "$watched/login.txt"
  sed 's/User name/Login name/' "$examples/login.txt" >"$n/forms/login.txt"
  (cd "$n/forms" && "$native" login.txt --lang=cpp --name=Login --output=login.h)
  if wait_for_lines "--watch: a renamed save" "$watched/watch.err" 2; then
    same "--watch: a save by rename writes the new header" "$watched/login.h" "$n/forms/login.h"
  fi
  cp "$examples/login.txt" "$n/forms/login.txt"
  rm "$watched/login.txt"
  wait_for "--watch: a removed design" "$watched/watch.err" 'login\.txt: missing\. Watching' &&
    ok "--watch: a removed design is reported as missing, and watched on"
  printf 'Name: <      \r\n' >"$watched/login.txt"
  wait_for "--watch: a design with a warning" "$watched/watch.err" \
    'login\.txt:1:7: warning: .*' &&
    wait_for "--watch: a design with a warning" "$watched/watch.err" 'wrote login\.h, 1 warning\.' &&
    ok "--watch: the design made again is run, its warning reported"
  "${tm[@]}" send-keys -t 0 C-c
  if wait_for "--watch: Ctrl-C" "$watched/status" '^[0-9]+$'; then
    if [ "$(cat "$watched/status")" != 0 ]; then
      fail "--watch: Ctrl-C ended it with status $(cat "$watched/status"), wanted 0"
    elif grep -q default_ctrl_handler "$watched/watch.err"; then
      fail "--watch: Ctrl-C was left to Wine's own handler"
    else
      ok "--watch: Ctrl-C ends it with status 0"
    fi
  fi
  "${tm[@]}" kill-server 2>/dev/null

  # A design past 260 characters: its directory is watched through the
  # prefix that lifts the limit.
  long="$w/${deep}a_design_with_a_long_name.txt"
  rm -f "$w/status"
  "${tm[@]}" new-session -d -x 100 -y 40 -c "$w" \
    "wine '$exe' '${deep}a_design_with_a_long_name.txt' --check --watch 2>long.err; echo \$? >status.new && mv status.new status"
  if wait_for "--watch past 260 characters" "$w/long.err" 'checked, no warnings\. Watching for changes'; then
    printf 'Name: <      \r\n' >"$long.new" && mv "$long.new" "$long"
    wait_for "--watch past 260 characters" "$w/long.err" 'checked, 1 warning\. Watching for changes' &&
      ok "--watch: a design past 260 characters is watched by notification"
  fi
  "${tm[@]}" send-keys -t 0 C-c
  wait_for "--watch past 260 characters: Ctrl-C" "$w/status" '^0$'
  "${tm[@]}" kill-server 2>/dev/null
  cp "$examples/login.txt" "$long"
else
  fail "--watch: tmux is missing"
fi

echo "-- refusals and I/O errors"
cp "$examples/login.txt" "$w/forms/form.bxs"
win "$w" 'forms\form.bxs'
expect "output that is the design under another letter case" 1 \
  "Couldn't open $here\\FORMS\\FORM.BXS (it is the design file)"
cmp -s "$w/forms/form.bxs" "$examples/login.txt" && ok "refused design left intact" ||
  fail "refused design was changed"
win "$w" forms
expect "a directory as design" 1 "Couldn't open $here\\FORMS"
mkdir "$w/TESTDIAL.PAS"
win "$w" 'forms\login.txt' -p
expect "output that cannot be created" 1 "Couldn't open TESTDIAL.PAS"
rmdir "$w/TESTDIAL.PAS"
ln -sf /dev/full "$w/forms/PRINT.BXS"
win "$w" 'forms\print.txt'
expect "output on a full device" 101 "Runtime error 101 at $here\\FORMS\\PRINT.BXS."
(cd "$w" && wine "$exe" >/dev/full 2>/dev/null)
status=$?
[ "$status" = 101 ] && ok "banner on a full device: status 101" ||
  fail "banner on a full device: status $status, wanted 101"

if ((failures)); then
  echo "$failures Windows run check(s) failed"
  exit 1
fi
echo "all Windows run checks passed"
