#!/usr/bin/env bash
# Installs, from Debian's packages, everything the build, the tests and the demo need.
# Idempotent: apt is asked only for the packages that are missing, so a second run takes seconds.
set -euo pipefail

packages=(
  build-essential g++ cmake ninja-build pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-svg-dev libqt6svg6
  qt6-webengine-dev
  libgl-dev libxkbcommon-dev
  unixodbc unixodbc-dev odbc-mariadb
  mariadb-server mariadb-client
  libsodium-dev
  mdbtools mdbtools-dev sqlite3 libsqlite3-dev
  xvfb xauth xdotool imagemagick x11-utils
  # The accessibility tests under tools/con-atspi.sh: a session bus and AT-SPI's accessibility bus.
  dbus-daemon at-spi2-core
  python3-xlrd
  # The tests only: a server started again with its clock set back to the second of an earlier start.
  libfaketime
  # xdg-open, through which the client opens documents, exports and addresses on a desktop; the tests
  # check its answers for a type with a program and one without.
  xdg-utils
  # The tests only: setfacl and getfacl, to give a folder a default ACL and a file an ACL of its own.
  acl
  openssl
  fonts-dejavu-core
  # The tests only: ICU's Unicode data, to read the gateway text's table of what shows nothing against.
  libicu-dev
  # The benchmarks only: MariaDB's C library (the fetch's reference) and X DAMAGE (the start-up's watch).
  libmariadb-dev libxdamage-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: every package is already installed"
  exit 0
fi

echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq || true
# Debian's maintainer scripts would start the system's own MariaDB; we run private servers only.
if [ ! -e /usr/sbin/policy-rc.d ]; then
  printf '#!/bin/sh\nexit 101\n' | $SUDO tee /usr/sbin/policy-rc.d >/dev/null
  $SUDO chmod +x /usr/sbin/policy-rc.d
  trap '$SUDO rm -f /usr/sbin/policy-rc.d' EXIT
fi
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
