#!/usr/bin/python3
"""Times the program's start beside floors, as whole processes, in turn
A B C A B C ... on the current display: wall time until the first modal
dialog has painted and the process ended, CPU time and peak resident memory.
Prints the medians and, for each floor, the median of the pair-by-pair ratios.

    startvergleich.py [--paare 7] PROGRAMM_START BODEN [BODEN ...]

Run it on a desktop (tests/desktop/xsitzung.py -- tools/startvergleich.py ...)
with the programs from build/.../bench/: qavo_start, and as floors
qavo_start_leer (a bare Qt window opening one dialog) and qavo_start_bild (the
picture of the start made with Qt alone: what the program's own code costs is
what it needs beyond this one).
"""
import argparse
import os
import statistics
import subprocess
import sys
import time


def lauf(programm):
    anfang = time.monotonic()
    p = subprocess.Popen([programm], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, nutzung = os.wait4(p.pid, 0)
    dauer = time.monotonic() - anfang
    if status != 0:
        sys.exit(f"{programm} ended with status {status}")
    # ru_maxrss: KiB on Linux. CPU time holds on a busy machine where wall
    # time does not.
    return dauer, nutzung.ru_utime + nutzung.ru_stime, nutzung.ru_maxrss


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--paare", type=int, default=7)
    a.add_argument("programm")
    a.add_argument("boeden", nargs="+")
    args = a.parse_args()
    alle = [args.programm] + args.boeden
    for prog in alle:  # warm the file cache for each
        lauf(prog)
    werte = {prog: [] for prog in alle}
    for _ in range(args.paare):
        for prog in alle:
            werte[prog].append(lauf(prog))
    print(f"pairs: {args.paare}")
    for i, (was, einheit, faktor) in enumerate(
            (("wall", "ms", 1000), ("cpu", "ms", 1000), ("peak", "MiB", 1 / 1024))):
        a = [w[i] for w in werte[args.programm]]
        print(f"{was:5} program {statistics.median(a) * faktor:7.1f} {einheit}")
        for boden in args.boeden:
            b = [w[i] for w in werte[boden]]
            q = [x / y for x, y in zip(a, b)]
            print(f"      {os.path.basename(boden):16} {statistics.median(b) * faktor:7.1f} {einheit}   "
                  f"ratio median {statistics.median(q):.3f} (min {min(q):.3f}, max {max(q):.3f})")


if __name__ == "__main__":
    main()
