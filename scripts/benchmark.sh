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
  display=:$(( $$ % 400 + 100 ))
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null' EXIT INT TERM
  export DISPLAY="$display"
  sleep 1
fi
python3 scripts/benchmark.py "$@"
