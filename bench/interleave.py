#!/usr/bin/env python3
"""Whole processes timed in turn rather than one after the other.

On a shared machine the load drifts within the minutes hyperfine spends on
each command; here every round runs each command once, in a fresh random
order, so that the drift falls on all of them alike. Prints each command's
median and quartiles of wall time, its median minor page faults, and its
median against the first command's.

  bench/interleave.py ROUNDS NAME=COMMAND [NAME=COMMAND ...]
  bench/interleave.py 1000 copy="copy_design d.txt o.txt 359701" tool="boxsmith d.txt -P"
"""
import os
import random
import shlex
import statistics
import sys
import time


def main():
    rounds = int(sys.argv[1])
    commands = [(arg.split("=", 1)[0], shlex.split(arg.split("=", 1)[1])) for arg in sys.argv[2:]]
    times = {name: [] for name, _ in commands}
    faults = {name: [] for name, _ in commands}
    null = os.open(os.devnull, os.O_WRONLY)
    actions = [(os.POSIX_SPAWN_DUP2, null, 1), (os.POSIX_SPAWN_DUP2, null, 2)]
    for _ in range(rounds):
        order = list(commands)
        random.shuffle(order)
        for name, argv in order:
            start = time.perf_counter()
            pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=actions)
            _, _, usage = os.wait4(pid, 0)
            times[name].append(time.perf_counter() - start)
            faults[name].append(usage.ru_minflt)
    first = statistics.median(times[commands[0][0]])
    print(f"{'command':<12} {'median_us':>9} {'q1_us':>7} {'q3_us':>7} {'faults':>6} {'ratio':>6}")
    for name, _ in commands:
        q1, median, q3 = statistics.quantiles(times[name], n=4)
        print(f"{name:<12} {median * 1e6:9.0f} {q1 * 1e6:7.0f} {q3 * 1e6:7.0f} "
              f"{statistics.median(faults[name]):6.0f} {median / first:6.2f}")


if __name__ == "__main__":
    main()
