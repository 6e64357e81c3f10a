#!/usr/bin/env bash
# A private MariaDB server for the tests and the demo: its own data folder, port 3306 on a loopback
# address of its own, its own socket. It never touches a system server.
#
#   tools/mariadb.sh start DIR HOST [veloce]
#                                     start (or find running) the server whose state lives in DIR. It
#                                     flushes its log at every commit, as a real server does, so that a
#                                     server killed keeps every order it said was committed (and gives no
#                                     order's number to another); `veloce` (the tests' run, which never
#                                     kills its server) commits without flushing and writes pages once
#   tools/mariadb.sh stop DIR         stop it and wait until it is gone
#   tools/mariadb.sh kill DIR         end it at once, as a crash does (nothing flushed), and wait until it is gone
#
# MARIADB_OROLOGIO_AVVIO=N (seconds since 1970), for start: the server's clock reads that instant as the
# server starts and goes on at a tenth of the pace (libfaketime), so that a server started so, and then
# started so again, tells the same start, and an uptime of 0 for the first seconds, whatever the machine's
# pace; the tests only.
#   tools/mariadb.sh load DIR FILE... recreate the database dblucenta from the schema, then load FILEs
#
# DIR/impostazioni.ini receives the passwords of the two accounts (dblucenta and administrator), readable
# by its owner only; DIR/odbc/odbcinst.ini registers the driver under the name the client's connection
# string uses (point ODBCSYSINI at DIR/odbc).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cmd=${1:?start|stop|kill|load}
dir=${2:?state folder}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
datadir="$dir/data"
sock="$dir/sock"
pidfile="$dir/pid"

client() { mariadb --no-defaults --socket="$sock" -uroot "$@"; }

running() {
  [ -f "$pidfile" ] && kill -0 "$(cat "$pidfile")" 2>/dev/null
}

write_odbcinst() {
  mkdir -p "$dir/odbc"
  local driver=/usr/lib/x86_64-linux-gnu/odbc/libmaodbc.so
  [ -f "$driver" ] || driver=$(find /usr/lib -name libmaodbc.so 2>/dev/null | head -n 1)
  cat > "$dir/odbc/odbcinst.ini" <<INI
[MySQL ODBC 5.1 Driver]
Description=MariaDB Connector/ODBC
Driver=$driver
INI
  : > "$dir/odbc/odbc.ini"
}

start() {
  local host=${1:?loopback address} modo=${2:-durevole}
  local durata=()
  case "$modo" in
    durevole) ;;
    veloce) durata=(--innodb-flush-log-at-trx-commit=0 --innodb-doublewrite=0) ;;
    *) echo "mariadb: unknown mode '$modo' (durevole or veloce)" >&2; exit 2 ;;
  esac
  write_odbcinst
  if running; then
    echo "mariadb: already running in $dir"
    return 0
  fi
  # Port 3306 on our address must be free: a server we did not start would answer our tests.
  if (exec 3<>"/dev/tcp/$host/3306") 2>/dev/null; then
    echo "mariadb: port 3306 on $host is held by a server this run did not start; stop it or choose another address." >&2
    exit 1
  fi
  local user=()
  [ "$(id -u)" -eq 0 ] && user=(--user=root)
  # A temporary folder of its own: a server that starts removes every temporary table file ("#sql...")
  # it finds in its temporary folder, and would take them from under another server sharing /tmp.
  mkdir -p "$dir/tmp"
  export TMPDIR="$dir/tmp"
  if [ ! -d "$datadir/mysql" ]; then
    rm -rf "$datadir"
    mkdir -p "$datadir"
    mariadb-install-db --no-defaults --datadir="$datadir" "${user[@]}" \
      --auth-root-authentication-method=normal --skip-test-db >"$dir/install.log" 2>&1 \
      || { cat "$dir/install.log" >&2; exit 1; }
  fi
  echo "$host" > "$dir/host"
  echo "$modo" > "$dir/modo"
  local orologio=()
  if [ -n "${MARIADB_OROLOGIO_AVVIO:-}" ]; then
    orologio=(env LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1 DONT_FAKE_MONOTONIC=1
      "FAKETIME=@$(date -d "@$MARIADB_OROLOGIO_AVVIO" '+%Y-%m-%d %H:%M:%S') x0.1")
  fi
  "${orologio[@]}" mariadbd --no-defaults --datadir="$datadir" --socket="$sock" --port=3306 --bind-address="$host" \
    "${user[@]}" --skip-log-bin --pid-file="$pidfile" --log-error="$dir/error.log" \
    "${durata[@]}" --tmpdir="$dir/tmp" --skip-name-resolve \
    --max-allowed-packet=256M --character-set-server=utf8mb4 --collation-server=utf8mb4_general_ci \
    >/dev/null 2>&1 &
  local pid=$!
  for _ in $(seq 1 200); do
    if client -e 'select 1' >/dev/null 2>&1; then break; fi
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "mariadb: the server did not start:" >&2
      tail -n 20 "$dir/error.log" >&2 || true
      exit 1
    fi
    sleep 0.1
  done
  client -e 'select 1' >/dev/null
  echo "$pid" > "$pidfile"
  accounts
  echo "mariadb: running on $host:3306 (state in $dir)"
}

