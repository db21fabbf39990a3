#!/usr/bin/env python3
"""Times each vdmitems-tool command on a full base of 1001 items against its floor.

    tool_startup.py TOOL FLOOR [--pairs N] [--folder DIR]

The floors (bench/tool_floor.cpp) are bare Qt Core programs: for the commands that read the
base, one that starts, reads the 44044 bytes in one call and writes 1001 lines of about 50
characters; for import, one that reads the input in one call and saves 44044 bytes as
durably as import does (written, synced, named, renamed, the folder synced). For each command the floor and the
command run alternately, N pairs after one warm-up pair, so that noise on the machine falls on
both; the figure to watch is the median of the pairwise ratios command/floor (goal: 1.3 at
most). Output goes to /dev/null; the work folder (default: a new one under the system's
temporary folder) gets data/vdmitems.dat and the inputs for import.
"""
import argparse
import os
import random
import resource
import statistics
import struct
import subprocess
import sys
import tempfile
import time

CLASSES = 15
NAMES = ["Iron Sword", "Эльфийский Лук рассвета", "Гномий Меч стража", "Mystic Ring of Dusk",
         "Сапоги тьмы", "Knight Plate Helm", "Посох Ёжика", "Shadow Dagger"]


def full_base():
    rng = random.Random(1)
    records = []
    for slot in range(1001):
        name = f"{rng.choice(NAMES)} {slot}".encode("cp1251")[:30]
        records.append(struct.pack("<BBB30sBHIB3s", rng.randrange(CLASSES), rng.randrange(6),
                                   len(name), name.ljust(30, b"\0"), 0, rng.randrange(65536),
                                   rng.randrange(2**32), rng.randrange(2), b"\0\0\0"))
    return b"".join(records)


def cpu_of_children():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def timed(command, folder):
    """Wall-clock and CPU seconds (user and system) of one run. Exit status 1 is diff's
    answer that the files differ."""
    cpu = cpu_of_children()
    start = time.perf_counter()
    done = subprocess.run(command, cwd=folder, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE)
    elapsed = time.perf_counter() - start
    if done.returncode not in (0, 1):
        sys.exit(f"tool_startup: {' '.join(command)} exited {done.returncode}: "
                 f"{done.stderr.decode(errors='replace')}")
    return elapsed, cpu_of_children() - cpu


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("tool")
    parser.add_argument("floor")
    parser.add_argument("--pairs", type=int, default=30)
    parser.add_argument("--folder")
    args = parser.parse_args()
    tool, floor = os.path.realpath(args.tool), os.path.realpath(args.floor)

    with tempfile.TemporaryDirectory() as scratch:
        folder = args.folder or scratch
        os.makedirs(os.path.join(folder, "data"), exist_ok=True)
        with open(os.path.join(folder, "data", "vdmitems.dat"), "wb") as base:
            base.write(full_base())
        for fmt in ("csv", "json"):
            with open(os.path.join(folder, f"items.{fmt}"), "wb") as out:
                subprocess.run([tool, "export", "--format", fmt], cwd=folder, stdout=out,
                               check=True)

        # Each command with its floor: import's saves as durably as import does.
        commands = [(["list"], []), (["check"], []), (["export"], []),
                    (["export", "--format", "json"], []),
                    (["import", "-o", "out.dat", "items.csv"],
                     ["--import", "items.csv", "out.dat"]),
                    (["import", "-o", "out.dat", "items.json"],
                     ["--import", "items.json", "out.dat"]),
                    (["diff", "data/vdmitems.dat", "out.dat"], [])]
        print(f"{args.pairs} pairs; medians in ms; ratio: median of the pairwise ratios")
        print(f"{'command':<28} {'floor':>7} {'tool':>7} {'ratio':>6}   "
              f"{'floor cpu':>9} {'tool cpu':>8} {'ratio':>6}")
        worst = 0.0
        for command, floor_arguments in commands:
            pairs = []
            for _ in range(args.pairs + 1):
                pairs.append((timed([floor] + floor_arguments, folder),
                              timed([tool] + command, folder)))
            pairs = pairs[1:]  # the warm-up pair
            wall = statistics.median(t[0] / f[0] for f, t in pairs)
            cpu = statistics.median(t[1] / f[1] for f, t in pairs if f[1] > 0)
            worst = max(worst, wall)
            def median_ms(which, part):
                return statistics.median(p[which][part] for p in pairs) * 1e3
            print(f"{' '.join(command):<28} {median_ms(0, 0):7.2f} {median_ms(1, 0):7.2f} "
                  f"{wall:6.2f}   {median_ms(0, 1):9.2f} {median_ms(1, 1):8.2f} {cpu:6.2f}")
        print(f"worst wall-clock ratio: {worst:.2f} (goal: 1.30 at most)")


if __name__ == "__main__":
    main()
