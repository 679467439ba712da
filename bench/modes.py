#!/usr/bin/env python3
"""Every output mode as a whole process, against the plain Pascal run.

For each design (the examples, the buttons design and the densest one) every
mode runs in turn with the plain run (`boxsmith design.txt`) and, for a mode
that writes a file, with the static copy program writing as many bytes
(`copy_design design.txt copy.txt N`), in a new random order each round, so
that the drift of a shared machine falls on all of them alike. Prints each
command's median wall time, its ratio to the plain run and to the copy
writing the same bytes, and the instructions the whole process executes
(callgrind, start-up included), with their ratio to the plain run's.

  bench/modes.py [BUILD_DIR] [ROUNDS]      (default build-bench, 400 rounds)
  DESIGNS=login,densest bench/modes.py build 100
"""
import os
import random
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

MODES = [
    ("fragment", []),
    ("-P", ["-P"]),
    ("-R", ["-R"]),
    ("--unit", ["--unit"]),
    ("cpp", ["--lang=cpp"]),
    ("cpp-P", ["--lang=cpp", "-P"]),
    ("cpp-R", ["--lang=cpp", "-R"]),
    ("cpp-unit", ["--lang=cpp", "--unit"]),
    ("preview", ["--preview", "--color=never"]),
    ("preview-colour", ["--preview", "--color=always"]),
    ("explain", ["--explain"]),
    ("check", ["--check"]),
]


def write_designs(work, root):
    """Each design in a directory of its own, where its runs write."""
    designs = {}
    for name in sorted(os.listdir(os.path.join(root, "examples"))):
        if name.endswith(".txt"):
            os.mkdir(os.path.join(work, name[:-4]))
            shutil.copy(os.path.join(root, "examples", name), os.path.join(work, name[:-4]))
            designs[name[:-4]] = name
    for name in ("buttons", "densest"):
        os.mkdir(os.path.join(work, name))
    with open(os.path.join(work, "buttons", "buttons.txt"), "w", newline="") as f:
        for _ in range(12):
            f.write(" { Ok } { Cancel } { Help } { Apply } { Retry } { Print } { Setup } {Save}\r\n")
            f.write("  Name:  <      >  City: <       >  Zip Code: <    >  Phone: <          >\r\n")
    designs["buttons"] = "buttons.txt"
    with open(os.path.join(work, "densest", "densest.txt"), "w", newline="") as f:
        f.write(("<" * 80 + "\r\n") * 25)
    designs["densest"] = "densest.txt"
    return designs


def written_bytes(work, tool, design, args):
    """The size of the file a mode writes, or None for one that writes none."""
    before = set(os.listdir(work))
    subprocess.run([tool, design] + args, cwd=work, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    new = set(os.listdir(work)) - before
    if not new:
        return None
    (name,) = new
    size = os.path.getsize(os.path.join(work, name))
    os.remove(os.path.join(work, name))
    return size


def instructions(argv, cwd):
    if shutil.which("valgrind") is None:
        return None
    result = subprocess.run(
        ["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"] + argv, cwd=cwd,
        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    found = re.search(r"Collected : (\d+)", result.stderr)
    return int(found.group(1)) if found else None


def interleaved(commands, rounds, cwd):
    null = os.open(os.devnull, os.O_WRONLY)
    actions = [(os.POSIX_SPAWN_DUP2, null, 1), (os.POSIX_SPAWN_DUP2, null, 2)]
    times = {name: [] for name in commands}
    old = os.getcwd()
    os.chdir(cwd)
    try:
        for _ in range(rounds):
            order = list(commands.items())
            random.shuffle(order)
            for name, argv in order:
                start = time.perf_counter()
                pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=actions)
                os.waitpid(pid, 0)
                times[name].append(time.perf_counter() - start)
    finally:
        os.chdir(old)
    return {name: statistics.median(t) for name, t in times.items()}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build-bench"))
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 400
    tool = os.path.join(build, "boxsmith")
    copy = os.path.join(build, "bench", "copy_design")
    if not (os.access(tool, os.X_OK) and os.access(copy, os.X_OK)):
        sys.exit(f"build {build} with -DBOXSMITH_BENCHMARKS=ON first")
    work = tempfile.mkdtemp()
    try:
        designs = write_designs(work, root)
        wanted = os.environ.get("DESIGNS")
        if wanted:
            designs = {k: v for k, v in designs.items() if k in wanted.split(",")}
        print(f"{'design':<8} {'mode':<15} {'median_us':>9} {'/plain':>6} {'/copy':>6} "
              f"{'instructions':>12} {'/plain':>6}")
        for design, file in designs.items():
            where = os.path.join(work, design)
            commands = {"plain": [tool, file]}
            against_copy = {}
            for mode, args in MODES:
                commands[mode] = [tool, file] + args
                size = written_bytes(where, tool, file, args)
                if size is not None:
                    commands["copy " + mode] = [copy, file, "copy.txt", str(size)]
                    against_copy[mode] = "copy " + mode
            medians = interleaved(commands, rounds, where)
            counts = {name: instructions(argv, where) for name, argv in commands.items()}
            for name in ["plain"] + [mode for mode, _ in MODES]:
                copy_ratio = (f"{medians[name] / medians[against_copy[name]]:6.2f}"
                              if name in against_copy else f"{'-':>6}")
                count = counts[name]
                count_ratio = (f"{count / counts['plain']:6.2f}" if count and counts["plain"]
                               else f"{'-':>6}")
                print(f"{design:<8} {name:<15} {medians[name] * 1e6:9.0f} "
                      f"{medians[name] / medians['plain']:6.2f} {copy_ratio} "
                      f"{count if count else '-':>12} {count_ratio}")
            sys.stdout.flush()
    finally:
        shutil.rmtree(work)
    print("/plain: against boxsmith design.txt; /copy: against copy_design writing the same bytes")


if __name__ == "__main__":
    main()
