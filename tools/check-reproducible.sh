#!/usr/bin/env bash
# Builds sortdemo and the Windows sortdemo.exe twice from scratch, each time
# from a copy of the sources in a fresh temporary folder of another name, and
# compares the two results byte for byte. Fails if they differ.
#
# Usage: tools/check-reproducible.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The working tree's files, tracked or new, as they are now.
git -C "$root" ls-files -z --cached --others --exclude-standard >"$work/files"

build() {
  local source=$work/$1
  mkdir -p "$source"
  tar -C "$root" --null -T "$work/files" --ignore-failed-read -cf - | tar -C "$source" -xf -
  cd "$source"
  for preset in native windows; do
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --target sortdemo >/dev/null
  done
}

# One after the other, so that anything taken from the clock differs.
for run in first second-build; do
  if ! (build "$run") >"$work/$run.log" 2>&1; then
    cat "$work/$run.log" >&2
    echo "reproducible: the $run build failed" >&2
    exit 1
  fi
done

status=0
for program in build/native/sortdemo build/win32/sortdemo.exe; do
  if cmp -s "$work/first/$program" "$work/second-build/$program"; then
    echo "reproducible: $program is byte-identical in two clean builds" \
      "($(stat -c %s "$work/first/$program") bytes, sha256 $(sha256sum <"$work/first/$program" | cut -c1-16))"
  else
    echo "reproducible: $program DIFFERS between two clean builds:" >&2
    cmp -l "$work/first/$program" "$work/second-build/$program" | head -n 10 >&2 || true
    status=1
  fi
done
exit "$status"