accounts() {
  local ini="$dir/impostazioni.ini" pw_server pw_test
  if [ ! -f "$ini" ]; then
    pw_server=$(head -c 64 /dev/urandom | tr -dc 'A-Za-z0-9' | head -c 12)
    pw_test=$(head -c 64 /dev/urandom | tr -dc 'A-Za-z0-9' | head -c 8)
    umask 077
    printf '[impostazioni]\nPasswordServer=%s\nPasswordTest=%s\n' "$pw_server" "$pw_test" > "$ini"
  fi
  pw_server=$(sed -n 's/^PasswordServer=//p' "$ini")
  pw_test=$(sed -n 's/^PasswordTest=//p' "$ini")
  client <<SQL
DELETE FROM mysql.global_priv WHERE user='';
FLUSH PRIVILEGES;
CREATE DATABASE IF NOT EXISTS dblucenta CHARACTER SET utf8mb4;
CREATE USER IF NOT EXISTS 'dblucenta'@'%' IDENTIFIED BY '$pw_server';
ALTER USER 'dblucenta'@'%' IDENTIFIED BY '$pw_server';
CREATE USER IF NOT EXISTS 'administrator'@'%' IDENTIFIED BY '$pw_test';
ALTER USER 'administrator'@'%' IDENTIFIED BY '$pw_test';
GRANT ALL PRIVILEGES ON dblucenta.* TO 'dblucenta'@'%';
GRANT ALL PRIVILEGES ON dblucenta.* TO 'administrator'@'%';
FLUSH PRIVILEGES;
SQL
}

stop() {
  if running; then
    local pid
    pid=$(cat "$pidfile")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 300); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
  fi
  rm -f "$pidfile"
}

crash() {
  if running; then
    local pid
    pid=$(cat "$pidfile")
    kill -9 "$pid" 2>/dev/null || true
    for _ in $(seq 1 300); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
  fi
  rm -f "$pidfile"
}

load() {
  { echo "DROP DATABASE IF EXISTS dblucenta; CREATE DATABASE dblucenta CHARACTER SET utf8mb4; USE dblucenta;"
    cat "$root/db/dblucenta.sql"
    for f in "$@"; do cat "$f"; done
  } | client
}

case "$cmd" in
  start) start "${3:-127.0.0.3}" "${4:-durevole}" ;;
  stop) stop ;;
  kill) crash ;;
  load) shift 2; load "$@" ;;
  *) echo "usage: $0 start|stop|kill|load DIR ..." >&2; exit 2 ;;
esac
