#!/usr/bin/env bash
# Makes a new, empty local database (SQLite) for a shop station from db/locale.sql. The client never
# creates this file itself: point the conn.ini key dbmaster at the file made here.
#   tools/nuovo-db-locale.sh PATH
# Refuses to overwrite an existing file. The file appears whole or not at all.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: tools/nuovo-db-locale.sh PATH}

if [ -e "$target" ]; then
  echo "nuovo-db-locale: $target exists already; it is left as it is" >&2
  exit 1
fi
if ! command -v sqlite3 >/dev/null; then
  echo "nuovo-db-locale: the sqlite3 command is missing (tools/setup.sh installs it)" >&2
  exit 1
fi

dir=$(dirname "$target")
# An empty file is an empty SQLite database.
tmp=$(mktemp "$dir/.nuovo-db-locale.XXXXXX")
trap 'rm -f "$tmp" "$tmp-journal"' EXIT
sqlite3 -bail "$tmp" < "$root/db/locale.sql"
chmod 0644 "$tmp"
# ln never replaces an existing file, so a file made meanwhile by someone else is kept.
if ! ln "$tmp" "$target" 2>/dev/null; then
  echo "nuovo-db-locale: could not create $target" >&2
  exit 1
fi
echo "nuovo-db-locale: created $target"
