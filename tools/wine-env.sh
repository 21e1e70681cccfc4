# The Wine environment of this project, sourced by tools/wine-run.sh and
# tools/wine-server.sh: the project's own prefix, build/wineprefix; Wine's debug
# messages off unless WINEDEBUG is set; and no offer to install Mono or Gecko.

sortdemo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX=$sortdemo_root/build/wineprefix
export WINEDEBUG=${WINEDEBUG--all}
export WINEDLLOVERRIDES="mscoree,mshtml=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"

# Creates the prefix if there is none and starts Wine's system processes
# (services, explorer and the rest), their streams sent to a log: started by a
# program's own run, they would print the prefix's set-up messages and hold
# the caller's pipes open for seconds after the program ends.
wine_boot() {
  mkdir -p "$WINEPREFIX"
  WINEDEBUG=-all wineboot </dev/null >"$WINEPREFIX/boot.log" 2>&1
}
