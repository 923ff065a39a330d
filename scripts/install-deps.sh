#!/usr/bin/env bash
# Installs the Debian packages the project needs, each only when it is missing.
set -euo pipefail

pacotes=(
    g++ cmake ninja-build pkg-config python3
    qt6-base-dev libqt6sql6-mysql libgl-dev
    mariadb-server mariadb-client
    libxlsxwriter-dev libzint-dev zlib1g-dev libssl-dev
    libgtest-dev libbenchmark-dev
    fonts-liberation fonts-dejavu-core
)
# The demo opens what it prints (a PDF when the workstation has no printer) and exports with the
# desktop's opener: the opener and a small PDF viewer for a machine that has neither.
if [ "${1:-}" = "--demo" ]; then pacotes+=(xdg-utils mupdf); fi

faltam=()
for p in "${pacotes[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        faltam+=("$p")
    fi
done
[ ${#faltam[@]} -eq 0 ] && exit 0

echo "installing: ${faltam[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${faltam[@]}"
