#!/usr/bin/env bash
# Builds the fuzz target with clang and libFuzzer and runs it for about a
# minute on the seed corpus; any crash, sanitizer report or broken output
# property fails the stage, and the input that did it is printed.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds="${BOXSMITH_FUZZ_SECONDS:-60}"
build=build-fuzz
cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$build" -j"$(nproc)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fuzz/make_corpus.sh "$work/corpus"

# The kept regression inputs first: each must pass on its own.
for input in fuzz/regressions/*; do
  [ -f "$input" ] || continue
  "$build/fuzz_design" "$input" >/dev/null 2>&1 || {
    echo "regression input fails: $input"
    "$build/fuzz_design" "$input" 2>&1 | tail -20
    exit 1
  }
done

mkdir -p "$work/findings"
if ! ASAN_OPTIONS=malloc_context_size=2 "$build/fuzz_design" \
    -dict=fuzz/design.dict -max_len=3000 -timeout=10 -rss_limit_mb=2048 \
    -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$work/findings/" "$work/corpus" >"$work/log" 2>&1; then
  tail -40 "$work/log"
  for finding in "$work/findings"/*; do
    [ -f "$finding" ] || continue
    echo "== finding $(basename "$finding") (base64):"
    base64 "$finding"
  done
  echo "fuzzing found a fault"
  exit 1
fi
grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' "$work/log"
