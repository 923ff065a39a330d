#!/usr/bin/env bash
# Runs the benchmarks against a private database server filled with the volume data set in its
# four shapes (bench/volume.sql over the schema, the installation and the demo rows, each shape in
# a schema of its own; the searches at volume run on the two of 100,000 items, the long search
# into the screen's grid on the first three, the long list on the real screen on the big centre's).
# Each benchmark prints its ratios with their goals; the run fails when any ratio misses its goal or
# a search plan reads a large table whole.
#
#   scripts/bench.sh                  the full run: every benchmark, on every shape it runs on
#   scripts/bench.sh --shape SHAPE    one shape ("volume", "volume_ano", "volume_grande" or
#                                     "volume_enorme"), the only one loaded; the benchmarks that read no
#                                     volume as in the full run; "volume_milhao", a centre of a million
#                                     items, runs only when asked for
#   scripts/bench.sh --only TEXT      the ratios whose name holds TEXT (and the plans of those searches);
#                                     the shapes none of them runs on are not loaded
#
# The two options go together ("--shape volume_ano --only inquiry", "--only screenful",
# "--only 'grid memory'", "--only Cancelar", "--only 'window answers at the search'", "--only 'whole
# list printout'", "--only 'export over a sheet'", "--only 'bar shown'", "--only recovery"). The shapes load side by side
# while the benchmarks run, each benchmark waiting for the shapes it reads; the big centre's shape,
# the slowest to load, is read by the last ones. The run prints its time, and each load's and
# benchmark's.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
formas=(volume volume_ano volume_grande volume_enorme)
so=
while [ $# -gt 0 ]; do
    case "$1" in
    --shape)
        case "${2:-}" in volume | volume_ano | volume_grande | volume_enorme | volume_milhao) formas=("$2") ;; *) sed -n 10,22p "$0" >&2; exit 2 ;; esac
        shift 2 ;;
    --only)
        [ -n "${2:-}" ] || { sed -n 10,22p "$0" >&2; exit 2; }
        so=$2; shift 2 ;;
    *) sed -n 10,22p "$0" >&2; exit 2 ;;
    esac
