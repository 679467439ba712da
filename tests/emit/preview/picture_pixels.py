#!/usr/bin/env python3
"""The SVG pictures as two renderers draw them, checked from their pixels.

Each design's picture (--preview --format=svg, cropped and whole, as Free
Vision draws the dialog and, with --lang=cpp, as tvision does) is drawn
to PNG by librsvg (rsvg-convert) and by headless Chromium (as an <img>, the
way a browser shows the README), and every cell of the picture must show
what the colour preview (--format=ansi) says it holds, at its place:

- its background, in the library's colour;
- a character that is not blank shows ink, in its colour; no ink lies more
  than a pixel outside the cells that draw something;
- every cell of one character in the same colours looks the same, pixel for
  pixel (a renderer that set text at its font's advance would move each a
  little more than the last);
- capitals and digits stand on the baseline, 14 pixels below the row's top,
  to one pixel, and in the middle of their cell, to a pixel and a half;
- a line character reaches each side of its cell where its name says it
  has an arm, with one line or two, its lines meet those of the character
  beside it, and a corner's outer line turns at the exact pixel (the middle
  of the cell, two pixels out for a double line);
- a block fills its part of the cell and a shade its share of it.

The gallery's pictures (docs/pictures: NAME.svg for Free Vision,
NAME.tvision.svg for tvision) must be what the tool writes now, one of each
for every example, so that the pictures checked are those the README and
the gallery show. Without a renderer
the test reports SKIPPED (status 77), except under
CI=true, where a missing renderer is a failure.

Usage: picture_pixels.py --tool build/boxsmith --root . [--keep DIR]
"""

import argparse
import collections
import concurrent.futures
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unicodedata
import zlib
from pathlib import Path

CELL_WIDTH, CELL_HEIGHT, BASELINE = 9, 18, 14
# The middle pixel of a cell, where a single line runs; a double one runs
# two pixels to each side of it.
MIDDLE_COLUMN, MIDDLE_ROW, DOUBLE_APART = 4, 8, 2
# The library's colours by its numbers (1 blue, 4 red).
PALETTE = [(0x00, 0x00, 0x00), (0x00, 0x00, 0xaa), (0x00, 0xaa, 0x00), (0x00, 0xaa, 0xaa),
           (0xaa, 0x00, 0x00), (0xaa, 0x00, 0xaa), (0xaa, 0x55, 0x00), (0xaa, 0xaa, 0xaa),
           (0x55, 0x55, 0x55), (0x55, 0x55, 0xff), (0x55, 0xff, 0x55), (0x55, 0xff, 0xff),
           (0xff, 0x55, 0x55), (0xff, 0x55, 0xff), (0xff, 0xff, 0x55), (0xff, 0xff, 0xff)]
# The terminal's colour numbers (1 red, 4 blue) as the library's.
LIBRARY_COLOR = [0, 4, 2, 6, 1, 5, 3, 7]
# A pixel this far from the background in some channel is ink; one this
# close to a colour is that colour.
INK, SAME = 48, 4
BLANKS = {" ", "\u2007", "\u00a0"}
ON_BASELINE = set("ABCDEFGHIKLMNOPRSTUVWXYZ0123456789")
# The libraries the pictures show, with the options that pick each and the
# suffix of its pictures in docs/pictures (NAME.svg, NAME.tvision.svg).
LIBRARIES = [("Free Vision", [], ""), ("tvision", ["--lang=cpp"], ".tvision")]


def fail_or_skip(why):
    if os.environ.get("CI") == "true":
        print(f"FAILED: {why} (CI=true: a missing tool is a failure)")
        sys.exit(1)
    print(f"SKIPPED: {why}")
    sys.exit(77)


# --- PNG, read with the standard library alone -----------------------------

def read_png(path):
    """The picture as rows of (r, g, b)."""
    data = Path(path).read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    at, idat = 8, []
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            width, height, depth, color, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
    if depth != 8 or interlace != 0 or color not in (2, 6):
        raise ValueError(f"{path}: a PNG of depth {depth}, colour type {color}")
    step = 3 if color == 2 else 4
    raw = zlib.decompress(b"".join(idat))
    stride = width * step
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind == 1:
            for i in range(step, stride):
                line[i] = (line[i] + line[i - step]) & 255
        elif kind == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, previous))
        elif kind == 3:
            for i in range(stride):
                left = line[i - step] if i >= step else 0
                line[i] = (line[i] + (left + previous[i]) // 2) & 255
        elif kind == 4:
            for i in range(stride):
                a = line[i - step] if i >= step else 0
                b = previous[i]
                c = previous[i - step] if i >= step else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, step)])
        previous = line
    return rows


