#!/usr/bin/env bash
# Takes a screenshot of the demo under a virtual display (Xvfb).
#   tools/screenshot.sh OUT.png "WINDOW TITLE" [STEP...]
# Starts tools/demo.sh on its own display, waits for a window whose title matches, runs each STEP as a
# shell command with DISPLAY set (e.g. 'xdotool type RSS001' or 'sleep 2'), then saves the whole screen.
# Environment: SCREEN (default 1366x768x24); XVFB_DISPLAY (a display of its own, e.g. :74; default the first
# free one from :90); DEMO_* variables pass to the demo.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?output file}
titolo=${2:?window title}
shift 2
"$root/tools/setup.sh" >/dev/null

# A display of its own: one that no other X server (another run's, perhaps) holds.
if [ -n "${XVFB_DISPLAY:-}" ]; then
  numero=${XVFB_DISPLAY#:}
  if [ -e "/tmp/.X$numero-lock" ] || [ -e "/tmp/.X11-unix/X$numero" ]; then
    echo "screenshot: display $XVFB_DISPLAY is held by another X server" >&2
    exit 1
  fi
else
  numero=$((90 + RANDOM % 9))
  while [ -e "/tmp/.X$numero-lock" ] || [ -e "/tmp/.X11-unix/X$numero" ]; do numero=$((numero + 1)); done
fi
display=:$numero
Xvfb "$display" -screen 0 "${SCREEN:-1366x768x24}" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
demo_pid=""
finisci() {
  if [ -n "$demo_pid" ]; then
    kill -- -"$demo_pid" 2>/dev/null || true
    wait "$demo_pid" 2>/dev/null || true
  fi
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
}
trap finisci EXIT INT TERM
sleep 1
if ! kill -0 "$xvfb" 2>/dev/null; then
  echo "screenshot: Xvfb did not start on $display" >&2
  exit 1
fi
setsid "$root/tools/demo.sh" >"${TMPDIR:-/tmp}/praxilo-demo.log" 2>&1 &
demo_pid=$!
if ! timeout 300 xdotool search --sync --name "$titolo" >/dev/null 2>&1; then
  echo "screenshot: no window titled '$titolo' appeared; demo log:" >&2
  tail -n 30 "${TMPDIR:-/tmp}/praxilo-demo.log" >&2
  exit 1
fi
sleep 1.5
for passo in "$@"; do
  bash -c "$passo"
done
sleep 0.5
mkdir -p "$(dirname "$out")"
import -window root "$out"
echo "screenshot: $out"
