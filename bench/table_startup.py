#!/usr/bin/env python3
"""Times the table window's start with a full base against its floor, on a private Xvfb.

    table_startup.py TABLE FLOOR WINDOW_START [--pairs N]

TABLE is vdmitems-table, FLOOR bench/table_floor (a bare QMainWindow with a QTableView over a
plain model of the same 1001 x 7 texts), WINDOW_START bench/window_start, which times a
program from its start to the MapNotify of its window and reads its peak memory (VmHWM) once
it has settled, then ends it by its id. Both open the same full base of 1001 items; the floor
is shown at the size that the table window took in the warm-up pair, its first size. They run
alternately, N pairs after one warm-up pair, so that noise on the machine falls on both; the
figures to watch are the medians of the pairwise ratios table/floor (goal: 1.15 at most for
both). The CPU time the program's threads had run by the map is shown too: on a busy machine it
varies less than the wall-clock time.
"""
import argparse
import os
import random
import statistics
import struct
import subprocess
import sys
import tempfile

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


class Display:
    """A private Xvfb, ended by its id."""

    def __enter__(self):
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0",
                                      "1280x1024x24", "-nolisten", "tcp"], pass_fds=(write,),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as answer:
            number = answer.readline().strip()
        if not number:
            self.__exit__()
            sys.exit("table_startup: Xvfb did not start")
        self.name = ":" + number
        return self

    def __exit__(self, *_):
        self.xvfb.terminate()
        self.xvfb.wait()


def run(window_start, command, folder, env):
    done = subprocess.run([window_start, "--"] + command, cwd=folder, env=env,
                          capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"table_startup: {' '.join(command)}: {done.stderr.strip()}")
    figures = dict(word.split("=") for word in done.stdout.split())
    return (float(figures["mapped_ms"]), int(figures["peak_kb"]), float(figures["cpu_ms"]),
            figures["size"])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("table")
    parser.add_argument("floor")
    parser.add_argument("window_start")
    parser.add_argument("--pairs", type=int, default=30)
    args = parser.parse_args()
    table, floor, window_start = map(os.path.realpath, (args.table, args.floor, args.window_start))

    with tempfile.TemporaryDirectory() as folder, Display() as display:
        os.makedirs(os.path.join(folder, "data"))
        with open(os.path.join(folder, "data", "vdmitems.dat"), "wb") as base:
            base.write(full_base())
        # No session bus (Qt would start one that outlives the run), no desktop settings of
        # this user's, and no remembered window size: each start is a first start.
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": display.name,
               "QT_QPA_PLATFORM": "xcb", "LANG": "C.UTF-8",
               "DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent",
               "HOME": folder, "XDG_CONFIG_HOME": os.path.join(folder, "config"),
               "XDG_CACHE_HOME": os.path.join(folder, "cache"),
               "XDG_RUNTIME_DIR": os.path.join(folder, "runtime")}
        os.mkdir(env["XDG_RUNTIME_DIR"], 0o700)
        # The warm-up pair: the table first, to learn its size.
        size = run(window_start, [table], folder, env)[3]
        run(window_start, [floor, "--size", size], folder, env)
        pairs = []
        for _ in range(args.pairs):
            pairs.append((run(window_start, [floor, "--size", size], folder, env),
                          run(window_start, [table], folder, env)))

    print(f"{args.pairs} pairs, a full base of 1001 items, windows of {size}; medians; "
          f"ratio: median of the pairwise ratios table/floor")
    print(f"{'':<22} {'floor':>9} {'table':>9} {'ratio':>6}")
    worst = 0.0
    for label, part, unit in (("start to mapped, ms", 0, 1), ("peak memory, MB", 1, 1024),
                              ("CPU by the map, ms", 2, 1)):
        ratio = statistics.median(t[part] / f[part] for f, t in pairs)
        if part < 2:
            worst = max(worst, ratio)
        floor_median = statistics.median(f[part] for f, _ in pairs) / unit
        table_median = statistics.median(t[part] for _, t in pairs) / unit
        print(f"{label:<22} {floor_median:9.1f} {table_median:9.1f} {ratio:6.2f}")
    print(f"worst ratio of time and memory: {worst:.2f} (goal: 1.15 at most)")


if __name__ == "__main__":
    main()
