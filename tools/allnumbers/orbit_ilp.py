#!/usr/bin/env python3
"""Orbit integer programs for the "three of every four" designs.

A group acting on the indices 0..V-1 is given by generating permutations.
The rows are chosen as whole orbits of 6-sets; every orbit of 4-sets must get
a row holding three of its indices. The program is written in LP format and
solved with cbc (on PATH).

  orbit_ilp.py V ROWS SECONDS PREFIX GEN [GEN ...]

GEN is a permutation in cycle form on 0-based indices, cycles separated by
commas, e.g. 0-1-2-3-4,5-6-7-8-9 (indices not named stay fixed).

ROWS > 0: at most ROWS rows (sum of the chosen orbit sizes); the program
minimises the number of 4-sets left uncovered, so that the rest can be
finished by free rows (lnssearch --start PREFIX.rows --freeze N).
ROWS = 0: cover every 4-set with as few rows as possible.

Writes PREFIX.lp, PREFIX.log (cbc output), PREFIX.sol and PREFIX.rows (the
chosen rows, 1-based indices, one row a line) and prints the objective.
Only the Python standard library is used.
"""

import itertools
import subprocess
import sys


def parse_perm(text, v):
    p = list(range(v))
    for cyc in text.split(","):
        c = [int(x) for x in cyc.split("-")]
        for i, x in enumerate(c):
            p[x] = c[(i + 1) % len(c)]
    return tuple(p)


def close_group(gens, v):
    ident = tuple(range(v))
    group = {ident}
    frontier = [ident]
    while frontier:
        nxt = []
        for a in frontier:
            for g in gens:
                b = tuple(g[a[i]] for i in range(v))
                if b not in group:
                    group.add(b)
                    nxt.append(b)
        frontier = nxt
    return list(group)


def orbits(v, k, group):
    seen = {}
    orbs = []
    for s in itertools.combinations(range(v), k):
        if s in seen:
            continue
        o = sorted({tuple(sorted(p[i] for i in s)) for p in group})
        for t in o:
            seen[t] = len(orbs)
        orbs.append(o)
    return orbs, seen


def main():
    if len(sys.argv) < 6:
        print(__doc__, file=sys.stderr)
        return 2
    v, budget, seconds, prefix = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    group = close_group([parse_perm(g, v) for g in sys.argv[5:]], v)
    o4, s4 = orbits(v, 4, group)
    o6, _ = orbits(v, 6, group)
    print(f"group order {len(group)}, {len(o4)} orbits of 4-sets, {len(o6)} of 6-sets", file=sys.stderr)
    cols = []
    for j, o in enumerate(o6):
        if budget and len(o) > budget:
            continue
        rep = o[0]
        inside = set(rep)
        cov = set(s4[q] for q in itertools.combinations(rep, 4))
        for tri in itertools.combinations(rep, 3):
            for x in range(v):
                if x not in inside:
                    cov.add(s4[tuple(sorted(tri + (x,)))])
        cols.append((j, len(o), cov))
    rows_of = {}
    for j, _, cov in cols:
        for q in cov:
            rows_of.setdefault(q, []).append(j)
    with open(prefix + ".lp", "w") as f:
        if budget:
            f.write("Minimize\n obj: " + " + ".join(f"{len(o4[q])} u{q}" for q in range(len(o4))) + "\n")
            f.write("Subject To\n budget: " + " + ".join(f"{sz} x{j}" for j, sz, _ in cols) + f" <= {budget}\n")
            for q in range(len(o4)):
                f.write(f" c{q}: u{q}" + "".join(f" + x{j}" for j in rows_of.get(q, [])) + " >= 1\n")
        else:
            f.write("Minimize\n obj: " + " + ".join(f"{sz} x{j}" for j, sz, _ in cols) + "\nSubject To\n")
            for q in range(len(o4)):
                f.write(f" c{q}: " + " + ".join(f"x{j}" for j in rows_of[q]) + " >= 1\n")
        f.write("Binary\n")
        f.write("".join(f" x{j}\n" for j, _, _ in cols))
        if budget:
            f.write("".join(f" u{q}\n" for q in range(len(o4))))
        f.write("End\n")
    with open(prefix + ".log", "w") as log:
        subprocess.run(["cbc", prefix + ".lp", "sec", str(seconds), "threads", "1", "solve", "solu",
                        prefix + ".sol"], stdout=log, check=False)
    chosen = []
    with open(prefix + ".sol") as f:
        status = f.readline().strip()
        for line in f:
            t = line.split()
            if len(t) >= 3 and t[1].startswith("x") and float(t[2]) > 0.5:
                chosen += o6[int(t[1][1:])]
    with open(prefix + ".rows", "w") as f:
        for r in chosen:
            f.write(" ".join(str(x + 1) for x in r) + "\n")
    print(f"{status}; {len(chosen)} rows")
    return 0


if __name__ == "__main__":
    sys.exit(main())
