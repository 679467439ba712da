#!/usr/bin/env python3
"""Writes docs/gallery.md and its pictures: each example beside its dialog in both libraries.

For every examples/*.txt (and examples/extended/*.txt, read with --extended)
the built tool's preview, cut to the dialog's frame, goes beside the drawing
as a picture in its colours, once as Free Vision draws the dialog
(docs/pictures/NAME.svg, from --preview --format=svg --crop) and once as
tvision draws it (docs/pictures/NAME.tvision.svg, the same with --lang=cpp).
Each preview is checked against the real program first: the tool writes the
test program (TESTDIAL.PAS, compiled by Free Pascal; testdial.cpp, compiled
by g++ against tvision), the program runs in a private tmux server of 80 by
25, F2 opens the dialog, and its screen must be the preview's, line for
line; then librsvg and headless Chromium draw the picture and every cell
must stand at its place in both, as the pixel test checks it
(tests/emit/preview/picture_pixels.py); otherwise nothing is written.

tvision is found as the tests find it, through find_package(tvision CONFIG):
from --tvision-prefix, else from CMAKE_PREFIX_PATH.

Usage: tools/gallery.py [--tool build/boxsmith] [--output docs/gallery.md]
                        [--tvision-prefix DIR]
Needs fpc with Free Vision, g++ and cmake with tvision installed (its prefix
given by --tvision-prefix or on CMAKE_PREFIX_PATH), tmux, rsvg-convert and
chromium.
"""

import argparse
import html
import itertools
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tests" / "emit" / "preview"))
sys.dont_write_bytecode = True  # leave no cache in the source tree
import picture_pixels  # noqa: E402  (beside the tests that share it)
# Both libraries need a terminal they know, where an Esc reaches the
# program, and a UTF-8 locale to draw their frames in line characters.
TERMINAL = {"TERM": "tmux-256color", "LANG": "C.UTF-8"}
NEEDS = ("fpc with Free Vision, g++ and cmake with tvision (--tvision-prefix or "
         "CMAKE_PREFIX_PATH), tmux, rsvg-convert and chromium")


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


# The tvision CMake package, read the way the tests' configuration reads it:
# its include directory, its library and the libraries it links with.
TVISION_PROBE = """cmake_minimum_required(VERSION 3.16)
project(gallery_tvision_probe CXX)
find_package(tvision CONFIG REQUIRED)
get_target_property(include tvision::tvision INTERFACE_INCLUDE_DIRECTORIES)
list(GET include 0 include)
get_target_property(links tvision::tvision INTERFACE_LINK_LIBRARIES)
if(NOT links)
  set(links "")
endif()
string(REPLACE ";" "|" links "${links}")
file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/tvision.txt"
  CONTENT "${include}\\n$<TARGET_FILE:tvision::tvision>\\n${links}\\n")
"""


def find_tvision(prefix):
    """(include directory, library, link libraries) of the installed tvision."""
    with tempfile.TemporaryDirectory(prefix="boxsmith-gallery-tvision-") as probe:
        Path(probe, "CMakeLists.txt").write_text(TVISION_PROBE)
        args = ["cmake", "-S", probe, "-B", str(Path(probe, "build"))]
        if prefix:
            args.append(f"-DCMAKE_PREFIX_PATH={Path(prefix).resolve()}")
        done = subprocess.run(args, capture_output=True, text=True)
        if done.returncode != 0:
            sys.exit("tvision not found: find_package(tvision CONFIG) failed; give its install "
                     "prefix with --tvision-prefix or put it on CMAKE_PREFIX_PATH\n"
                     + done.stderr[-2000:])
        include, library, links = Path(probe, "build", "tvision.txt").read_text().split("\n")[:3]
    return include, library, [link for link in links.split("|") if link]


def preview_screen(tool, work, extra):
    """What `--preview` prints for the design in work, as 25 lines."""
    printed = run([str(tool), "DESIGN.TXT", *extra, "--preview", "--color=never"], work,
                  capture_output=True).stdout.decode("utf-8")
    return printed.split("\n")[:25]


def build_program(tool, work, extra, tvision):
    """The test program of the design in work, compiled: its command line and
    the keys that close its dialog."""
    run([str(tool), "DESIGN.TXT", *extra, "-P"], work)
    (work / "out").mkdir()
    if tvision is None:
        run(["fpc", "-Mtp", "-Sew", "-v0we", "-l-", "-FEout", "TESTDIAL.PAS"], work,
            stdout=subprocess.DEVNULL)
        # Free Vision takes a lone Esc once a second key follows it.
        return "cd out && ./TESTDIAL", ("Escape", "Escape")
    # As the C++ tests compile it, and as a tvision user does.
    include, library, links = tvision
    run(["g++", "-std=c++17", "-Wall", "-Wextra", "-Werror", f"-I{include}", "testdial.cpp",
         "-o", "out/testdial", library, *links], work)
    # Two Escapes in one burst would be Alt+Escape to tvision.
    return "cd out && ./testdial", ("Escape",)


def program_screen(program, work, preview):
    """The test program's screen once F2 has opened the dialog, as 25 lines."""
    command, closing = program
    terminal = Terminal(work, command)
    try:
        terminal.settled(lambda s: "See It" in s)
        terminal.keys("F2")
        screen = terminal.settled(lambda s: s.split("\n")[:25] == preview or "╔" in s)
        terminal.keys(*closing)
        terminal.settled(lambda s: "╔" not in s)
        terminal.keys("M-x")
    finally:
        terminal.close()
    return screen.split("\n")[:25]


