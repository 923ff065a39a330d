#!/usr/bin/env bash
# Runs TALVEXO18 on its demo installation: installs what is missing (asking apt nothing when
# nothing is, and waiting for the package lock another install holds), builds, starts a private
# MariaDB (kept under ~/.local/share/talvexo18), loads the schema, the installation data and the
# demo rows on the first start, writes the connection files of the demo installation folder
# and starts the program.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
"$raiz/scripts/install-deps.sh" --demo
"$raiz/scripts/build.sh"

casa="${TALVEXO_DEMO_DIR:-$HOME/.local/share/talvexo18}"
kaldo="$casa/kaldo"
schema=meridano
mkdir -p "$casa" "$kaldo/dados"
chmod 700 "$casa"

# TALVEXO_DEMO_CLUSTER=1: the demo's database on a three-node cluster on loopback (scripts/galera.sh,
# in the demo folder's "cluster"), loaded on node 1, the connection files naming the three nodes
if [ "${TALVEXO_DEMO_CLUSTER:-}" = 1 ]; then
    # (started as root, the nodes run as nobody, who must pass through the demo folder to theirs)
    [ "$(id -u)" = 0 ] && chmod 711 "$casa"
    banco="$casa/cluster"
    marca="$casa/.carregado-cluster"
    "$raiz/scripts/galera.sh" start "$banco"
    eval "$("$raiz/scripts/galera.sh" env "$banco")"
    servidor=$TALVEXO_DB_SERVERS
    carregar() { "$raiz/scripts/galera.sh" load "$banco" "$schema" "$@"; }
    sql() { "$raiz/scripts/galera.sh" sql "$banco" 1 "$schema" "$1"; }
    parar="scripts/galera.sh stop $banco"
else
    banco="$casa/db"
    marca="$casa/.carregado"
    "$raiz/scripts/db.sh" start "$banco"
    eval "$("$raiz/scripts/db.sh" env "$banco")"
    servidor=$TALVEXO_DB_SOCKET
    carregar() { "$raiz/scripts/db.sh" load "$banco" "$schema" "$@"; }
    sql() { "$raiz/scripts/db.sh" sql "$banco" "$schema" "$1"; }
    parar="scripts/db.sh stop $banco"
fi

if [ ! -f "$marca" ]; then
    carregar "$raiz"/db/schema/*.sql
    shopt -s nullglob
    instalacao=("$raiz"/db/install/*.sql)
    [ ${#instalacao[@]} -gt 0 ] && carregar "${instalacao[@]}"
    demo=("$raiz"/db/demo/*.sql)
    [ ${#demo[@]} -gt 0 ] && carregar "${demo[@]}"
    shopt -u nullglob
    touch "$marca"
fi

# The version row of the module is the build's own, so the login does not start the updater.
versao=$(sed -n 's/^project(TALVEXO18 VERSION \([0-9.]*\).*/\1/p' "$raiz/CMakeLists.txt")
IFS=. read -r maior menor rev <<<"$versao"
sql "DELETE FROM meridano18_modulo_renovadr WHERE CMS = 11;
    INSERT INTO meridano18_modulo_renovadr (CMS, MAIOR, MENOR, REV, DT_ATUA, HR_ATUA, SIT_REG)
    VALUES (11, $maior, $menor, $rev, CURDATE(), CURTIME(), 'E');"

# The demo installation's shared files (product photos) in its shared folder; files already
# there are kept.
cp -rn "$raiz/db/demo/arquivos/." "$kaldo/dados/"

printf '%s\n' "$TALVEXO_DB_PASSWORD" | "$raiz/build/src/app/talvexo18-ini" \
    "$kaldo" "$servidor" "$TALVEXO_DB_USER" "$schema" "$kaldo/dados"

# The installation's key for the secrets the program keeps (the passwords of outside portals):
# 32 random bytes, readable by their owner only.
if [ ! -f "$kaldo/segredos.chave" ]; then
    (umask 077 && head -c 32 /dev/urandom >"$kaldo/segredos.chave")
fi

# The demo rows register this workstation name, with the printers of its roles.
export TALVEXO_COMPUTADOR="${TALVEXO_COMPUTADOR:-DEMO01}"
echo "demo installation: $kaldo (database in $banco; stop it with $parar)"
KALDO_DIR="$kaldo" exec "$raiz/build/src/app/TALVEXO18" "$@"
