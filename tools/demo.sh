#!/usr/bin/env bash
# Builds the client and starts it on a demo installation: its own private MariaDB with a demo dblucenta
# database, and a demo program folder (build/demo/programma) with conn.ini, the installation settings
# and a local database. The server stops when the client ends.
#   tools/demo.sh            the demo as a shop sees it
#   DEMO_SEDE=S tools/demo.sh   the head-office station
#   DEMO_OTTICO=RSS001 tools/demo.sh   (developers) skips the login screen: a tool that is not part of the
#                      product logs that optician in (ADMIN: the administrator) and shows the home page
# Environment: BUILD_DIR (default build), DEMO_HOST (default 127.0.0.5), DEMO_MASTER=S (maintenance
# station), DEMO_TEST=S (test mode).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
"$root/tools/setup.sh"

build=${BUILD_DIR:-build}
host=${DEMO_HOST:-127.0.0.5}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
programma_demo=praxilo
cartella_demo=praxilo
if [ -n "${DEMO_OTTICO:-}" ]; then
  programma_demo=praxilo_vetrina_home
  cartella_demo=tools/vetrina_home
fi
cmake --build "$build" -j "$(nproc)" --target "$programma_demo"

demo="$root/$build/demo"
server="$demo/server"
programma="$demo/programma"
mkdir -p "$programma"
trap '"$root/tools/mariadb.sh" stop "$server" >/dev/null 2>&1 || true' EXIT INT TERM
"$root/tools/mariadb.sh" start "$server" "$host"

versione=$(sed -n 's/^project(Praxilo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
{
  sed "s|@PAGINE_DEMO@|$root/db/pagine-demo|g" "$root/db/demo.sql"
  echo "INSERT INTO lc_versioni (programma, versione) VALUES ('client', '$versione');"
} > "$demo/demo-completo.sql"
"$root/tools/mariadb.sh" load "$server" "$demo/demo-completo.sql"

# The demo program folder: the executable, conn.ini, the installation settings, the local database.
cp "$build/$cartella_demo/$programma_demo" "$programma/$programma_demo"
rm -f "$programma/master.txt" "$programma/test.txt"
[ "${DEMO_MASTER:-}" = S ] && touch "$programma/master.txt"
[ "${DEMO_TEST:-}" = S ] && touch "$programma/test.txt"
cat > "$programma/conn.ini" <<INI
[connessione]
server=$host
database=dblucenta
username=dblucenta
dbmaster=$programma/lucenta.db
sede=${DEMO_SEDE:-N}
ipad=N
sede_magazzino_nr=${DEMO_MAGAZZINO:-0}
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
CredenzialiProva=PROV
CredenzialiMaster=MAST
SitoAssistenza=www.lucenta.example/assistenza
LinkCatalogo=https://www.lucenta.example/catalogo.pdf
LinkVisore360=https://www.lucenta.example/visore360
INI
umask 022
if [ -x "$root/tools/nuovo-db-locale.sh" ] && [ ! -f "$programma/lucenta.db" ]; then
  "$root/tools/nuovo-db-locale.sh" "$programma/lucenta.db"
fi

export ODBCSYSINI="$server/odbc"
# The embedded browser (Qt WebEngine) does not start as root with its sandbox; no GPU under Xvfb.
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
  export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:---disable-gpu --no-sandbox}"
fi
"$programma/$programma_demo"
