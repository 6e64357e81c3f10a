#!/usr/bin/env bash
# Runs a program where a screen reader on Linux could read it: on a virtual display of its own (Xvfb),
# with a session bus and an AT-SPI accessibility bus of its own, and Qt's bridge to that bus switched on.
# The program is told so by PRAXILO_ATSPI=1; its exit status is the script's.
#   tools/con-atspi.sh PROGRAM [ARGS...]
# Needs Xvfb, dbus-run-session (dbus-daemon) and at-spi2-core, which tools/setup.sh installs.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: tools/con-atspi.sh PROGRAM [ARGS...]" >&2; exit 2; }

# Buses, sockets and the display's number in a folder of this run's own, so that runs side by side (and
# a desktop's own accessibility bus) never meet.
cartella=$(mktemp -d)
chmod 700 "$cartella"
xvfb=""
finisci() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$cartella"
}
trap finisci EXIT INT TERM

# Xvfb chooses a free display itself and writes its number once it is ready for clients.
Xvfb -displayfd 3 -screen 0 "${SCREEN:-1366x768x24}" -nolisten tcp 3>"$cartella/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$cartella/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$cartella/display" ]; then
  echo "con-atspi: Xvfb did not start" >&2
  exit 1
fi

# The session bus starts the accessibility bus (at-spi-bus-launcher) when the program's bridge asks
# for it, and stops with the program.
DISPLAY=:$(tr -d '\n' <"$cartella/display") XDG_RUNTIME_DIR="$cartella" QT_QPA_PLATFORM=xcb \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 PRAXILO_ATSPI=1 dbus-run-session -- "$@"
