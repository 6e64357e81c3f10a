#!/usr/bin/env bash
# Builds the client and starts it on a demo installation: its own private MariaDB with a demo dblucenta
# database, and a demo program folder (build/demo/programma) with conn.ini, the installation settings
# and a local database. The server stops when the client ends.
#   tools/demo.sh            the demo as a shop sees it
#   DEMO_SEDE=S tools/demo.sh   the head-office station
# Environment: BUILD_DIR (default build), DEMO_HOST (default 127.0.0.5); for developers, DEMO_PROGRAMMA
# names another program target to run in the demo folder in place of the client, with the arguments in
# DEMO_ARGOMENTI (e.g. DEMO_PROGRAMMA=anteprima_contattologia DEMO_ARGOMENTI="2 RSS001").
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
"$root/tools/setup.sh"

build=${BUILD_DIR:-build}
host=${DEMO_HOST:-127.0.0.5}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
eseguibile=${DEMO_PROGRAMMA:-praxilo}
cmake --build "$build" -j "$(nproc)" --target praxilo foto_demo "$eseguibile"

demo="$root/$build/demo"
server="$demo/server"
programma="$demo/programma"
mkdir -p "$programma"
trap '"$root/tools/mariadb.sh" stop "$server" >/dev/null 2>&1 || true' EXIT INT TERM
"$root/tools/mariadb.sh" start "$server" "$host"

versione=$(sed -n 's/^project(Praxilo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
{
  cat "$root/db/demo.sql"
  echo "INSERT INTO lc_versioni (programma, versione) VALUES ('client', '$versione');"
} > "$demo/demo-completo.sql"
"$root/tools/mariadb.sh" load "$server" "$demo/demo-completo.sql"
password_server=$(sed -n 's/^PasswordServer=//p' "$server/impostazioni.ini")
# The product photos of the demo articles, drawn by a program of ours.
ODBCSYSINI="$server/odbc" "$build/tools/foto_demo" "$host" "$password_server"

# The demo program folder: the executable, conn.ini, the installation settings, the local database.
cp "$build/praxilo/praxilo" "$programma/praxilo"
if [ "$eseguibile" != praxilo ]; then cp "$(find "$build" -type f -name "$eseguibile" -perm -u+x | head -n 1)" "$programma/"; fi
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
# shellcheck disable=SC2086
"$programma/$eseguibile" ${DEMO_ARGOMENTI:-}
