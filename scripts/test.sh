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
# the cluster's entry (tests/cluster) runs on a three-node cluster of its own, started and loaded
# with the schema, the installation and the demo rows while the build runs, as the server is
grupo=$(mktemp -d "$base/talvexo-test-cluster.XXXXXX")
servidor=
nos=
parar() {
    [ -z "$servidor" ] || wait "$servidor" 2>/dev/null || true
    [ -z "$nos" ] || wait "$nos" 2>/dev/null || true
    "$raiz/scripts/db.sh" stop "$banco"
    "$raiz/scripts/galera.sh" stop "$grupo" || true
    rm -rf "$banco" "$grupo"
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
if [ $sozinho = 0 ]; then
    ( "$raiz/scripts/galera.sh" start "$grupo" &&
      "$raiz/scripts/galera.sh" load "$grupo" talvexo_cluster "$raiz"/db/schema/*.sql "$raiz"/db/install/*.sql \
          "$raiz"/db/demo/*.sql ) >"$grupo/inicio.log" 2>&1 &
    nos=$!
fi
"$raiz/scripts/build.sh"
wait "$servidor"
servidor=
set -a
eval "$("$raiz/scripts/db.sh" env "$banco")"
set +a
if [ -n "$nos" ]; then
    # a cluster that did not start fails the cluster's entry alone (it says why), not the run
    if wait "$nos"; then
        eval "$("$raiz/scripts/galera.sh" env "$grupo" | sed -n 's/^TALVEXO_DB_SERVERS=/TALVEXO_CLUSTER_SERVERS=/p;
                                                          s/^TALVEXO_DB_PASSWORD=/TALVEXO_CLUSTER_PASSWORD=/p')"
        export TALVEXO_CLUSTER_SERVERS TALVEXO_CLUSTER_PASSWORD
        export TALVEXO_CLUSTER_DIR="$grupo" TALVEXO_CLUSTER_SCHEMA=talvexo_cluster
    else
        echo "the cluster did not start; see below" >&2
        tail -n 20 "$grupo/inicio.log" >&2 || true
        export TALVEXO_CLUSTER_FALHOU=1
    fi
    nos=
fi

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
