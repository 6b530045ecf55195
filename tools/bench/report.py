#!/usr/bin/env python3
"""Runs each benchmark in a process of its own and prints every figure beside its budget.

Fails when a figure misses. Of several runs the best counts, since noise only ever adds time.
"""

import argparse
import json
import os
import re
import subprocess
import sys
import time
from collections import namedtuple

# `benchmarks` and `counters` are patterns; the worst of all that match is the figure.
Budget = namedtuple("Budget", "title benchmarks counters limit unit", defaults=["ms"])

BUDGETS = [
    Budget("Full café: simulation", "FullCafeSimulation", "times_real_time", 200, "x"),
    Budget("Full café: frame, 99th percentile", "FullCafeFrame", "p99_ms", 2),
    Budget("Slowest opening of a screen", "Tour", "open:", 33),
    Budget("Launch to first frame", "Launch", "launch_ms", 300),
    Budget("Bakery scene built", "Tour", "build:Bakery", 200),
    Budget("Textures", "Tour", "textures_mb", 128, "MB"),
    Budget("Resident without drawing", "LongStay", "resident_mb", 100, "MB"),
    Budget("Memory, hour 8 over hour 1", "LongStay", "growth_percent", 5, "%"),
    Budget("500 sprites and 50 labels", "BusyFrame$", "frame_ms", 1),
    Budget("  with 10,000 hidden nodes", "BusyFrameWithHiddenNodes", "ratio", 1.2, "x"),
    Budget("Whole-board puzzle tap", "WholeBoardTap", "worst_ms", 5),
]
HIGHER_IS_BETTER = {"times_real_time"}
# It takes minutes, and memory does not suffer from noise.
RUN_ONCE = "LongStay"
SLOWEST_SCREENS_SHOWN = 8


def run(bench, name):
    command = [bench, f"--benchmark_filter=^{name}$", "--benchmark_format=json"]
    output = subprocess.run(command, stdout=subprocess.PIPE, text=True, check=False)
    if output.returncode != 0:
        sys.exit(f"{name} failed")
    (result,) = json.loads(output.stdout)["benchmarks"]
    if result.get("error_occurred"):
        sys.exit(f"{name}: {result['error_message']}")
    return {key: value for key, value in result.items() if isinstance(value, float)}


def best_of(runs):
    return {
        counter: (max if counter in HIGHER_IS_BETTER else min)(each[counter] for each in runs)
        for counter in runs[0]
    }


def process_start_ms(bench):
    """Loading the program and its libraries, which no benchmark can time from within."""
    start = time.perf_counter()
    subprocess.run([bench, "--help"], stdout=subprocess.DEVNULL, check=True)
    return (time.perf_counter() - start) * 1000


def measure(bench, pattern, runs):
    names = subprocess.check_output([bench, "--benchmark_list_tests"], text=True).split()
    results = {}
    for name in filter(re.compile(pattern).search, names):
        print(name, file=sys.stderr)
        count = 1 if name.startswith(RUN_ONCE) else runs
        title = name.split("/iterations")[0]
        results[title] = best_of([run(bench, name) for _ in range(count)])

    if launch := results.get("Launch"):
        loading = min(process_start_ms(bench) for _ in range(runs))
        launch["launch_ms"] = loading + launch["first_frame_ms"]
    if (plain := results.get("BusyFrame")) and (hidden := results.get("BusyFrameWithHiddenNodes")):
        hidden["ratio"] = hidden["frame_ms"] / plain["frame_ms"]
    return results


def figures(results, benchmarks, counters):
    """Each value that matches and where it comes from, the highest first."""
    found = [
        (value, f"{counter} in {name}")
        for name, result in results.items()
        for counter, value in result.items()
        if re.match(benchmarks, name) and re.match(counters, counter)
    ]
    return sorted(found, reverse=True)


def report(results):
    """Says whether every budget is kept."""
    all_kept = True
    for title, benchmarks, counters, limit, unit in BUDGETS:
        found = figures(results, benchmarks, counters)
        if not found:
            print(f"{title:36}  not measured")
            continue
        at_least = counters in HIGHER_IS_BETTER
        value, _ = found[-1 if at_least else 0]
        kept = value >= limit if at_least else value <= limit
        all_kept &= kept
        budget = f"{'at least' if at_least else 'at most'} {limit} {unit}"
        print(f"{title:36}{value:9.2f} {unit:3} {budget:16} {'ok' if kept else 'MISSED'}")

    if openings := figures(results, "Tour", "open:"):
        print(f"\nThe slowest of {len(openings)} openings, and frames that have no budget:")
        loading = [figures(results, "Tour", each)[0] for each in ("first_frame:", "behind_logos")]
        for value, source in openings[:SLOWEST_SCREENS_SHOWN] + loading:
            print(f"{value:9.2f} ms  {source}")
    return all_kept


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("bench", help="the bench program")
    parser.add_argument("--only", default="", metavar="PATTERN", help="benchmarks to run")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--cpu-time", action="store_true", help="for a busy machine")
    arguments = parser.parse_args()
    if arguments.cpu_time:
        os.environ["BENCH_CPU_TIME"] = "1"
    if not (os.environ.get("DISPLAY") or os.environ.get("WAYLAND_DISPLAY")):
        os.environ.setdefault("SDL_VIDEODRIVER", "offscreen")
    sys.exit(0 if report(measure(arguments.bench, arguments.only, arguments.runs)) else 1)


if __name__ == "__main__":
    main()