# --- What the picture should show -------------------------------------------

def ansi_cells(text):
    """The colour preview's cells: rows of (character, foreground, background),
    the colours as the library numbers them."""
    rows = []
    for line in text.split("\n"):
        if not line:
            continue
        cells, fg, bg, bright_fg, bright_bg = [], 7, 0, 0, 0
        for part in re.split(r"(\x1b\[[0-9;]*m)", line):
            if part.startswith("\x1b["):
                for code in (int(c) for c in part[2:-1].split(";") if c):
                    if code == 0:
                        fg, bg, bright_fg, bright_bg = 7, 0, 0, 0
                    elif code in (1, 22):
                        bright_fg = 8 if code == 1 else 0
                    elif code in (5, 25):
                        bright_bg = 8 if code == 5 else 0
                    elif 30 <= code <= 37:
                        fg = LIBRARY_COLOR[code - 30]
                    elif 40 <= code <= 47:
                        bg = LIBRARY_COLOR[code - 40]
            else:
                cells += [(ch, fg + bright_fg, bg + bright_bg) for ch in part]
        rows.append(cells)
    return rows


def arms(character):
    """A line character's arms: (up, down, left, right), each 0 none, 1 one
    line, 2 two; None for any other character."""
    name = unicodedata.name(character, "")
    if not name.startswith("BOX DRAWINGS "):
        return None
    name = name[len("BOX DRAWINGS "):]
    kind = {"LIGHT": 1, "DOUBLE": 2}.get(name.split()[0])
    if kind:
        name = name.split(" ", 1)[1]
    found = {"UP": 0, "DOWN": 0, "LEFT": 0, "RIGHT": 0}
    for part in name.split(" AND "):
        words = part.split()
        part_kind = kind or {"SINGLE": 1, "DOUBLE": 2}[words[1]]
        for way in {"VERTICAL": ["UP", "DOWN"], "HORIZONTAL": ["LEFT", "RIGHT"]}.get(
                words[0], [words[0]]):
            found[way] = part_kind
    return found["UP"], found["DOWN"], found["LEFT"], found["RIGHT"]


# The blocks and shades: each pixel's colour by its place (True the
# character's, False the background's, None either: the pixel by the line
# that halves the cell), or a share of the cell.
BLOCKS = {
    "█": lambda x, y: True,
    "▀": lambda x, y: True if y < 8 else False if y >= 10 else None,
    "▄": lambda x, y: False if y < 8 else True if y >= 10 else None,
    "▌": lambda x, y: True if x < 4 else False if x >= 5 else None,
    "▐": lambda x, y: False if x < 4 else True if x >= 5 else None,
}
SHADES = {"░": 0.25, "▒": 0.5, "▓": 0.75}


# --- The checks --------------------------------------------------------------

def near(pixel, color, within=SAME):
    return all(abs(a - b) <= within for a, b in zip(pixel, color))


def is_ink(pixel, background):
    return any(abs(a - b) > INK for a, b in zip(pixel, background))


def runs(values):
    """Where the runs of True in values start."""
    return [i for i, v in enumerate(values) if v and (i == 0 or not values[i - 1])]


