#!/usr/bin/env python3
"""Draws the status chain of docs/status.md, and each of its roads.

    scripts/status-dot.py            writes docs/status.dot and docs/status.svg, and for each road
                                     docs/roads/<road>.dot and .svg (Graphviz `dot`, installed
                                     with apt-get when it is missing)
    scripts/status-dot.py --stdout   prints the status chain's .dot text only (no Graphviz needed)
    scripts/status-dot.py --check    says which .dot file is not what the tables make (exit 1)

Nodes are the statuses, one cluster per record; an edge is a step of this program that moves a
record from one status to the next: from the statuses a written-by entry names after "<", or,
for a step that names none anywhere, from the statuses the same screen and process wait for; the
family's programs are grey boxes with dashed edges to the statuses they write and from those
they take on; a status that a list waits for and nobody writes is drawn dashed red, one where
the road ends with a double border.

A road (a "### " title over a table of steps) is drawn on its own, top to bottom: its statuses in
the order the unit reaches them, each step an arrow named by its number and the menu path the user
takes.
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
ESTRADAS = os.path.join(RAIZ, "docs", "roads")
COLUNAS_ESTRADA = ["step", "menu path", "written by", "record", "from", "to"]

COLUNAS = ["status", "record", "text", "written by", "waited for by", "family program", "gap"]
PASSO = re.compile(r"^([A-Z][A-Z0-9_]*)(?: ([(\[])([0-9, ]+)[)\]])?(?: < ([0-9, ]+))?$")
FAMILIA = re.compile(r"^(.+?) \[([a-z0-9_]+)\]$")
ADIANTE_FAMILIA = re.compile(r"^([a-z][^\[\]]*?) \[([a-z0-9_]+)\](?: \(([0-9, ]+)\))?$")
FIM = re.compile(r"^end(?: \(([^()]*)\))?: (\S.*)$")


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


def adiante(celula):
    """The family programs ((name, step) pairs) and the ends of a "waited for by" cell."""
    familias, fins = [], []
    for entrada in ([] if vazio(celula) else celula.split("; ")):
        m = ADIANTE_FAMILIA.match(entrada.strip())
        if m:
            familias.append((m.group(1), m.group(2)))
        elif FIM.match(entrada.strip()):
            fins.append(FIM.match(entrada.strip()).group(2))
    return familias, fins


def passos(celula):
    """(screen, codes, from statuses) of each screen entry of a "written by" or "waited for by"
    cell (a family program or an end in a "waited for by" cell is no screen's step)."""
    if vazio(celula):
        return []
    saida = []
    for entrada in celula.split("; "):
        if ADIANTE_FAMILIA.match(entrada.strip()) or FIM.match(entrada.strip()):
            continue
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
            if adiante(l["waited for by"])[1]:
                estilo += ", peripheries=2"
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

    # the family's programs: what they write, and what they take on
    programas = []

    def programa(nome, passo):
        chave = "%s [%s]" % (nome, passo)
        if chave not in programas:
            programas.append(chave)
            out.append("  f%d [label=%s, shape=box, style=\"filled,dashed\", fillcolor=lightgrey];"
                       % (len(programas) - 1, aspas(nome + "\\n" + passo + ".sql")))
        return "f%d" % programas.index(chave)

    for l in linhas:
        for entrada in ([] if vazio(l["family program"]) else l["family program"].split("; ")):
            m = FAMILIA.match(entrada.strip())
            if not m:
                sys.exit("docs/status.md: not a family program: " + entrada)
            out.append("  %s -> %s [style=dashed];" % (programa(m.group(1), m.group(2)), no[(l["record"], l["status"])]))
        for nome, passo in adiante(l["waited for by"])[0]:
            out.append("  %s -> %s [style=dashed];" % (no[(l["record"], l["status"])], programa(nome, passo)))
    out.append("}")
    return "\n".join(out) + "\n"


def ler_estradas():
    """The roads: (title, steps), each step a dict by the road table's column names."""
    estradas, titulo, dentro = [], None, False
    with open(TABELA, encoding="utf-8") as f:
        for linha in f:
            if linha.startswith("### "):
                titulo = linha[4:].strip()
            if not linha.startswith("|"):
                dentro = False
                continue
            c = celulas(linha)
            if c == COLUNAS_ESTRADA:
                if not titulo:
                    sys.exit("docs/status.md: a road without its title")
                estradas.append((titulo, []))
                titulo, dentro = None, True
                continue
            if dentro and not set(linha.strip()) <= set("|-"):
                if len(c) != len(COLUNAS_ESTRADA):
                    sys.exit("docs/status.md: a road step of %d cells: %s" % (len(c), linha.strip()))
                estradas[-1][1].append(dict(zip(COLUNAS_ESTRADA, c)))
    return estradas


def quebrar(texto, largura):
    """The text in lines of at most about `largura` characters, broken between words."""
    linhas, atual = [], ""
    for palavra in texto.split(" "):
        if atual and len(atual) + 1 + len(palavra) > largura:
            linhas.append(atual)
            atual = palavra
        else:
            atual = (atual + " " + palavra).strip()
    return linhas + [atual] if atual else linhas


def nome_estrada(titulo):
    """The file name of a road's picture: its title in lower case, words joined by hyphens."""
    import unicodedata
    t = unicodedata.normalize("NFKD", titulo).encode("ascii", "ignore").decode().lower()
    return re.sub(r"[^a-z0-9]+", "-", t).strip("-")


def dot_estrada(titulo, passos_estrada, linhas):
    textos = {(l["record"], l["status"]): l["text"] for l in linhas}
    fins = {(l["record"], l["status"]) for l in linhas if adiante(l["waited for by"])[1]}
    out = ["digraph estrada {",
           "  label=%s; labelloc=t; fontname=\"DejaVu Sans\";" % aspas(titulo),
           "  rankdir=TB;",
           "  node [shape=box, style=rounded, fontname=\"DejaVu Sans\", fontsize=10];",
           "  edge [fontname=\"DejaVu Sans\", fontsize=9];"]
    nos = []

    def no(registro, status):
        chave = (registro, status)
        if chave not in nos:
            nos.append(chave)
            texto = textos.get(chave, "")
            rotulo = status + ("" if vazio(texto) else "\\n" + texto.replace('"', "'")) + "\\n(" + registro + ")"
            extra = ", peripheries=2" if chave in fins else ""
            out.append("  n%d [label=\"%s\"%s];" % (len(nos) - 1, rotulo, extra))
        return "n%d" % nos.index(chave)

    for i, p in enumerate(passos_estrada):
        destino = no(p["record"], p["to"])
        if vazio(p["from"]):
            origem = "i%d" % i
            out.append("  %s [label=\"\", shape=point];" % origem)
        else:
            origem = no(p["record"], p["from"])
        estilo = ", style=dashed" if FAMILIA.match(p["written by"]) and p["written by"][0].islower() else ""
        linhas_rotulo = [x.replace("\\", "\\\\").replace('"', '\\"') for x in quebrar("%d. %s" % (i + 1, p["menu path"]), 44)]
        out.append("  %s -> %s [label=\"%s\"%s];" % (origem, destino, "\\n".join(linhas_rotulo), estilo))
    out.append("}")
    return "\n".join(out) + "\n"


def desenhos():
    """Every picture the tables make: (path of its .dot, text)."""
    linhas = ler_linhas()
    saida = [(DOT, dot(linhas))]
    for titulo, passos_estrada in ler_estradas():
        saida.append((os.path.join(ESTRADAS, nome_estrada(titulo) + ".dot"), dot_estrada(titulo, passos_estrada, linhas)))
    return saida


def instalar_graphviz():
    if shutil.which("dot"):
        return
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    ambiente = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(sudo + ["apt-get", "update", "-qq"], check=True, env=ambiente)
    subprocess.run(sudo + ["apt-get", "install", "-y", "-qq", "--no-install-recommends", "graphviz"],
                   check=True, env=ambiente)


def main():
    feitos = desenhos()
    if sys.argv[1:] == ["--stdout"]:
        sys.stdout.write(feitos[0][1])
        return
    if sys.argv[1:] == ["--check"]:
        velhos = []
        for caminho, texto in feitos:
            try:
                with open(caminho, encoding="utf-8") as f:
                    if f.read() == texto:
                        continue
            except OSError:
                pass
            velhos.append(os.path.relpath(caminho, RAIZ))
        feitos_estradas = {c for c, _ in feitos[1:]}
        if os.path.isdir(ESTRADAS):
            for nome in sorted(os.listdir(ESTRADAS)):
                caminho = os.path.join(ESTRADAS, nome)
                if nome.endswith(".dot") and caminho not in feitos_estradas:
                    velhos.append(os.path.relpath(caminho, RAIZ) + " (no road of that name)")
        if velhos:
            sys.exit("not what the tables of docs/status.md make: " + ", ".join(velhos) +
                     "\nrun scripts/status-dot.py and commit docs/status.* and docs/roads/")
        return
    if sys.argv[1:]:
        sys.exit(__doc__)
    instalar_graphviz()
    os.makedirs(ESTRADAS, exist_ok=True)
    for nome in os.listdir(ESTRADAS):
        if nome.endswith((".dot", ".svg")):
            os.remove(os.path.join(ESTRADAS, nome))
    for caminho, texto in feitos:
        with open(caminho, "w", encoding="utf-8") as f:
            f.write(texto)
        subprocess.run(["dot", "-Tsvg", "-o", caminho[:-4] + ".svg", caminho], check=True)
    print("written: docs/status.dot docs/status.svg and %d roads in docs/roads/" % (len(feitos) - 1))


if __name__ == "__main__":
    main()
