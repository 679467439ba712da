#!/usr/bin/env python3
"""Writes docs/gallery.md and its pictures: each example beside its dialog.

For every examples/*.txt the built tool's preview, cut to the dialog's frame,
goes beside the drawing as a picture in its colours (docs/pictures/NAME.svg,
from --preview --format=svg --crop). The preview is checked against the real
program first: the tool writes TESTDIAL.PAS, Free Pascal compiles it, the
program runs in a private tmux server, F2 opens the dialog, and its screen
must be the preview's, line for line; then librsvg and headless Chromium
draw the picture and every cell must stand at its place in both, as the
pixel test checks it (tests/emit/preview/picture_pixels.py); otherwise
nothing is written.

Usage: tools/gallery.py [--tool build/boxsmith] [--output docs/gallery.md]
Needs fpc with Free Vision, tmux, rsvg-convert and chromium.
"""

import argparse
import html
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tests" / "emit" / "preview"))
import picture_pixels  # noqa: E402  (beside the tests that share it)
# Free Vision needs a terminal it knows, where an Esc reaches the program,
# and a UTF-8 locale to draw its frames in line characters.
TERMINAL = {"TERM": "tmux-256color", "LANG": "C.UTF-8"}


def run(args, cwd, **kwargs):
    env = dict(os.environ, **TERMINAL)
    return subprocess.run(args, cwd=cwd, env=env, check=True, **kwargs)


