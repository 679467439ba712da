#!/usr/bin/env bash
# Whole-process comparison on the same designs: `boxsmith design.txt -P` and
# `--preview` against the statically linked minimal copy program and cp, timed
# with hyperfine, and their peak memory (maximum resident set) taken with
# /usr/bin/time over several runs.
#   bench/compare.sh [build-dir]      (configured with -DBOXSMITH_BENCHMARKS=ON)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build-bench}" && pwd)"
tool="$build/boxsmith"
copy="$build/bench/copy_design"
cp_bin="$(command -v cp)"
[ -x "$tool" ] && [ -x "$copy" ] || { echo "build $build with -DBOXSMITH_BENCHMARKS=ON first"; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root/examples/login.txt" "$work/login.txt"
for _ in $(seq 25); do printf '%s\r\n' "$(printf '<%.0s' $(seq 80))"; done >"$work/densest.txt"
for _ in $(seq 12); do
  printf '%s\r\n' " { Ok } { Cancel } { Help } { Apply } { Retry } { Print } { Setup } {Save}"
  printf '%s\r\n' "  Name:  <      >  City: <       >  Zip Code: <    >  Phone: <          >"
done >"$work/buttons.txt"
cd "$work"

# Peak resident set in KiB: the largest of 20 runs.
peak() {
  local most=0 kib
  for _ in $(seq 20); do
    kib=$(/usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -1)
    ((kib > most)) && most=$kib
  done
  echo "$most"
}

printf '%-12s %-10s %12s %12s %10s\n' design program mean_us stddev_us peak_KiB
for design in login densest buttons; do
  hyperfine -N --warmup 200 --runs 2000 --export-json "$work/$design.json" \
    -n boxsmith "$tool $design.txt -P" \
    -n preview "$tool $design.txt --preview --color=always" \
    -n copy "$copy $design.txt copy.txt" \
    -n cp "$cp_bin $design.txt copy.txt" >/dev/null
  for program in boxsmith preview copy cp; do
    case $program in
      boxsmith) kib=$(peak "$tool" "$design.txt" -P) ;;
      preview) kib=$(peak "$tool" "$design.txt" --preview --color=always) ;;
      copy) kib=$(peak "$copy" "$design.txt" copy.txt) ;;
      cp) kib=$(peak "$cp_bin" "$design.txt" copy.txt) ;;
    esac
    python3 - "$work/$design.json" "$program" "$design" "$kib" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
r = next(r for r in data["results"] if r["command"] == sys.argv[2])
print(f"{sys.argv[3]:<12} {sys.argv[2]:<10} {r['mean']*1e6:12.1f} {r['stddev']*1e6:12.1f} {sys.argv[4]:>10}")
PY
  done
done
