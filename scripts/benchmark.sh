#!/bin/sh
# Benchmark of the window host (a measurement, not a test: CI does not run
# it). Installs the tools it needs, starts a virtual X server when there is no
# display, and runs scripts/benchmark.py with the arguments given, e.g.
#   sh scripts/benchmark.sh --hosts build/hosts
#   sh scripts/benchmark.sh --presenter software --only animations
set -eu
cd "$(dirname "$0")/.."
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
missing=""
for p in xvfb xdotool x11-apps python3; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
fi

xvfb=""
if [ -z "${DISPLAY:-}" ]; then
  # Xvfb picks a free display itself and writes its number once it accepts
  # clients; a server that cannot start writes nothing.
  number=$(mktemp)
  trap 'rm -f "$number"; [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null' EXIT
  trap 'exit 1' INT TERM
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
  xvfb=$!
  waited=0
  while ! grep -q . "$number" && kill -0 "$xvfb" 2>/dev/null && [ "$waited" -lt 100 ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  if ! grep -q . "$number"; then
    echo "benchmark: the virtual display (Xvfb) did not start" >&2
    exit 1
  fi
  export DISPLAY=":$(head -n 1 "$number")"
fi
python3 scripts/benchmark.py "$@"