def check_picture(name, image, cells):
    """Every difference between the picture's pixels and its cells."""
    problems = []
    rows, columns = len(cells), len(cells[0])
    if len(image) != rows * CELL_HEIGHT or len(image[0]) != columns * CELL_WIDTH:
        return [f"{name}: {len(image[0])} by {len(image)} pixels for {columns} by {rows} cells"]

    def problem(r, c, what):
        ch, fg, bg = cells[r][c]
        problems.append(f"{name}: row {r}, column {c} ({ch!r} in {fg} on {bg}): {what}")

    def block(r, c):
        return [image[r * CELL_HEIGHT + y][c * CELL_WIDTH:(c + 1) * CELL_WIDTH]
                for y in range(CELL_HEIGHT)]

    drawn = [[ch not in BLANKS for ch, _, _ in row] for row in cells]
    looks = collections.defaultdict(list)
    for r in range(rows):
        for c in range(columns):
            ch, fg, bg = cells[r][c]
            fore, back = PALETTE[fg], PALETTE[bg]
            pixels = block(r, c)
            flat = [p for line in pixels for p in line]
            # No ink more than a pixel outside the cells that draw.
            if not drawn[r][c]:
                for y in range(CELL_HEIGHT):
                    for x in range(CELL_WIDTH):
                        if not is_ink(pixels[y][x], back):
                            continue
                        beside = [(r + dr, c + dc)
                                  for dr in (-1, 0, 1) for dc in (-1, 0, 1)
                                  if (dr == 0 or y == (0 if dr < 0 else CELL_HEIGHT - 1))
                                  and (dc == 0 or x == (0 if dc < 0 else CELL_WIDTH - 1))]
                        if not any(0 <= rr < rows and 0 <= cc < columns and drawn[rr][cc]
                                   for rr, cc in beside):
                            problem(r, c, f"ink at ({x}, {y}) of a blank cell")
                            break
                    else:
                        continue
                    break
            if ch in BLOCKS or ch in SHADES:
                share = sum(near(p, fore) for p in flat) / len(flat)
                if not all(near(p, fore) or near(p, back) for p in flat):
                    problem(r, c, "a block of other colours than its own")
                elif ch in SHADES and abs(share - SHADES[ch]) > 0.05:
                    problem(r, c, f"a shade of {share:.2f} of the cell")
                elif ch in BLOCKS and any(
                        BLOCKS[ch](x, y) is not None and near(pixels[y][x], fore) != BLOCKS[ch](x, y)
                        for y in range(CELL_HEIGHT) for x in range(CELL_WIDTH)):
                    problem(r, c, "a block not filling its part of the cell")
                continue
            # The background, in the library's colour.
            common, _ = collections.Counter(flat).most_common(1)[0]
            if not near(common, back):
                problem(r, c, f"background {common}, not {back}")
                continue
            if not drawn[r][c]:
                continue
            ink = [[is_ink(p, back) for p in line] for line in pixels]
            if not any(any(line) for line in ink):
                problem(r, c, "no ink")
                continue
            # What the character itself draws: its cell but the pixel at
            # each side, where a neighbour's ink may reach.
            inner = [line[1:-1] for line in pixels[1:-1]]
            strongest = max((p for line in inner for p in line),
                            key=lambda p: sum(abs(a - b) for a, b in zip(p, back)))
            if sum(abs(a - b) for a, b in zip(strongest, fore)) > sum(
                    abs(a - b) for a, b in zip(strongest, back)):
                problem(r, c, f"ink {strongest}, nearer the background than {fore}")
            lines = arms(ch)
            if lines is not None:
                check_line_character(problem, r, c, pixels, lines, fore, back)
                continue
            looks[(ch, fg, bg)].append((r, c, inner))
            if ch in ON_BASELINE:
                strong = [[sum(abs(a - b) for a, b in zip(p, back)) * 2 >
                           sum(abs(a - b) for a, b in zip(fore, back)) for p in line]
                          for line in inner]
                bottom = max((y for y in range(len(inner)) if any(strong[y])), default=-2) + 2
                if abs(bottom - BASELINE) > 1:
                    problem(r, c, f"standing on row {bottom}, not on the baseline {BASELINE}")
                weights = [(x + 1, sum(abs(a - b) for a, b in zip(inner[y][x], back)))
                           for y in range(len(inner)) for x in range(len(inner[0]))]
                total = sum(w for _, w in weights)
                middle = sum((x + 0.5) * w for x, w in weights) / total if total else -1
                if abs(middle - CELL_WIDTH / 2) > 1.5:
                    problem(r, c, f"its ink's middle at {middle:.1f}, not {CELL_WIDTH / 2}")
    # The same character in the same colours looks the same in every cell.
    for (ch, fg, bg), seen in looks.items():
        r0, c0, first = seen[0]
        for r, c, pixels in seen[1:]:
            if any(not near(p, q, 8) for a, b in zip(first, pixels) for p, q in zip(a, b)):
                problem(r, c, f"drawn otherwise than at row {r0}, column {c0}")
                break
    check_joins(problems, name, image, cells)
    return problems


