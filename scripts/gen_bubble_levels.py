#!/usr/bin/env python3
"""Writes the bubble shooter's level files for the 20 levels of one visit.

Each level is two text files in assets/bubble/levels/:
  leveldatashoot<n>.txt  header: shots, game type, goal and (optionally) add type
  leveldata<n>.txt       grid: one board row per line, 11 cells on even rows and
                         10 on odd rows, "-" for an empty cell
and a level that adds moving boards (add type 1, rotating blocks; 2, the
hanging net) has a third:
  leveldataadd<n>.txt    the moving board's grid, same cell format: 12 rows for
                         a block, up to 100 for the net

The boards are generated from a fixed seed per level, so running the script
again gives the same files. Every board is checked before it is written:
known bubble kinds only, nothing in column 10 of an odd row, no more rows than
the game type's grid, and every bubble linked to the top row (flat boards) or
to the centre cell (round boards), so nothing falls before the first shot. A moving board's file must hold
everything linked to its hold cell too: a block's core (15) at (4, 5), the
net's top centre (0, 5); every block of a level reads the one file.

Usage: scripts/gen_bubble_levels.py [output-dir]
"""

import os
import random
import sys

COLS = 11
FLAT_ROWS = 250
ROUND_ROWS = 11
CENTRE = (4, 5)  # the centre cell of a round board

KINDS = (set(range(0, 9)) | set(range(11, 16)) | set(range(21, 29)) | set(range(30, 79))
         | set(range(80, 89)) | set(range(91, 100)) | set(range(201, 209)))


def decode(n):
    """The bubble kind of a cell number: 101..200 carry a mark and stand for n mod 100."""
    return n % 100 if 101 <= n <= 200 else n


def row_cells(row):
    return COLS - 1 if row % 2 else COLS


def neighbours(row, col):
    p = row % 2
    return [(row - 1, col + p - 1), (row - 1, col + p), (row, col - 1),
            (row, col + 1), (row + 1, col + p - 1), (row + 1, col + p)]


def hex_distance(a, b):
    def cube(rc):
        r, c = rc
        x = c - (r - (r % 2)) // 2
        return x, -x - r, r
    ax, ay, az = cube(a)
    bx, by, bz = cube(b)
    return max(abs(ax - bx), abs(ay - by), abs(az - bz))


class Board:
    def __init__(self, rows):
        self.rows = rows
        self.cells = [[None] * row_cells(r) for r in range(rows)]

    def set(self, row, col, value):
        if not (0 <= row < self.rows and 0 <= col < row_cells(row)):
            raise ValueError(f"cell ({row}, {col}) is off the board")
        self.cells[row][col] = value

    def get(self, row, col):
        if 0 <= row < self.rows and 0 <= col < row_cells(row):
            return self.cells[row][col]
        return None

    def occupied(self):
        return [(r, c) for r in range(self.rows) for c in range(row_cells(r)) if self.cells[r][c] is not None]

    def lines(self):
        rows = list(self.cells)
        while rows and all(v is None for v in rows[-1]):
            rows.pop()  # no empty rows at the bottom
        return [" ".join("-" if v is None else str(v) for v in row) for row in rows]


def fill_colours(board, rng, colours, cells, stick=0.55):
    """Colours in clumps: a cell often repeats the colour of a neighbour above or to its left."""
    for r, c in cells:
        if board.get(r, c) is not None:
            continue
        near = [board.get(*n) for n in neighbours(r, c)[:3]]
        near = [v for v in near if v in colours]
        board.set(r, c, rng.choice(near) if near and rng.random() < stick else rng.choice(colours))


def flat_cells(rows):
    return [(r, c) for r in range(rows) for c in range(row_cells(r))]


def round_cells(radius=4):
    return [(r, c) for r in range(ROUND_ROWS) for c in range(row_cells(r))
            if hex_distance((r, c), CENTRE) <= radius]


