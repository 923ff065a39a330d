#!/usr/bin/env bash
# Runs every test: installs what is missing, builds, starts a private database server for the
# run, and runs the test executables in parallel (each on its own schema), each in an order of
# its own shuffled from one seed the run prints (GoogleTest's --gtest_shuffle): a test that
# passes only after another fails in some run, and the seed replays that order:
#   GTEST_RANDOM_SEED=<seed> scripts/test.sh -R '^service_2$'
# (the same entry, with no GTEST_FILTER: the order is the one of the cases the entry runs).
# GTEST_SHUFFLE=0 keeps the order of the sources.
#   scripts/test.sh --alone [-R <executable pattern>] [-j <cases at a time>]
# runs every case alone instead, a process of its own each (tests/sozinho.py).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
sozinho=0
if [ "${1:-}" = "--alone" ]; then sozinho=1; shift; fi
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
# the server starts while the build runs (it needs nothing the build makes); a run of every case
# alone makes and drops thousands of schemas, which the fast server's one shared tablespace keeps
# growing into (memory, under /dev/shm): its tables get files of their own, freed with them
if [ $sozinho = 1 ]; then
    "$raiz/scripts/db.sh" start "$banco" &
else
    "$raiz/scripts/db.sh" start "$banco" --fast &
fi
servidor=$!
"$raiz/scripts/build.sh"
wait "$servidor"
servidor=
set -a
eval "$("$raiz/scripts/db.sh" env "$banco")"
set +a

if [ $sozinho = 1 ]; then
    python3 "$raiz/tests/sozinho.py" "$@"
    exit
fi
export GTEST_SHUFFLE=${GTEST_SHUFFLE:-1}
if [ "$GTEST_SHUFFLE" != 0 ]; then
    # GoogleTest's seeds run from 1 to 99999
    export GTEST_RANDOM_SEED=${GTEST_RANDOM_SEED:-$(( $(od -An -N4 -tu4 /dev/urandom) % 99999 + 1 ))}
    echo "tests shuffled with seed $GTEST_RANDOM_SEED (replay: GTEST_RANDOM_SEED=$GTEST_RANDOM_SEED scripts/test.sh -R <entry>)"
fi
ctest --test-dir "$raiz/build" --output-on-failure -j"$(nproc)" "$@"
