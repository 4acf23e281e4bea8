#!/usr/bin/env python3
"""Writes the images of Kelvra's windows (16 x 16 and 16 x 15 cells):
tree.xpm, the 78 images of the document tree (image i of a node kind is its
selected image, i - 1 the image of a node without data, i - 2 of a node with
data), toolbar.xpm and graphics-toolbar.xpm, one image per button of the two
tool bars. The colour (0, 128, 128) is transparent.
"""

import os

PALETTE = {".": "#008080", "k": "#000000", "b": "#1F4E9A", "g": "#909090", "y": "#E8C860",
           "r": "#C03020", "w": "#FFFFFF", "s": "#D0D0D0"}

# 7 x 7 glyphs, drawn in the middle of a cell.
GLYPHS = {
    "I": ["#######", "...#...", "...#...", "...#...", "...#...", "...#...", "#######"],
    "beam": [".......", "#######", "#######", ".#...#.", "##...##", ".......", "......."],
    "box": ["#######", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#######"],
    "load": ["...#...", "...#...", "...#...", "#######", ".#####.", "..###..", "...#..."],
    "page": ["#####..", "#...##.", "#....#.", "#.##.#.", "#....#.", "#.##.#.", "######."],
    "arrow": ["...#...", "..###..", ".#.#.#.", "...#...", "...#...", "...#...", "...#..."],
    "plus": [".......", "...#...", "...#...", ".#####.", "...#...", "...#...", "......."],
    "minus": [".......", ".......", ".......", ".#####.", ".......", ".......", "......."],
    "curve": ["#......", "#......", ".#....#", ".#...#.", "..#.#..", "...#...", "......."],
    "tri": ["...#...", "..#.#..", ".#...#.", "#######", ".......", ".......", "......."],
    "col": ["#######", "..#.#..", "..#.#..", "..#.#..", "..#.#..", "..#.#..", "#######"],
    "q": [".###...", "#...#..", "....#..", "...#...", "..#....", ".......", "..#...."],
}


def cell(glyph, fg, bg, width=16, height=16):
    rows = [["." for _ in range(width)] for _ in range(height)]
    for y in range(2, height - 2):
        for x in range(2, width - 2):
            rows[y][x] = bg
    for y in range(2, height - 2):
        rows[y][2] = rows[y][width - 3] = "k"
    for x in range(2, width - 2):
        rows[2][x] = rows[height - 3][x] = "k"
    pattern = GLYPHS[glyph]
    oy = (height - 7) // 2
    for y, line in enumerate(pattern):
        for x, c in enumerate(line):
            if c == "#":
                rows[oy + y][4 + x] = fg
    return ["".join(r) for r in rows]


def write(path, name, cells, height):
    width = 16 * len(cells)
    lines = ["".join(c[y] for c in cells) for y in range(height)]
    with open(path, "w") as f:
        f.write("/* XPM */\nstatic const char* %s[] = {\n" % name)
        f.write('"%d %d %d 1",\n' % (width, height, len(PALETTE)))
        for key, colour in PALETTE.items():
            f.write('"%s c %s",\n' % (key, colour))
        f.write(",\n".join('"%s"' % line for line in lines))
        f.write("\n};\n")


def tree():
    kinds = ["beam", "page", "I", "box", "col", "load", "curve", "tri"]
    cells = []
    for i in range(78):
        glyph = kinds[(i // 3) % len(kinds)]
        state = i % 3  # 0 with data, 1 without, 2 selected
        bg = {0: "w", 1: "s", 2: "y"}[state]
        fg = "b" if state != 1 else "g"
        cells.append(cell(glyph, fg, bg))
    return cells


def toolbar(glyphs):
    return [cell(g, "b", "w", 16, 15) for g in glyphs]


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write(os.path.join(here, "tree.xpm"), "kelvra_tree", tree(), 16)
    main = ["page", "box", "page", "page", "page", "page", "arrow", "arrow", "box", "I", "plus", "beam",
            "load", "load", "q", "curve", "curve", "tri", "curve", "I", "q", "q"]
    write(os.path.join(here, "toolbar.xpm"), "kelvra_toolbar", toolbar(main), 15)
    graphics = ["arrow", "plus", "minus", "box", "tri", "tri", "tri", "col", "col", "col", "tri", "tri", "tri",
                "I", "beam", "plus", "arrow", "curve", "load", "load", "arrow"]
    write(os.path.join(here, "graphics-toolbar.xpm"), "kelvra_graphics", toolbar(graphics), 15)
