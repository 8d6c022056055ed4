#!/usr/bin/env python3
# Gathers the benchmarks' samples and prints the performance table: median, spread, ratio to floor, target.
"""Usage:
  report.py samples JSON NAME[:COUNTER]=FIGURE...   one "FIGURE value" line per run of a Google Benchmark result
  report.py table SAMPLES                             the table of every figure found in a samples file
"""
import json
import statistics
import sys
from collections import defaultdict

# figure, what it measures, unit, its floor figure, the most it may be as a multiple of the floor, the most it may be
FIGURES = [
    ("start_ms", "start: exec to the splash window mapped", "ms", "start_floor_ms", 1.5, None),
    ("memory_mb", "peak memory, English game playing, music on", "MB", "memory_floor_mb", 2.0, 60),
    ("skiftpic_ms", "`skiftpic` of a 6000 x 4000 JPEG", "ms", "reduced_decode_ms", 1.15, None),
    ("skiftpic_growth_mb", "`skiftpic`: peak memory growth", "MB", "reduced_growth_mb", None, 25),
    ("chooser_ms", "chooser on 40,000 files until the 20,000 matching show", "ms", "readdir_ms", 3.0, None),
    ("chooser_stall_ms", "chooser on 40,000 files: longest window-thread stall", "ms", None, None, 50),
    ("arrows_stall_ms", "arrow keys through 50 large JPEGs: longest stall", "ms", None, None, 50),
    ("arrows_stall_busy_ms", "arrow keys: the window thread's own work in that stall", "ms", None, None, None),
    ("arrows_preview_ms", "arrow keys: last preview shown after the last key", "ms", "preview_decode_ms", 1.2, None),
    ("rest_music_off_pct", "CPU while the player thinks, music off", "% core", None, None, 0.2),
    ("rest_music_on_pct", "CPU while the player thinks, music on", "% core", None, None, 3),
    ("splash_wait_pct", "CPU while the splash waits for its sound", "% core", None, None, 2),
    ("ending_wait_pct", "CPU while the closing animation waits for its sound", "% core", None, None, 2),
    ("play_wave_ms", "`play` of a wave on the window thread", "ms", None, None, 1),
    ("play_midi_ms", "`play` of a MIDI file on the window thread", "ms", None, None, 1),
    ("buffer_frames", "device buffer at 44.1 kHz", "frames", None, None, 1024),
]

TIME_UNITS_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def print_samples(path, mappings):
    with open(path) as file:
        runs = [run for run in json.load(file)["benchmarks"] if run.get("run_type") == "iteration"]
    for mapping in mappings:
        source, figure = mapping.split("=")
        name, _, counter = source.partition(":")
        for run in runs:
            if run["name"].split("/")[0] != name or run.get("error_occurred"):
                continue
            value = run[counter] if counter else run["real_time"] * TIME_UNITS_MS[run["time_unit"]]
            print(figure, f"{value:.4g}")


def read_samples(path):
    samples = defaultdict(list)
    with open(path) as file:
        for line in file:
            figure, value = line.split()
            samples[figure].append(float(value))
    return samples


def spread(values):
    """The median absolute deviation: how far a typical run lies from the median."""
    middle = statistics.median(values)
    return statistics.median(abs(value - middle) for value in values)


def number(value):
    return f"{value:.3g}" if abs(value) < 100 else f"{value:.0f}"


def print_table(path):
    samples = read_samples(path)
    print("| figure | median | spread | runs | floor | ratio | target | met |")
    print("| --- | ---: | ---: | ---: | ---: | ---: | --- | --- |")
    for figure, what, unit, floor, most_ratio, most in FIGURES:
        values = samples.get(figure)
        if not values:
            print(f"| {what} | not measured | | | | | | NO |")
            continue
        median = statistics.median(values)
        met = most is None or median <= most
        targeted = most is not None or most_ratio is not None
        targets = [f"≤ {most:g} {unit}"] if most is not None else []
        floor_text = ratio_text = ""
        if floor and samples.get(floor):
            floor_median = statistics.median(samples[floor])
            ratio = median / floor_median
            floor_text = f"{number(floor_median)} {unit}"
            ratio_text = f"{ratio:.2f}"
            if most_ratio is not None:
                targets.append(f"≤ {most_ratio:g} × floor")
                met = met and ratio <= most_ratio
        print(f"| {what} | {number(median)} {unit} | ±{number(spread(values))} | {len(values)} | {floor_text} "
              f"| {ratio_text} | {' and '.join(targets)} | {('yes' if met else 'NO') if targeted else ''} |")


def main(argv):
    if len(argv) >= 3 and argv[1] == "samples":
        print_samples(argv[2], argv[3:])
    elif len(argv) == 3 and argv[1] == "table":
        print_table(argv[2])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
