#!/usr/bin/env bash
# Runs every fuzzer of a build, all at once, each for a bounded time on a copy
# of its seed corpus, and fails if any of them finds a fault. Builds nothing.
#
# Usage: tools/run-fuzzers.sh BUILD_DIR [SECONDS]
#
# SECONDS, or else $FUZZ_SECONDS, or else 30, is how long each fuzzer runs.
# The seed corpus fuzz/corpus/<fuzzer>/ is only read: each run starts from a
# fresh copy in BUILD_DIR/fuzz-runs/<fuzzer>/corpus, where the inputs it finds
# stay, beside its log and the input of any fault (crash-*, timeout-*, ...).
# Keep an input that shows a fault by adding it to the seed corpus by hand.
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "Usage: $0 BUILD_DIR [SECONDS]" >&2
  exit 2
fi
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(cd "$1" && pwd)
seconds=${2:-${FUZZ_SECONDS:-30}}

# A report stops a fuzzer with a stack trace; libFuzzer keeps the input.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_stack_use_after_return=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

fuzzers=()
for fuzzer in "$build_dir"/*_fuzzer; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  if [ ! -d "$source_dir/fuzz/corpus/$name" ]; then
    echo "$name has no seed corpus in fuzz/corpus/$name" >&2
    exit 1
  fi
  fuzzers+=("$name")
done
if [ ${#fuzzers[@]} -eq 0 ]; then
  echo "No fuzzers are built in $build_dir" >&2
  exit 1
fi

# A second run on the same build waits rather than clear the first one's files.
mkdir -p "$build_dir/fuzz-runs"
exec 9>"$build_dir/fuzz-runs/.lock"
flock 9

pids=()
for name in "${fuzzers[@]}"; do
  work=$build_dir/fuzz-runs/$name
  rm -rf "$work"
  mkdir -p "$work"
  cp -R "$source_dir/fuzz/corpus/$name" "$work/corpus"
  # A single input that takes seconds is a fault as well: Sort must stay
  # O(n log n) and end whatever Less answers.
  "$build_dir/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" >"$work/log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!fuzzers[@]}"; do
  name=${fuzzers[$i]}
  log=$build_dir/fuzz-runs/$name/log
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "$name: passed, ${runs:-?} inputs in ${seconds} s"
  else
    failed=1
    echo "$name: FAILED; log $log" >&2
    grep -m 1 -E 'fuzz check failed|ERROR:|runtime error:|run-time error:' "$log" >&2 || true
    tail -n 40 "$log" >&2
  fi
done
exit "$failed"
