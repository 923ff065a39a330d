#!/usr/bin/env bash
# A three-node database cluster on loopback, for the demo and for the cluster's tests: the same
# server as scripts/db.sh starts (its flags, its account), each node a server of its own that
# replicates every commit to the others, certified by all.
#
#   scripts/galera.sh start DIR        initialise DIR (once) and start the three nodes
#   scripts/galera.sh stop DIR         stop the nodes started in DIR
#   scripts/galera.sh kill DIR N       kill node N (1-3) at once, as a machine lost
#   scripts/galera.sh revive DIR N     start node N again; it rejoins the cluster
#   scripts/galera.sh env DIR          print the variables that reach the nodes (for eval):
#                                      TALVEXO_DB_SERVERS the nodes' addresses, comma-separated
#   scripts/galera.sh load DIR SCHEMA FILE...   run SQL files into SCHEMA on node 1
#   scripts/galera.sh sql DIR N SCHEMA TEXT     run statements in SCHEMA on node N
#
# Node N lives in DIR/nodeN (socket DIR/nodeN/mysqld.sock) and listens on 127.0.0.1 at a free
# port. Started as root, the nodes run as the user nobody: the state transfer a joining node
# receives (rsync) runs as the server's own user and must write its data folder.
set -euo pipefail

cmd=${1:-}; dir=${2:-}
[ -n "$cmd" ] && [ -n "$dir" ] || { sed -n 2,17p "$0"; exit 2; }
mkdir -p "$dir"; dir=$(cd "$dir" && pwd)
export PATH="$PATH:/usr/sbin:/usr/local/sbin"

provedor=
for p in /usr/lib/galera/libgalera_smm.so /usr/lib/libgalera_smm.so /usr/lib64/galera-4/libgalera_smm.so; do
    [ -f "$p" ] && { provedor=$p; break; }
done

dono=$(id -un)
[ "$(id -u)" = 0 ] && dono=nobody

free_port() {
    python3 - <<'PY'
import socket
s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()
PY
}

sock() { echo "$dir/node$1/mysqld.sock"; }
# As root the client logs in as root through the socket (its own account); as another user, as
# that user, who installed the folders.
client() { local n=$1; shift; mariadb --no-defaults --protocol=socket --socket="$(sock "$n")" -u"$(id -un)" "$@"; }
responde() { client "$1" -N -e "SELECT 1" >/dev/null 2>&1; }
pronto() {
    # part of the cluster's primary component and applying what it receives
    [ "$(client "$1" -N -e "SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS
                             WHERE VARIABLE_NAME = 'WSREP_READY'" 2>/dev/null)" = ON ]
}

# The ports of the three nodes, chosen once: the client's, the cluster's, the incremental and the
# whole state transfer's.
portas() {
    if [ ! -s "$dir/portas" ]; then
        for _ in 1 2 3; do echo "$(free_port) $(free_port) $(free_port) $(free_port)"; done >"$dir/portas"
    fi
}
porta() { sed -n "${1}p" "$dir/portas" | cut -d' ' -f"$2"; }

iniciar_no() {
    local n=$1 novo=${2:-0} no="$dir/node$1" endereco=gcomm://
    if [ "$novo" = 0 ]; then
        local lista=()
        for m in 1 2 3; do lista+=("127.0.0.1:$(porta "$m" 2)"); done
        endereco="gcomm://$(IFS=,; echo "${lista[*]}")"
    fi
    local modes="STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION"
    nohup mariadbd --no-defaults --datadir="$no/data" --user="$dono" --socket="$(sock "$n")" \
        --port="$(porta "$n" 1)" --bind-address=127.0.0.1 --pid-file="$no/mysqld.pid" \
        --lower-case-table-names=1 --character-set-server=utf8mb4 \
        --collation-server=utf8mb4_general_ci --sql-mode="$modes" --skip-name-resolve \
        --log-error="$no/error.log" --tmpdir="$no/tmp" \
        --innodb-flush-log-at-trx-commit=0 --innodb-doublewrite=0 --sync-binlog=0 \
        --innodb-buffer-pool-size=128M --max-connections=200 \
        --binlog-format=ROW --default-storage-engine=InnoDB --innodb-autoinc-lock-mode=2 \
        --wsrep-on=ON --wsrep-provider="$provedor" --wsrep-cluster-name=talvexo \
        --wsrep-cluster-address="$endereco" --wsrep-node-name="node$n" \
        --wsrep-node-address="127.0.0.1:$(porta "$n" 2)" \
        --wsrep-provider-options="gmcast.listen_addr=tcp://127.0.0.1:$(porta "$n" 2);ist.recv_addr=127.0.0.1:$(porta "$n" 3);gcache.size=64M;evs.suspect_timeout=PT3S;evs.inactive_timeout=PT6S;evs.install_timeout=PT6S" \
        --wsrep-sst-method=rsync --wsrep-sst-receive-address="127.0.0.1:$(porta "$n" 4)" \
        --wsrep-mode=REQUIRED_PRIMARY_KEY --wsrep-slave-threads=2 \
        >/dev/null 2>&1 &
}

