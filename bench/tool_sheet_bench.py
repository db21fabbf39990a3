#!/usr/bin/env python3
"""Times the xlsx export and import of a full base against the tool's floor and the CSV commands.

    tool_sheet_bench.py TOOL FLOOR [--pairs N]

The floor and the base are those of tool_startup.py. Each round runs the floor, the CSV command
and the xlsx command one after another, N rounds after one warm-up round; the figures are the
medians, and the medians of the ratios within a round (xlsx/floor and xlsx/CSV; goal for the
latter: 2 at most).
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.realpath(__file__)))
from tool_startup import full_base, timed  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("tool")
    parser.add_argument("floor")
    parser.add_argument("--pairs", type=int, default=30)
    args = parser.parse_args()
    tool, floor = os.path.realpath(args.tool), os.path.realpath(args.floor)

    with tempfile.TemporaryDirectory() as folder:
        os.makedirs(os.path.join(folder, "data"))
        with open(os.path.join(folder, "data", "vdmitems.dat"), "wb") as base:
            base.write(full_base())
        subprocess.run([tool, "export", "--output", "items.csv"], cwd=folder, check=True)
        subprocess.run([tool, "export", "-f", "xlsx", "-o", "items.xlsx"], cwd=folder, check=True)

        pairs = [("export", ["export"], ["export", "--format", "xlsx", "-o", "out.xlsx"]),
                 ("import", ["import", "-o", "csv.dat", "items.csv"],
                  ["import", "-o", "xlsx.dat", "items.xlsx"])]
        print(f"{args.pairs} rounds; medians in ms; ratios: medians of the ratios in a round")
        print(f"{'command':<8} {'floor':>7} {'csv':>7} {'xlsx':>7} {'xlsx/floor':>10} "
              f"{'csv/floor':>9} {'xlsx/csv':>8}")
        for name, csv, xlsx in pairs:
            rounds = []
            for _ in range(args.pairs + 1):
                rounds.append((timed([floor], folder)[0], timed([tool] + csv, folder)[0],
                               timed([tool] + xlsx, folder)[0]))
            rounds = rounds[1:]  # the warm-up round

            def median(values):
                return statistics.median(values)
            print(f"{name:<8} {median(r[0] for r in rounds) * 1e3:7.2f} "
                  f"{median(r[1] for r in rounds) * 1e3:7.2f} "
                  f"{median(r[2] for r in rounds) * 1e3:7.2f} "
                  f"{median(r[2] / r[0] for r in rounds):10.2f} "
                  f"{median(r[1] / r[0] for r in rounds):9.2f} "
                  f"{median(r[2] / r[1] for r in rounds):8.2f}")


if __name__ == "__main__":
    main()
