#!/usr/bin/env bash
# Runs the tests of the Windows build under Wine, in a Wine prefix of the
# build's own.
#
# Usage: tools/run-windows-tests.sh BUILD_DIR [CTEST_ARGUMENT...]
#
# Wine's server is started persistently and warmed up, its streams sent away,
# before ctest runs: a server that a test started would hold ctest's output
# pipes open and leave ctest waiting for ever, and each test would pay for a
# fresh start. The server of this prefix is stopped at the end.
set -euo pipefail
build_dir=$(cd "$1" && pwd)
shift

export WINEPREFIX=$build_dir/wineprefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

stop_server() { wineserver -k </dev/null >/dev/null 2>&1 || true; }
trap stop_server EXIT

# A server left from an earlier run may not be persistent; start afresh.
stop_server
wineserver -w </dev/null >/dev/null 2>&1 || true
mkdir -p "$WINEPREFIX"
wineserver -p </dev/null >/dev/null 2>&1
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Creating the Wine prefix $WINEPREFIX" >&2
  wineboot -i </dev/null >/dev/null 2>&1
fi
wine cmd /c exit </dev/null >/dev/null 2>&1

ctest --test-dir "$build_dir" --output-on-failure "$@"