esperar_no() {
    local n=$1
    # two minutes: a node that joins takes the others' state first, slower on a loaded machine
    for _ in $(seq 1 1200); do
        if pronto "$n"; then return 0; fi
        sleep 0.1
    done
    echo "node $n of the cluster did not start; see $dir/node$n/error.log" >&2
    tail -n 30 "$dir/node$n/error.log" >&2 || true
    exit 1
}

parar_no() {
    local no="$dir/node$1"
    [ -f "$no/mysqld.pid" ] || return 0
    local pid; pid=$(cat "$no/mysqld.pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
}

case "$cmd" in
start)
    [ -n "$provedor" ] || { echo "the cluster's library (galera-4) is not installed" >&2; exit 1; }
    if responde 1 && responde 2 && responde 3; then exit 0; fi
    portas
    # the folders are the nodes' own user's; DIR lets that user through
    chmod o+x "$dir"
    for n in 1 2 3; do
        mkdir -p "$dir/node$n/tmp"
        [ "$dono" = nobody ] && chown -R nobody: "$dir/node$n"
    done
    if [ "$dono" = nobody ] && ! runuser -u nobody -- test -w "$dir/node1"; then
        echo "the nodes run as nobody, who cannot reach $dir: its parent folders must let others through (o+x)" >&2
        exit 1
    fi
    # node 1 is installed and starts the cluster; the others receive its state when they join
    if [ ! -d "$dir/node1/data/mysql" ]; then
        mkdir -p "$dir/node1/data"
        [ "$dono" = nobody ] && chown nobody: "$dir/node1/data"
        mariadb-install-db --no-defaults --datadir="$dir/node1/data" --user="$dono" \
            --auth-root-authentication-method=socket --skip-test-db \
            --lower-case-table-names=1 --skip-name-resolve --force --tmpdir="$dir/node1/tmp" \
            >"$dir/node1/install.log" 2>&1 || { cat "$dir/node1/install.log" >&2; exit 1; }
        novo=1
    else
        novo=0
        # a cluster stopped whole starts again from the node that stopped last: node 1, stopped so
        sed -i 's/^safe_to_bootstrap: 0/safe_to_bootstrap: 1/' "$dir/node1/data/grastate.dat" 2>/dev/null || true
    fi
    iniciar_no 1 1
    esperar_no 1
    for n in 2 3; do
        mkdir -p "$dir/node$n/data"
        [ "$dono" = nobody ] && chown nobody: "$dir/node$n/data"
        iniciar_no "$n"
    done
    esperar_no 2
    esperar_no 3
    if [ ! -s "$dir/credentials" ]; then
        (umask 077; head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' >"$dir/credentials")
    fi
    pw=$(cat "$dir/credentials")
    # the accounts reach every node: the cluster replicates them
    client 1 -e "CREATE USER IF NOT EXISTS 'talvexo'@'localhost' IDENTIFIED BY '$pw';
                 CREATE USER IF NOT EXISTS 'talvexo'@'127.0.0.1' IDENTIFIED BY '$pw';
                 GRANT ALL PRIVILEGES ON *.* TO 'talvexo'@'localhost';
                 GRANT ALL PRIVILEGES ON *.* TO 'talvexo'@'127.0.0.1';"
    ;;
stop)
    # the last stopped is node 1, which starts the cluster again
    for n in 3 2 1; do parar_no "$n"; done
    ;;
kill)
    n=${3:?node}
    [ -f "$dir/node$n/mysqld.pid" ] && kill -9 "$(cat "$dir/node$n/mysqld.pid")" 2>/dev/null || true
    ;;
revive)
    n=${3:?node}
    iniciar_no "$n"
    esperar_no "$n"
    ;;
env)
    lista=()
    for n in 1 2 3; do lista+=("127.0.0.1:$(porta "$n" 1)"); done
    echo "TALVEXO_DB_SERVERS=$(IFS=,; echo "${lista[*]}")"
    echo "TALVEXO_DB_USER=talvexo"
    echo "TALVEXO_DB_PASSWORD=$(cat "$dir/credentials" 2>/dev/null)"
    ;;
load)
    schema=${3:?schema}; shift 3
    # Every table has a primary key, and the nodes refuse writes to one without; but this server
    # refuses under that mode the schema's copies of a table's definition (CREATE TABLE ... LIKE)
    # and the demo's scratch tables (CREATE ... AS SELECT): node 1 takes the load without it, and
    # has it again afterwards, whatever the load's end.
    client 1 -e "SET GLOBAL wsrep_mode = ''"
    trap 'client 1 -e "SET GLOBAL wsrep_mode = REQUIRED_PRIMARY_KEY"' EXIT
    client 1 -e "CREATE DATABASE IF NOT EXISTS \`$schema\` CHARACTER SET utf8mb4"
    for f in "$@"; do client 1 --default-character-set=utf8mb4 "$schema" <"$f"; done
    ;;
sql)
    n=${3:?node}; schema=${4:?schema}
    client "$n" --default-character-set=utf8mb4 "$schema" -e "${5:?statements}"
    ;;
*)
    sed -n 2,17p "$0"; exit 2 ;;
esac
