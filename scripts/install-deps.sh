#!/usr/bin/env bash
# Installs the Debian packages the project needs, each only when it is missing.
set -euo pipefail

pacotes=(
    g++ cmake ninja-build pkg-config python3
    qt6-base-dev libqt6sql6-mysql libmariadb-dev libgl-dev
    mariadb-server mariadb-client
    libxlsxwriter-dev libzint-dev zlib1g-dev libssl-dev
    libgtest-dev libbenchmark-dev
    fonts-liberation fonts-dejavu-core
    qt6-translations-l10n
    xvfb libxtst-dev
)
# xvfb: the platform tests run the screens once on a real window server without a window
# manager (a virtual display of their own), where the stacking of windows can be seen;
# libxtst-dev: there they move the pointer through the server's test extension, as a mouse does.
# The demo opens what it prints (a PDF when the workstation has no printer) and what it exports
# (an .xlsx workbook) with the desktop's opener: the opener, what it needs to tell a file's kind
# and find the program for it, a small PDF viewer and a spreadsheet program for a machine that
# has none.
if [ "${1:-}" = "--demo" ]; then pacotes+=(xdg-utils file desktop-file-utils shared-mime-info mupdf gnumeric); fi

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
