#!/usr/bin/env bash
# Runs a Windows program under Wine in the build's own prefix, quietly: no
# debug messages, and no offer to install Mono or Gecko.
#
# Usage: tools/wine-run.sh PROGRAM.exe [ARGUMENT...]
# WINEPREFIX defaults to build/win32/wineprefix beside this script's project.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$here/build/win32/wineprefix}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
exec wine "$@"
