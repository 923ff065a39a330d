#!/usr/bin/env bash
# Plays, on the demo installation, a step that another program of the family does (a new unit
# received with its order and position, a unit passed by quality control …): it runs one file of
# db/familia, which writes exactly the rows this program reads afterwards.
#
#   scripts/familia.sh                     lists the steps, each with what it asks
#   scripts/familia.sh PASSO NOME=valor …  runs the step PASSO with its values
#
# The values become the step's @NOME variables; the demo database server must be running
# (scripts/run-demo.sh starts it). A step that does not apply (it would change nothing) fails
# with its message and writes nothing.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
casa="${TALVEXO_DEMO_DIR:-$HOME/.local/share/talvexo18}"
banco="$casa/db"
schema=meridano

if [ $# -eq 0 ]; then
    for f in "$raiz"/db/familia/*.sql; do
        [ -e "$f" ] || continue
        printf '%s\n' "$(basename "$f" .sql)"
        sed -n 's/^-- /    /p' "$f" | sed '/^    *$/q'
    done
    exit 0
fi

passo=$1
shift
case "$passo" in *[!a-z0-9_]*) echo "unknown step: $passo" >&2; exit 2 ;; esac
arquivo="$raiz/db/familia/$passo.sql"
[ -f "$arquivo" ] || { echo "unknown step: $passo (scripts/familia.sh lists them)" >&2; exit 2; }

# Every variable the step reads must be given, but those its heading names after "-- Optional:"
# (the paragraph of comment lines that starts there), which stay Null when left out.
opcionais=$(awk '/^-- Optional:/ {em=1} em && !/^--/ {exit} em' "$arquivo" | grep -o '@[A-Z][A-Z0-9_]*' | tr -d @ || true)
faltam=()
for nome in $(grep -o '@[A-Z][A-Z0-9_]*' "$arquivo" | sort -u | tr -d @); do
    case " $(echo $opcionais) " in *" $nome "*) continue ;; esac
    dado=0
    for par in "$@"; do [ "${par%%=*}" = "$nome" ] && dado=1; done
    [ $dado -eq 1 ] || faltam+=("$nome")
done
[ ${#faltam[@]} -eq 0 ] || { echo "$passo needs: ${faltam[*]}" >&2; exit 2; }

sets=""
for par in "$@"; do
    nome=${par%%=*}
    valor=${par#*=}
    case "$nome" in ''|*[!A-Z0-9_]*) echo "not a step value: $par (NOME=valor)" >&2; exit 2 ;; esac
    valor=${valor//\\/\\\\}
    valor=${valor//\'/\'\'}
    sets+="SET @$nome = '$valor'; "
done

eval "$("$raiz/scripts/db.sh" env "$banco")"
"$raiz/scripts/db.sh" sql "$banco" "$schema" "$sets $(cat "$arquivo")"
echo "$passo: done"
