#!/usr/bin/env bash
# Whole processes on the same designs, timed with hyperfine -N (no shell):
#   boxsmith design.txt -P and boxsmith design.txt, each against the static
#   copy program writing an output of the same size (copy_design design.txt
#   out N), and cp;
#   boxsmith design.txt --check, --explain and --preview against the plain
#   run.
# Then, for each program, its peak memory (largest maximum resident set of 20
# runs), its page faults and, when valgrind is there, the instructions it
# executes (callgrind), which do not depend on the load of the machine.
#   bench/compare.sh [build-dir]      (configured with -DBOXSMITH_BENCHMARKS=ON)
#   RUNS=500 bench/compare.sh ...     fewer timed runs per command (default 2000)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build-bench}" && pwd)"
tool="$build/boxsmith"
copy="$build/bench/copy_design"
cp_bin="$(command -v cp)"
runs="${RUNS:-2000}"
[ -x "$tool" ] && [ -x "$copy" ] || { echo "build $build with -DBOXSMITH_BENCHMARKS=ON first"; exit 1; }
command -v hyperfine >/dev/null || { echo "hyperfine is needed (apt-get install hyperfine)"; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root/examples/login.txt" "$work/login.txt"
for _ in $(seq 25); do printf '%s\r\n' "$(printf '<%.0s' $(seq 80))"; done >"$work/densest.txt"
for _ in $(seq 12); do
  printf '%s\r\n' " { Ok } { Cancel } { Help } { Apply } { Retry } { Print } { Setup } {Save}"
  printf '%s\r\n' "  Name:  <      >  City: <       >  Zip Code: <    >  Phone: <          >"
done >"$work/buttons.txt"
cd "$work"

# Peak resident set in KiB (the largest of 20 runs) and minor page faults
# (the smallest of them). The faults are perf's where it works: it counts
# the faults taken one at a time, where the system's own count (%R) also
# counts the pages a run makes present in one call.
have_perf=
perf stat -x, -e page-faults true >/dev/null 2>&1 && have_perf=1
memory() {
  local most=0 fewest=0 line kib faults
  for _ in $(seq 20); do
    line=$(/usr/bin/time -f '%M %R' "$@" 2>&1 >/dev/null | tail -1 || true)
    kib=${line% *}
    faults=${line#* }
    if [ -n "$have_perf" ]; then
      faults=$(perf stat -x, -e page-faults "$@" 2>&1 >/dev/null | awk -F, '/page-faults/ { n = $1 } END { print n }')
    fi
    ((kib > most)) && most=$kib
    ((fewest == 0 || faults < fewest)) && fewest=$faults
  done
  echo "$most $fewest"
}

instructions() {
  if command -v valgrind >/dev/null; then
    { valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null || true; } |
      sed -n 's/.*Collected : *\([0-9]*\).*/\1/p'
  else
    echo "-"
  fi
}

printf '%-8s %-17s %9s %9s %9s %7s %9s %7s %11s\n' \
  design program median_us mean_us stddev_us ratio peak_KiB faults instructions
for design in login buttons densest; do
  "$tool" "$design.txt" && fragment_bytes=$(wc -c <"$design.BXS")
  "$tool" "$design.txt" -P && program_bytes=$(wc -c <TESTDIAL.PAS)
  names=(boxsmith-P copy-P boxsmith copy cp check explain preview)
  commands=("$tool $design.txt -P" "$copy $design.txt copy.txt $program_bytes"
            "$tool $design.txt" "$copy $design.txt copy.txt $fragment_bytes"
            "$cp_bin $design.txt copy.txt"
            "$tool $design.txt --check" "$tool $design.txt --explain"
            "$tool $design.txt --preview --color=always")
  args=()
  for i in "${!names[@]}"; do args+=(-n "${names[$i]}" "${commands[$i]}"); done
  # --check gives status 1 for a design with warnings.
  hyperfine -N -i --warmup 100 --runs "$runs" --export-json "$work/$design.json" "${args[@]}" >/dev/null
  for i in "${!names[@]}"; do
    read -r -a command <<<"${commands[$i]}"
    read -r kib faults <<<"$(memory "${command[@]}")"
    count=$(instructions "${command[@]}")
    # -P and the plain run are measured against the copy program writing as
    # much; --check, --explain and --preview against the plain run.
    case ${names[$i]} in
      boxsmith-P) against=copy-P ;;
      boxsmith) against=copy ;;
      check | explain | preview) against=boxsmith ;;
      *) against= ;;
    esac
    python3 - "$work/$design.json" "${names[$i]}" "$design" "$kib" "$faults" "$count" "$against" <<'PY'
import json, sys
path, name, design, kib, faults, count, against = sys.argv[1:]
results = {r["command"]: r for r in json.load(open(path))["results"]}
r = results[name]
ratio = f"{r['median'] / results[against]['median']:.2f}" if against else "-"
print(f"{design:<8} {name:<17} {r['median']*1e6:9.0f} {r['mean']*1e6:9.0f} {r['stddev']*1e6:9.0f} "
      f"{ratio:>7} {kib:>9} {faults:>7} {count:>11}")
PY
  done
done
echo "ratio: median against copy-P (for -P), copy (for the plain run), boxsmith (for check, explain, preview)"
