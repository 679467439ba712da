#!/usr/bin/env python3
"""Writes src/text/char_width_table.inc: the columns each character takes.

A tvision program on a UTF-8 terminal gives each character of its text the
width that the C library's wcwidth() gives it in the C.UTF-8 locale: 0 for a
mark that combines with the character before, 2 for a wide one, -1 for one
that is not printable. The table holds the runs of code points whose width is
not 1, as the C library of the machine this runs on has them.

Usage: tools/char_widths.py [--output src/text/char_width_table.inc]
"""

import argparse
import ctypes
import ctypes.util
import platform
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LC_ALL = 6


def runs():
    libc = ctypes.CDLL(ctypes.util.find_library("c"))
    libc.setlocale.restype = ctypes.c_char_p
    if not libc.setlocale(LC_ALL, b"C.UTF-8"):
        raise SystemExit("the C.UTF-8 locale is missing")
    libc.wcwidth.argtypes = [ctypes.c_uint32]
    found = []
    for code in range(0x110000):
        width = libc.wcwidth(code)
        if width == 1:
            continue
        if found and found[-1][1] == code - 1 and found[-1][2] == width:
            found[-1][1] = code
        else:
            found.append([code, code, width])
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--output", default=str(ROOT / "src/text/char_width_table.inc"))
    args = parser.parse_args()
    libc = " ".join(platform.libc_ver())
    lines = [
        "// Written by tools/char_widths.py from wcwidth() of " + libc + " in C.UTF-8:",
        "// do not edit. Each run of code points whose width is not 1: first, last, width.",
    ]
    row = []
    for first, last, width in runs():
        row.append(f"{{0x{first:x}, 0x{last:x}, {width}}},")
        if len(row) == 4:
            lines.append(" ".join(row))
            row = []
    if row:
        lines.append(" ".join(row))
    Path(args.output).write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