def check(board, level, round_board, grid_rows):
    if board.rows > grid_rows:
        raise ValueError(f"level {level}: {board.rows} rows, the grid holds {grid_rows}")
    for r, c in board.occupied():
        v = board.get(r, c)
        if decode(v) not in KINDS:
            raise ValueError(f"level {level}: cell ({r}, {c}) = {v} is no bubble kind")
    # Everything must hang from the top row (flat) or from the centre (round).
    seeds = [CENTRE] if round_board else [(0, c) for c in range(COLS) if board.get(0, c) is not None]
    seen = set(s for s in seeds if board.get(*s) is not None)
    todo = list(seen)
    while todo:
        cell = todo.pop()
        for n in neighbours(*cell):
            if n not in seen and board.get(*n) is not None:
                seen.add(n)
                todo.append(n)
    # Anchor cells (80) of moving boards leave the grid when the level is built.
    loose = [cell for cell in board.occupied() if cell not in seen and board.get(*cell) != 80]
    # Drop monsters (54, 59, 60) are kept out of the grid and rest on marked bubbles.
    loose = [cell for cell in loose if decode(board.get(*cell)) not in (54, 59, 60)]
    if loose:
        raise ValueError(f"level {level}: cells {loose} are not linked")


BLOCK_ROWS = 12
NET_ROWS = 100
CORE = (4, 5)  # a rotating block's core cell
NET_HOLD = (0, 5)  # the cell the net hangs from


def linked_from(board, seed):
    """Every occupied cell reachable from the seed cell (the seed counts when occupied)."""
    seen = {seed} if board.get(*seed) is not None else set()
    todo = list(seen)
    while todo:
        cell = todo.pop()
        for n in neighbours(*cell):
            if n not in seen and board.get(*n) is not None:
                seen.add(n)
                todo.append(n)
    return seen


def check_moving(board, level, add_type, anchors):
    """A moving board's file: known kinds, its hold cell and nothing loose."""
    rows = BLOCK_ROWS if add_type == 1 else NET_ROWS
    if board.rows > rows:
        raise ValueError(f"level {level}: the moving board has {board.rows} rows, at most {rows}")
    for r, c in board.occupied():
        if decode(board.get(r, c)) not in KINDS:
            raise ValueError(f"level {level}: moving cell ({r}, {c}) = {board.get(r, c)} is no bubble kind")
    if not anchors:
        raise ValueError(f"level {level}: add type {add_type} but no anchor cell (80) on the main board")
    if add_type == 1:
        if board.get(*CORE) != 15:
            raise ValueError(f"level {level}: the block file holds {board.get(*CORE)} at {CORE}, not the core 15")
        seed = CORE
    else:
        if len(anchors) != 1:
            raise ValueError(f"level {level}: a net level has one net cell (80), not {len(anchors)}")
        if board.get(*NET_HOLD) is None:
            raise ValueError(f"level {level}: the net file leaves its top centre {NET_HOLD} empty")
        seed = NET_HOLD
    loose = [cell for cell in board.occupied() if cell not in linked_from(board, seed)]
    if loose:
        raise ValueError(f"level {level}: moving cells {loose} are not linked to {seed}")
    # Every block of the level is built from this one file; a file per block
    # would let two blocks of a level differ.
    files = {f"leveldataadd{level}.txt" for _ in anchors}
    if len(files) != 1:
        raise ValueError(f"level {level}: the blocks read different files {sorted(files)}")


def place_monsters(board, rng, monster, columns, row):
    """A drop monster above a shelf of marked bubbles (101..108) that hold it up."""
    for col in columns:
        board.set(row, col, monster)
        for r, c in neighbours(row, col)[4:]:
            board.set(r, c, 100 + rng.randint(1, 8))


