#!/usr/bin/env bash
# Counts the instructions that a whole run of sortdemo executes, start-up and
# exit included, against those of the baseline program that only writes the
# same bytes, under valgrind's callgrind (an exact, repeatable count).
#
# The C library's start-up compares every environment variable with its list
# of tunables (the report prints the cost of one), so the environment moves
# both counts by the same amount and the ratio with it. The goal is judged in
# an empty environment, where the ratio is the least flattering and the same
# on every machine; the caller's environment is shown beside it.
#
# Usage: bench/count-instructions.sh BASELINE SORTDEMO [GOAL_RATIO]
#
# Prints each program's total, split into main and the rest (start-up and
# exit), the ratio of the totals, and the functions outside main where
# sortdemo spends more than the baseline: what its own start-up adds.
set -euo pipefail

baseline=$(realpath "$1")
native=$(realpath "$2")
goal=${3:-1.25}
valgrind=$(command -v valgrind) || { echo "count-instructions: valgrind is not installed" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The total of a callgrind output file.
total() { awk '/^(summary|totals):/ { print $2; exit }' "$1"; }

# count NAME PROGRAM: runs PROGRAM in an empty environment twice, once
# counting everything and once everything but main and what it calls
# (--collect-atstart must follow --toggle-collect, which would turn it off),
# then once more in the caller's environment.
count() {
  local name=$1 program=$2
  env -i "$valgrind" --tool=callgrind --callgrind-out-file="$work/$name.all" \
    "$program" >"$work/$name.out" 2>"$work/$name.log"
  env -i "$valgrind" --tool=callgrind --toggle-collect=main --collect-atstart=yes \
    --callgrind-out-file="$work/$name.outside" "$program" >/dev/null 2>>"$work/$name.log"
  "$valgrind" --tool=callgrind --callgrind-out-file="$work/$name.env" \
    "$program" >/dev/null 2>>"$work/$name.log"
}

count baseline "$baseline"
count sortdemo "$native"
if ! cmp -s "$work/baseline.out" "$work/sortdemo.out"; then
  echo "count-instructions: the two programs wrote different output" >&2
  exit 1
fi

report() {
  local name=$1 program=$2 all outside
  all=$(total "$work/$name.all")
  outside=$(total "$work/$name.outside")
  printf '  %-9s %9d   main %7d   start-up and exit %7d   %s\n' \
    "$name" "$all" $((all - outside)) "$outside" "$program"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

empty_ratio=$(ratio "$(total "$work/sortdemo.all")" "$(total "$work/baseline.all")")
echo "Whole-process instructions (callgrind; $(wc -c <"$work/sortdemo.out") bytes written by each):"
echo " in an empty environment:"
report baseline "$baseline"
report sortdemo "$native"
echo "  ratio     $empty_ratio (goal <= $goal: $(awk -v r="$empty_ratio" -v g="$goal" \
  'BEGIN { print r <= g ? "met" : "MISSED" }'))"
variables=$(env | wc -l)
printf ' in this environment (%d variables, %d instructions each): baseline %d, sortdemo %d, ratio %s\n' \
  "$variables" $(( ($(total "$work/baseline.env") - $(total "$work/baseline.all")) / (variables > 0 ? variables : 1) )) \
  "$(total "$work/baseline.env")" "$(total "$work/sortdemo.env")" \
  "$(ratio "$(total "$work/sortdemo.env")" "$(total "$work/baseline.env")")"

# Per-function costs outside main, without the object name, for comparing.
functions() {
  callgrind_annotate --threshold=100 "$1" 2>/dev/null |
    sed -nE '/PROGRAM TOTALS/d; s/ \[[^]]*\]$//; s/^ *([0-9,]+) +\( *[0-9.]+%\) +(.*)$/\1\t\2/p' |
    awk -F'\t' -v OFS='\t' '{ gsub(/,/, "", $1); print }'
}

echo "Outside main, what sortdemo runs beyond the baseline (instructions, by function):"
awk -F'\t' 'NR == FNR { base[$2] = $1; next }
            { extra = $1 - base[$2]; if (extra > 0) printf "%8d  %s\n", extra, $2 }' \
  <(functions "$work/baseline.outside") <(functions "$work/sortdemo.outside") |
  sort -rn | head -n 10