def edges(pixels, fore):
    """Where the lines leave a cell on each side: up, down, left, right, as
    lists of the columns or rows they start at."""
    on = [[near(p, fore) for p in line] for line in pixels]
    return (runs(on[0]), runs(on[-1]), runs([line[0] for line in on]),
            runs([line[-1] for line in on]))


def check_line_character(problem, r, c, pixels, lines, fore, back):
    if not all(near(p, fore) or near(p, back) for line in pixels[1:-1] for p in line[1:-1]):
        problem(r, c, "a line character of other colours than its own")
        return
    found = edges(pixels, fore)
    for way, want, got in zip(("up", "down", "left", "right"), lines, found):
        if len(got) != want:
            problem(r, c, f"{len(got)} lines leave it {way}, not {want}")
            return
    up, down, left, right = lines
    # A corner: its outer line turns at the exact pixel.
    if (up > 0) != (down > 0) and (left > 0) != (right > 0):
        across = DOUBLE_APART if max(up, down) == 2 else 0
        along = DOUBLE_APART if max(left, right) == 2 else 0
        x = MIDDLE_COLUMN - across if right else MIDDLE_COLUMN + across
        y = MIDDLE_ROW - along if down else MIDDLE_ROW + along
        dx, dy = (-1 if right else 1), (-1 if down else 1)
        if not near(pixels[y][x], fore) or any(
                not near(pixels[y + sy][x + sx], back) for sx, sy in ((dx, 0), (0, dy), (dx, dy))):
            problem(r, c, f"a corner not turning at ({x}, {y})")


def check_joins(problems, name, image, cells):
    """Lines that leave one cell enter the next at the same place."""
    rows, columns = len(cells), len(cells[0])
    found = {}
    for r in range(rows):
        for c in range(columns):
            ch, fg, _ = cells[r][c]
            if arms(ch) is not None:
                pixels = [image[r * CELL_HEIGHT + y][c * CELL_WIDTH:(c + 1) * CELL_WIDTH]
                          for y in range(CELL_HEIGHT)]
                found[(r, c)] = (arms(ch), edges(pixels, PALETTE[fg]))
    for (r, c), (lines, sides) in found.items():
        for (dr, dc), mine, theirs in (((0, 1), 3, 2), ((1, 0), 1, 0)):
            other = found.get((r + dr, c + dc))
            # (A single line meets a double one between its two.)
            if (other and lines[mine] and other[0][theirs] == lines[mine]
                    and sides[mine] != other[1][theirs]):
                problems.append(f"{name}: row {r}, column {c}: its lines at {sides[mine]} meet "
                                f"those of row {r + dr}, column {c + dc} at {other[1][theirs]}")


# --- Rendering ---------------------------------------------------------------

def render_librsvg(svg, png):
    subprocess.run(["rsvg-convert", str(svg), "-o", str(png)], check=True,
                   capture_output=True)


def render_chromium(chromium, svg, png, width, height):
    with tempfile.TemporaryDirectory(prefix="boxsmith-chromium-") as profile:
        page = Path(profile) / "page.html"
        page.write_text('<!doctype html><html><body style="margin:0">'
                        f'<img src="{svg.resolve().as_uri()}" style="display:block">'
                        "</body></html>")
        args = [chromium, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", f"--user-data-dir={profile}/user",
                "--force-device-scale-factor=1", "--hide-scrollbars",
                f"--window-size={width},{height}", f"--screenshot={png}", page.as_uri()]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        done = subprocess.run(args, capture_output=True, timeout=120)
        if not Path(png).exists():
            raise RuntimeError(f"chromium wrote no screenshot:\n{done.stderr.decode()[-2000:]}")


def upper_half_design():
    """A dialog that shows every character of the code page's upper half."""
    lines = []
    for start in range(0x80, 0x100, 32):
        lines.append(b" A" + bytes(range(start, start + 32)))
    return b"\n".join(lines) + b"\n\n { Ok }\n"