def checked_picture(tool, design, work, extra, library, tvision):
    """The picture of design's dialog in one library, once its program shows
    the preview."""
    work.mkdir()
    shutil.copy(design, work / "DESIGN.TXT")
    preview = preview_screen(tool, work, extra)
    shown = program_screen(build_program(tool, work, extra, tvision), work, preview)
    for number, (previewed, seen) in enumerate(
            itertools.zip_longest(preview, shown, fillvalue="(no line)"), 1):
        if previewed != seen:
            sys.exit(f"{design.name} ({library}): line {number} of the preview differs from "
                     f"the program's:\n  preview: {previewed!r}\n  program: {seen!r}")
    picture = run([str(tool), "DESIGN.TXT", *extra, "--preview", "--format=svg", "--crop"], work,
                  capture_output=True).stdout
    name, problems = picture_pixels.check_one(tool, shutil.which("chromium"), work,
                                              work / "DESIGN.TXT", [*extra, "--crop"])
    if problems:
        sys.exit(f"{design.name} ({library}): the picture's pixels are off:\n  "
                 + "\n  ".join(problems[:20]))
    return picture


def section(name, folder, drawing, extra):
    def command(options):
        given = "".join(f" {option}" for option in options)
        return f"boxsmith {name}.txt{given} --preview --format=svg --crop"
    cells = "".join(
        f"<td><img src=\"pictures/{name}{suffix}.svg\" alt=\"The {name} dialog as the "
        f"{library} test program shows it\"></td>"
        for library, _, suffix in picture_pixels.LIBRARIES)
    heads = "".join(f"<th>{library} ({command(extra + options)})</th>"
                    for library, options, _ in picture_pixels.LIBRARIES)
    return (f"## {name}\n\n<table>\n<tr><th>Drawing ({folder}/{name}.txt)</th>{heads}</tr>\n"
            f"<tr><td><pre>\n{html.escape(chr(10).join(drawing))}\n</pre></td>{cells}</tr>\n"
            "</table>\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0],
                                     epilog=f"Needs {NEEDS}.")
    parser.add_argument("--tool", default=str(ROOT / "build" / "boxsmith"))
    parser.add_argument("--output", default=str(ROOT / "docs" / "gallery.md"))
    parser.add_argument("--tvision-prefix", metavar="DIR", help="where tvision is installed "
                        "(else CMAKE_PREFIX_PATH finds it)")
    options = parser.parse_args()
    tool = Path(options.tool).resolve()
    for needed in ("fpc", "g++", "cmake", "tmux", "rsvg-convert", "chromium"):
        if shutil.which(needed) is None:
            sys.exit(f"{needed} not found: the gallery needs {NEEDS}")
    if not tool.exists():
        sys.exit(f"{tool} not found: build the tool first, or name it with --tool")
    tvision = find_tvision(options.tvision_prefix)

    parts = ["# Gallery\n\n"
             "Each bundled example design beside its preview in both libraries: what\n"
             "`boxsmith design.txt --preview` shows of the screen of the Free Vision test\n"
             "program (`-P`) once F2 has opened the dialog, and what `--lang=cpp --preview`\n"
             "shows of the tvision one (`-P --lang=cpp`), cut to the dialog's frame and drawn\n"
             "in its colours by `--format=svg --crop` (the pictures are in `docs/pictures/`:\n"
             "NAME.svg for Free Vision, NAME.tvision.svg for tvision). Regenerate this page\n"
             "and the pictures with `tools/gallery.py`; before it writes them it compiles each\n"
             "test program, TESTDIAL.PAS with Free Pascal and Free Vision and testdial.cpp with\n"
             "g++ and tvision, runs it in an 80 by 25 terminal, presses F2 and checks that the\n"
             "screen is the preview, line for line; then librsvg and headless Chromium draw\n"
             "each picture and every cell must stand at its place in both (it needs fpc with\n"
             "Free Vision, g++ and cmake with tvision, tmux, rsvg-convert and chromium). The\n"
             "tests check the pictures against the colour preview cell for cell, their pixels\n"
             "in both renderers, and the colour preview against each program's screen.\n"]
    pictures = {}
    for design, extra in picture_pixels.gallery_designs(ROOT):
        drawing = design.read_text(encoding="latin-1").splitlines()
        with tempfile.TemporaryDirectory(prefix="boxsmith-gallery-") as work:
            for library, language, suffix in picture_pixels.LIBRARIES:
                cpp = "--lang=cpp" in language
                pictures[design.stem + suffix] = checked_picture(
                    tool, design, Path(work) / ("cpp" if cpp else "pascal"), extra + language,
                    library, tvision if cpp else None)
        folder = design.parent.relative_to(ROOT).as_posix()
        parts.append(section(design.stem, folder, drawing, extra))
    output = Path(options.output)
    (output.parent / "pictures").mkdir(parents=True, exist_ok=True)
    for name, picture in pictures.items():
        (output.parent / "pictures" / f"{name}.svg").write_bytes(picture)
    output.write_text("\n".join(parts), encoding="utf-8")


if __name__ == "__main__":
    main()