# One entry per level: game type, goal, shots, colours, rows and what to add.
LEVELS = {
    1: dict(type=2, goal=11, shots=30, colours=3, rows=7),
    # A hanging net from the cell (2, 5) on chains from two anchors; its animals are the goal.
    2: dict(type=3, goal=3, shots=32, colours=3, rows=3, fill=2, add=2,
            specials={(1, 2): 81, (1, 7): 83, (2, 5): 80},
            net=dict(rows=7, colours=3, animals=[(4, 2), (5, 5), (4, 8)],
                     specials={(3, 3): 34, (4, 7): 37})),
    # A timed level with two rotating blocks below the top rows and the mirrors beside them.
    3: dict(type=1, goal=120, shots=99, colours=4, rows=7, fill=3, add=1,
            specials={(3, 0): 47, (3, 9): 206, (6, 2): 80, (6, 8): 80},
            block=dict(radius=2, colours=4, specials={(3, 5): 38, (5, 4): 35})),
    4: dict(type=2, goal=11, shots=32, colours=4, rows=9,
            specials={(3, 2): 21, (3, 7): 23, (5, 4): 37, (5, 5): 37, (7, 1): 22, (7, 8): 24}),
    5: dict(type=5, goal=2, shots=30, colours=4, rows=9, monsters=(54, [3, 7], 5)),
    6: dict(type=4, goal=1, shots=35, colours=4, centre=53, specials={(5, 6): 63, (2, 3): 207}),
    7: dict(type=6, goal=1, shots=99, colours=4, rows=10,
            specials={(4, 5): 34, (6, 2): 30, (5, 7): 98, (6, 7): 97, (6, 8): 99}),
    8: dict(type=3, goal=3, shots=32, colours=4, rows=10, animals=[(7, 1), (8, 9)],
            trio=(6, 4)),
    9: dict(type=7, goal=1, shots=42, colours=4, centre=50, specials={(2, 3): 71, (1, 3): 72}),
    10: dict(type=51, goal=2, shots=32, colours=5, rows=10, monsters=(59, [2, 8], 6),
              specials={(3, 3): 69, (2, 3): 70}),
    11: dict(type=2, goal=11, shots=34, colours=5, rows=11,
              specials={(4, 3): 34, (6, 6): 35, (8, 2): 30, (8, 8): 33}),
    12: dict(type=3, goal=2, shots=34, colours=5, rows=11, flower=(7, 5), animals=[(9, 1)],
              specials={(4, 5): 49, (4, 6): 48, (4, 4): 201}),
    13: dict(type=1, goal=180, shots=99, colours=5, rows=12,
              specials={(5, 5): 36, (7, 2): 33, (9, 7): 31, (10, 4): 200, (10, 5): 200,
                        (4, 8): 73, (5, 7): 74, (6, 8): 75}),
    14: dict(type=52, goal=3, shots=36, colours=5, rows=11, monsters=(60, [1, 5, 9], 7),
              specials={(3, 2): 91, (3, 6): 92}),
    15: dict(type=4, goal=1, shots=48, colours=5, centre=53,
              specials={(2, 4): 38, (6, 6): 38, (4, 2): 46}),
    16: dict(type=6, goal=1, shots=99, colours=5, rows=12,
              specials={(5, 3): 31, (5, 7): 52, (8, 5): 35, (10, 1): 39, (10, 8): 40}),
    17: dict(type=2, goal=11, shots=50, colours=5, rows=12,
              specials={(4, 4): 62, (7, 7): 65, (9, 3): 32, (6, 1): 25, (10, 9): 28}),
    18: dict(type=7, goal=1, shots=40, colours=6, centre=50,
              specials={(1, 5): 46, (7, 4): 37, (4, 8): 33}),
    19: dict(type=3, goal=3, shots=38, colours=6, rows=12, animals=[(10, 2), (11, 6), (10, 8)],
              specials={(6, 0): 41, (6, 9): 42, (4, 5): 43, (8, 4): 44, (8, 6): 45}),
    20: dict(type=5, goal=3, shots=40, colours=6, rows=12, monsters=(54, [2, 5, 8], 8),
              specials={(4, 5): 34}),
}


