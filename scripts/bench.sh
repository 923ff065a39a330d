#!/usr/bin/env bash
# Runs the benchmarks against a private database server; each prints its ratio.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
"$raiz/scripts/install-deps.sh"
"$raiz/scripts/build.sh"
banco=$(mktemp -d /tmp/talvexo-bench-db.XXXXXX)
parar() { "$raiz/scripts/db.sh" stop "$banco"; rm -rf "$banco"; }
trap parar EXIT
"$raiz/scripts/db.sh" start "$banco"
set -a
eval "$("$raiz/scripts/db.sh" env "$banco")"
set +a
# Only the benchmark programs themselves; a failing one fails the run.
for b in "$raiz"/build/bench/bench_*; do
    [ -f "$b" ] && [ -x "$b" ] || continue
    "$b"
done
exit 0
