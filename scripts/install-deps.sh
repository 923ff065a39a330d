#!/usr/bin/env bash
# Installs the Debian packages the project needs (with --demo, those the demo needs too), each only
# when it is missing: with nothing missing it asks apt nothing.
set -euo pipefail

pacotes=(
    g++ cmake ninja-build pkg-config python3
    qt6-base-dev libqt6sql6-mysql libmariadb-dev libgl-dev
    mariadb-server mariadb-client galera-4 rsync
    libxlsxwriter-dev libzint-dev zlib1g-dev libssl-dev
    libgtest-dev libbenchmark-dev
    fonts-liberation fonts-dejavu-core
    qt6-translations-l10n
    libxcb1-dev
    xvfb libxtst-dev x11-apps openbox
)
# galera-4 and rsync: the three-node cluster of the cluster's tests (scripts/galera.sh), rsync its
# state transfer to a joining node.
# xvfb: the platform tests run the screens once on a real window server without a window
# manager (a virtual display of their own), where the stacking of windows can be seen;
# libxtst-dev: there they move the pointer through the server's test extension, as a mouse does;
# x11-apps: xwd reads each window back from the display as the screenshot and remote-desktop tools
# do, and openbox is the window manager the same check runs under a second time.
# libxcb1-dev: the X connection Qt opens, through which the windows take the screen's colormap.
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

# apt and dpkg hold their locks for a whole install: while another install holds one (the
# system's unattended upgrades, a second run of this script) this one waits for it, up to ten
# minutes, instead of failing.
espera=600
travas=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock)
# Whether a process holds one of the locks now (the kernel's list of the file locks held).
travado() {
    local f chave
    for f in "${travas[@]}"; do
        [ -e "$f" ] || continue
        chave=$(stat -c '%Hd %Ld %i' "$f" | { read -r maior menor inode; printf '%02x:%02x:%s' "$maior" "$menor" "$inode"; })
        grep -q " $chave " /proc/locks 2>/dev/null && return 0
    done
    return 1
}
# Waits while another install holds a lock (apt-get waits for dpkg's itself, by its option, but
# not for the package lists' one that its update takes), then runs apt-get.
apt_get() {
    local inicio=$SECONDS resto
    if travado; then
        echo "waiting for the package lock another install holds (up to $espera s)"
        while travado && [ $((SECONDS - inicio)) -lt "$espera" ]; do sleep 2; done
    fi
    resto=$((espera - (SECONDS - inicio)))
    [ "$resto" -gt 0 ] || resto=0
    $sudo apt-get -o DPkg::Lock::Timeout="$resto" "$@"
}

echo "installing: ${faltam[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${faltam[@]}"
