#!/usr/bin/env python3
"""Writes the line-drawing game's mission files, assets/drawline/mission1..4.txt.

Each level is made from a path that visits every cell of the board once
(a snake, shuffled by many random backbite moves), cut into pieces of at
least three cells; the two ends of each piece are a pair of dots. So every
level has a solution by construction; the game's tests solve each one again.

    scripts/make_drawline_levels.py [--seed N]
"""
import argparse
import os
import random

MISSIONS = [  # rows, cols, pairs, colour
    (5, 5, 5, (0.95, 0.60, 0.20)),
    (6, 6, 6, (0.30, 0.65, 0.95)),
    (7, 7, 7, (0.45, 0.85, 0.45)),
    (8, 8, 8, (0.85, 0.45, 0.90)),
]
LEVELS_PER_MISSION = 10


def neighbours(cell, rows, cols):
    r, c = divmod(cell, cols)
    for dr, dc in ((0, 1), (0, -1), (-1, 0), (1, 0)):
        rr, cc = r + dr, c + dc
        if 0 <= rr < rows and 0 <= cc < cols:
            yield rr * cols + cc


def snake(rows, cols):
    path = []
    for r in range(rows):
        row = [r * cols + c for c in range(cols)]
        path.extend(row if r % 2 == 0 else reversed(row))
    return path


def backbite(path, rows, cols, rng):
    """One backbite move: join an end to one of its neighbours on the path and
    reverse the part between, which keeps a path through every cell."""
    if rng.random() < 0.5:
        path.reverse()
    end = path[-1]
    position = {cell: i for i, cell in enumerate(path)}
    choices = [n for n in neighbours(end, rows, cols) if position[n] != len(path) - 2]
    if not choices:
        return
    i = position[rng.choice(choices)]
    path[i + 1:] = reversed(path[i + 1:])


def cut(path, pairs, rows, cols, rng):
    """Cuts the path into `pairs` pieces of at least three cells whose two
    ends are not side by side; None when a few tries find no such cut."""
    total = len(path)
    for _ in range(200):
        cuts = sorted(rng.sample(range(3, total - 2), pairs - 1))
        bounds = [0] + cuts + [total]
        if any(b - a < 3 for a, b in zip(bounds, bounds[1:])):
            continue
        pieces = [path[a:b] for a, b in zip(bounds, bounds[1:])]
        if all(p[-1] not in neighbours(p[0], rows, cols) for p in pieces):
            return pieces
    return None


def level(rows, cols, pairs, rng):
    pieces = None
    while pieces is None:
        path = snake(rows, cols)
        for _ in range(rows * cols * 40):
            backbite(path, rows, cols, rng)
        pieces = cut(path, pairs, rows, cols, rng)
    return " ".join(f"{p[0]}-{p[-1]}" for p in pieces)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seed", type=int, default=2024)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = os.path.join(here, "..", "assets", "drawline")
    os.makedirs(out_dir, exist_ok=True)
    for n, (rows, cols, pairs, colour) in enumerate(MISSIONS, start=1):
        lines = [
            f"# Mission {n}: {rows}x{cols} boards, {pairs} pairs a level.",
            "# Made by scripts/make_drawline_levels.py; pairs are cell indices row * cols + column.",
            f"size {rows} {cols}",
            "color " + " ".join(f"{v:.2f}" for v in colour),
        ]
        lines += ["level " + level(rows, cols, pairs, rng) for _ in range(LEVELS_PER_MISSION)]
        with open(os.path.join(out_dir, f"mission{n}.txt"), "w") as f:
            f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
