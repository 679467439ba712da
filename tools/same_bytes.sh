#!/usr/bin/env bash
# Compares two builds of the tool byte for byte: every output, console text
# and exit status, on every design file of the project and on random designs,
# in every mode and output form.
#   tools/same_bytes.sh OLD_BOXSMITH NEW_BOXSMITH [RANDOM_DESIGNS]   (default 1500)
#   MODES='-P|--lang=cpp -R' tools/same_bytes.sh ...                  those modes alone
# The random designs come from build/tests/compile/write_random_designs;
# half of them are drawn for --extended and run with it too.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
old=$(realpath "$1")
new=$(realpath "$2")
count=${3:-1500}
writer="${WRITER:-$root/build/tests/compile/write_random_designs}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/designs"
i=0
while IFS= read -r -d '' file; do
  i=$((i + 1))
  cp "$file" "$work/designs/f$i-$(basename "$file")"
done < <(find "$root/examples" "$root/tests" -name '*.txt' -not -path '*/build*' -print0)
"$writer" "$work/designs" "$count" 1 || exit 1

modes=(
  "" "-P" "-R" "--unit" "--lang=cpp" "--lang=cpp -P" "--lang=cpp -R"
  "--check" "--warnings" "--explain" "--preview" "--preview --format=ansi"
  "--preview --format=svg" "--preview --crop" "--lang=cpp --preview"
)
# MODES="-P|--unit" compares those modes alone.
if [ -n "${MODES:-}" ]; then
  IFS='|' read -r -a modes <<<"$MODES"
fi
run() {  # run BINARY DIR DESIGN ARGS... : prints what the run did
  local binary=$1 dir=$2 design=$3
  shift 3
  rm -rf "$dir" && mkdir -p "$dir" && cp "$work/designs/$design" "$dir/"
  (cd "$dir" && "$binary" "$design" "$@" >stdout 2>stderr; echo "status $?" >status)
  (cd "$dir" && for f in *; do echo "== $f"; cat "$f"; done)
}
# compare DESIGN: one line for each mode whose runs differ.
compare() {
  local design=$1 extra=()
  [[ $design == x* ]] && extra=(--extended)
  for mode in "${modes[@]}"; do
    # shellcheck disable=SC2086
    a=$(run "$old" "$work/a-$design" "$design" $mode "${extra[@]}" | md5sum)
    # shellcheck disable=SC2086
    b=$(run "$new" "$work/b-$design" "$design" $mode "${extra[@]}" | md5sum)
    [ "$a" = "$b" ] || echo "differs: $design $mode ${extra[*]}"
  done
  rm -rf "$work/a-$design" "$work/b-$design"
}
export -f run compare
export old new work
export modes_text
modes_text=$(printf '%s\n' "${modes[@]}")
ls "$work/designs" | xargs -P "$(nproc)" -I{} bash -c 'mapfile -t modes <<<"$modes_text"; compare "$1"' _ {} >"$work/report"
designs=$(ls "$work/designs" | wc -l)
differences=$(wc -l <"$work/report")
head -20 "$work/report"
echo "$designs designs in ${#modes[@]} modes ($((designs * ${#modes[@]})) runs of each build): $differences differ"
[ "$differences" -eq 0 ]
