#!/usr/bin/env bash
# (Developers) Shows the cart screen on a demo installation without the login and the home page: its own
# private MariaDB with the demo dblucenta (price-list rules included), a demo program folder
# (build/vetrina-carrello/programma) and a local cart filled with a few demo lines. The price-list rules
# run when the screen opens. The server stops when the screen closes.
#   tools/vetrina-carrello.sh                      the cart of Ottica Rossi (RSS001)
#   tools/vetrina-carrello.sh OUT.png [ARGS...]    a screenshot under a virtual display (Xvfb) into OUT.png
# Environment: BUILD_DIR (default build), DEMO_HOST (default 127.0.0.5), VETRINA_OTTICO (RSS001),
# VETRINA_CARRELLO=vuoto (an empty cart) or in_attesa (two lines wait as those of an order in flight),
# VETRINA_PANNELLO=<n> (the quantity panel of line n),
# VETRINA_DISPLAY (the virtual display for screenshots, default :57), SCREEN (default 1366x768x24).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
"$root/tools/setup.sh" >/dev/null

build=${BUILD_DIR:-build}
host=${DEMO_HOST:-127.0.0.5}
foto=${1:-}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target praxilo_vetrina_carrello >/dev/null

vetrina="$root/$build/vetrina-carrello"
server="$vetrina/server"
programma="$vetrina/programma"
mkdir -p "$programma"
xvfb=""
finisci() {
  "$root/tools/mariadb.sh" stop "$server" >/dev/null 2>&1 || true
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
}
trap finisci EXIT INT TERM
"$root/tools/mariadb.sh" start "$server" "$host" >/dev/null
"$root/tools/mariadb.sh" load "$server" "$root/db/demo.sql" >/dev/null

cp "$build/tools/vetrina_carrello/praxilo_vetrina_carrello" "$programma/"
cat > "$programma/conn.ini" <<INI
[connessione]
server=$host
database=dblucenta
username=dblucenta
dbmaster=$programma/lucenta.db
sede=N
ipad=N
sede_magazzino_nr=0
INI
password_server=$(sed -n 's/^PasswordServer=//p' "$server/impostazioni.ini")
password_test=$(sed -n 's/^PasswordTest=//p' "$server/impostazioni.ini")
umask 077
cat > "$programma/impostazioni.ini" <<INI
[impostazioni]
PasswordServer=$password_server
ServerTest=$host
PasswordTest=$password_test
ServerCatalogo=$host
CodiceAmministratore=DEMOADMIN
INI
umask 022
[ -f "$programma/lucenta.db" ] || "$root/tools/nuovo-db-locale.sh" "$programma/lucenta.db"

export ODBCSYSINI="$server/odbc"
if [ -z "$foto" ]; then
  "$programma/praxilo_vetrina_carrello"
  exit 0
fi
display=${VETRINA_DISPLAY:-:57}
Xvfb "$display" -screen 0 "${SCREEN:-1366x768x24}" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
mkdir -p "$(dirname "$foto")"
DISPLAY=$display VETRINA_FOTO=$(realpath -m "$foto") "$programma/praxilo_vetrina_carrello"
echo "screenshot: $foto"
