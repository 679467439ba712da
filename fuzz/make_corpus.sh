#!/usr/bin/env bash
# Fills a seed corpus directory for the fuzz target: the bundled examples,
# every design the tests keep as a file, the regression cases and a few
# drawings at the limits (densest input lines, rows of buttons, 25 full lines).
#   fuzz/make_corpus.sh <corpus-dir>
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:?usage: make_corpus.sh <corpus-dir>}"
mkdir -p "$out"

n=0
seed() { cp -- "$1" "$out/seed-$((n += 1))"; }
for f in "$root"/examples/*.txt "$root"/fuzz/regressions/*; do
  [ -f "$f" ] && seed "$f"
done
# Designs kept beside the tests (files only, no generated outputs).
while IFS= read -r -d '' f; do
  seed "$f"
done < <(find "$root/tests" -type f \( -name '*.txt' -o -name '*.design' \) -size -16k -print0)

line() { printf '%s\r\n' "$1"; }
dense=$(printf '<%.0s' $(seq 80))
{ for _ in $(seq 25); do line "$dense"; done; } >"$out/dense"
{ for _ in $(seq 25); do line " { Ok } {Cancel} { It's } Name: {Help} {Now} {ok}  Text"; done; } >"$out/buttons"
{ line " (*) One   [X] Two   Label: <   >"; line " ( ) Three [ ] Four  Don't: <>"; line "Big Text"; } >"$out/mixed"
printf 'Name: <    >\rNext line\n\032after Ctrl-Z' >"$out/line-ends"
# Characters each output escapes in its own way: quotes, apostrophes, the
# ampersand and the angle brackets of the picture, a backslash for C++.
{ line "Tom & Jerry's \"best\" \\ <  > A < B"; line " { Say \"Hi\" }  {O'K}"; } >"$out/escapes"
# Designs with a legend, read as one when the input's hash asks for
# --extended (half of them do): each variant has a hash of its own.
for variant in 1 2 3 4 5 6 7 8; do
  {
    line " User name: <          >v"
    line " Age: <   >    [ ] Keep"
    line " Phone: <              >"
    line "   { Ok }  { Cancel }  { Help }"
    line "%% legend $variant"
    line "Age: range 0 150 on-leave"
    line "Phone: picture \"(###) ###-####\" fill   # a comment"
    line "User name: filter \"a-zA-Z0-9._-\" help \"Your \"\"sign-in\"\" name\""
    line "CBoxData1: help \"Keep it\""
    line "Help: command ShowHelp 300 default"
    line "%order Phone, User name, age"
    line "%help-base 2000"
  } >"$out/legend-$variant"
done
echo "$(ls "$out" | wc -l) seeds in $out"
