#!/usr/bin/env python3
"""Writes prolib-tree.xpm: the 78 images (16 x 16) of the profile-table tree.

Image i of a node kind is its selected image, i - 1 the image of a node
without data and i - 2 the image of a node with data. Per profile group g
(0 I, 1 tube, 2 hollow, 3 channel, 4 double angle, 5 T, 6 hat, 7 general):
the group at 9g + 5, its tables at 9g + 8, its profiles at 9g + 11. The
root is at 2 and a profile of an unknown table at 77. The colour
(0, 128, 128) is transparent.
"""

import sys

SHAPES = [
    ["#######", "...#...", "...#...", "...#...", "...#...", "...#...", "#######"],  # I
    ["..###..", ".#...#.", "#.....#", "#.....#", "#.....#", ".#...#.", "..###.."],  # tube
    ["#######", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#######"],  # hollow
    ["#######", "#......", "#......", "#......", "#......", "#......", "#######"],  # channel
    ["..#.#..", "..#.#..", "..#.#..", "..#.#..", "..#.#..", "..#.#..", "###.###"],  # double angle
    ["#######", "...#...", "...#...", "...#...", "...#...", "...#...", "...#..."],  # T
    ["..###..", "..#.#..", "..#.#..", "..#.#..", "..#.#..", "..#.#..", "###.###"],  # hat
    ["...#...", "..###..", ".#####.", "#######", ".#####.", "..###..", "...#..."],  # general
]
UNKNOWN = [".###...", "#...#..", "....#..", "...#...", "..#....", ".......", "..#...."]
STACK = ["#######", "...#...", "#######", ".......", "#######", "...#...", "#######"]

PALETTE = {
    ".": "#008080", "k": "#000000", "b": "#1F4E9A", "n": "#0A2A60", "g": "#909090",
    "s": "#D0D0D0", "y": "#E8C860", "o": "#A08020", "w": "#FFFFFF", "h": "#FFE890",
}


def blank():
    return [["."] * 16 for _ in range(16)]


def put(img, shape, x0, y0, colour, scale=1):
    for y, row in enumerate(shape):
        for x, c in enumerate(row):
            if c == "#":
                for dy in range(scale):
                    for dx in range(scale):
                        img[y0 + y * scale + dy][x0 + x * scale + dx] = colour


def fill(img, x0, y0, x1, y1, colour):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            img[y][x] = colour


def frame(img, x0, y0, x1, y1, colour):
    for x in range(x0, x1 + 1):
        img[y0][x] = img[y1][x] = colour
    for y in range(y0, y1 + 1):
        img[y][x0] = img[y][x1] = colour


# variant 0: with data, 1: without data, 2: selected
def profile(shape, variant):
    img = blank()
    if variant == 2:
        fill(img, 0, 0, 15, 15, "h")
    put(img, shape, 1, 1, "bgn"[variant], 2)
    return img


def group(shape, variant):
    img = blank()
    body, edge = ("s", "g") if variant == 1 else ("y", "o")
    fill(img, 1, 2, 6, 3, body)
    frame(img, 1, 2, 6, 3, edge)
    fill(img, 1, 4, 14, 14, "h" if variant == 2 else body)
    frame(img, 1, 4, 14, 14, edge)
    put(img, shape, 5, 6, "bgn"[variant])
    return img


def table(shape, variant):
    img = blank()
    edge = "g" if variant == 1 else "k"
    fill(img, 0, 1, 15, 14, "h" if variant == 2 else "w")
    fill(img, 0, 1, 15, 3, "s" if variant == 1 else "b")
    for y in (6, 9, 12):
        fill(img, 1, y, 6, y, "s")
    frame(img, 0, 1, 15, 14, edge)
    put(img, shape, 8, 6, "bgn"[variant])
    return img


def images():
    out = [None] * 78
    for v in range(3):
        out[v] = group(STACK, v)
        out[75 + v] = profile(UNKNOWN, v)
    for g, shape in enumerate(SHAPES):
        for v in range(3):
            out[9 * g + 3 + v] = group(shape, v)
            out[9 * g + 6 + v] = table(shape, v)
            out[9 * g + 9 + v] = profile(shape, v)
    return out


def main(path):
    imgs = images()
    lines = ["/* XPM */", "static const char* prolib_tree[] = {", f'"{16 * len(imgs)} 16 {len(PALETTE)} 1",']
    lines += [f'"{k} c {v}",' for k, v in PALETTE.items()]
    rows = ["".join("".join(img[y]) for img in imgs) for y in range(16)]
    lines += [f'"{r}",' for r in rows[:-1]] + [f'"{rows[-1]}"', "};"]
    with open(path, "w", encoding="ascii") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "prolib-tree.xpm")
