#!/usr/bin/env python3
"""Runs every GoogleTest case alone: each in a process of its own, on a schema of its own, so that
a case that passes only after another left something behind fails here.

Run through the test command, which builds and starts the test database first:

    scripts/test.sh --alone                    every case of every executable
    scripts/test.sh --alone -R service -j 8    the cases of test_service only, eight at a time

Each case runs as `build/tests/<area>/test_<area> --gtest_filter=<case>`; a failing case's output
goes to build/tests/sozinho/<case>.txt, and the summary lists the failing cases with the command
that replays each.
"""
import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import time
from pathlib import Path

RAIZ = Path(__file__).resolve().parent.parent


def executaveis(build: Path, filtro: str):
    for exe in sorted((build / "tests").glob("*/test_*")):
        if exe.is_file() and os.access(exe, os.X_OK) and re.search(filtro, exe.name):
            yield exe


def casos(exe: Path):
    """The cases an executable holds, as --gtest_filter names them."""
    saida = subprocess.run([str(exe), "--gtest_list_tests"], capture_output=True, text=True, check=True).stdout
    suite = None
    for linha in saida.splitlines():
        if not linha.strip():
            continue
        if not linha.startswith(" "):
            suite = linha.split("#")[0].strip()
        else:
            yield suite + linha.split("#")[0].strip()


def arquivo(pasta: Path, caso: str) -> Path:
    return pasta / (re.sub(r"[^\w.-]", "_", caso) + ".txt")


def rodar(exe: Path, caso: str, limite: int, pasta: Path):
    inicio = time.monotonic()
    env = dict(os.environ)
    for v in ("GTEST_FILTER", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHUFFLE"):
        env.pop(v, None)
    try:
        p = subprocess.run([str(exe), "--gtest_filter=" + caso], capture_output=True, text=True, env=env,
                           timeout=limite, errors="replace")
        # a case that skips itself passes
        ok = p.returncode == 0 and ("[  PASSED  ] 1 test" in p.stdout or "[  SKIPPED ] 1 test" in p.stdout)
        saida = p.stdout + p.stderr
    except subprocess.TimeoutExpired as e:
        ok = False
        parte = e.stdout or ""
        if isinstance(parte, bytes):
            parte = parte.decode(errors="replace")
        saida = f"timed out after {limite} s\n" + parte
    except OSError as e:
        ok = False
        saida = f"could not run {exe}: {e}\n"
    segundos = time.monotonic() - inicio
    if not ok:
        pasta.mkdir(parents=True, exist_ok=True)
        arquivo(pasta, caso).write_text(saida)
    return exe, caso, ok, segundos


def main():
    a = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    a.add_argument("-R", default="", help="runs only the executables whose name this pattern finds")
    a.add_argument("-j", type=int, default=8, help="cases at a time (default 8)")
    a.add_argument("--timeout", type=int, default=600, help="seconds a case may take (default 600)")
    a.add_argument("--build", default=str(RAIZ / "build"))
    o = a.parse_args()
    build = Path(o.build)
    pasta = build / "tests" / "sozinho"
    trabalho = [(exe, c) for exe in executaveis(build, o.R) for c in casos(exe)]
    print(f"{len(trabalho)} cases, {o.j} at a time", flush=True)
    falhas = []
    feitos = 0
    inicio = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(max_workers=o.j) as pool:
        for exe, caso, ok, s in pool.map(lambda t: rodar(t[0], t[1], o.timeout, pasta), trabalho):
            feitos += 1
            if not ok:
                falhas.append((exe, caso))
                print(f"FAILED alone ({s:.1f} s): {exe.name} {caso}", flush=True)
            elif feitos % 200 == 0:
                print(f"{feitos}/{len(trabalho)} in {time.monotonic() - inicio:.0f} s", flush=True)
    print(f"{len(trabalho) - len(falhas)} of {len(trabalho)} cases pass alone "
          f"({time.monotonic() - inicio:.0f} s)")
    for exe, caso in falhas:
        print(f"  GTEST_FILTER='{caso}' scripts/test.sh -R '^{exe.name[len('test_'):]}(_[0-9]+)?$'"
              f"   (output: {arquivo(pasta, caso)})")
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
