#!/usr/bin/env python3
"""Writes, in each docs/areas/<area>.md, the table of the area's screens and the base each derives
from, between the lines "<!-- telas -->" and "<!-- /telas -->", read from the area's screen sources
(the TELAS list of src/<area>/CMakeLists.txt) and their class declarations.

    scripts/docs-areas.py          rewrite the tables
    scripts/docs-areas.py --check  exit 1 (naming the pages) when a table is not what the code makes
"""
import os
import re
import sys

RAIZ = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
INICIO, FIM = '<!-- telas -->', '<!-- /telas -->'
CLASSE = re.compile(r'^\s*class\s+(\w+)\s*(?:final\s*)?:\s*([^{]+)\{', re.M)


def fontes_de_telas(area):
    texto = open(os.path.join(RAIZ, 'src', area, 'CMakeLists.txt'), encoding='utf-8').read()
    m = re.search(r'talvexo_area\((.*?)\)\s*(?:\n|$)', texto, re.S)
    if not m:
        return []
    telas = re.search(r'\bTELAS\b(.*?)(?:\bPROCEDIMENTOS\b|\bLIGA\b|\bPLATAFORMA\b|$)', m.group(1), re.S)
    return telas.group(1).split() if telas else []


def tabela(area):
    linhas = []
    vistos = set()
    for fonte in fontes_de_telas(area):
        cabecalho = os.path.join(RAIZ, 'src', area, os.path.splitext(fonte)[0] + '.h')
        if not os.path.exists(cabecalho):
            continue
        texto = re.sub(r'//[^\n]*', '', open(cabecalho, encoding='utf-8').read())
        for nome, bases in CLASSE.findall(texto):
            if nome in vistos:
                continue
            bases = [b.strip().replace('public ', '').strip() for b in bases.split(',')]
            bases = [b for b in bases if b]
            if not bases:
                continue
            vistos.add(nome)
            relativo = os.path.relpath(cabecalho, RAIZ)
            linhas.append(f'| `{nome}` | {", ".join("`" + b + "`" for b in bases)} | {relativo} |')
    linhas.sort(key=str.lower)
    return '\n'.join(['| screen or screen base | derives from | header |', '|---|---|---|'] + linhas)


def main():
    checar = '--check' in sys.argv[1:]
    pasta = os.path.join(RAIZ, 'docs', 'areas')
    diferentes = []
    for pagina in sorted(os.listdir(pasta)):
        area = os.path.splitext(pagina)[0]
        caminho = os.path.join(pasta, pagina)
        texto = open(caminho, encoding='utf-8').read()
        if INICIO not in texto or not os.path.exists(os.path.join(RAIZ, 'src', area, 'CMakeLists.txt')):
            continue
        antes, resto = texto.split(INICIO, 1)
        _, depois = resto.split(FIM, 1)
        novo = f'{antes}{INICIO}\n{tabela(area)}\n{FIM}{depois}'
        if novo != texto:
            diferentes.append(os.path.relpath(caminho, RAIZ))
            if not checar:
                open(caminho, 'w', encoding='utf-8').write(novo)
    if checar and diferentes:
        print('not what the code makes (run scripts/docs-areas.py and commit): ' + ', '.join(diferentes))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
