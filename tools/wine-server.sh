#!/usr/bin/env bash
# Starts or stops the Wine server that the Windows tests share; ctest runs these
# as the set-up and clean-up of the fixture `wine` (cmake/Testing.cmake).
#
# Usage: tools/wine-server.sh start|stop
#
# start makes the server persistent and warms it up, its streams sent away: a
# server that a test started would hold ctest's output pipes open and leave
# ctest waiting, and each test would pay for a fresh start.
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"

stop() { wineserver -k </dev/null >/dev/null 2>&1 || true; }

case ${1-} in
  start)
    # A server left from an earlier run may not be persistent; start afresh.
    stop
    wineserver -w </dev/null >/dev/null 2>&1 || true
    mkdir -p "$WINEPREFIX"
    wineserver -p </dev/null >/dev/null 2>&1
    wine_boot
    ;;
  stop) stop ;;
  *)
    echo "Usage: $0 start|stop" >&2
    exit 2
    ;;
esac