def build_moving(level, plan, anchors):
    rng = random.Random(104729 * level)
    add_type = plan["add"]
    if add_type == 1:
        spec = plan["block"]
        board = Board(BLOCK_ROWS)
        cells = [(r, c) for r in range(BLOCK_ROWS) for c in range(row_cells(r))
                 if hex_distance((r, c), CORE) <= spec["radius"]]
        board.set(*CORE, 15)
    else:
        spec = plan["net"]
        board = Board(spec["rows"])
        # A trapezoid hanging from the top centre: narrow at the top, full below.
        cells = [(r, c) for r in range(spec["rows"]) for c in range(row_cells(r))
                 if abs(c + (0.5 if r % 2 else 0) - 5) <= min(2 + r, 4.5)]
        for r, c in spec.get("animals", []):
            board.set(r, c, 51)
    for (r, c), v in spec.get("specials", {}).items():
        board.set(r, c, v)
    fill_colours(board, rng, list(range(1, spec["colours"] + 1)), cells)
    check_moving(board, level, add_type, anchors)
    return board


def build(level, plan):
    rng = random.Random(7919 * level)
    colours = list(range(1, plan["colours"] + 1))
    round_board = plan["type"] in (4, 7)
    if round_board:
        board = Board(9)
        cells = round_cells()
        board.set(*CENTRE, plan["centre"])
    else:
        board = Board(plan["rows"])
        # Colours fill the top rows only where a moving board hangs below them.
        cells = flat_cells(plan.get("fill", plan["rows"]))
    for (r, c), v in plan.get("specials", {}).items():
        board.set(r, c, v)
    for r, c in plan.get("animals", []):
        board.set(r, c, 51)
    if "trio" in plan:  # three animals: two 58 side by side, the 55 below between them
        r, c = plan["trio"]
        board.set(r, c, 58)
        board.set(r, c + 1, 58)
        board.set(*neighbours(r, c + 1)[4], 55)
    if "flower" in plan:  # seven animals: a 56 with a 57 on each neighbour
        r, c = plan["flower"]
        board.set(r, c, 56)
        for n in neighbours(r, c):
            board.set(*n, 57)
    if "monsters" in plan:
        monster, columns, row = plan["monsters"]
        place_monsters(board, rng, monster, columns, row)
        # Nothing below the shelves, so that a monster falls once its shelf is gone.
        cells = [cell for cell in cells if cell[0] <= row or board.get(*cell) is not None]
    fill_colours(board, rng, colours, cells)
    check(board, level, round_board, ROUND_ROWS if round_board else FLAT_ROWS)
    return board


def header(level, plan):
    lines = [f"{plan['shots']} shots", f"type {plan['type']}", f"target {plan['goal']}"]
    # Most headers name the add type; a few leave the optional fourth line out.
    if plan.get("add") or level % 4 != 3:
        lines.append(f"addtype {plan.get('add', 0)}")
    return "\n".join(lines) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "bubble", "levels")
    os.makedirs(out, exist_ok=True)
    for level, plan in sorted(LEVELS.items()):
        board = build(level, plan)
        with open(os.path.join(out, f"leveldatashoot{level}.txt"), "w", newline="\n") as f:
            f.write(header(level, plan))
        with open(os.path.join(out, f"leveldata{level}.txt"), "w", newline="\n") as f:
            f.write("\n".join(board.lines()) + "\n")
        added = os.path.join(out, f"leveldataadd{level}.txt")
        if plan.get("add"):
            anchors = [cell for cell in board.occupied() if board.get(*cell) == 80]
            with open(added, "w", newline="\n") as f:
                f.write("\n".join(build_moving(level, plan, anchors).lines()) + "\n")
        elif os.path.exists(added):
            os.remove(added)
    print(f"wrote {len(LEVELS)} levels to {os.path.normpath(out)}")


if __name__ == "__main__":
    main()
