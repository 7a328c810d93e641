#!/usr/bin/env python3
# The frame benchmark: the game in a real window (a virtual X display when there is none), standing in one level,
# with each renderer at each size; prints CPU per frame, frames per second, peak memory and start-up time.
"""Usage: frame_bench.py [--bin build/bin/zorlin] [--runs 3] [--frames 600] [--warmup 120]
                      [--level foretOuest] [--sizes 1000x576,1920x1080] [--renderers default,software]

Each case runs the game --runs times and reports the median; the machine's load average is printed with it,
since other work on the machine slows every figure."""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

RENDERERS = {"default": None, "software": "software"}   # SDL_RENDER_DRIVER for each
FIRST_FRAME = re.compile(r"timing: first frame at ([0-9.]+) ms")
FRAMES = re.compile(r"timing: (\d+) frames in ([0-9.]+) ms, cpu ([0-9.]+) ms")


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", default="build/bin/zorlin")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--frames", type=int, default=600, help="frames measured in each run")
    parser.add_argument("--warmup", type=int, default=120, help="frames shown before measuring (the level's start)")
    parser.add_argument("--level", default="foretOuest")
    parser.add_argument("--sizes", default="1000x576,1920x1080")
    parser.add_argument("--renderers", default="default,software")
    parser.add_argument("--startup-runs", type=int, default=5)
    return parser.parse_args()


class VirtualDisplay:
    """An Xvfb server large enough for the biggest window, started only when no display is set."""

    def __init__(self, sizes):
        self.process = None
        self.display = os.environ.get("DISPLAY")
        if self.display:
            return
        if not shutil.which("Xvfb"):
            sys.exit("frame_bench: no DISPLAY and no Xvfb (install the xvfb package)")
        width = max(w for w, _ in sizes) + 64
        height = max(h for _, h in sizes) + 64
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            number = numbers.readline().strip()
        if not number:
            self.close()
            sys.exit("frame_bench: Xvfb did not start")
        self.display = ":" + number

    def close(self):
        if self.process:
            self.process.terminate()
            self.process.wait()
            self.process = None


def run_game(binary, display, renderer, args):
    """One run of the game; returns (its standard error, peak resident memory in MB, launch time)."""
    env = dict(os.environ, DISPLAY=display)
    env.pop("SDL_RENDER_DRIVER", None)
    if RENDERERS[renderer]:
        env["SDL_RENDER_DRIVER"] = RENDERERS[renderer]
    with tempfile.TemporaryDirectory() as data_dir, tempfile.TemporaryFile("w+") as err:
        launched = time.monotonic()
        child = subprocess.Popen([binary, "--data-dir", data_dir] + args, env=env,
                                 stdout=subprocess.DEVNULL, stderr=err)
        _, status, usage = os.wait4(child.pid, 0)
        child.returncode = os.waitstatus_to_exitcode(status)
        err.seek(0)
        text = err.read()
    if child.returncode != 0:
        sys.exit(f"frame_bench: the game failed (exit {child.returncode}):\n{text}")
    return text, usage.ru_maxrss / 1024.0, launched * 1000.0


def measure_level(binary, display, renderer, size, options):
    width, height = size
    cpu, fps, peak = [], [], []
    for _ in range(options.runs):
        text, peak_mb, _ = run_game(binary, display, renderer,
                                    ["--window", f"{width}x{height}", "--level", options.level,
                                     "--frames", str(options.warmup + options.frames + 1),
                                     "--timing", str(options.warmup)])
        found = FRAMES.search(text)
        if not found:
            sys.exit(f"frame_bench: no timing line from the game:\n{text}")
        frames, wall_ms, cpu_ms = int(found.group(1)), float(found.group(2)), float(found.group(3))
        cpu.append(cpu_ms / frames)
        fps.append(1000.0 * frames / wall_ms)
        peak.append(peak_mb)
    return statistics.median(cpu), statistics.median(fps), statistics.median(peak), cpu


def measure_startup(binary, display, runs):
    """From launching the program to its first frame shown (the opening screen), default renderer, 1000x576."""
    times = []
    for _ in range(runs):
        text, _, launched_ms = run_game(binary, display, "default", ["--frames", "1", "--timing", "0"])
        found = FIRST_FRAME.search(text)
        if not found:
            sys.exit(f"frame_bench: no first-frame line from the game:\n{text}")
        times.append(float(found.group(1)) - launched_ms)
    return statistics.median(times), times


def main():
    options = parse_args()
    binary = os.path.abspath(options.bin)
    if not os.access(binary, os.X_OK):
        sys.exit(f"frame_bench: no game at {binary} (build it first)")
    sizes = [tuple(int(n) for n in s.lower().split("x")) for s in options.sizes.split(",")]
    renderers = options.renderers.split(",")
    screen = VirtualDisplay(sizes)
    try:
        print(f"level {options.level}, {options.frames} frames after {options.warmup}, median of {options.runs} runs; "
              f"load average before: {os.getloadavg()[0]:.2f} on {os.cpu_count()} cores")
        print(f"{'renderer':<10} {'window':>10} {'cpu ms/frame':>13} {'fps':>7} {'peak MB':>8}   runs (cpu ms/frame)")
        for renderer in renderers:
            for size in sizes:
                cpu, fps, peak, each = measure_level(binary, screen.display, renderer, size, options)
                runs = " ".join(f"{c:.2f}" for c in each)
                print(f"{renderer:<10} {size[0]:>5}x{size[1]:<4} {cpu:>13.2f} {fps:>7.1f} {peak:>8.0f}   {runs}",
                      flush=True)
        startup, each = measure_startup(binary, screen.display, options.startup_runs)
        print(f"start to first frame: {startup:.0f} ms (median of {len(each)}: "
              + " ".join(f"{t:.0f}" for t in each) + ")")
        print(f"load average after: {os.getloadavg()[0]:.2f}")
    finally:
        screen.close()


if __name__ == "__main__":
    main()
