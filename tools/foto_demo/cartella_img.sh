#!/usr/bin/env bash
# Draws the demo's article photos into a program folder's img/: one file for every name lc_articoli_foto
# of the demo's server holds (libero5, neither Null nor empty), the designer frames' and the showroom's as
# much as the lenses', but LQ-CRKIT.jpg, left out on purpose: the picture upload then names that one
# missing photo. What was in the folder before goes.
#   tools/foto_demo/cartella_img.sh SERVER_DIR IMG_DIR PROGRAMMA
# SERVER_DIR is tools/mariadb.sh's state folder of a running server with the demo's rows loaded;
# PROGRAMMA draws the files, called as `PROGRAMMA IMG_DIR NAME...` (praxilo_foto_demo).
set -euo pipefail
server=${1:?server state folder}
cartella=${2:?img folder}
programma=${3:?drawing program}
mancante=LQ-CRKIT.jpg

elenco=$(mariadb --no-defaults --socket="$server/sock" -uroot -N -B --raw dblucenta \
  -e "select distinct libero5 from lc_articoli_foto where libero5 is not null and libero5 <> '' order by libero5")
disegnati=()
while IFS= read -r nome; do
  if [ -n "$nome" ] && [ "$nome" != "$mancante" ]; then disegnati+=("$nome"); fi
done <<<"$elenco"
[ ${#disegnati[@]} -gt 0 ] || { echo "cartella_img: lc_articoli_foto names no photo" >&2; exit 1; }
rm -rf "$cartella"
"$programma" "$cartella" "${disegnati[@]}"
