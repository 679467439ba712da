#!/usr/bin/env bash
# Builds the fuzz targets (one for each output) with clang and libFuzzer and
# runs them for about a minute in all from the seed corpus; any crash,
# sanitizer report or broken output property fails the stage, and the input
# that did it is printed.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds="${BOXSMITH_FUZZ_SECONDS:-60}"
build=build-fuzz
cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$build" -j"$(nproc)"
mapfile -t targets <"$build/fuzz_targets.txt"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fuzz/make_corpus.sh "$work/corpus"

# The kept regression inputs first: each must pass every target on its own.
for input in fuzz/regressions/*; do
  [ -f "$input" ] || continue
  for target in "${targets[@]}"; do
    "$build/$target" "$input" >/dev/null 2>&1 || {
      echo "regression input fails $target: $input"
      "$build/$target" "$input" 2>&1 | tail -20
      exit 1
    }
  done
done

# The targets share the minute: as many run at once as there are cores, each
# for its share of the rounds that takes. They share one corpus, so what one
# finds interesting seeds the others (libFuzzer reloads it as it runs).
# BOXSMITH_FUZZ_JOBS caps how many run at once on a shared machine.
jobs="${BOXSMITH_FUZZ_JOBS:-$(nproc)}"
((jobs <= ${#targets[@]})) || jobs=${#targets[@]}
rounds=$(((${#targets[@]} + jobs - 1) / jobs))
share=$((seconds / rounds))
((share >= 5)) || share=5
echo "${#targets[@]} targets, $jobs at a time, $share seconds each"

fuzz_one() {
  local target=$1
  mkdir -p "$work/findings/$target"
  ASAN_OPTIONS=malloc_context_size=2 "$build/$target" \
    -dict=fuzz/design.dict -max_len=3000 -timeout=10 -rss_limit_mb=2048 \
    -max_total_time="$share" -print_final_stats=1 \
    -artifact_prefix="$work/findings/$target/" "$work/corpus" >"$work/$target.log" 2>&1
}

failed=()
running=0
for target in "${targets[@]}"; do
  if ((running == jobs)); then
    wait -n || true
    running=$((running - 1))
  fi
  (fuzz_one "$target" || touch "$work/$target.failed") &
  running=$((running + 1))
done
wait

total=0
for target in "${targets[@]}"; do
  if [ -e "$work/$target.failed" ]; then
    failed+=("$target")
    echo "== $target:"
    tail -40 "$work/$target.log"
    for finding in "$work/findings/$target"/*; do
      [ -f "$finding" ] || continue
      echo "== finding of $target, $(basename "$finding") (base64):"
      base64 "$finding"
    done
    continue
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target.log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/$target.log")
  echo "$target: $runs executions, $rate a second"
  total=$((total + runs))
done
echo "in all: $total executions; corpus of $(ls "$work/corpus" | wc -l) inputs"
if ((${#failed[@]})); then
  echo "fuzzing found a fault in: ${failed[*]}"
  exit 1
fi
