#!/usr/bin/env bash
# Runs the benchmarks against a private database server filled with the volume data set
# (bench/volume.sql over the schema, the installation and the demo rows). Each benchmark prints
# its ratios with their goals; the run fails when any ratio misses its goal or a search plan
# reads a large table whole.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
[ "${TALVEXO_BENCH_SEM_BUILD:-}" = 1 ] || { "$raiz/scripts/install-deps.sh"; "$raiz/scripts/build.sh"; }
banco=$(mktemp -d /tmp/talvexo-bench-db.XXXXXX)
parar() { "$raiz/scripts/db.sh" stop "$banco"; rm -rf "$banco"; }
trap parar EXIT
"$raiz/scripts/db.sh" start "$banco" --fast
set -a
eval "$("$raiz/scripts/db.sh" env "$banco")"
TALVEXO_BENCH_BANCO=volume
set +a

inicio=$(date +%s%N)
instalacao=("$raiz"/db/install/*.sql)
"$raiz/scripts/db.sh" load "$banco" volume "$raiz"/db/schema/*.sql "${instalacao[@]}" "$raiz"/db/demo/*.sql \
    "$raiz/bench/volume.sql"
"$raiz/scripts/db.sh" sql "$banco" volume "ANALYZE TABLE os, os_arquivo_posicao, fiscal_lfrelretorno, fluxo_trabalho, sis_correio, sis_correio_arqposicao, ztr_cep, ztr_cidade, sis_agenda,
    derec_rmr_reldados, os_fichaentrada, os_arquivo_servico, osvda, osvda_arqpedido, os_disponivel, sis_gerserv, sis_tarefa,
    sis_rs_funcionario, cliente, fornecedor, sis_rs_transportadora, sis_produto_fabr, imprcorreio, meridano_doc_pse_processo,
    meridano_doc_ast_procedimento, meridano_doc_ast_topico, meridano_doc_ast, meridano18_formulario,
    meridano_doc_relatorio, meridano_doc_relatorio_pse, meridano_doc_relatorio_rps, meridano_erro,
    meridano_erro_reldetalhe, meridano_dsic, fin_occ, derec_ctrls, derec_ctrls_arqpedido, derec_ctrls_protocolo,
    os_arquivo_servico_relfichatecnica" >/dev/null
echo "volume data set loaded in $(( ($(date +%s%N) - inicio) / 1000000 )) ms"

falhas=0
for b in "$raiz"/build/bench/bench_*; do
    [ -f "$b" ] && [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    "$b" || falhas=$((falhas + 1))
done
if [ "$falhas" -gt 0 ]; then
    echo "$falhas benchmark(s) missed their goals" >&2
    exit 1
fi
echo "every ratio within its goal"
