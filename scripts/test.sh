#!/usr/bin/env bash
# Runs every test: installs what is missing, builds, starts a private database server for the
# run, and runs the test executables in parallel (each on its own schema).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
"$raiz/scripts/install-deps.sh"

base=/tmp
[ -d /dev/shm ] && [ -w /dev/shm ] && base=/dev/shm
banco=$(mktemp -d "$base/talvexo-test-db.XXXXXX")
servidor=
parar() {
    [ -z "$servidor" ] || wait "$servidor" 2>/dev/null || true
    "$raiz/scripts/db.sh" stop "$banco"
    rm -rf "$banco"
}
trap parar EXIT
# the server starts while the build runs (it needs nothing the build makes)
"$raiz/scripts/db.sh" start "$banco" --fast &
servidor=$!
"$raiz/scripts/build.sh"
wait "$servidor"
servidor=
set -a
eval "$("$raiz/scripts/db.sh" env "$banco")"
set +a

ctest --test-dir "$raiz/build" --output-on-failure -j"$(nproc)" "$@"