class Terminal:
    """One tmux server on a socket of its own, running one program."""

    def __init__(self, directory, command):
        self.socket = str(Path(directory) / "tmux")
        self.directory = directory
        self.tmux("new-session", "-d", "-x", "80", "-y", "25", command,
                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def tmux(self, *args, **kwargs):
        return run(["tmux", "-S", self.socket, "-f", "/dev/null", *args], self.directory, **kwargs)

    def keys(self, *keys):
        self.tmux("send-keys", *keys)

    def capture(self):
        return self.tmux("capture-pane", "-p", capture_output=True).stdout.decode("utf-8")

    def settled(self, ready, timeout=10.0):
        """The screen once two captures 50 ms apart agree and ready holds."""
        deadline = time.monotonic() + timeout
        previous = None
        while time.monotonic() < deadline:
            time.sleep(0.05)
            screen = self.capture()
            if screen == previous and ready(screen):
                return screen
            previous = screen
        raise RuntimeError("the screen did not settle:\n" + (previous or ""))

    def close(self):
        subprocess.run(["tmux", "-S", self.socket, "kill-server"], cwd=self.directory,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def preview_screen(tool, work, extra):
    """What `--preview` prints for the design in work, as 25 lines."""
    printed = run([str(tool), "DESIGN.TXT", *extra, "--preview", "--color=never"], work,
                  capture_output=True).stdout.decode("utf-8")
    return printed.split("\n")[:25]


def program_screen(tool, work, preview, extra):
    """The test program's screen once F2 has opened the dialog, as 25 lines."""
    run([str(tool), "DESIGN.TXT", *extra, "-P"], work)
    (work / "out").mkdir()
    run(["fpc", "-Mtp", "-Sew", "-v0we", "-l-", "-FEout", "TESTDIAL.PAS"], work,
        stdout=subprocess.DEVNULL)
    terminal = Terminal(work, "cd out && ./TESTDIAL")
    try:
        terminal.settled(lambda s: "See It" in s)
        terminal.keys("F2")
        screen = terminal.settled(lambda s: s.split("\n")[:25] == preview or "╔" in s)
        terminal.keys("Escape", "Escape")
        terminal.settled(lambda s: "╔" not in s)
        terminal.keys("M-x")
    finally:
        terminal.close()
    return screen.split("\n")[:25]


def checked_picture(tool, design, work, extra):
    """The picture of design's dialog, once the program shows the preview."""
    shutil.copy(design, work / "DESIGN.TXT")
    preview = preview_screen(tool, work, extra)
    shown = program_screen(tool, work, preview, extra)
    for number, (previewed, seen) in enumerate(zip(preview, shown), 1):
        if previewed != seen:
            sys.exit(f"{design.name}: line {number} of the preview differs from the program's:\n"
                     f"  preview: {previewed!r}\n  program: {seen!r}")
    picture = run([str(tool), "DESIGN.TXT", *extra, "--preview", "--format=svg", "--crop"], work,
                  capture_output=True).stdout
    name, problems = picture_pixels.check_one(tool, shutil.which("chromium"), work,
                                              work / "DESIGN.TXT", [*extra, "--crop"])
    if problems:
        sys.exit(f"{design.name}: the picture's pixels are off:\n  " + "\n  ".join(problems[:20]))
    return picture


def section(name, folder, drawing, extra):
    options = "".join(f" {option}" for option in extra)
    return (f"## {name}\n\n<table>\n<tr><th>Drawing ({folder}/{name}.txt)</th>"
            f"<th>Preview (boxsmith {name}.txt{options} --preview --format=svg --crop)</th></tr>\n"
            f"<tr><td><pre>\n{html.escape(chr(10).join(drawing))}\n</pre></td>"
            f"<td><img src=\"pictures/{name}.svg\" alt=\"The {name} dialog as the test program "
            f"shows it\"></td></tr>\n</table>\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", default=str(ROOT / "build" / "boxsmith"))
    parser.add_argument("--output", default=str(ROOT / "docs" / "gallery.md"))
    options = parser.parse_args()
    tool = Path(options.tool).resolve()
    for needed in ("fpc", "tmux", "rsvg-convert", "chromium"):
        if shutil.which(needed) is None:
            sys.exit(f"{needed} not found: the gallery needs fpc with Free Vision, tmux, "
                     "rsvg-convert and chromium")
    if not tool.exists():
        sys.exit(f"{tool} not found: build the tool first, or name it with --tool")

    parts = ["# Gallery\n\n"
             "Each bundled example design beside its preview: what `boxsmith design.txt\n"
             "--preview` shows of the screen of the test program (`-P`) once F2 has opened the\n"
             "dialog, cut to the dialog's frame and drawn in its colours by `--format=svg\n"
             "--crop` (the pictures are in `docs/pictures/`). Regenerate this page and the\n"
             "pictures with `tools/gallery.py`; before it writes them it compiles each test\n"
             "program with Free Pascal and Free Vision, runs it in an 80 by 25 terminal,\n"
             "presses F2 and checks that the screen is the preview, line for line; then\n"
             "librsvg and headless Chromium draw each picture and every cell must stand at its\n"
             "place in both (it needs fpc with Free Vision, tmux, rsvg-convert and chromium).\n"
             "The tests check the picture against the colour preview cell for cell, its pixels\n"
             "in both renderers, and the colour preview against the program's screen.\n"]
    pictures = {}
    # The examples in examples/extended are read with --extended.
    designs = [(d, []) for d in sorted((ROOT / "examples").glob("*.txt"))]
    designs += [(d, ["--extended"]) for d in sorted((ROOT / "examples" / "extended").glob("*.txt"))]
    for design, extra in designs:
        drawing = design.read_text(encoding="latin-1").splitlines()
        with tempfile.TemporaryDirectory(prefix="boxsmith-gallery-") as work:
            pictures[design.stem] = checked_picture(tool, design, Path(work), extra)
        folder = design.parent.relative_to(ROOT).as_posix()
        parts.append(section(design.stem, folder, drawing, extra))
    output = Path(options.output)
    (output.parent / "pictures").mkdir(parents=True, exist_ok=True)
    for name, picture in pictures.items():
        (output.parent / "pictures" / f"{name}.svg").write_bytes(picture)
    output.write_text("\n".join(parts), encoding="utf-8")


if __name__ == "__main__":
    main()
