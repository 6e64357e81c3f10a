#!/usr/bin/env bash
# Builds the client and starts it on a demo installation: its own private MariaDB with a demo dblucenta
# database, and a demo program folder (build/demo/programma) with conn.ini, the installation settings
# and a local database. The server stops when the client ends.
#   tools/demo.sh                    the demo as a shop sees it
#   DEMO_SEDE=S tools/demo.sh        the head-office station (DEMO_MAGAZZINO=1 lists warehouse 1 only)
#   DEMO_MASTER=S tools/demo.sh      a maintenance station (master.txt): credentials MAST, publishing
#   DEMO_IPAD=S tools/demo.sh        an ipad station: the administrator login prefilled
#   DEMO_VERSIONE=1.68.0 tools/demo.sh   publishes another version: the client offers the update
#   DEMO_FIRMA=N                     publishes that version without a signature: the client refuses it
#   DEMO_LOCALE_NUOVO=S              starts from a new, empty local database (no remembered login)
#   DEMO_COMPONENTE=S                puts a stand-in e24PaymentPipe.dll in the program folder (the
#                                    registration window then writes registra.bat)
#   DEMO_FINESTRA=fmConfigura|fmRegistra|fmUploadImmagini   (developers) a tool that is not part of the
#                                    product logs DEMO_OTTICO/DEMO_PASSWORD (default RSS001/rossi) in without
#                                    the login screen and opens that window
#   DEMO_TEST=S                      test mode (test.txt)
#   DEMO_PROGRAMMA=praxilo_anteprima_contattologia DEMO_ARGOMENTI="2 RSS001 [CODICE CONTROLLO=VALORE...]"
#                                    (developers) runs that tool of tools/ in the demo folder in place of
#                                    the client; with CODICE the purchase panel opens for that article
#   DEMO_PROGRAMMA=praxilo_anteprima_montature DEMO_ARGOMENTI="0 RSS001 [LINEA [quantita|dettaglio|foto]]"
#                                    (developers) the designer-frames catalogue on its tab (0 collection,
#                                    1 stock), searching LINEA ("_" for a blank) and opening a panel
#   DEMO_PROGRAMMA=praxilo_anteprima_showroom DEMO_ARGOMENTI="4 RSS001 [CODICE [dettaglio|CONTROLLO=VALORE...]]"
#                                    (developers) the showroom on a tile (0 frames, 1 stock, 4 accessories,
#                                    5 instruments); with CODICE its quantity panel (or detail) opens
#   DEMO_OTTICO=RSS001               (developers) skips the login screen: a tool that is not part of the
#                                    product logs that optician in (ADMIN: the administrator) and shows
#                                    the home page
#   DEMO_SCHERMO=fmOrdiniConCarta|fmStorico|fmAreaRiservata   (developers, with DEMO_OTTICO) that tool then
#                                    opens the card-payment screen (which no screen of the product opens),
#                                    the order history or the customer documents over the home page
#   DEMO_MESSAGGIO=N                 (developers, with DEMO_OTTICO) that tool then shows a message box of
#                                    N characters, a run without blanks, over the home page
# The program folder's img/ holds the demo's own drawn article photos, one for every file name of
# lc_articoli_foto (tools/foto_demo/cartella_img.sh) but LQ-CRKIT.jpg, missing on purpose (and one row has
# no file name); the catalogue's photos are drawn into the server's rows by tools/foto_catalogo, so that
# the picture upload can be tried.
# The published updater is a small script that writes aggiornamento-avviato.txt beside the client.
# Card payments go to the demo's own gateway (tools/gateway_demo) on DEMO_HOST, port DEMO_GATEWAY_PORTA
# (default 8443) over HTTPS with a certificate made on the first run (build/demo/gateway), and its payment
# page on the next port; the demo's orders, card orders and customer documents are db/demo-storico.sql,
# the documents' PDF files drawn by tools/documenti_demo.
# The update key pair lives in build/demo/chiavi (made on the first run).
# Environment: BUILD_DIR (default build), DEMO_HOST (default 127.0.0.5).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
"$root/tools/setup.sh"

build=${BUILD_DIR:-build}
host=${DEMO_HOST:-127.0.0.5}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
programma_demo=praxilo
cartella_demo=praxilo
if [ -n "${DEMO_FINESTRA:-}" ]; then
  programma_demo=praxilo_vetrina_finestre
  cartella_demo=tools/vetrina_finestre
