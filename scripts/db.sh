#!/usr/bin/env bash
# Private MariaDB server for the demo installation and for the tests.
#
#   scripts/db.sh start DIR [--fast]   initialise DIR (once) and start a server on a free port
#   scripts/db.sh stop DIR             stop the server started in DIR
#   scripts/db.sh load DIR SCHEMA FILE...   run SQL files into SCHEMA (created when missing)
#   scripts/db.sh sql DIR SCHEMA TEXT   run statements in SCHEMA
#   scripts/db.sh env DIR              print the variables that reach the server (for eval)
#
# The server listens on a socket in DIR and on 127.0.0.1 at a free port. Its data folder is
# initialised with lower_case_table_names=1, and it runs without ONLY_FULL_GROUP_BY.
# --fast (tests): no durable flush, tables in the system tablespace, strict mode on.
set -euo pipefail

cmd=${1:-}; dir=${2:-}
[ -n "$cmd" ] && [ -n "$dir" ] || { sed -n 2,11p "$0"; exit 2; }
mkdir -p "$dir"; dir=$(cd "$dir" && pwd)
sock="$dir/mysqld.sock"

free_port() {
    python3 - <<'PY'
import socket
s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()
PY
}

# The server's programs live in /usr/sbin, which an ordinary user's PATH may leave out.
export PATH="$PATH:/usr/sbin:/usr/local/sbin"

client() { mariadb --no-defaults --protocol=socket --socket="$sock" -u"$(id -un)" "$@"; }

case "$cmd" in
start)
    fast=0; [ "${3:-}" = "--fast" ] && fast=1
    if [ -S "$sock" ] && client -e 'SELECT 1' >/dev/null 2>&1; then exit 0; fi
    user=$(id -un)
    # Its own folder for temporary tables: nothing another program does in /tmp reaches them. The
    # installation's bootstrap server gets it too: a server that starts removes every "#sql" file of
    # its temporary folder, so two installations at once in /tmp (a parallel test run) take each
    # other's tables away and fail.
    mkdir -p "$dir/tmp"
    if [ ! -d "$dir/data/mysql" ]; then
        mkdir -p "$dir/data"
        mariadb-install-db --no-defaults --datadir="$dir/data" --user="$user" \
            --auth-root-authentication-method=socket --skip-test-db \
            --lower-case-table-names=1 --skip-name-resolve --force --tmpdir="$dir/tmp" >"$dir/install.log" 2>&1 \
            || { cat "$dir/install.log" >&2; exit 1; }
    fi
    port=$(free_port); echo "$port" >"$dir/port"
    modes="STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION"
    extra=()
    if [ $fast = 1 ]; then
        extra+=(--innodb-flush-log-at-trx-commit=0 --innodb-doublewrite=0 --innodb-file-per-table=0
                --sync-binlog=0 --innodb-buffer-pool-size=512M --max-connections=500)
    fi
    nohup mariadbd --no-defaults --datadir="$dir/data" --user="$user" --socket="$sock" \
        --port="$port" --bind-address=127.0.0.1 --pid-file="$dir/mysqld.pid" \
        --lower-case-table-names=1 --character-set-server=utf8mb4 \
        --collation-server=utf8mb4_general_ci --sql-mode="$modes" --skip-log-bin --skip-name-resolve \
        --log-error="$dir/error.log" --tmpdir="$dir/tmp" "${extra[@]}" >/dev/null 2>&1 &
    up=0
    for _ in $(seq 1 300); do
        if client -e 'SELECT 1' >/dev/null 2>&1; then up=1; break; fi
        sleep 0.1
    done
    if [ $up = 0 ]; then
        echo "the database server did not start; see $dir/error.log" >&2
        tail -n 20 "$dir/error.log" >&2 || true
        exit 1
    fi
    # The program's account on this server, with a password made here and kept readable by
    # the owner only.
    if [ ! -s "$dir/credentials" ]; then
        (umask 077; head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' >"$dir/credentials")
    fi
    pw=$(cat "$dir/credentials")
    client -e "CREATE USER IF NOT EXISTS 'talvexo'@'localhost' IDENTIFIED BY '$pw';
               CREATE USER IF NOT EXISTS 'talvexo'@'127.0.0.1' IDENTIFIED BY '$pw';
               GRANT ALL PRIVILEGES ON *.* TO 'talvexo'@'localhost';
               GRANT ALL PRIVILEGES ON *.* TO 'talvexo'@'127.0.0.1';"
    ;;
stop)
    if [ -f "$dir/mysqld.pid" ]; then
        pid=$(cat "$dir/mysqld.pid")
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 1 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    fi
    ;;
load)
    schema=${3:?schema}; shift 3
    client -e "CREATE DATABASE IF NOT EXISTS \`$schema\` CHARACTER SET utf8mb4"
    for f in "$@"; do client --default-character-set=utf8mb4 "$schema" <"$f"; done
    ;;
sql)
    schema=${3:?schema}
    client --default-character-set=utf8mb4 "$schema" -e "${4:?statements}"
    ;;
env)
    echo "TALVEXO_DB_SOCKET=$sock"
    echo "TALVEXO_DB_PORT=$(cat "$dir/port" 2>/dev/null)"
    echo "TALVEXO_DB_USER=talvexo"
    echo "TALVEXO_DB_PASSWORD=$(cat "$dir/credentials" 2>/dev/null)"
    ;;
*)
    sed -n 2,11p "$0"; exit 2 ;;
esac