done
inicioRun=$(date +%s)
[ "${TALVEXO_BENCH_SEM_BUILD:-}" = 1 ] || { "$raiz/scripts/install-deps.sh"; "$raiz/scripts/build.sh"; }
banco=$(mktemp -d /tmp/talvexo-bench-db.XXXXXX)
ano=$(mktemp /tmp/talvexo-bench-ano.XXXXXX)
grande=$(mktemp /tmp/talvexo-bench-grande.XXXXXX)
milhao=$(mktemp /tmp/talvexo-bench-milhao.XXXXXX)
enorme=$(mktemp /tmp/talvexo-bench-enorme.XXXXXX)
grupo=$(mktemp -d /tmp/talvexo-bench-cluster.XXXXXX)
parar() {
    "$raiz/scripts/db.sh" stop "$banco"; "$raiz/scripts/galera.sh" stop "$grupo" || true
    rm -rf "$banco" "$ano" "$grande" "$milhao" "$enorme" "$grupo"
}
trap parar EXIT
"$raiz/scripts/db.sh" start "$banco" --fast
set -a
eval "$("$raiz/scripts/db.sh" env "$banco")"
TALVEXO_BENCH_SO=$so
set +a
# the cluster's save (bench_cluster) on a three-node cluster of its own, the schema loaded on it and
# on the server, while the other benchmarks run; it is timed last
cluster=
if [[ -z "$so" || "save on a node of a three-node cluster / the same save on one server" == *"$so"* ]]; then
    ( "$raiz/scripts/galera.sh" start "$grupo" &&
      "$raiz/scripts/galera.sh" load "$grupo" bench_cluster "$raiz"/db/schema/*.sql &&
      "$raiz/scripts/db.sh" load "$banco" bench_cluster "$raiz"/db/schema/*.sql ) >"$grupo/inicio.log" 2>&1 &
    cluster=$!
fi

# three shapes: "volume", a few years of a centre whose customers and products share the work
# evenly; "volume_ano", one year of one big customer's work (60 % of the items), with a few
# products holding most of them and long product and customer names; "volume_grande", 500,000
# items of two years, five customers of a fifth each, a peak month (June 2026) of 15 %, 10,000
# internal-transfer items and names of 250 characters
{
    echo "SET @volume_dias = 365, @volume_cliente_grande = 60, @volume_produtos_enviesados = 1,"
    echo "    @volume_nomes = ' - ASSISTENCIA TECNICA, COMERCIO E LOCACAO DE EQUIPAMENTOS ELETRONICOS DE INFORMATICA LTDA';"
    cat "$raiz/bench/volume.sql"
} >"$ano"
{
    echo "SET @volume_itens = 500000, @volume_dias = 730, @volume_clientes = 5, @volume_pico = 15,"
    echo "    @volume_transferencias = 10000, @volume_tamanho_nome = 250,"
    echo "    @volume_nomes = ' - ASSISTENCIA TECNICA, COMERCIO E LOCACAO DE EQUIPAMENTOS ELETRONICOS DE INFORMATICA LTDA';"
    cat "$raiz/bench/volume.sql"
} >"$grande"
# "volume_milhao", on asking: 1,000,000 items of three years, 50 customers sharing them by a Zipf
# law (the largest, 1,000,007, 26 %), 20,000 internal-transfer items and accented names of 250
# characters
{
    echo "SET @volume_itens = 1000000, @volume_dias = 1095, @volume_clientes = 50, @volume_zipf = 1.1,"
    echo "    @volume_transferencias = 20000, @volume_tamanho_nome = 250,"
    echo "    @volume_nomes = ' - ASSISTÊNCIA TÉCNICA, COMÉRCIO E LOCAÇÃO DE EQUIPAMENTOS ELETRÔNICOS DE INFORMÁTICA LTDA';"
    cat "$raiz/bench/volume.sql"
} >"$milhao"
# "volume_enorme", the big centre the long list on the real screen is timed on: 1,500,000 items of
# four years, 300 customers of which three hold 15 % each, 30,000 internal-transfer items and
# accented names of 250 characters
{
    echo "SET @volume_itens = 1500000, @volume_dias = 1461, @volume_clientes = 300, @volume_clientes_grandes = 3,"
    echo "    @volume_cliente_grande = 15, @volume_transferencias = 30000, @volume_tamanho_nome = 250,"
    echo "    @volume_nomes = ' - ASSISTÊNCIA TÉCNICA, COMÉRCIO E LOCAÇÃO DE EQUIPAMENTOS ELETRÔNICOS DE INFORMÁTICA LTDA';"
    cat "$raiz/bench/volume.sql"
} >"$enorme"
# the shapes each benchmark reads (the others read no volume: they run once, on the first shape)
declare -A leem=([bench_volume]="volume volume_ano" [bench_pesquisa]="volume volume_ano volume_grande volume_milhao"
                 [bench_lista_longa]="volume_enorme")
# the benchmarks whose shapes run side by side: the searches at volume time each search against its
# floors in alternate turns on one connection, so a neighbour weighs on both sides alike (run one
# after the other, their two shapes were two thirds of the run)
declare -A aoMesmoTempo=([bench_volume]=1)
# with --only, the big shape (the slowest to load, read by the long search's ratios alone) is loaded
# when one of those ratios is asked for
if [ -n "$so" ] && [ ${#formas[@]} -gt 1 ]; then
    pedidas=()
    for forma in "${formas[@]}"; do
        case "$forma" in
        volume_grande) "$raiz/build/bench/bench_pesquisa" --names "$so" >/dev/null 2>&1 && pedidas+=("$forma") ;;
        volume_enorme) "$raiz/build/bench/bench_lista_longa" --names "$so" >/dev/null 2>&1 && pedidas+=("$forma") ;;
        *) pedidas+=("$forma") ;;
        esac
    done
    formas=("${pedidas[@]}")
fi
instalacao=("$raiz"/db/install/*.sql)
declare -A arquivos=([volume]="$raiz/bench/volume.sql" [volume_ano]="$ano" [volume_grande]="$grande" [volume_milhao]="$milhao"
                     [volume_enorme]="$enorme")
# the shapes load side by side (each is one client's statements, one after another, on a server
# with cores to spare): the run waits for the slowest, not for their sum
carregar() {
    local esquema=$1 inicio
    inicio=$(date +%s%N)
    "$raiz/scripts/db.sh" load "$banco" "$esquema" "$raiz"/db/schema/*.sql "${instalacao[@]}" "$raiz"/db/demo/*.sql \
        "${arquivos[$esquema]}"
    "$raiz/scripts/db.sh" sql "$banco" "$esquema" "ANALYZE TABLE os, os_arquivo_posicao, fiscal_lfrelretorno, fluxo_trabalho, sis_correio, sis_correio_arqposicao, ztr_cep, ztr_cidade, sis_agenda,
        derec_rmr_reldados, os_fichaentrada, os_arquivo_servico, osvda, osvda_arqpedido, os_disponivel, sis_gerserv, sis_tarefa,
        sis_rs_funcionario, cliente, fornecedor, sis_rs_transportadora, sis_produto_fabr, imprcorreio, meridano_doc_pse_processo,
        meridano_doc_ast_procedimento, meridano_doc_ast_topico, meridano_doc_ast, meridano18_formulario,
        meridano_doc_relatorio, meridano_doc_relatorio_pse, meridano_doc_relatorio_rps, meridano_erro,
        meridano_erro_reldetalhe, meridano_dsic, fin_occ, derec_ctrls, derec_ctrls_arqpedido, derec_ctrls_protocolo,
        os_arquivo_servico_relfichatecnica, derec_rme, derec_rme_reldados, derec_rmx_reldados, sis_rs_idtipo" >/dev/null
    echo "volume data set $esquema loaded in $(( ($(date +%s%N) - inicio) / 1000000 )) ms"
}
inicioCarga=$(date +%s)
declare -A cargas=() carregada=()
for esquema in "${formas[@]}"; do
    carregar "$esquema" >"$banco/carga-$esquema.log" 2>&1 &
    cargas[$esquema]=$!
done
# waits for the shapes given to be loaded (each once), and says how long each took
esperarCargas() {
    local esquema
    for esquema in "$@"; do
        [ -n "${cargas[$esquema]:-}" ] && [ -z "${carregada[$esquema]:-}" ] || continue
        wait "${cargas[$esquema]}" || { cat "$banco/carga-$esquema.log" >&2; echo "the volume data set $esquema did not load" >&2; exit 1; }
        carregada[$esquema]=1
        grep -v '^[[:alnum:]_.]*[[:space:]]*analyze[[:space:]]' "$banco/carga-$esquema.log" | grep -v '^Table[[:space:]]Op' || true
    done
}

falhas=0
# the benchmarks of the big centre's shape last: the others run while it loads
benchmarks=()
for b in "$raiz"/build/bench/bench_*; do [[ " ${leem[$(basename "$b")]:-} " == *" volume_enorme "* ]] || benchmarks+=("$b"); done
for b in "$raiz"/build/bench/bench_*; do [[ " ${leem[$(basename "$b")]:-} " == *" volume_enorme "* ]] && benchmarks+=("$b"); done
for b in "${benchmarks[@]}"; do
    [ -f "$b" ] && [ -x "$b" ] || continue
    if [ "$(basename "$b")" = bench_cluster ]; then
        [ -n "$cluster" ] || continue
        if ! wait "$cluster"; then
            cat "$grupo/inicio.log" >&2; echo "the cluster did not start" >&2; falhas=$((falhas + 1)); continue
        fi
        echo "== bench_cluster"
        inicio=$(date +%s)
        ( eval "$("$raiz/scripts/galera.sh" env "$grupo" | sed -n 's/^TALVEXO_DB_SERVERS=/TALVEXO_BENCH_CLUSTER=/p;
                                                           s/^TALVEXO_DB_PASSWORD=/TALVEXO_BENCH_CLUSTER_SENHA=/p')"
          export TALVEXO_BENCH_CLUSTER TALVEXO_BENCH_CLUSTER_SENHA
          "$b" ) || falhas=$((falhas + 1))
        echo "== bench_cluster: $(( $(date +%s) - inicio )) s"
        continue
    fi
    # the searches at volume on every shape loaded that they read; the others read no volume
    esquemas=("${formas[0]}")
    if [ -n "${leem[$(basename "$b")]:-}" ]; then
        esquemas=()
        for forma in "${formas[@]}"; do
            [[ " ${leem[$(basename "$b")]} " == *" $forma "* ]] && esquemas+=("$forma")
        done
    fi
    nome=$(basename "$b")
    [ ${#esquemas[@]} -gt 0 ] || continue
    esperarCargas "${esquemas[@]}"
    if [ -n "${aoMesmoTempo[$nome]:-}" ] && [ ${#esquemas[@]} -gt 1 ]; then
        # its shapes side by side, each on its own connection, the reports printed in turn
        # (each under a login of its own: the statements a search sends are read back from the
        # server's general log by their login)
        pids=()
        for esquema in "${esquemas[@]}"; do
            "$raiz/scripts/db.sh" sql "$banco" "$esquema" "CREATE USER IF NOT EXISTS 'talvexo_$esquema'@'localhost'
                IDENTIFIED BY '$TALVEXO_DB_PASSWORD'; GRANT ALL PRIVILEGES ON *.* TO 'talvexo_$esquema'@'localhost';"
            ( inicio=$(date +%s); rc=0
              TALVEXO_DB_USER=talvexo_$esquema TALVEXO_BENCH_BANCO=$esquema "$b" >"$banco/saida-$nome-$esquema.log" 2>&1 || rc=$?
              echo "== $nome ($esquema): $(( $(date +%s) - inicio )) s" >>"$banco/saida-$nome-$esquema.log"
              exit $rc ) &
            pids+=($!)
        done
        for i in "${!pids[@]}"; do
            wait "${pids[$i]}" || falhas=$((falhas + 1))
            echo "== $nome (${esquemas[$i]})"
            cat "$banco/saida-$nome-${esquemas[$i]}.log"
        done
        continue
    fi
    for esquema in "${esquemas[@]}"; do
        echo "== $nome ($esquema)"
        inicio=$(date +%s)
        TALVEXO_BENCH_BANCO=$esquema "$b" || falhas=$((falhas + 1))
        echo "== $nome ($esquema): $(( $(date +%s) - inicio )) s"
    done
done
esperarCargas "${formas[@]}"
echo "volume data sets loaded (side by side with the benchmarks): $(( $(date +%s) - inicioCarga )) s at most"
echo "bench run: $(( $(date +%s) - inicioRun )) s"
if [ "$falhas" -gt 0 ]; then
    echo "$falhas benchmark(s) missed their goals" >&2
    exit 1
fi
echo "every ratio within its goal"