def gallery_designs(root):
    """The examples the gallery shows, each with the options that read it."""
    designs = [(d, []) for d in sorted((root / "examples").glob("*.txt"))]
    designs += [(d, ["--extended"]) for d in sorted((root / "examples" / "extended").glob("*.txt"))]
    return designs


def picture_jobs(root, work):
    designs = gallery_designs(root)
    designs += [(d, ["--extended"])
                for d in sorted((root / "tests" / "compile" / "extended_designs").glob("*.txt"))]
    upper = work / "upper_half.txt"
    upper.write_bytes(upper_half_design())
    designs.append((upper, []))
    jobs = []
    for design, extra in designs:
        for _, library, _ in LIBRARIES:
            jobs.append((design, extra + library + ["--crop"]))
            if design.parent == root / "examples":
                jobs.append((design, extra + library))
    return jobs


def check_one(tool, chromium, work, design, extra):
    name = f"{design.stem}{''.join(' ' + e for e in extra)}"
    stem = work / f"{design.stem}{''.join(e.replace('-', '_') for e in extra)}"
    run = lambda *a: subprocess.run([str(tool), str(design), *extra, "--preview", *a],
                                    check=True, capture_output=True).stdout
    svg = stem.with_suffix(".svg")
    svg.write_bytes(run("--format=svg"))
    cells = ansi_cells(run("--format=ansi").decode("utf-8"))
    width, height = len(cells[0]) * CELL_WIDTH, len(cells) * CELL_HEIGHT
    problems = []
    for renderer, draw in (("librsvg", lambda png: render_librsvg(svg, png)),
                           ("chromium", lambda png: render_chromium(chromium, svg, png,
                                                                    width, height))):
        png = Path(f"{stem}.{renderer}.png")
        draw(png)
        problems += check_picture(f"{name} ({renderer})", read_png(png), cells)
    return name, problems


def stale_pictures(tool, root):
    """The gallery's pictures (docs/pictures) that are not what the tool
    writes now, that are missing, or that no example has: the checked
    pictures are the ones the README and the gallery show."""
    folder = root / "docs" / "pictures"
    wanted = {}
    for design, extra in gallery_designs(root):
        for _, library, suffix in LIBRARIES:
            wanted[f"{design.stem}{suffix}.svg"] = (design, extra + library)
    stale = [f"{name} (missing)" for name in wanted if not (folder / name).exists()]
    for picture in sorted(folder.glob("*.svg")):
        if picture.name not in wanted:
            stale.append(f"{picture.name} (of no example)")
            continue
        design, extra = wanted[picture.name]
        written = subprocess.run([str(tool), str(design), *extra, "--preview", "--format=svg",
                                  "--crop"], capture_output=True).stdout
        if written != picture.read_bytes():
            stale.append(picture.name)
    return stale


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--keep", help="a folder to keep the pictures and their PNGs in")
    options = parser.parse_args()
    tool, root = Path(options.tool).resolve(), Path(options.root).resolve()
    stale = stale_pictures(tool, root)
    if stale:
        print(f"FAIL: docs/pictures is not what the tool writes now: {', '.join(stale)}; "
              "regenerate it with tools/gallery.py")
        sys.exit(1)
    chromium = os.environ.get("BOXSMITH_CHROMIUM") or shutil.which("chromium")
    if shutil.which("rsvg-convert") is None:
        fail_or_skip("rsvg-convert (Debian package librsvg2-bin) not found on PATH")
    if chromium is None:
        fail_or_skip("chromium (Debian package chromium) not found on PATH")
    with tempfile.TemporaryDirectory(prefix="boxsmith-pixels-") as scratch:
        work = Path(options.keep or scratch).resolve()
        work.mkdir(parents=True, exist_ok=True)
        jobs = picture_jobs(root, work)
        failures = 0
        with concurrent.futures.ProcessPoolExecutor(max_workers=4) as pool:
            results = [pool.submit(check_one, tool, chromium, work, design, extra)
                       for design, extra in jobs]
            for result in results:
                name, problems = result.result()
                print(f"{'ok:  ' if not problems else 'FAIL:'} {name}")
                for text in problems[:20]:
                    print(f"  {text}")
                if len(problems) > 20:
                    print(f"  ... and {len(problems) - 20} more")
                failures += bool(problems)
    print(f"{len(jobs) - failures} passed, {failures} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