elif [ -n "${DEMO_PROGRAMMA:-}" ]; then
  programma_demo=$DEMO_PROGRAMMA
  cartella_demo=tools/${DEMO_PROGRAMMA#praxilo_}
elif [ -n "${DEMO_OTTICO:-}" ]; then
  programma_demo=praxilo_vetrina_home
  cartella_demo=tools/vetrina_home
fi
cmake --build "$build" -j "$(nproc)" --target "$programma_demo" praxilo_lettore_access praxilo_browser firma_aggiornamento \
  praxilo_foto_demo praxilo_foto_catalogo praxilo_documenti_demo praxilo_gateway_demo

demo="$root/$build/demo"
server="$demo/server"
programma="$demo/programma"
mkdir -p "$programma"
gateway_pid=""
trap '[ -n "$gateway_pid" ] && kill "$gateway_pid" 2>/dev/null; "$root/tools/mariadb.sh" stop "$server" >/dev/null 2>&1 || true' EXIT INT TERM
"$root/tools/mariadb.sh" start "$server" "$host"

# The demo's payment gateway, with a certificate of its own for the demo's address.
gateway="$demo/gateway"
porta_gateway=${DEMO_GATEWAY_PORTA:-8443}
mkdir -p "$gateway"
if [ ! -f "$gateway/gateway.pem" ] || [ "$(cat "$gateway/host" 2>/dev/null)" != "$host" ]; then
  openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 3650 -subj "/CN=$host" \
    -addext "subjectAltName=IP:$host" -keyout "$gateway/gateway.key" -out "$gateway/gateway.pem" 2>/dev/null
  echo "$host" > "$gateway/host"
fi
"$build/tools/gateway_demo/praxilo_gateway_demo" "$host" "$porta_gateway" "$gateway/gateway.pem" "$gateway/gateway.key" \
  > "$gateway/gateway.log" 2>&1 &
gateway_pid=$!

versione_build=$(sed -n 's/^project(Praxilo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
versione=${DEMO_VERSIONE:-$versione_build}
firma="$build/tools/firma_aggiornamento/firma_aggiornamento"

# The distributor's update key pair and the updater the demo publishes, signed with it.
chiavi="$demo/chiavi"
mkdir -p "$chiavi"
chmod 700 "$chiavi"
[ -f "$chiavi/aggiornamenti.key" ] || "$firma" genera "$chiavi/aggiornamenti.key" >/dev/null
chiave_pubblica=$("$firma" chiave-pubblica "$chiavi/aggiornamenti.key")
aggiornamento="$demo/aggiornamento/aggiorna_lc.exe"
mkdir -p "$(dirname "$aggiornamento")"
cat > "$aggiornamento" <<'SH'
#!/bin/sh
# The demo's updater: it only records that the client started it.
echo "aggiornamento avviato il $(date '+%Y-%m-%d %H:%M:%S')" >> "$(dirname "$0")/aggiornamento-avviato.txt"
SH
chiave_firma="$chiavi/aggiornamenti.key"
[ "${DEMO_FIRMA:-S}" = "N" ] && chiave_firma="-"
{
  sed -e "s|@PAGINE_DEMO@|$root/db/pagine-demo|g" -e "s|@GATEWAY_HOST@|$host|g" \
    -e "s|@GATEWAY_PORTA@|$porta_gateway|g" "$root/db/demo.sql"
  cat "$root/db/demo-foto.sql"
  cat "$root/db/demo-firmati.sql"
  cat "$root/db/demo-storico.sql"
  "$firma" sql "$chiave_firma" "$versione" "$aggiornamento"
} > "$demo/demo-completo.sql"
"$root/tools/mariadb.sh" load "$server" "$demo/demo-completo.sql"
password_server=$(sed -n 's/^PasswordServer=//p' "$server/impostazioni.ini")
# The product photos of the demo articles, drawn by a program of ours.
ODBCSYSINI="$server/odbc" "$build/tools/foto_catalogo/praxilo_foto_catalogo" "$host" "$password_server"
# The customer documents' PDF files, drawn by a program of ours.
ODBCSYSINI="$server/odbc" "$build/tools/documenti_demo/praxilo_documenti_demo" "$host" "$password_server"

# The demo program folder: the executable, conn.ini, the installation settings, the local database.
cp "$build/$cartella_demo/$programma_demo" "$programma/$programma_demo"
# The separate reader of Access files and the browser module live beside the client.
cp "$build/praxilo/praxilo_lettore_access" "$build/praxilo/libpraxilo_browser.so" "$programma/"
# The article photos that lc_articoli_foto names (LQ-CRKIT.jpg is left out on purpose).
"$root/tools/foto_demo/cartella_img.sh" "$server" "$programma/img" "$build/tools/foto_demo/praxilo_foto_demo"
if [ "${DEMO_COMPONENTE:-N}" = "S" ]; then : > "$programma/e24PaymentPipe.dll"; else rm -f "$programma/e24PaymentPipe.dll"; fi
rm -f "$programma/test.txt"
[ "${DEMO_TEST:-}" = S ] && touch "$programma/test.txt"
cat > "$programma/conn.ini" <<INI
[connessione]
server=$host
database=dblucenta
username=dblucenta
dbmaster=$programma/lucenta.db
sede=${DEMO_SEDE:-N}
ipad=${DEMO_IPAD:-N}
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
ChiavePubblicaAggiornamenti=$chiave_pubblica
PercorsoAggiornamento=$aggiornamento
ChiavePrivataAggiornamenti=$chiavi/aggiornamenti.key
CertificatiPagamento=$gateway/gateway.pem
TempoMassimoPagamento=15
INI
umask 022
if [ "${DEMO_MASTER:-N}" = "S" ]; then : > "$programma/master.txt"; else rm -f "$programma/master.txt"; fi
if [ "${DEMO_LOCALE_NUOVO:-N}" = "S" ]; then rm -f "$programma/lucenta.db" "$programma/lucenta.db.chiave"; fi
if [ -x "$root/tools/nuovo-db-locale.sh" ] && [ ! -f "$programma/lucenta.db" ]; then
  "$root/tools/nuovo-db-locale.sh" "$programma/lucenta.db"
fi

export ODBCSYSINI="$server/odbc"
# The embedded browser (Qt WebEngine) does not start as root with its sandbox; no GPU under Xvfb.
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
  export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:---disable-gpu --no-sandbox}"
fi
# shellcheck disable=SC2086
"$programma/$programma_demo" ${DEMO_ARGOMENTI:-}
