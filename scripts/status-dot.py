#!/usr/bin/env python3
"""Draws the status chain of docs/status.md.

    scripts/status-dot.py            writes docs/status.dot and docs/status.svg (Graphviz `dot`,
                                     installed with apt-get when it is missing)
    scripts/status-dot.py --stdout   prints the .dot text only (no Graphviz needed)

Nodes are the statuses, one cluster per record; an edge is a step of this program that moves a
record from one status to the next: from the statuses a written-by entry names after "<", or,
for a step that names none anywhere, from the statuses the same screen and process wait for; the
family's programs are grey boxes with dashed edges to the statuses they write; a status that a
list waits for and nobody writes is drawn dashed red.
"""
import os
import re
import shutil
import subprocess
import sys

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABELA = os.path.join(RAIZ, "docs", "status.md")
DOT = os.path.join(RAIZ, "docs", "status.dot")
SVG = os.path.join(RAIZ, "docs", "status.svg")

COLUNAS = ["status", "record", "text", "written by", "waited for by", "family program", "gap"]
PASSO = re.compile(r"^([A-Z][A-Z0-9_]*)(?: ([(\[])([0-9, ]+)[)\]])?(?: < ([0-9, ]+))?$")
FAMILIA = re.compile(r"^(.+?) \[([a-z0-9_]+)\]$")


def celulas(linha):
    return [c.strip() for c in linha.strip().strip("|").split("|")]


def vazio(c):
    return c in ("", "—")


def ler_linhas():
    """The rows of the status table, as dicts by column name."""
    linhas, dentro = [], False
    with open(TABELA, encoding="utf-8") as f:
        for linha in f:
            if not linha.startswith("|"):
                dentro = False
                continue
            c = celulas(linha)
            if c == COLUNAS:
                dentro = True
                continue
            if dentro and not set(linha.strip()) <= set("|-"):
                if len(c) != len(COLUNAS):
                    sys.exit("docs/status.md: a row of %d cells: %s" % (len(c), linha.strip()))
                linhas.append(dict(zip(COLUNAS, c)))
    if not linhas:
        sys.exit("docs/status.md: no status table")
    return linhas


def lista(texto):
    return [x.strip() for x in (texto or "").split(",") if x.strip()]


def passos(celula):
    """(screen, codes, from statuses) of each entry of a "written by" or "waited for by" cell."""
    if vazio(celula):
        return []
    saida = []
    for entrada in celula.split("; "):
        m = PASSO.match(entrada.strip())
        if not m:
            sys.exit("docs/status.md: not a step: " + entrada)
        saida.append((m.group(1), lista(m.group(3)) or [""], lista(m.group(4))))
    return saida


def aspas(texto):
    return '"' + texto.replace("\\", "\\\\").replace('"', '\\"') + '"'


def dot(linhas):
    registros = []
    for l in linhas:
        if l["record"] not in registros:
            registros.append(l["record"])
    no = {}
    for l in linhas:
        no[(l["record"], l["status"])] = "r%d_%s" % (registros.index(l["record"]), l["status"])

    out = ["digraph status {",
           "  rankdir=LR;",
           "  node [shape=ellipse, fontname=\"DejaVu Sans\", fontsize=10];",
           "  edge [fontname=\"DejaVu Sans\", fontsize=8];"]
    for i, r in enumerate(registros):
        out.append("  subgraph cluster_%d {" % i)
        out.append("    label=%s;" % aspas(r))
        for l in linhas:
            if l["record"] != r:
                continue
            rotulo = l["status"] if vazio(l["text"]) else l["status"] + "\\n" + l["text"].replace('"', "'")
            estilo = ""
            if "unwritten:" in l["gap"]:
                estilo = ", style=dashed, color=red"
            elif vazio(l["written by"]):
                estilo = ", style=filled, fillcolor=lightgrey"
            out.append("    %s [label=\"%s\"%s];" % (no[(r, l["status"])], rotulo, estilo))
        out.append("  }")

    # each step of this program: the statuses it waits for and those it writes
    espera, escreve, ordem = {}, {}, []
    arestas, rotulos = [], {}

    def aresta(w, s, rotulo):
        if w == s:
            return
        if (w, s) not in rotulos:
            arestas.append((w, s))
            rotulos[(w, s)] = []
        if rotulo not in rotulos[(w, s)]:
            rotulos[(w, s)].append(rotulo)

    # a step that names the statuses it moves a record from is drawn from those alone
    explicitos = set()
    for l in linhas:
        for tela, codigos, de in passos(l["written by"]):
            if de:
                explicitos.update((tela, c) for c in codigos)
    for l in linhas:
        chave = (l["record"], l["status"])
        for tela, codigos, de in passos(l["written by"]):
            for origem in de:
                if (l["record"], origem) not in no:
                    sys.exit("docs/status.md: %s moves %s from %s, which has no row" % (tela, l["status"], origem))
                aresta((l["record"], origem), chave, tela + " " + ", ".join(c for c in codigos if c))
        for coluna, destino in (("waited for by", espera), ("written by", escreve)):
            for tela, codigos, de in passos(l[coluna]):
                if de:
                    continue
                for codigo in codigos:
                    p = (tela, codigo)
                    if p in explicitos:
                        continue
                    if p not in ordem:
                        ordem.append(p)
                    destino.setdefault(p, []).append(chave)
    for p in ordem:
        escritos = escreve.get(p, [])
        for w in espera.get(p, []):
            mesmo = [s for s in escritos if s[0] == w[0]]
            for s in (mesmo or escritos):
                aresta(w, s, p[0] + (" " + p[1] if p[1] else ""))
    for w, s in arestas:
        out.append("  %s -> %s [label=%s];" % (no[w], no[s], aspas("\\n".join(rotulos[(w, s)]))))

    # the family's programs
    programas = []
    for l in linhas:
        if vazio(l["family program"]):
            continue
        m = FAMILIA.match(l["family program"])
        if not m:
            sys.exit("docs/status.md: not a family program: " + l["family program"])
        if m.group(0) not in programas:
            programas.append(m.group(0))
            out.append("  f%d [label=%s, shape=box, style=\"filled,dashed\", fillcolor=lightgrey];"
                       % (len(programas) - 1, aspas(m.group(1) + "\\n" + m.group(2) + ".sql")))
        out.append("  f%d -> %s [style=dashed];" % (programas.index(m.group(0)), no[(l["record"], l["status"])]))
    out.append("}")
    return "\n".join(out) + "\n"


def instalar_graphviz():
    if shutil.which("dot"):
        return
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    ambiente = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(sudo + ["apt-get", "update", "-qq"], check=True, env=ambiente)
    subprocess.run(sudo + ["apt-get", "install", "-y", "-qq", "--no-install-recommends", "graphviz"],
                   check=True, env=ambiente)


def main():
    texto = dot(ler_linhas())
    if sys.argv[1:] == ["--stdout"]:
        sys.stdout.write(texto)
        return
    if sys.argv[1:]:
        sys.exit(__doc__)
    with open(DOT, "w", encoding="utf-8") as f:
        f.write(texto)
    instalar_graphviz()
    subprocess.run(["dot", "-Tsvg", "-o", SVG, DOT], check=True)
    print("written: docs/status.dot docs/status.svg")


if __name__ == "__main__":
    main()
