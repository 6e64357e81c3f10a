#!/usr/bin/env bash
# Builds the client and runs every test against a private MariaDB server that the run starts and stops.
#   tools/test.sh [ctest arguments...]
# Environment: BUILD_DIR (default build), PRAXILO_TEST_HOST (default 127.0.0.3),
#   PRAXILO_JOBS (parallel build and test jobs, default the number of processors),
#   PRAXILO_SANITIZE (ON: the build with -fsanitize=address,undefined; set once, the build folder keeps it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
"$root/tools/setup.sh"

build=${BUILD_DIR:-build}
host=${PRAXILO_TEST_HOST:-127.0.0.3}
jobs=${PRAXILO_JOBS:-$(nproc)}
sanitizer=()
if [ -n "${PRAXILO_SANITIZE:-}" ]; then sanitizer=(-DPRAXILO_SANITIZE="$PRAXILO_SANITIZE"); fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPRAXILO_TEST_HOST="$host" \
    -DPRAXILO_AVVISI_ERRORI=ON "${sanitizer[@]}" >/dev/null
cmake --build "$build" -j "$jobs"

# The server is stopped when the run ends, however it ends.
server_dir="$root/$build/test-server"
trap '"$root/tools/mariadb.sh" stop "$server_dir" >/dev/null 2>&1 || true' EXIT INT TERM
cd "$build"
ctest --output-on-failure -j "$jobs" "$@"
