#!/usr/bin/env python3
"""Relabel a found all-numbers design so that its fixed rows read as required.

    place_fixed_rows.py 23|27 ROWFILE > PLACED

ROWFILE holds one row of six indices per line. The script looks for rows that
meet each other exactly as the fixed rows of the design do (the same sizes of
every intersection), maps the indices class by class onto those of the fixed
rows, puts the matched rows at their fixed places and keeps the order of the
others. It prints the relabelled rows, or says that no such rows exist.
"""
import itertools
import sys

FIXED = {
    # design: (indices, [(design row, fixed row), ...])
    23: (23, [(1, (1, 2, 3, 11, 13, 16)), (2, (1, 4, 7, 12, 13, 16)),
              (3, (1, 6, 9, 16, 17, 23)), (54, (10, 11, 12, 15, 22, 23))]),
    27: (27, [(1, (1, 2, 3, 4, 5, 6)), (2, (1, 2, 7, 25, 26, 27)),
              (3, (1, 3, 5, 7, 13, 23))]),
}


def signature(sets):
    k = len(sets)
    return tuple(len(frozenset.intersection(*[sets[i] for i in sub]))
                 for r in range(1, k + 1) for sub in itertools.combinations(range(k), r))


def venn(sets, point):
    return tuple(point in s for s in sets)


def place(rows, n, fixed):
    wanted = [frozenset(r) for _, r in fixed]
    target = signature(wanted)
    for combo in itertools.permutations(range(len(rows)), len(wanted)):
        chosen = [rows[i] for i in combo]
        if len(chosen[0] & chosen[1]) != len(wanted[0] & wanted[1]) or signature(chosen) != target:
            continue
        mine, theirs = {}, {}
        for p in range(1, n + 1):
            mine.setdefault(venn(chosen, p), []).append(p)
            theirs.setdefault(venn(wanted, p), []).append(p)
        if any(len(mine.get(key, [])) != len(v) for key, v in theirs.items()):
            continue
        relabel = {}
        for key, v in theirs.items():
            relabel.update(zip(sorted(mine[key]), v))
        new = [sorted(relabel[p] for p in row) for row in rows]
        out = [None] * len(rows)
        for (place_at, _), i in zip(fixed, combo):
            out[place_at - 1] = new[i]
        rest = iter(new[i] for i in range(len(rows)) if i not in combo)
        return [row if row is not None else next(rest) for row in out]
    return None


def main():
    n, fixed = FIXED[int(sys.argv[1])]
    rows = [frozenset(int(x) for x in line.split()) for line in open(sys.argv[2]) if line.strip()]
    placed = place(rows, n, fixed)
    if placed is None:
        sys.exit("no rows meet each other as the fixed rows do")
    for row in placed:
        print(" ".join(map(str, row)))


if __name__ == "__main__":
    main()
