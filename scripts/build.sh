#!/usr/bin/env bash
# Configures and builds the project into build/. As many compile jobs as the processors allow,
# but no more than the free memory holds: 640 MiB a job (the heaviest unit, a test's or a
# precompiled header's, peaks near 0.6 GiB; most take half of that).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
processadores=$(nproc)
memoria=$(awk '/MemAvailable/ {print int($2 / 1024 / 640)}' /proc/meminfo)
jobs=$(( memoria < processadores ? memoria : processadores ))
[ "$jobs" -ge 2 ] || jobs=2
# TALVEXO_JOBS sets the count by hand (several builds sharing one machine).
jobs=${TALVEXO_JOBS:-$jobs}
cmake -S "$raiz" -B "$raiz/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$raiz/build" -j"$jobs"
