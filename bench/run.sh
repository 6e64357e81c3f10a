#!/usr/bin/env bash
# Runs the benchmarks against a private MariaDB server filled with generated articles.
#   bench/run.sh [ROWS]     (default 50000, two fifths of them contact lenses, two fifths frames)
# Environment: BENCH_HOST (default 127.0.0.6), BENCH_SOLO (one benchmark's name, e.g. bench_invio: that
#   one alone).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-build}
host=${BENCH_HOST:-127.0.0.6}
righe=${1:-50000}
"$root/tools/setup.sh" >/dev/null
cmake -S "$root" -B "$root/$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/$build" -j "${PRAXILO_JOBS:-$(nproc)}" >/dev/null
server="$root/$build/bench-server"
trap '"$root/tools/mariadb.sh" stop "$server" >/dev/null 2>&1 || true' EXIT INT TERM
"$root/tools/mariadb.sh" start "$server" "$host" >/dev/null
cat > "$server/articoli.sql" <<SQL
INSERT INTO lc_articoli (GENERE, CODICE, MODELLO, LINEA, CALIBRO, COLORE, MATERIALE, TIPOLENTE, PORTATORE, INDICE,
  TRATTAMENTO, FORNITORE, SFERO, CILINDRO, CONF, CONF_12PZ, CONF_36PZ, PEZZI_CARTONE, CONF_CARTONE, ASSE, addizione,
  DIAMETRO, RBASE, tipo_lac, IVA, ESCLUSIVO, ORDINAMENTO, libero5, note_tecniche, LIBERO1, LIBERO2, DISPONIBILITA,
  LISTINO, LIBERO3, PUBB, Esaurito, Maga1, Maga2, Maga3, Maga4, Maga5, Maga6, Maga7, Maga8, Maga9, Maga10, LIBERO4,
  DATA_INSERIMENTO, DATA_MODIFICA)
SELECT ELT(1 + seq % 5, 'LAC_FIRMATO', 'MONTATURE', 'LENTI', 'MONTATURE', 'LAC_FIRMATO'), CONCAT('ART', LPAD(seq, 7, '0')),
  CONCAT('MODELLO DI PROVA NUMERO ', seq), ELT(1 + seq % 3, 'ACUVUE', 'BIOFINITY', 'STOCK'), '52', 'NERO OPACO',
  'ACETATO', 'MONOFOCALE', 'UOMO', '1,6', 'ANTIRIFLESSO', 'FORNITORE ITALIA SPA',
  '-6,00|-5,75|-5,50|-5,25|-5,00|-4,75|-4,50|-4,25|-4,00|-3,75|-3,50|-3,25|-3,00|-2,75|-2,50|-2,25|-2,00',
  '-0,75|-1,25|-1,75', 12.5 + seq % 10, 11.25, 10.5, 24, 8.9, '10|20|90|180', '+1,00|+2,00', '14,20', '8,60', 'S', 22,
  1 + seq % 3, seq % 100, CONCAT('foto', seq, '.jpg'), NULL, NULL, NULL, IF(seq % 2, 'S', 'N'), 29.9, NULL, 39.9, 'N',
  IF(seq % 3 = 0, 'S', 'N'), 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', NULL, NOW(), NOW()
FROM seq_1_to_$righe;
SQL
# 20,000 frames of one line in T_Magazzini, each with its photo row (bench_montature writes the pictures).
cat >> "$server/articoli.sql" <<SQL
INSERT INTO T_Magazzini (\`Codice a Barre\`, \`Genere Magazzino\`, Fornitore, Linea, Modello, \`Numero Colore\`,
  colore, Calibro, Ponte, Asta, \`Costo Listino EURO\`, \`Prezzo Vendita Euro\`, Materiale, Utente, Maga1, Maga2,
  Maga3, Maga4, Maga5, Maga6, Maga7, Maga8, Maga9, Maga10, Disponibile)
SELECT CONCAT('80', LPAD(seq, 8, '0')), ELT(1 + seq % 2, 'VISTA', 'SOLE'), ELT(1 + seq % 4, 'ALPHA', 'BETA', 'GAMMA', 'DELTA'),
  'LINEA BENCH', CONCAT('MODELLO ', seq), LPAD(seq % 100, 3, '0'), ELT(1 + seq % 3, 'NERO', 'AVANA', 'BLU'), '52', '18',
  '140', 40 + seq % 50, 100 + seq % 80, 'ACETATO', 'UNISEX', 'N', IF(seq % 3 = 0, 'S', 'N'), 'N', 'N',
  IF(seq % 5 = 0, 'S', 'N'), 'N', 'N', 'N', 'N', 'N', 'S'
FROM seq_1_to_20000;
INSERT INTO lc_articoli_foto (codice, libero5, binario)
SELECT CONCAT('80', LPAD(seq, 8, '0')), CONCAT('80', LPAD(seq, 8, '0'), '.jpg'), NULL FROM seq_1_to_20000;
-- The index statistics of a server in use, not of tables filled a moment ago.
ANALYZE TABLE lc_articoli, T_Magazzini, lc_articoli_foto;
SQL
"$root/tools/mariadb.sh" load "$server" "$server/articoli.sql"
password=$(sed -n 's/^PasswordServer=//p' "$server/impostazioni.ini")
export ODBCSYSINI="$server/odbc"
for b in "$root/$build"/bench/${BENCH_SOLO:-bench_*}; do
  [ -x "$b" ] && [ -f "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" "$host" "$password"
done
