#!/usr/bin/env bash
# Retakes the screenshots of the catalogues' search fields and panels from the program as a shop opens
# them: the demo's client (tools/demo.sh) under tools/screenshot.sh, the login typed (RSS001, rossi), the
# advertising page closed with Esc, then the home page's tiles, the search fields and the action labels
# clicked where the optician sees them. Writes into docs/screenshots/:
#   montature-collezione.png       "Firmato Collezione", the line LUMINA CLASSIC searched, the focus back
#                                  on "Categoria"
#   montature-dettaglio.png        the detail panel of the first frame
#   montature-quantita.png         its quantity panel
#   montature-campo-con-fuoco.png  a size 0 and a bridge 18 left, the model "TON" with the focus
#   contattologia-campo-con-fuoco.png  "Lenti a Contatto": a sphere and a cylinder left, the model "OPTI"
#                                  with the focus
# The clicks are in the coordinates of the window that shows (the home page, or the catalogue placed over
# it), for the default SCREEN of tools/screenshot.sh. Environment: as tools/screenshot.sh (XVFB_DISPLAY,
# DEMO_HOST, ...).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cartella="$root/docs/screenshots"

# A click at X Y of the window titled $1 (the newest of that title).
clic() {
  local finestra
  finestra=$(xdotool search --sync --name "$1" | tail -n 1)
  xdotool mousemove --window "$finestra" "$2" "$3" click 1
  sleep "${4:-0.5}"
}
# The pointer over the catalogue's background, so that no hover mark stays lit.
sfondo() {
  local finestra
  finestra=$(xdotool search --name "SELEZIONA ARTICOLI" | tail -n 1)
  xdotool mousemove --window "$finestra" 420 672
  sleep 0.2
  xdotool mousemove --window "$finestra" 428 676
  sleep 0.5
}
scatta() {
  sfondo
  import -window root "$cartella/$1"
  echo "screenshot: $cartella/$1"
}
export -f clic sfondo scatta
export cartella

home="Praxilo - Ordini on Line"
catalogo="SELEZIONA ARTICOLI"
"$root/tools/screenshot.sh" "$cartella/contattologia-campo-con-fuoco.png" "Accesso al Programma" \
  "clic 'Accesso al Programma' 530 190; xdotool key ctrl+a; xdotool type RSS001" \
  "xdotool key Tab ctrl+a; xdotool type rossi; xdotool key Return" \
  "xdotool search --sync --name '$home' >/dev/null; sleep 5; xdotool key Escape; sleep 1" \
  "clic '$home' 374 335 3" \
  "clic '$catalogo' 198 133; xdotool type 'LUMINA CLASSIC'; xdotool key Return; sleep 3" \
  "clic '$catalogo' 198 133; clic '$catalogo' 48 133" \
  "scatta montature-collezione.png" \
  "clic '$catalogo' 757 511 1; scatta montature-dettaglio.png; xdotool key Escape; sleep 0.5" \
  "clic '$catalogo' 935 511 1; scatta montature-quantita.png; xdotool key Escape; sleep 0.5" \
  "clic '$catalogo' 661 133; xdotool type 0; clic '$catalogo' 715 133; xdotool type 18" \
  "clic '$catalogo' 377 133; xdotool type TON; scatta montature-campo-con-fuoco.png" \
  "clic '$catalogo' 967 41 1.5; clic '$home' 86 527 3" \
  "clic '$catalogo' 586 157; xdotool type 1,25; clic '$catalogo' 658 157; xdotool type -- -0,75" \
  "clic '$catalogo' 303 157; xdotool type OPTI; sfondo"
