#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's own prefix, quietly, even
# the first time (tools/wine-env.sh). Set WINEDEBUG to get Wine's traces.
#
# Usage: tools/wine-run.sh PROGRAM.exe [ARGUMENT...]
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"

# Unless a server is running (-k0 only asks), boot first: once for all the runs
# that start together.
if ! wineserver -k0 2>/dev/null; then
  mkdir -p "$WINEPREFIX"
  exec 9>"$WINEPREFIX/boot.lock"
  flock 9
  wineserver -k0 2>/dev/null || wine_boot
  exec 9>&-
fi
exec wine "$@"
